#pragma once

#include "engine/scene/Component.h"

#include <algorithm>

namespace Valdrenne::Engine {

/// The components that get one of the repeating calls, in the order in which they joined. Leaving makes a hole that
/// is closed before the next round, so the list may change freely while it is being called.
class CallList {
public:
    explicit CallList(int call) : call_(call) {}

    void Add(Component& component) {
        if (component.listIndex_[call_] == Component::NotListed) {
            component.listIndex_[call_] = static_cast<std::int32_t>(components_.size());
            components_.push_back(&component);
        }
    }

    void Remove(Component& component) {
        if (component.listIndex_[call_] >= 0) {
            components_[static_cast<std::size_t>(component.listIndex_[call_])] = nullptr;
            component.listIndex_[call_] = Component::NotListed;
            hasHoles_ = true;
        }
    }

    /// Removes the component and makes every later `Add` of it do nothing.
    void Exclude(Component& component) {
        Remove(component);
        component.listIndex_[call_] = Component::NotOverridden;
    }

    /// Components that join during the round wait for the next, so none is called twice.
    template <class Function>
    void ForEach(Function call) {
        CloseHoles();
        for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
            if (Component* component = components_[i]) {
                call(*component);
            }
        }
    }

private:
    /// Only the components behind the first hole move, and only theirs are renumbered: most holes are left by what
    /// joined last, such as a blow's effects, and the crowd in front of them is not read.
    void CloseHoles() {
        if (std::exchange(hasHoles_, false)) {
            const auto first = std::ranges::find(components_, nullptr);
            const auto from = static_cast<std::size_t>(first - components_.begin());
            components_.erase(std::remove(first, components_.end(), nullptr), components_.end());
            for (std::size_t i = from; i < components_.size(); ++i) {
                components_[i]->listIndex_[call_] = static_cast<std::int32_t>(i);
            }
        }
    }

    std::vector<Component*> components_;
    int call_;
    bool hasHoles_ = false;
};

} // namespace Valdrenne::Engine
