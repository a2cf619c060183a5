/*
 * Checks how pause and slow motion settle the game's time scale, and that event targets react to
 * their own event while active. GameSpeed is a single shared instance, so its state must also end
 * with the scene.
 */
#include "game/rules/GameSpeed.h"

#include "game/rules/GameEventTarget.h"
#include "support/ClientTest.h"

namespace Valdrenne::Game {
namespace {

using GameSpeedTest = Testing::SceneTest;
using GameEventTargetTest = Testing::ClientTest;

TEST_F(GameSpeedTest, PauseWinsOverASlowMotionThatRunsOutInRealTime) {
    GameSpeed& speed = GameSpeed::Instance();
    speed.Slow(0.5f, 0.2f);
    speed.Slow(0.1f, 1);
    speed.Pause = true;
    RunSeconds(0.5);
    EXPECT_EQ(GameTime::Scale(), 0);

    speed.Pause = false;
    RunFrames();
    // Half a second of the longer slow motion passed during the pause. Another 0.6 makes 1.1,
    // beyond its length of 1, so the scale returns to 1.
    EXPECT_FLOAT_EQ(GameTime::Scale(), 0.1f);
    RunSeconds(0.6);
    EXPECT_EQ(GameTime::Scale(), 1);
}

TEST_F(GameSpeedTest, APauseEndsWithItsScene) {
    GameSpeed::Instance().Pause = true;
    RunFrames(2);
    Scene::Clear();
    RunFrames();
    EXPECT_EQ(GameTime::Scale(), 1);
}

TEST_F(GameEventTargetTest, ReactsToItsOwnEventWhileEnabled) {
    SceneObject* object = Spawn(R"({"Components": {"GameEventTargetShakeCamera": {"Event": "HeroDie"},
        "GameEventTargetGameObject": {"Event": "HeroDie", "Object": "Object/Flame"}}})");
    const std::size_t before = Scene::Root().Children().size();

    GameEvent::OnEvent.Raise(GameEvent::Event::StartGame);
    object->SetActive(false);
    GameEvent::OnEvent.Raise(GameEvent::Event::HeroDie);
    EXPECT_EQ(Scene::Root().Children().size(), before);

    object->SetActive(true);
    GameEvent::OnEvent.Raise(GameEvent::Event::HeroDie);
    // Of the two targets, just the one with an Object adds to the scene, hence one more child.
    EXPECT_EQ(Scene::Root().Children().size(), before + 1);
}

} // namespace
} // namespace Valdrenne::Game
