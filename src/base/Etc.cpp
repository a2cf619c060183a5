/*
 * Makes rate-weighted picks and shuffles, and adds a few text, type and desktop helpers. Picks and
 * shuffles draw from the generator they are handed, so changing how many draws one makes shifts
 * what later calls get from the same seed. The shuffles that return a list build on the one that
 * works in place.
 */
#include "base/Etc.h"

#include "base/Process.h"
#include "base/reflect/Factory.h"

#include <numeric>

namespace Valdrenne::Util::Etc {

RandomGenerator& Random() {
    static RandomGenerator generator = RandomGenerator::FromClock();
    return generator;
}

void SetRandomSeed(int seed) {
    // Assigns into the one static object, so references already handed out follow the new seed.
    Random() = RandomGenerator(seed);
}

std::vector<int> PickByRate(std::vector<RateItem<int>> candidates, int count, RandomGenerator& random) {
    float sum = 0.0f;
    for (const RateItem<int>& candidate : candidates) {
        sum += candidate.Rate;
    }
    // Written this way round so that a NaN sum is turned away too.
    if (!(sum > 0.0f)) {
        return {};
    }
    for (RateItem<int>& candidate : candidates) {
        candidate.Rate /= sum;
    }

    std::vector<int> picked;
    for (int pick = 0; pick < count; ++pick) {
        const auto roll = static_cast<float>(random.NextDouble());
        float bandStart = 0.0f;
        for (const auto [item, rate] : candidates) {
            // Rates 1 and 3 become the bands 0 to 0.25 and 0.25 to 1. A roll of exactly 0.25 goes
            // to the first, where the search stops.
            if (bandStart <= roll && roll <= bandStart + rate) {
                picked.push_back(item);
                break;
            }
            bandStart += rate;
        }
    }
    return picked;
}

void GetRandomList(std::vector<int>* list, RandomGenerator& random) {
    if (!list) {
        return;
    }
    for (int& entry : *list) {
        std::swap(entry, (*list)[random.Next(static_cast<int>(list->size()))]);
    }
}

std::vector<int> GetRandomList(int max, RandomGenerator& random) {
    std::vector<int> list(std::max(max, 0));
    std::iota(list.begin(), list.end(), 0);
    GetRandomList(&list, random);
    return list;
}

std::vector<int> GetRandomList(int max, int count, RandomGenerator& random) {
    std::vector<int> list = GetRandomList(max, random);
    // A count beyond the list gives all of it, a negative one nothing.
    list.resize(std::clamp(count, 0, static_cast<int>(list.size())));
    return list;
}

std::string GenUniqueID() {
    return SecureRandom::NewGuid();
}

std::string GetNameString(std::string_view text) {
    std::string name(text);
    std::erase_if(name, [](char c) { return c == ' ' || c == '\t'; });
    return name;
}

std::vector<const TypeInfo*> GetTypes(const std::function<bool(const TypeInfo&)>& matches) {
    std::vector<const TypeInfo*> types = RegisteredTypes();
    // Calling an empty function would throw, so it matches no type instead.
    std::erase_if(types, [&](const TypeInfo* type) { return !matches || !matches(*type); });
    return types;
}

void OpenFile(const std::filesystem::path& path) {
    if (path.empty()) {
        return;
    }
    // An absolute path can pass for neither an option nor a link, and the final slash only fits a folder.
    const std::filesystem::path item = std::filesystem::absolute(path).lexically_normal();
    // Both "/a/b" and "/a/b/" open "/a/": a trailing slash leaves no file name, so it is stripped
    // before the parent is taken.
    Process::OpenOnDesktop((item.has_filename() ? item : item.parent_path()).parent_path() / "");
}

void OpenFolder(const std::filesystem::path& path) {
    OpenFile(path);
}

} // namespace Valdrenne::Util::Etc
