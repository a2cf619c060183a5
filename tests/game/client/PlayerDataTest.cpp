/*
 * Checks what the client derives from the player's record: level, points, hero status, skill slots
 * and the takings of a stage. The tests put small rows into the tables and a record into GameData,
 * so that each expected number can be worked out by hand. StartGame, LoadStage and similar calls
 * then bring the derived values up to date.
 */
#include "support/ClientTest.h"

#include <gmock/gmock.h>

namespace Valdrenne::Game {
namespace {

using PlayerDataTest = Testing::ClientTest;

TEST_F(PlayerDataTest, LevelAndPointsFollowFromExperience) {
    Fill(tables_.TableLevel, R"([{"Level": 1, "Exp": 100}, {"Level": 2, "Exp": 200, "ExpTotal": 100},
        {"Level": 3, "ExpTotal": 300}])");
    client_->GameData = {.Exp = 150, .StatusPoint = 9};
    client_->StartGame();
    EXPECT_EQ(client_->Level(), 2);
    // The stored 9 is replaced by a computed value. The bar shows (150 - 100) / 200 = 0.25 of
    // level 2.
    EXPECT_EQ(client_->StatusPoint(), 1);
    EXPECT_FLOAT_EQ(client_->ExpSlider(), 0.25f);

    client_->GameData = {.Exp = 300, .Status = {{1, 5}}};
    client_->StartGame();
    EXPECT_EQ(client_->StatusPoint(), 0);
    // The last level has no Exp to divide by, and its bar is shown full.
    EXPECT_EQ(client_->ExpSlider(), 1);
}

TEST_F(PlayerDataTest, TheHeroSumsHisStatusesAndWhatHeWears) {
    Fill(tables_.TableStatus, R"([{"ID": 1, "Type": "Attack", "Base": 10, "Add": 2}])");
    const std::vector<ValueData> values = {{ValueType::Attack, 5, 1}, {ValueType::Damage, 110, 0}};
    client_->GameData = {.Status = {{1, 3}, {99, 1}},
                         .Items = {{.Slot = SlotID::Weapon, .Level = 2, .Values = values},
                                   {.Slot = SlotID::Boots, .Values = values},
                                   {.Slot = SlotID::None, .Values = values}}};
    const ActorStatus status = client_->GetHeroActorStatus();
    // Status 1 gives 10 + 2 · 3 = 16, the weapon 5 + 1 · 2 = 7 and the boots, at level 0, 5.
    // Status 99 has no row and the last item no slot, so neither counts. Damage is multiplied: 1.1
    // · 1.1 = 1.21.
    EXPECT_EQ(status.Attack, 16 + 7 + 5);
    EXPECT_FLOAT_EQ(status.Damage, 1.21f);
}

TEST_F(PlayerDataTest, LookupsAppendOnceAndASlotHoldsOneSkill) {
    client_->GetStageData(4)->Level = 2;
    EXPECT_EQ(client_->GetStageData(4)->Level, 2);
    EXPECT_EQ(client_->GetSkill(0), nullptr);

    client_->SetSlotSkill(SlotID::Attack1, client_->GetSkill(1));
    // Each pointer is used before the next lookup, since appending a record may move the others.
    client_->SetSlotSkill(SlotID::Attack1, client_->GetSkill(2));
    EXPECT_EQ(client_->GameData.Skills, (std::vector<SkillData>{{.ID = 1}, {.ID = 2, .Slot = SlotID::Attack1}}));
}

TEST_F(PlayerDataTest, ASkillUseAnswerMovesOnlySkillsThatTheRecordHolds) {
    const std::vector<SkillData> held = {{.ID = 101, .Slot = SlotID::Attack1, .Lock = 0}, {.ID = 103, .Lock = 0}};
    client_->GameData.Skills = held;
    Packet::SkillUse::Res res;
    // Neither 0 nor 999 is in the record, and unlike GetSkill this call must not append them.
    res.SkillA = 0;
    res.SlotA = SlotID::Attack2;
    res.SkillB = 999;
    res.SlotB = SlotID::Attack3;
    client_->MoveSkills(res);
    EXPECT_EQ(client_->GameData.Skills, held);

    res.SkillA = 103;
    res.SlotA = SlotID::Attack1;
    client_->MoveSkills(res);
    EXPECT_EQ(client_->GameData.Skills,
              (std::vector<SkillData>{held[0], {.ID = 103, .Slot = SlotID::Attack1, .Lock = 0}}));
}

TEST_F(PlayerDataTest, TakingsAndExperienceGatherOverTheLevelsOfOneStage) {
    Fill(tables_.TableStage, R"([{"ID": 1, "Type": "Stage", "Exp": 3}, {"ID": 2, "Type": "Race", "Exp": 3}])");
    Fill(tables_.TableMap, R"([{"ID": 1, "Level": 1, "Map": "A", "RandomMonsterIDs": "3, 5,,x 7"},
        {"ID": 1, "Level": 2, "Map": "B"}, {"ID": 1, "Level": 3}, {"ID": 2, "Level": 1, "Map": "C"}])");
    client_->LoadStage(1, 1, false);
    // Blanks, the empty entry and the letter are skipped without losing the numbers around them.
    EXPECT_THAT(client_->RandomMonsterIDs, testing::ElementsAre(3, 5, 7));
    for (const auto& [id, count] : {std::pair{101, 9}, {1, 5}, {2, 1}, {101, 9}, {1, 3}}) {
        client_->TakeItem(id, count);
    }
    client_->AddKillMonster();
    client_->AddStageExp(true);

    client_->LoadStageNextLevel(0, nullptr, false);
    client_->LoadStageNextLevel(0, nullptr, false); // Level 3 names no scene.
    EXPECT_EQ(client_->CurStageLevel, 2);
    client_->AddKillMonster();
    client_->StageEnd(false);
    client_->StageEnd(true);
    // Level 1 gives 30 and level 2 gives 6, so 36 in all. Two StageEnd calls in a row must not
    // count level 2 twice.
    EXPECT_EQ(client_->StageExp, 10 * 1 * 3 + 1 * 2 * 3);

    std::vector<std::pair<int, int>> taken;
    for (const ItemData& item : client_->TakeItems) {
        taken.emplace_back(item.ID, item.Count);
        EXPECT_EQ(item.Values.empty(), item.ID != 101);
    }
    // Item 1 is stacked, 5 + 3 = 8, while each taking of 101 becomes one item of its own whatever
    // its count. The result is ordered by ID, not by time.
    EXPECT_EQ(taken, (decltype(taken){{1, 8}, {2, 1}, {101, 1}, {101, 1}}));

    client_->LoadStage(2, 1, false);
    client_->AddStageExp(true);
    EXPECT_EQ(client_->StageExp, 0);
    EXPECT_TRUE(client_->TakeItems.empty());
}

} // namespace
} // namespace Valdrenne::Game
