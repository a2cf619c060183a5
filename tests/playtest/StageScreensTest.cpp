/*
 * Drives the stage's screens by script and checks them against the live scene: controls, gauges,
 * tips, menu, layout editor, result, icons and minimap. The fixture opens the game, starts the
 * server and signs in as a guest, so each test begins on the first floor. Settings tests change
 * something through the panels and then call `Reload`, which drops the settings in memory, so that
 * what is left can only have come from the file.
 */
#include "engine/render/Renderer.h"
#include "game/actor/Actor.h"
#include "game/camera/GameCamera.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "game/stage/DoorEnd.h"
#include "game/stage/GamePlay.h"
#include "game/ui/UIPanels.h"
#include "game/ui/Widgets.h"
#include "game/ui/controls/UIGauge.h"
#include "game/ui/stage/UIIcons.h"
#include "game/ui/stage/UIMiniMap.h"
#include "game/ui/stage/UIStage.h"
#include "game/ui/stage/UIStageEnd.h"
#include "playtest/WholeGame.h"
#include "support/Near.h"

namespace Valdrenne::Playtest {

namespace {

using namespace Game;
using Testing::IsNear;

/// The whole game, at the start of a newcomer's first floor.
class StageScreens : public Testing::WholeGame {
protected:
    // The port can be read only once the server runs, so `StartGame` comes last.
    StageScreens() {
        OpenGame();
        StartServer(ServerOptions());
        StartGame(ServerAddress::Loopback(ServerPort()));
    }

    // No settings file is written beforehand, so the guest is new and lands in the stage without
    // passing the lobby.
    void SetUp() override {
        Play("until LoginPopup\ntap LoginPopup/Guest\ntap LoginPopup/Login\nuntil Stage/Move\nwait 0.1");
    }

    void OpenEditor() { Play("tap Stage/Menu\ntap StageMenu/Layout\nwait 0.1"); }

    /// Enters the stage anew with nothing but what the settings file holds.
    void Reload() {
        // Cleared first, or a value missing from the file would survive in memory and pass for a
        // saved one.
        Client::Instance->Settings = {};
        Client::Instance->LoadSettings();
        Client::Instance->LoadStage(1, 1, false);
        Play("wait 2.5");
    }

    static SceneObject* Part(const UIPanel& panel, std::string_view name) { return panel.Obj->FindInTree(name); }
    // Looked up anew on each call, so it finds the control of the stage now loaded, also after
    // `Reload`. The name must exist, since the result is dereferenced unchecked.
    static SceneObject& Dodge() { return *Part(UIPanels::Stage, "Dodge"); }
    static Vector2 DodgePlace() { return AnchoredRect::Of(Dodge()).Position(); }
    static Actor& Hero() { return *GamePlay::Instance->Hero; }
};

TEST_F(StageScreens, TheControlsReachTheHeroOnlyWhilePlayingAndTheGaugesFollow) {
    const Vector3 start = Hero().Object()->Position();
    GamePlay::Instance->SetPlaying(false);
    Play("tap Stage/Dodge\ndrag Stage/Move 80 0\nwait 0.2");
    // Only the ground plane is compared; a change of height does not count as a move.
    EXPECT_THAT(XZ(Hero().Object()->Position()), IsNear(XZ(start)));

    GamePlay::Instance->SetPlaying(true);
    Play("drag Stage/Move 80 0");
    // The drag is meant relative to the view, so the move is measured along the camera's right and
    // not along a world axis.
    EXPECT_GT(Dot(Hero().Object()->Position() - start, GameCamera::Camera()->Object()->Right()), 0.01f);

    Play("tap Stage/Dodge");
    Hero().SubHP(Hero().HP / 2);
    EXPECT_LT(Part(UIPanels::Stage, "HeroStamina")->GetComponent<UIGauge>()->Value(), 1);
    // Half of the current health is taken from a full hero, so the gauge should stand near 0.5.
    EXPECT_NEAR(Part(UIPanels::Stage, "HeroHP")->GetComponent<UIGauge>()->Value(), 0.5f, 0.02f);
}

TEST_F(StageScreens, TipsLieOnTheirMarkersAndShowOnce) {
    Play("until Tips/Back\nwait 0.1");
    const Rect marker = AnchoredRect::Of(*Dodge().FindChild("Tip")).ScreenRect();
    // The copy for the dodge button is taken to be the last in the list, so a tip added behind it
    // would break this lookup.
    const Rect copy = AnchoredRect::Of(*Part(UIPanels::Tips, "List")->Children().back()).ScreenRect();
    EXPECT_NEAR(copy.Max().x, marker.Max().x, 0.5f);
    EXPECT_NEAR(copy.Max().y, marker.Max().y, 0.5f);

    Play("wait 3");
    // By now the tips have gone and count as seen, so asking for them again must leave the panel
    // hidden.
    UIStage::ShowTips();
    EXPECT_FALSE(UIPanels::Tips.IsShow());
}

TEST_F(StageScreens, TheMenuAndTheEditorPauseAndTheMenuSavesAtOnce) {
    Client::Instance->Settings.SoundVolume = 0.4f;
    Play("tap Stage/Menu\nwait 0.1");
    // Read once the menu is up. The time must stand still through the taps and the second of
    // waiting, although the editor has taken the menu's place by then, and run again after Cancel.
    const auto pausedAt = GameTime::Now();
    Play("tap StageMenu/Sound\ntap StageMenu/Sound\ntap StageMenu/Music\ntap StageMenu/Graphics/Low\n"
         "tap StageMenu/Brightness/High\ntap StageMenu/Layout\nwait 1");
    EXPECT_FALSE(UIPanels::StageMenu.IsShow());
    EXPECT_EQ(GameTime::Now(), pausedAt);
    Play("tap StageLayout/Cancel\nwait 0.1");
    EXPECT_GT(GameTime::Now(), pausedAt);

    Reload();
    const Settings& saved = Client::Instance->Settings;
    // Two taps on the sound end at full volume, not at the 0.4 it began with, and one tap on the
    // music ends at 0. Low graphics are 1 and high brightness is 3. The editor was cancelled, so
    // these values were saved by the menu itself.
    EXPECT_EQ(std::tuple(saved.SoundVolume, saved.MusicVolume, saved.Graphics, saved.Brightness),
              std::tuple(1.0f, 0.0f, 1, 3));
}

TEST_F(StageScreens, TheEditorCancelsSavesAndRestoresEvenHiddenControls) {
    // Moves the dodge button, enlarges it and then hides it. The hiding matters after `Reload`,
    // where place and size must come back for a control that is not shown.
    constexpr std::string_view Edit =
        "drag StageLayout/Dodge -200 60\ndrag StageLayout/Size 60 0\ntap StageLayout/Show";
    const Vector2 authored = DodgePlace();
    const auto expectAsAuthored = [&] {
        EXPECT_EQ(DodgePlace(), authored);
        EXPECT_EQ(Dodge().LocalScale(), Vector3::One);
        EXPECT_TRUE(Dodge().IsActive());
    };

    OpenEditor();
    Play(Edit);
    // Taken before anything is confirmed: the editor changes the stage's own control at once, so
    // Cancel has something to undo.
    const Vector2 moved = DodgePlace();
    const Vector3 scale = Dodge().LocalScale();
    EXPECT_LT(Distance(moved, authored + Vector2{-200, 60}), 0.5f);
    EXPECT_GT(scale.x, 1.2f);
    Play("tap StageLayout/Cancel");
    expectAsAuthored();
    EXPECT_THAT(Client::Instance->Settings.Layouts, testing::IsEmpty());

    OpenEditor();
    Play(Edit);
    Play("tap StageLayout/OK");
    Reload();
    EXPECT_FALSE(Dodge().IsActive());
    // The control stays hidden in the stage, so its saved place and scale are checked with the
    // editor open. They must equal the edited values exactly, with nothing lost on the way through
    // the file.
    OpenEditor();
    EXPECT_EQ(DodgePlace(), moved);
    EXPECT_EQ(Dodge().LocalScale(), scale);
    // The editor's handle must cover the control it stands for, also at a changed size.
    EXPECT_EQ(AnchoredRect::Of(*Part(UIPanels::StageLayout, "Dodge")).ScreenRect(),
              AnchoredRect::Of(Dodge()).ScreenRect());

    // Default must be confirmed and reloaded too, which shows that it replaces the saved layout
    // and also brings the hidden button back.
    Play("tap StageLayout/Default\ntap StageLayout/OK");
    Reload();
    expectAsAuthored();
}

TEST_F(StageScreens, TheResultCountsThroughLevelsBeforeItOffersOK) {
    // Enough to reach level 3 and half of what level 3 asks for, so the count passes levels 1 and
    // 2 and the bar stops at 0.5.
    const int gain = GameUtil::GetExpTotal(3) + GameUtil::GetExpNext(3) / 2;
    UIStageEnd::Show(true, 0, gain, {{.ID = 1, .Count = 120}, Client::Instance->GameData.Items.at(0)});
    // These waits follow the timing of the count: level 1 at first, level 2 after 0.6 seconds,
    // level 3 with nothing left to add 3.5 seconds later. A change to the animation's speed must
    // be matched here.
    Play("until StageEnd/GameClear 1\nuntil StageEnd/Result 3.1\nexpect StageEnd/LevelValue 1");
    Play("wait 0.6\nexpect StageEnd/LevelValue 2\nwait 3.5");
    Play("expect StageEnd/LevelValue 3\nexpect StageEnd/ExpValue 0\nexpect StageEnd/RewardList/[0]/Count 120");
    EXPECT_NEAR(GameUtil::GetSliderValue(Part(UIPanels::StageEnd, "LevelExpSlide")), 0.5f, 0.02f);
    EXPECT_EQ(Part(UIPanels::StageEnd, "RewardList")->Children().size(), 2);
    // The count is over but OK is still held back; it has one more second to appear.
    EXPECT_FALSE(Part(UIPanels::StageEnd, "OK")->IsActive());
    Play("until StageEnd/OK 1");
}

TEST_F(StageScreens, IconsFollowTheWorldKeepTheirMarginAndAreSorted) {
    const Camera& camera = *GameCamera::Camera();
    // A hundred units to the left lies outside the view, so the icon there must stop at its margin
    // of 20 from the edge.
    const Vector3 farLeft = Hero().Object()->Position() - camera.Object()->Right() * 100;
    SceneObject* over =
        UIIcons::AddIcon("Over", UIIcons::Mode::Top, true, 0, Hero().Object(), Vector3::Up, {5, 0, 0}, 0);
    SceneObject* under = UIIcons::AddIcon("Under", UIIcons::Mode::Top, true, 1, nullptr, farLeft, {}, 20);
    Play("wait 1");
    // Worked out after the wait, so that it uses the camera and the hero as they stand when the
    // icons are read.
    const Vector3 expected = camera.WorldToScreenPoint(Hero().Object()->Position() + Vector3::Up);
    EXPECT_NEAR(over->Position().x, expected.x + 5, 0.5f);
    EXPECT_NEAR(over->Position().y, expected.y, 0.5f);
    EXPECT_NEAR(under->Position().x, 20, 0.5f);
    // The smaller order number, 0 against 1, comes later among the siblings, although that icon
    // was added first.
    EXPECT_GT(over->SiblingIndex(), under->SiblingIndex());

    // With the panel gone, a late request for an icon must give null instead of failing.
    DestroyImmediate(UIPanels::Icons.GetGameObject());
    EXPECT_EQ(UIIcons::AddIcon("Late", UIIcons::Mode::Base), nullptr);
}

TEST_F(StageScreens, TheMinimapCentresTheHeroAndRemembersWhereHeHasBeen) {
    const auto& map = *UIPanels::Stage.Obj->GetComponentInChildren<UIMiniMap>();
    // Reads the fog back from the renderer and looks up one pixel. `GetPos` gives a fraction of
    // the map, which is scaled by the width on both axes, so the fog has to be square: 0.25 on a
    // width of 128 would be pixel 32. An alpha above 128 counts as uncovered.
    const auto isUncovered = [&map](Vector3 place) {
        const Bitmap fog = GetService<Renderer>().ReadPixels(*map.MiniMapShadow);
        const Vector3 point = map.Minimap->GetPos(place) * static_cast<float>(fog.Width);
        return fog.At(static_cast<int>(point.x), static_cast<int>(point.y)).a > 128;
    };
    const Vector3 start = Hero().Object()->Position();
    const Vector3 exit = Scene::FindComponent<DoorEnd>()->Object()->Position() + Vector3::Right * 4;
    Play("wait 0.5");
    EXPECT_TRUE(isUncovered(start));
    EXPECT_FALSE(isUncovered(exit));

    // The hero is put there directly, without walking. The start must stay uncovered although he
    // has left it.
    Hero().Object()->SetPosition(exit);
    Play("wait 0.3");
    EXPECT_TRUE(isUncovered(start));
    EXPECT_TRUE(isUncovered(exit));
    const Rect window = AnchoredRect::Of(*map.Object()).ScreenRect();
    // The map moves under the hero, so his marker stays in the middle of the window even after the
    // jump.
    EXPECT_LT(Distance(ToVector2(map.My->Object()->Position()), (window.Min() + window.Max()) / 2), 0.5f);
}

} // namespace

} // namespace Valdrenne::Playtest
