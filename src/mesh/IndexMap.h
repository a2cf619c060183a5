#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace Valdrenne::Util {

/// Remembers the first index stored under each 64-bit key, in one flat table that never grows.
class IndexMap {
public:
    static constexpr int None = -1;

    /// Holds up to `capacity` keys.
    explicit IndexMap(std::size_t capacity)
        : slots_(std::bit_ceil(capacity + capacity / 4 + 2)), shift_(64 - std::countr_zero(slots_.size())) {}

    /// The place of each element in a list of shared objects.
    template <class T>
    explicit IndexMap(const std::vector<std::shared_ptr<T>>& list) : IndexMap(list.size() * 2) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            Add(KeyOf(list[i]), static_cast<int>(i));
        }
    }

    void Add(std::uint64_t key, int index) {
        if (Slot& slot = slots_[Probe(key)]; slot.Index == None) {
            slot = {key, index};
        }
    }

    int Find(std::uint64_t key) const { return slots_[Probe(key)].Index; }

    template <class T>
    int Find(const std::shared_ptr<T>& element) const {
        return Find(KeyOf(element));
    }

private:
    struct Slot {
        std::uint64_t Key = 0;
        int Index = None;
    };

    template <class T>
    static std::uint64_t KeyOf(const std::shared_ptr<T>& element) {
        return reinterpret_cast<std::uintptr_t>(element.get());
    }

    /// The slot that holds the key, or the empty one where it would go.
    std::size_t Probe(std::uint64_t key) const {
        std::size_t place = (key ^ key >> 29) * 0x9E3779B97F4A7C15 >> shift_;
        while (slots_[place].Index != None && slots_[place].Key != key) {
            place = (place + 1) & (slots_.size() - 1);
        }
        return place;
    }

    std::vector<Slot> slots_;
    int shift_;
};

} // namespace Valdrenne::Util
