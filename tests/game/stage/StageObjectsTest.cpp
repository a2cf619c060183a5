/*
 * Checks the things a hero can pick up, open, break or stand on, using the objects laid out on the
 * test map. Loot is read through TakeItems, and damage and healing through HP. Several cases
 * change a found object's settings before using it, and this is fine because each test loads the
 * floor anew.
 */
#include "game/stage/OnTestMap.h"

#include "game/stage/BrokableObject.h"
#include "game/stage/BuffObject.h"
#include "game/stage/DropItem.h"
#include "game/stage/Platform.h"
#include "game/stage/TreasureBox.h"

namespace Valdrenne::Game {

namespace {

using StageObjects = OnTestMap;

TEST_F(StageObjects, APickupIsTakenOnlyAfterItHasLanded) {
    const TableReward::Data gold{.Reward = RewardType::Gold, .Value = 5};
    DropItem::Drop(Hero().Pos(), std::make_shared<TableReward::Data>(gold), 0);
    // The drop is still on its way at 0.6 seconds and collected by 1.2. The last check makes sure
    // it is not counted again a second later.
    RunSeconds(0.6);
    EXPECT_EQ(Taken(1), 0);
    RunSeconds(0.6);
    EXPECT_EQ(Taken(1), 5);
    RunSeconds(1);
    EXPECT_EQ(Taken(1), 5);
}

TEST_F(StageObjects, LootLandsWithinReachAndThenFliesToTheHero) {
    const std::vector<int> swords(12, GameValue::DefWeapon);
    // Six units around x -6.5 would reach -12.5, past the floor's edge near -8, so the landing
    // places have to be pulled in.
    Play().DropItems({-6.5f, 0, 64}, swords, 6);
    RunSeconds(2);
    for (const DropItem* drop : Scene::FindComponents<DropItem>()) {
        EXPECT_GT(drop->Object()->Position().x, -8.01f) << "It fell off the floor's edge.";
    }
    RunSeconds(11);
    // Each sword has its own entry in TakeItems, so the list's size shows that none was lost.
    EXPECT_EQ(Client::Instance->TakeItems.size(), swords.size());
}

TEST_F(StageObjects, PotionsHealByTheirSize) {
    // Size 3 has no healing, so HP stays at 1. Starting from 1 each time keeps one potion from
    // adding to the next.
    for (const auto& [size, healing] : {std::pair{1, 10.0f}, {2, 40.0f}, {3, 0.0f}}) {
        Hero().HP = 1;
        Play().TakeReward(RewardType::Hp, size, 0, Vector3::Zero);
        EXPECT_EQ(Hero().HP, 1 + healing);
    }
}

TEST_F(StageObjects, AChestOpensOnceAndOnlyForTheHero) {
    auto& chest = Find<TreasureBox>("Chest");
    chest.CountMin = 2;
    chest.CountMax = 3;
    chest.ItemIDs = {GameValue::DefShield};
    // The spikes strike first and get nothing, the hero's first hit yields three drops, and his
    // second adds none.
    for (Actor* attacker : {&Find<Actor>("Spikes"), &Hero(), &Hero()}) {
        chest.OnHit(nullptr, attacker, nullptr, nullptr, {}, {});
        EXPECT_EQ(Scene::FindComponents<DropItem>().size(), attacker->IsMy ? 3u : 0u);
    }
}

TEST_F(StageObjects, TheHerosSwordReachesChestsAndBarrels) {
    // Held as a Ref so that it can be tested after the crate is destroyed, when a plain reference
    // would dangle.
    const Ref<BrokableObject> crate = &Find<BrokableObject>("Crate");
    for (const Vector3 place : {Vector3{4.8f, 0, 1}, Vector3{4.4f, 0, 5.9f}}) {
        GoTo(place);
        // The swing goes where he faces, and both targets stand on the +X side of his places.
        Hero().SetRotateTo(Vector3::Right);
        Hero().Attack1();
        RunSeconds(1.2);
    }
    EXPECT_TRUE(Find<TreasureBox>("Chest").Opened);
    EXPECT_FALSE(crate);
}

TEST_F(StageObjects, AShrineGivesOneBoostForEachRefillAndEntry) {
    auto& shrine = Find<BuffObject>("Shrine");
    shrine.TimeRefill = 2;
    // Strips old buffs so that the count shows only this visit's gain, and goes through the origin
    // so that the step into the shrine is a new entry.
    const auto visit = [this] {
        Hero().RemoveBuffAll();
        GoTo(Vector3::Zero);
        GoTo({-4, 0, 4});
        return Hero().Buffs.size();
    };
    EXPECT_EQ(visit(), 1u);
    EXPECT_FALSE(shrine.Effect->IsActive());
    // The second visit takes a few frames, far less than the two-second refill, so it gives
    // nothing.
    EXPECT_EQ(visit(), 0u);
    RunSeconds(2.1);
    // The shrine has refilled around the hero, but standing in it is not enough: he has to leave
    // and come back.
    EXPECT_TRUE(shrine.Effect->IsActive() && Hero().Buffs.empty());
    EXPECT_EQ(visit(), 1u);
}

TEST_F(StageObjects, TrapsHurtOnlyWhoStandsOnThem) {
    // He waits at his starting place first, to show that traps which are running do no harm from
    // afar.
    RunSeconds(5);
    EXPECT_EQ(Hero().HP, Hero().MaxHP);
    for (const auto& [name, seconds] : {std::pair{"Spikes", 4.1}, {"Plate", 1.0}}) {
        Hero().HP = Hero().MaxHP;
        GoTo(Scene::Find(name)->Position());
        RunSeconds(seconds);
        EXPECT_LT(Hero().HP, Hero().MaxHP) << name;
    }
}

TEST_F(StageObjects, APlatformCarriesAnActorOnce) {
    auto& platform = Find<Platform>("Platform");
    GoTo(platform.Object()->Position());
    ASSERT_EQ(platform.Actors.size(), 1u);
    // Were the pair of entries moved separately, the hero would travel twice as far as the
    // platform and miss the last check's 0.2 units.
    platform.Actors.push_back(platform.Actors.front()); // As a second collider would.
    const Vector3 start = Hero().Pos();
    RunSeconds(5);
    EXPECT_GT(Distance(Hero().Pos(), start), 4);
    EXPECT_THAT(Hero().Pos(), Testing::IsNear(platform.Object()->Position(), 0.2f));
}

} // namespace

} // namespace Valdrenne::Game
