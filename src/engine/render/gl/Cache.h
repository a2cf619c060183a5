#pragma once

#include "engine/render/Revision.h"

#include <unordered_map>

namespace Valdrenne::Engine::Gl {

/// Keeps a value for each object that is asked about, for as long as that object lives.
template <class Value>
class Cache {
public:
    struct Entry {
        std::weak_ptr<const void> Owner;
        std::uint64_t Revision = 0; ///< That of the owner when the value was last brought up to date.
        Value Held;
    };

    /// The entry stays where it is until it is swept.
    Entry& operator[](const Revision& owner) {
        const auto [place, added] = entries_.try_emplace(owner.Key());
        if (added) {
            place->second.Owner = owner.Watch();
        }
        return place->second;
    }

    void Sweep() {
        std::erase_if(entries_, [](const auto& pair) { return pair.second.Owner.expired(); });
    }

private:
    std::unordered_map<const void*, Entry> entries_;
};

} // namespace Valdrenne::Engine::Gl
