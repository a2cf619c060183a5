#pragma once

#include "base/Random.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

namespace Valdrenne {
class TypeInfo;
}

/// Small shared algorithms. Those that need the scene are in "util/Etc.h".
///
/// Each pick and shuffle makes a fixed number of draws, so the same seed and calls give the same results. They draw
/// from the shared generator, which belongs to the main thread, unless given another. A `rate` or `score` is a
/// function of an item, or a pointer to one of its members.
namespace Valdrenne::Util::Etc {

/// The shared generator; seeded from the clock until `SetRandomSeed`.
RandomGenerator& Random();
void SetRandomSeed(int seed);

template <class T>
struct RateItem {
    T Item;
    float Rate = 0.0f;
};

/// `count` independent picks, each with a chance in proportion to the rate, and one draw each. Empty, with no draw,
/// unless the rates add up to more than 0. Rounding can make a pick miss and add nothing.
std::vector<int> PickByRate(std::vector<RateItem<int>> candidates, int count, RandomGenerator& random);

/// `PickByRate` among the positions of a list.
template <std::ranges::range List, class Rate>
std::vector<int> GetRandomIndices(const List& list, Rate rate, int count, RandomGenerator& random = Random()) {
    if (count < 1) {
        return {};
    }
    std::vector<RateItem<int>> candidates;
    for (const auto& item : list) {
        candidates.push_back({static_cast<int>(candidates.size()), static_cast<float>(std::invoke(rate, item))});
    }
    return PickByRate(std::move(candidates), count, random);
}

/// The position of one pick, or -1.
template <std::ranges::range List, class Rate>
int GetRandomIndices(const List& list, Rate rate, RandomGenerator& random = Random()) {
    const std::vector<int> picked = GetRandomIndices(list, rate, 1, random);
    return picked.empty() ? -1 : picked.front();
}

namespace Detail {

template <class List>
auto ItemsAt(const List& list, const std::vector<int>& positions) {
    std::vector<std::ranges::range_value_t<List>> items;
    items.reserve(positions.size());
    for (const int position : positions) {
        items.push_back(list[position]);
    }
    return items;
}

} // namespace Detail

/// Picks with replacement, so an item may come up more than once.
template <std::ranges::random_access_range List, class Rate>
auto GetRandomItems(const List& list, Rate rate, int count, RandomGenerator& random = Random()) {
    return Detail::ItemsAt(list, GetRandomIndices(list, rate, count, random));
}

/// One pick; a default item, so null for pointers, when there is none.
template <std::ranges::random_access_range List, class Rate>
auto GetRandomItem(const List& list, Rate rate, RandomGenerator& random = Random()) {
    const int position = GetRandomIndices(list, rate, random);
    return position < 0 ? std::ranges::range_value_t<List>{} : list[position];
}

/// Shuffles in place: every position in turn is swapped with one drawn from the whole list. The list is passed by
/// address so that this cannot be mistaken for the copying form.
void GetRandomList(std::vector<int>* list, RandomGenerator& random = Random());

/// The numbers 0 to `max` - 1, shuffled.
std::vector<int> GetRandomList(int max, RandomGenerator& random = Random());

/// The first `count` of them. It still takes `max` draws.
std::vector<int> GetRandomList(int max, int count, RandomGenerator& random = Random());

/// The first `count` items of a shuffled copy.
template <std::ranges::random_access_range List>
auto GetRandomList(const List& list, int count, RandomGenerator& random = Random()) {
    return Detail::ItemsAt(list, GetRandomList(static_cast<int>(std::size(list)), count, random));
}

/// A shuffled copy.
template <std::ranges::random_access_range List>
auto GetRandomList(const List& list, RandomGenerator& random = Random()) {
    return GetRandomList(list, static_cast<int>(std::size(list)), random);
}

/// 32 lower-case hex digits that no seed affects.
std::string GenUniqueID();

template <class T>
struct FindInListValue {
    T Item;
    float Value = 0.0f;
};

/// The first item with the smallest score, where NaN is smallest of all; a default item for an empty list.
template <std::ranges::range List, class Score, class T = std::ranges::range_value_t<List>>
T FindInList(const List& list, Score score) {
    std::optional<FindInListValue<T>> best;
    for (const auto& item : list) {
        const auto value = static_cast<float>(std::invoke(score, item));
        if (!best || value < best->Value || (std::isnan(value) && !std::isnan(best->Value))) {
            best = {item, value};
        }
    }
    return best ? best->Item : T{};
}

/// Consecutive chunks of `size` items, the last holding the rest. No chunks for a size below 1.
template <class T>
std::vector<std::vector<T>> SplitList(const std::vector<T>& list, int size) {
    std::vector<std::vector<T>> chunks;
    for (auto first = list.begin(); size > 0 && first != list.end();) {
        const auto last = std::ranges::next(first, size, list.end());
        chunks.emplace_back(std::exchange(first, last), last);
    }
    return chunks;
}

struct MinMax {
    Vector3 Min;
    Vector3 Max;

    /// The box around the points of all items; zero for an empty list.
    template <std::ranges::range List, class PointOf>
    static MinMax Get(const List& list, PointOf pointOf) {
        std::optional<MinMax> box;
        for (const auto& item : list) {
            const Vector3 point = std::invoke(pointOf, item);
            box = box ? MinMax{Valdrenne::Min(box->Min, point), Valdrenne::Max(box->Max, point)} : MinMax{point, point};
        }
        return box.value_or(MinMax{});
    }
};

/// Without any blank or tab.
std::string GetNameString(std::string_view text);

using Valdrenne::Reflect;

/// The registered types that `matches`, in order of registration.
std::vector<const TypeInfo*> GetTypes(const std::function<bool(const TypeInfo&)>& matches);

/// Both show the folder that holds the item in the desktop's file browser.
void OpenFile(const std::filesystem::path& path);
void OpenFolder(const std::filesystem::path& path);

} // namespace Valdrenne::Util::Etc
