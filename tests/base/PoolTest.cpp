/*
 * Checks the order in which a pool reuses and destroys its entries, using numbers counted up on
 * creation as the entries.
 */
#include "base/Pool.h"

#include <gmock/gmock.h>

namespace Valdrenne::Util {
namespace {

using testing::ElementsAre;

struct PoolTest : testing::Test {
    int Created = 0;
    std::vector<int> Destroyed;
    // Declared last, so that the counter and the list used by its callbacks outlive the pool,
    // which holds at most three.
    Pool<int> Numbers{[this] { return ++Created; }, [this](int number) { Destroyed.push_back(number); }, 3};
};

TEST_F(PoolTest, ReusesWhatCameBackLastAndOnlyOnce) {
    Numbers.Get();
    Numbers.Get();
    for (const int number : {1, 2, 2, 99}) {
        Numbers.Release(number);
    }
    EXPECT_THAT((std::vector{Numbers.Get(), Numbers.Get(), Numbers.Get()}), ElementsAre(2, 1, 3));
}

TEST_F(PoolTest, EvictsTheNewestAndClearsThoseInUseFirst) {
    for (int i = 0; i < 4; ++i) {
        Numbers.Get();
    }
    EXPECT_EQ(Numbers.Count(), 3);
    Numbers.Release(1);
    Numbers.Clear();
    // The fourth Get evicts 3, the newest; Clear then destroys 2 and 4, still in use, before the
    // returned 1.
    EXPECT_THAT(Destroyed, ElementsAre(3, 2, 4, 1));
    EXPECT_EQ(Numbers.Count(), 0);
}

} // namespace
} // namespace Valdrenne::Util
