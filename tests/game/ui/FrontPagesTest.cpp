/*
 * Opens the sign-in, lobby and stage selection pages and checks what they show for given player
 * data and tables. Data is set before a page is shown, the page gets time to appear, and its parts
 * are then found by name and tapped. The results are read from the parts' active state, from the
 * client's settings and from the level it is about to load.
 */
#include "InterfaceTest.h"
#include "game/ui/pages/UILobby.h"
#include "game/ui/pages/UILoginPopup.h"
#include "game/ui/pages/UIWorld.h"

namespace Valdrenne::Game {
namespace {

using testing::ElementsAre;
using FrontPagesTest = Testing::InterfaceTest;

TEST_F(FrontPagesTest, TheDesktopOffersOnlyTheGuestSignIn) {
    std::vector<UILoginPopup::Option> chosen;
    // Google is passed as the option, yet the tap must report Guest. The callback stores every
    // answer, so a double report would show up too.
    UILoginPopup::Show(UILoginPopup::Option::Google, [&](UILoginPopup::Option option) { chosen.push_back(option); });
    RunSeconds(1);
    EXPECT_FALSE(In(UIPanels::LoginPopup, "Google")->IsActive());
    EXPECT_FALSE(In(UIPanels::LoginPopup, "Apple")->IsActive());
    Tap(In(UIPanels::LoginPopup, "Login"));
    EXPECT_THAT(chosen, ElementsAre(UILoginPopup::Option::Guest));
    EXPECT_FALSE(UIPanels::LoginPopup.IsShow());
}

TEST_F(FrontPagesTest, TheLobbyMarksWhatIsNewAndHidesWhatIsLacking) {
    client_->GameData.StatusPoint = 1;
    UIPanels::Lobby.Show(true);
    RunFrames();
    EXPECT_TRUE(In(UIPanels::Lobby, "StatusNew")->IsActive());
    for (const char* name : {"InvenNew", "SkillNew", "Achievement", "Leaderboard", "Discord"}) {
        EXPECT_FALSE(In(UIPanels::Lobby, name)->IsActive()) << name;
    }
    client_->GameData.Items.emplace_back();
    // The page is already open, so it has to be told to read the changed data.
    UILobby::UpdateData();
    EXPECT_TRUE(In(UIPanels::Lobby, "InvenNew")->IsActive());
}

TEST_F(FrontPagesTest, StageCardsShowTheirLocksAndClearedFloors) {
    // Stage 1 can be played, stage 2 asks for level 9, stage 3 is not open and the last row is a
    // race, which must add nothing to the list.
    Fill(tables_.TableStage, R"([{"ID": 1, "Type": "Stage", "Open": 1, "MapCount": 3, "Level": 1},
        {"ID": 2, "Type": "Stage", "Open": 1, "Level": 9}, {"ID": 3, "Type": "Stage", "Open": 0, "Level": 9},
        {"ID": 100, "Type": "Race", "Open": 1}])");
    client_->GetStageData(1)->Level = 2;
    // No row has this ID, so the page has to fall back to stage 1.
    client_->Settings.SelectStageID = 77;
    UIPanels::World.Show(true);
    RunSeconds(1);
    const UIWorld& world = *UIPanels::World.GetComponent<UIWorld>();
    EXPECT_EQ(world.SelectStageID, 1);

    std::vector<std::string> shown;
    // Goes card by card and, within a card, in the order of the names. Card 1 gives Map and an On
    // for each of its two cleared floors, card 2 gives Lock and card 3 NotOpen.
    for (SceneObject* card : world.StageList->Children()) {
        for (const char* name : {"Map", "Lock", "NotOpen", "On"}) {
            for (const SceneObject* part : Util::ObjectFunc::FindGameObjectsInGameObject(card, name)) {
                if (part->IsActive()) {
                    shown.emplace_back(name);
                }
            }
        }
    }
    EXPECT_THAT(shown, ElementsAre("Map", "On", "On", "Lock", "NotOpen"));

    Tap(In(UIPanels::World, "Next"));
    RunSeconds(1);
    EXPECT_EQ(client_->Settings.SelectStageID, 2);
    Tap(world.Enter);
    // Selecting a locked stage is allowed and remembered, but entering it is not.
    EXPECT_FALSE(world.DoEnter);
}

// The parameter pairs the button to press with the floor that should follow.
class ShortcutTest : public Testing::InterfaceTest, public testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(ShortcutTest, FourClearedFloorsOfferTheFifth) {
    // With four floors cleared, Enter first asks whether to go on: Yes leads to floor 5 and No to
    // floor 1.
    client_->GetStageData(1)->Level = 4;
    UIPanels::World.Show(true);
    RunSeconds(1);
    Tap(In(UIPanels::World, "Enter"));
    RunSeconds(0.5);
    Tap(In(UIPanels::MessageBox, GetParam().first));
    EXPECT_EQ(client_->CurStageLevel, GetParam().second);
    EXPECT_TRUE(UIPanels::Loading.IsShow());
}

// The button's name becomes the test's suffix, so the names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Answers, ShortcutTest, testing::Values(std::pair{"Yes", 5}, std::pair{"No", 1}),
                         [](const auto& info) { return std::string(info.param.first); });

} // namespace
} // namespace Valdrenne::Game
