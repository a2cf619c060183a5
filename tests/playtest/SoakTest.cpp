// The whole game, used badly and for long. VALDRENNE_SOAK_SEED, _FRAMES and _ROUNDS lengthen the runs.

#include "base/Random.h"
#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/ui/AnchoredRect.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "game/stage/GamePlay.h"
#include "game/ui/UIMessageBox.h"
#include "game/ui/UIPanels.h"
#include "game/ui/Widgets.h"
#include "game/ui/controls/UIButton.h"
#include "playtest/WholeGame.h"

#include <malloc.h>

namespace Valdrenne::Game {
namespace {

// An unset variable and one that does not parse as a number both give the default.
int Setting(const std::string& name, int byDefault) {
    const char* text = std::getenv(("VALDRENNE_SOAK_" + name).c_str());
    return text ? Text::ParseNumber<int>(text).value_or(byDefault) : byDefault;
}

int Seed() {
    return Setting("SEED", 1);
}

class SoakTest : public Testing::WholeGame {
protected:
    // One seed goes to the game, the server and, in the random test, the monkey, so that a failing
    // run can be tried again. The server starts before the game, which needs its port.
    SoakTest() : WholeGame(Seed()) {
        OpenGame();
        Log::SetConsoleLevel(Log::Level::Error);
        WriteSettings("guest");
        Server::ServerOptions options = ServerOptions();
        options.Seed = Seed();
        options.Dev = true;
        StartServer(options);
        StartGame(ServerAddress::Loopback(ServerPort()));
        Play("until LoginPopup\ntap LoginPopup/Login\nuntil Lobby");
    }
};

/// Taps, holds, drags, types and resizes at random, with a liking for buttons.
class Monkey {
public:
    explicit Monkey(int seed) : random_(seed) {}

    // Does one act per call. The draw is from 0 to 11: three in twelve touch the screen anywhere,
    // three send a key, one disturbs and five tap a button. Downs and ups are drawn apart, so a
    // finger or key may stay down over many acts.
    void Act() {
        // It may do anything but quit.
        if (const auto* box = UIPanels::MessageBox.GetComponent<UIMessageBox>();
            box && box->Popup && box->Popup->Msg == GameUtil::GetString("quit")) {
            // Without its callback the box can still be answered, but the answer leads nowhere.
            box->Popup->CallbackFn = nullptr;
        }
        // Repeated at each act, because the panel may come into being between two of them; until
        // then null is passed.
        GameUtil::SetButtonEnable(UIPanels::Settings.Obj ? UIPanels::Settings.Obj->FindInTree("Quit") : nullptr, false);

        Input& input = GetService<Input>();
        const int finger = random_.Range(0, 4) == 0 ? 1 : 0;
        switch (random_.Range(0, 12)) {
        case 0: input.Feed(PointerEvent{finger, PointerPhase::Down, Anywhere()}); break;
        case 1: input.Feed(PointerEvent{finger, PointerPhase::Move, Anywhere()}); break;
        case 2: input.Feed(PointerEvent{finger, PointerPhase::Up, Anywhere()}); break;
        case 3:
        case 4:
        case 5: input.Feed(KeyEvent{AnyKey(), random_.Range(0, 2) == 0}); break;
        case 6: Disturb(input); break;
        default: TapAButton(input); break;
        }
    }

private:
    Vector2 Anywhere() { return {random_.Range(0.0f, Screen::Size().x), random_.Range(0.0f, Screen::Size().y)}; }

    Key AnyKey() {
        constexpr std::string_view Names[] = {"W", "A", "S", "D", "J", "K", "L", "Space", "Left Shift", "Return"};
        return *KeyFromName(Names[random_.Range(0, static_cast<int>(std::size(Names)))]);
    }

    void Disturb(Input& input) {
        switch (random_.Range(0, 5)) {
        // From 1 by 1 up to 2599 by 1499, as the upper bound is left out.
        case 0: Screen::SetSize({random_.Range(1, 2600), random_.Range(1, 1500)}); break;
        // An unclosed tag and a byte that valid UTF-8 never contains.
        case 1: input.Feed(TextEvent{"<b>한\xFF"}); break;
        case 2: input.Feed(FocusLostEvent{}); break;
        case 3: input.Feed(PadConnectionEvent{0, random_.Range(0, 2) == 0}); break;
        default: input.Feed(KeyEvent{Key::Escape, true}); input.Feed(KeyEvent{Key::Escape, false});
        }
    }

    void TapAButton(Input& input) {
        if (const std::vector<UIButton*> buttons = Scene::FindComponents<UIButton>(); !buttons.empty()) {
            SceneObject& button = *buttons[random_.Range(0, static_cast<int>(buttons.size()))]->Object();
            const Vector2 middle = AnchoredRect::Of(button).ScreenRect().Center();
            // Ends what the second finger may still be doing from an earlier act, so that it takes
            // no part in the tap.
            input.Feed(PointerEvent{1, PointerPhase::Cancel, middle});
            input.Feed(PointerEvent{0, PointerPhase::Down, middle});
            input.Feed(PointerEvent{0, PointerPhase::Up, middle});
        }
    }

    RandomGenerator random_;
};

TEST_F(SoakTest, RandomInputNeverBreaksTheGameOrLeavesItWaiting) {
    constexpr int FramesPerAct = 3;
    constexpr float LongestWait = 20.0f;
    // Something to spend, so that the pages' buttons work.
    for (const int mode : {0, 1, 2}) {
        Client::Instance->SendCheat(mode, [](const auto& res) { Client::Instance->GameData = *res.GameData; });
    }
    Monkey monkey(Seed());
    // Moves on whenever neither the wait nor the loading panel shows. Twenty seconds of real time
    // without such a moment fail the test.
    float lastFree = GameTime::RealNow();
    // The counter rises by FramesPerAct for each act, so the default of 6000 makes 2000 acts.
    for (int frame = 0; frame < Setting("FRAMES", 6000) && !HasFailure(); frame += FramesPerAct) {
        monkey.Act();
        Play("wait 0.03");
        ASSERT_FALSE(Application::IsQuitting()) << "frame " << frame;
        if (!UIPanels::Wait.IsShow() && !UIPanels::Loading.IsShow()) {
            lastFree = GameTime::RealNow();
        }
        ASSERT_LT(GameTime::RealNow() - lastFree, LongestWait) << "frame " << frame;
    }
}

TEST_F(SoakTest, RoundsOfLobbyAndStageLeaveNothingBehind) {
    struct Usage {
        std::size_t Components;
        std::size_t Assets;
        int GpuObjects;
        std::size_t HeapBytes;
    };
    const auto playRound = [this] {
        Play("tap World/Enter\nuntil Stage\nwait 1\nkey J\nwait 0.5\nshot stage.png");
        // Ends the stage directly, so a round does not depend on how the fight goes.
        GamePlay::Instance->StageEnd(false);
        Play("until StageEnd/OK\nwait 3\ntap StageEnd/OK\nuntil World/Enter\nwait 1\nshot lobby.png\nshot lobby.png");
        // Taken in the lobby at the same point of each round, with inactive components included,
        // so that the figures of two rounds can be compared.
        return Usage{Scene::FindComponents<Component>(Inactive::Include).size(), Assets::LoadedCount(),
                     GetService<Renderer>().GpuObjectCount(), mallinfo2().uordblks};
    };
    // The first visit shows the tips, and the second is the first of the kind that repeats.
    playRound();
    const Usage first = playRound();
    // With ROUNDS at 0 the comparisons below hold by themselves.
    Usage last = first;
    for (int round = 0; round < Setting("ROUNDS", 1) && !HasFailure(); ++round) {
        last = playRound();
    }
    EXPECT_EQ(last.Components, first.Components);
    EXPECT_EQ(last.Assets, first.Assets);
    EXPECT_EQ(last.GpuObjects, first.GpuObjects);
    // The heap may grow by a twentieth over all the rounds together, not in each: 100 MB may
    // become 105. A leak of 1% a round passes with one round and fails with six.
    EXPECT_LE(last.HeapBytes, first.HeapBytes + first.HeapBytes / 20);
}

} // namespace
} // namespace Valdrenne::Game
