/*
 * Runs the sound classes through the client test fixture, where RunSeconds and RunFrames advance
 * the client, and reads back volumes, positions and object lifetimes. The music case fades a track
 * in, pauses it, clears the scene and fades it out again. The other cases check that one-shot
 * sounds live in objects that go away by themselves, whether tied to a target or carried over a
 * scene load.
 */
#include "engine/audio/AudioSource.h"
#include "game/rules/GameSpeed.h"
#include "game/sound/BGMSound.h"
#include "game/sound/GameSound.h"
#include "game/sound/StageSound.h"
#include "game/sound/UISound.h"
#include "support/ClientTest.h"

namespace Valdrenne::Game {
namespace {

using SoundTest = Testing::ClientTest;

TEST_F(SoundTest, MusicFadesOnGameTimeAndOutlivesTheScene) {
    EXPECT_EQ(BGMSound::Play("Nothing", 1), nullptr);
    GameSound::Instance().StartLobby();
    ASSERT_EQ(BGMSound::BGMSounds.size(), 1U);
    const BGMSound* music = BGMSound::BGMSounds.front();

    RunSeconds(0.5);
    EXPECT_TRUE(music->Source->IsPlaying());
    EXPECT_NEAR(music->Source->Volume, music->Volume / 2, 0.05f);
    // The fade is half done here. Two more seconds under pause must leave it there, which shows
    // that it counts game time.
    GameSpeed::Instance().Pause = true;
    RunSeconds(2);
    EXPECT_NEAR(music->Source->Volume, music->Volume / 2, 0.05f);

    Scene::Clear();
    RunSeconds(1);
    EXPECT_EQ(music->Source->Volume, music->Volume);
    GameSound::Instance().StageClear();
    RunSeconds(2.1);
    EXPECT_TRUE(BGMSound::BGMSounds.empty());
}

TEST_F(SoundTest, AStageSoundFollowsItsTargetAndRemovesItself) {
    SceneObject* target = CreateObject("Target");
    // A Ref tests false once its object is destroyed, so the last check sees the sound remove
    // itself.
    const Ref<SceneObject> sound = StageSound::Play("DoorOpen", target, 0.5f);
    ASSERT_TRUE(sound);
    target->SetPosition({1, 2, 3});
    RunFrames(2);
    // The target goes only after two frames have copied its position, so the sound has to keep the
    // last place it saw.
    DestroyImmediate(target);
    RunFrames(2);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->Position(), Vector3(1, 2, 3));

    GameSound::Instance().Result();
    EXPECT_LT(sound->GetComponent<AudioSource>()->Output->Gain(), 1e-6f);
    RunSeconds(5);
    EXPECT_FALSE(sound);
}

TEST_F(SoundTest, EveryInterfaceSoundPlaysAcrossASceneLoad) {
    for (const std::string name :
         {"Open", "Close", "OK", "Yes", "No", "click", "Upgrade", "Unlock", "Sell", "Use", "Equip"}) {
        UISound::Play(name);
        // Clearing before a frame has run means the sound's object must survive the load from the
        // moment it is made.
        Scene::Clear();
        RunFrames();
        EXPECT_TRUE(Scene::Find("UISound_" + name)) << name;
        RunSeconds(4);
        EXPECT_FALSE(Scene::Find("UISound_" + name)) << name;
    }
}

} // namespace
} // namespace Valdrenne::Game
