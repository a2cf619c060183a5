/*
 * Checks the random picks, shuffles and list helpers, along with CheckStep and the Random
 * functions. The shared generator is compared with a twin in the same state, which shows both the
 * results and the exact number of draws spent. Tests that rely on particular draws set the seed
 * first, because the generator's state outlasts a test.
 */
#include "base/Etc.h"

#include "base/CheckStep.h"
#include "support/Near.h"

namespace Valdrenne::Util::Etc {
namespace {

using testing::ElementsAre;

constexpr std::identity Itself;

TEST(Etc, EachPickIsOneDrawIntoTheBandsOfTheWeights) {
    SetRandomSeed(7);
    RandomGenerator twin = Random();
    const std::vector<int> picked = GetRandomIndices(std::vector{1, 0, 1, 2}, Itself, 200);
    ASSERT_EQ(picked.size(), 200);
    for (const int position : picked) {
        const double roll = twin.NextDouble();
        // The weights 1, 0, 1, 2 add up to 4, so the bands end at 0.25, 0.25, 0.5 and 1. Position
        // 1 has an empty band and cannot come up.
        EXPECT_EQ(position, roll <= 0.25 ? 0 : roll <= 0.5 ? 2 : 3);
    }
    // Equal states prove that each pick took one draw and no more.
    EXPECT_EQ(Random(), twin);
}

TEST(Etc, TheSharedGeneratorRestsWhenThereIsNothingToPickOrAnotherIsGiven) {
    const RandomGenerator before = Random();
    EXPECT_TRUE(GetRandomItems(std::vector{0, 0}, Itself, 3).empty());
    EXPECT_TRUE(GetRandomItems(std::vector{1}, Itself, 0).empty());
    EXPECT_EQ(GetRandomIndices(std::vector<int>{}, Itself), -1);
    EXPECT_TRUE(GetRandomList(-1).empty());

    RandomGenerator own(1);
    EXPECT_EQ(GetRandomItem(std::vector{5}, Itself, own), 5);
    EXPECT_THAT(GetRandomList(std::vector{4, 5, 6}, own), testing::UnorderedElementsAre(4, 5, 6));
    EXPECT_EQ(Random(), before);
}

TEST(Etc, ShufflesSwapEveryPositionWithAnyOther) {
    RandomGenerator twin(3);
    std::vector expected{0, 1, 2, 3, 4};
    for (int& entry : expected) {
        // Each position swaps with one drawn from the whole list, not just from the rest of it;
        // drawing from a shrinking range would give another order for the same seed.
        std::swap(entry, expected[twin.Next(5)]);
    }

    SetRandomSeed(3);
    // Asking for nine out of five gives all five.
    EXPECT_EQ(GetRandomList(5, 9), expected);
    SetRandomSeed(3);
    EXPECT_THAT(GetRandomList(std::string("abcde"), 2), ElementsAre('a' + expected[0], 'a' + expected[1]));
    // The shuffle spends all five draws even though just two entries were wanted.
    EXPECT_EQ(Random(), twin);
}

TEST(Etc, SearchesAndSplitsLists) {
    EXPECT_EQ(FindInList(std::vector{3, 1, 2}, Itself), 1);
    // A NaN wins over the smaller -1 that follows it.
    EXPECT_TRUE(std::isnan(FindInList(std::vector{1.0f, NAN, -1.0f}, Itself)));
    EXPECT_EQ(FindInList(std::vector<Vector3*>{}, &Vector3::x), nullptr);
    EXPECT_THAT(SplitList(std::vector{1, 2, 3}, 2), ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
    EXPECT_TRUE(SplitList(std::vector{1}, 0).empty());

    const MinMax box = MinMax::Get(std::vector<Vector3>{{1, 5, 3}, {2, 4, 3}}, Itself);
    // The corners are taken per axis, so (1, 4, 3) need not be a point of the list.
    EXPECT_EQ(box.Min, (Vector3{1, 4, 3}));
    EXPECT_EQ(box.Max, (Vector3{2, 5, 3}));

    std::vector list{1, 2, 4};
    // Only the first match is replaced: 2 becomes 9 and 4 stays.
    Extentions::Replace(list, 9, [](int n) { return n % 2 == 0; });
    EXPECT_THAT(list, ElementsAre(1, 9, 4));
}

TEST(Etc, IdentifiersIgnoreTheSeed) {
    const auto afterSeeding = [] {
        SetRandomSeed(1);
        Valdrenne::Random::SetSeed(1);
        return GenUniqueID();
    };
    EXPECT_THAT(afterSeeding(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(afterSeeding(), afterSeeding());
}

TEST(CheckStep, SeesCrossingsBothWays) {
    CheckStep step;
    step.Update(1);
    EXPECT_TRUE(step.Check(1));
    // The lower end of a step does not count, in either direction: 0 on the way up to 1, and 0.2
    // on the way down from 1.
    EXPECT_FALSE(step.Check(0));
    step.Update(0.2f);
    EXPECT_TRUE(step.Check(0.5f));
    EXPECT_FALSE(step.Check(0.2f));
}

TEST(Random, RangesKeepTheirBounds) {
    Valdrenne::Random::SetSeed(1);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        seen.insert(Valdrenne::Random::Range(-2, 2));
        EXPECT_NEAR(Valdrenne::Random::OnUnitSphere().Length(), 1, 1e-5);
        EXPECT_LE(Valdrenne::Random::InsideUnitSphere().Length(), 1);
    }
    // The upper bound is left out, unless both bounds are equal as in the next line.
    EXPECT_THAT(seen, ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(Valdrenne::Random::Range(3, 3), 3);
}

} // namespace
} // namespace Valdrenne::Util::Etc
