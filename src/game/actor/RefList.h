#pragma once

#include "base/Ref.h"

#include <algorithm>
#include <vector>

namespace Valdrenne::Game {

/// The result of a lookup in a form that can be kept.
template <class T>
std::vector<Ref<T>> ToRefs(const std::vector<T*>& items) {
    return {items.begin(), items.end()};
}

/// Appends the item unless it is there already, and tells whether it did.
template <class T>
bool AddOnce(std::vector<Ref<T>>& list, std::type_identity_t<T>* item) {
    const bool missing = std::ranges::find(list, item, &Ref<T>::Get) == list.end();
    if (missing) {
        list.emplace_back(item);
    }
    return missing;
}

} // namespace Valdrenne::Game
