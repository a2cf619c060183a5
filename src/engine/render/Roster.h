#pragma once

#include "base/Ref.h"
#include "engine/scene/Service.h"

#include <vector>

namespace Valdrenne::Engine {

/// Every component of one kind, in the order of creation. Components join once and never have to leave, so that
/// unloading a level of thousands costs nothing here.
template <class T>
class Roster final : public Service {
public:
    void Add(T* component) {
        if (members_.size() == members_.capacity()) {
            DropDestroyed();
            members_.reserve(2 * members_.size());
        }
        members_.push_back(component);
    }

    /// Those that are enabled on an active object.
    std::vector<T*> Active() {
        DropDestroyed();
        std::vector<T*> active;
        active.reserve(members_.size());
        for (T* member : members_) {
            if (member->IsActiveAndEnabled()) {
                active.push_back(member);
            }
        }
        return active;
    }

private:
    void DropDestroyed() {
        std::erase_if(members_, [](const Ref<T>& member) { return !member; });
    }

    std::vector<Ref<T>> members_;
};

} // namespace Valdrenne::Engine
