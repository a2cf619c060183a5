#include "base/Format.h"
#include "common/records/GameValue.h"
#include "game/stage/GamePlay.h"
#include "game/ui/pages/UISave.h"
#include "playtest/pages/PageRun.h"

namespace Valdrenne::Game {
namespace {

using OtherPages = Testing::PageRun;

TEST_F(OtherPages, AGameIsSavedBegunAnewAndLoaded) {
    Start({.Level = 4, .Gold = 777, .Items = {102}});
    Tap("Lobby/Save");
    Tap("Save/File2");
    EXPECT_FALSE(CanPress("Save/Load"));
    Tap("Save/Store");
    Tap("MessageBox/No");
    EXPECT_EQ(Text("Save/File2/Text"), GameUtil::GetString("save_file_no"));
    Tap("Save/Store");
    Tap("MessageBox/Yes");
    EXPECT_EQ(Text("Save/File2/Text"), GameUtil::GetString("save_now") + "\nLv 4");

    Tap("Save/New");
    Tap("MessageBox/Yes");
    Play("wait 3\nuntil World/Enter\nexpect Lobby/Level 1\nexpect Lobby/Gold/Value 0");
    ExpectServerAgrees();

    Tap("Lobby/Save");
    EXPECT_FALSE(CanPress("Save/Load")) << "the first slot is selected";
    Tap("Save/File2");
    Tap("Save/Load");
    Tap("MessageBox/Yes");
    Play("wait 3\nuntil World/Enter\nexpect Lobby/Level 4\nexpect Lobby/Gold/Value 777");
    ExpectServerAgrees();
}

TEST_F(OtherPages, ASavesAgeIsToldInItsLargestWholeUnit) {
    Start({});
    const std::tuple<std::int64_t, std::string_view, int> cases[] = {
        {-5, "save_now", 0},     {59, "save_now", 0},        {60, "save_min", 1},
        {3599, "save_min", 59},  {3600, "save_hour", 1},     {86'399, "save_hour", 23},
        {86'400, "save_day", 1}, {29 * 3600, "save_day", 1}, {400 * 86'400, "save_day", 400}};
    for (const auto& [seconds, key, count] : cases) {
        EXPECT_EQ(UISave::GetAgeText(seconds * Clock::TicksPerSecond), Format(GameUtil::GetString(key), count));
    }
}

TEST_F(OtherPages, ARaceLevelPaysItsRewardAndOpensTheNext) {
    Start({});
    Tap("Lobby/Race");
    const auto next = [] { return GameUtil::GetText(Find("Race/LevelList/Select")->Parent()->FindInTree("Level")); };
    EXPECT_EQ(next(), Format(GameUtil::GetString("stagelevel"), 1));
    EXPECT_FALSE(Find("Race/LevelList/Clear"));
    Play("tap Race/Enter\nuntil Stage/Move\nwait 2");
    EXPECT_EQ(Client().CurStageData->ID, GameValue::StageIDRace);

    GamePlay::Instance->EndStage();
    Play("until StageEnd/OK\nwait 2\ntap StageEnd/OK\nuntil World/Enter\nwait 1");
    const TableReward::Row reward = Tables::Instance().TableReward.Find(
        [](const TableReward::Data& row) { return row.Type == GameValue::RewardTypeRace && row.ID == 1; });
    EXPECT_EQ(Client().Gold(), reward->Value);
    ExpectServerAgrees();

    Tap("Lobby/Race");
    EXPECT_EQ(next(), Format(GameUtil::GetString("stagelevel"), 2));
    EXPECT_TRUE(Find("Race/LevelList/Clear"));
}

TEST_F(OtherPages, AFinishedRaceCannotBeEntered) {
    Start({}, [](GameData& data) { data.Stages = {{.ID = GameValue::StageIDRace, .Level = 10}}; });
    Tap("Lobby/Race");
    EXPECT_FALSE(CanPress("Race/Enter"));
    EXPECT_FALSE(Find("Race/LevelList/Select"));
}

TEST_F(OtherPages, SoundAndLanguageApplyAtOnceAndAreWrittenDown) {
    Start({});
    Tap("Lobby/Settings");
    Tap("Settings/Music");
    Tap("Settings/Language");
    const std::string english = Text("Language/Heading");
    Tap("Language/List/[4]");
    EXPECT_NE(Text("Language/Heading"), english);
    EXPECT_TRUE(GameUtil::GetButtonCheck(Find("Language/List/[4]")));
    EXPECT_FALSE(GameUtil::GetButtonCheck(Find("Language/List/[0]")));

    Client().Settings = {};
    Client().LoadSettings();
    EXPECT_EQ(Client().Settings.Language, 15);
    EXPECT_EQ(Client().Settings.MusicVolume, 0);
    EXPECT_EQ(Client().Settings.SoundVolume, 1);
}

TEST_F(OtherPages, ASuggestionInKoreanReachesTheServerAndAnEmptyOneIsNotSent) {
    Start({});
    Tap("Lobby/Settings");
    Tap("Settings/Suggestions");
    Tap("SuggestionsPopup/Send");
    Play("tap SuggestionsPopup/Msg\ntype 던전이 더 많으면 좋겠어요");
    Tap("SuggestionsPopup/Send");
    EXPECT_EQ(Text("MessageBox/Text"), GameUtil::GetString("suggestions_ok"));
    Tap("MessageBox/OK");
    EXPECT_FALSE(Find("SuggestionsPopup"));

    EXPECT_THAT(Server::Database(data_.Path() / Server::Store::FileName).Run("SELECT message FROM suggestions"),
                testing::ElementsAre(testing::ElementsAre("던전이 더 많으면 좋겠어요")));
}

} // namespace
} // namespace Valdrenne::Game
