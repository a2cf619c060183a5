#pragma once

#include "engine/scene/Service.h"

#include <algorithm>
#include <vector>

namespace Valdrenne::Engine {

/// Calls `Tick` on its members in one phase of each frame, in the order in which they joined. Members come and go
/// freely during the phase; one that joins then is first called in the next frame.
template <class Member, FramePhase Phase>
class TickList final : public Service {
public:
    /// The member must be removed before it is freed.
    void Add(Member* member) { members_.push_back(member); }
    void Remove(Member* member) {
        std::replace(members_.begin(), members_.end(), member, static_cast<Member*>(nullptr));
    }

    void OnPhase(FramePhase phase) override {
        if (phase != Phase) {
            return;
        }
        std::erase(members_, nullptr);
        for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
            if (members_[i]) {
                members_[i]->Tick();
            }
        }
    }

private:
    std::vector<Member*> members_;
};

} // namespace Valdrenne::Engine
