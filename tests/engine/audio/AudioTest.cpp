/*
 * Plays generated tones and measures what comes out of a recording device, or, with no device
 * connected, checks that sounds still end on time. Source builds a scene object, gives it a tone
 * and starts it; Listen runs frames so that changes take hold, then measures both channels. A test
 * that wants to hear anything must call ConnectRecorder first. Loudness is compared mostly as a
 * ratio to an earlier measurement, so the tests do not depend on absolute levels.
 */
#include "engine/Types.h"
#include "engine/audio/AudioSystem.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

#include <cmath>

namespace Valdrenne::Engine {
namespace {

constexpr int Rate = AudioDevice::RecorderRate;

// A mono sine with 100 samples to a period, at the recorder's own rate. A peak of 8000 is about a
// quarter of the 16-bit range, which leaves room before clipping.
std::shared_ptr<AudioClip> Tone(float seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * Rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(static_cast<double>(i) * 2 * M_PI / 100));
    }
    return std::make_shared<AudioClip>(std::move(samples), 1, Rate);
}

class AudioTest : public Testing::SceneTest {
protected:
    struct Level {
        double Left = 0;
        double Right = 0;

        // Combines the channels by power, so the result reflects loudness more than the split
        // between left and right.
        double Both() const { return std::hypot(Left, Right); }
    };

    AudioTest() { RegisterTypes(); }

    // `fields` is the inside of a JSON object, without braces, and may be empty. The clip has to
    // be set before Play.
    static AudioSource* Source(std::string_view fields, float seconds = 1) {
        auto* source =
            Spawn(R"({"Components": {"AudioSource": {)" + std::string(fields) + "}}}")->GetComponent<AudioSource>();
        source->Clip = Tone(seconds);
        source->Play();
        return source;
    }

    static void ConnectRecorder() { GetService<AudioSystem>().Connect(AudioDevice::OpenRecorder()); }

    /// The amplitude that comes out, once changes of gain have settled.
    Level Listen() {
        RunFrames();
        AudioDevice& device = *GetService<AudioSystem>().Device();
        // The first recording is thrown away because gain may still be moving towards its new
        // value in it.
        device.Record(2000);
        const std::vector<float> samples = device.Record(2000);
        Level energy;
        // Left and right samples alternate, hence the step of two.
        for (std::size_t i = 0; i < samples.size(); i += 2) {
            energy.Left += samples[i] * samples[i];
            energy.Right += samples[i + 1] * samples[i + 1];
        }
        return {std::sqrt(energy.Left / 2000), std::sqrt(energy.Right / 2000)};
    }
};

TEST_F(AudioTest, MixerLevelsAddUpInTheSamples) {
    const Testing::TempFolder folder;
    folder.Write("Mixer.json", R"({"Type": "AudioMixer", "Groups": [
        {"Name": "Music", "Parameter": "MusicVolume"}, {"Name": "Sound", "Parameter": "SoundVolume"},
        {"Name": "Stage", "Parent": "Sound", "Parameter": "StageVolume"}]})");
    Assets::MountFolder(folder.Path());
    const auto mixer = Assets::Require<AudioMixer>("Mixer");
    ConnectRecorder();
    AudioSource* source = Source(R"("Output": "Mixer#Stage", "Loop": true)");
    const double full = Listen().Both();
    ASSERT_GT(full, 0.1);
    const auto decibels = [&] { return 20 * std::log10(Listen().Both() / full); };

    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -40));
    // SetFloat goes by the parameter's name, so the group name "Stage" is refused. The music level
    // was accepted but is not on this sound's route, so the loudness stays as it was.
    EXPECT_FALSE(mixer->SetFloat("Stage", -40));
    EXPECT_NEAR(decibels(), 0, 0.1);
    mixer->SetFloat("StageVolume", -6);
    EXPECT_NEAR(decibels(), -6, 0.1);
    mixer->SetFloat("SoundVolume", -14);
    // Stage lies under Sound, so their decibels add: -6 and -14 make -20. A source volume of 0.1
    // is another -20, which gives -40.
    EXPECT_NEAR(decibels(), -20, 0.1);
    source->Volume = 0.1f;
    EXPECT_NEAR(decibels(), -40, 0.1);
    mixer->SetFloat("SoundVolume", -230);
    EXPECT_LT(Listen().Both(), 1e-6);
}

TEST_F(AudioTest, SpatialSoundsComeFromTheirSideAndFadeWithDistance) {
    ConnectRecorder();
    SceneObject* ears = Spawn(R"({"Components": {"AudioListener": {}}})");
    AudioSource* source = Source(R"("Spatial": true, "Loop": true, "MinDistance": 10, "MaxDistance": 30)");
    // At a distance of 5 the source is within MinDistance and plays at full loudness. At 20 it is
    // halfway between 10 and 30 and half as loud, and at 31 it is silent.
    source->Object()->SetPosition({5, 0, 0});
    const Level near = Listen();
    EXPECT_GT(near.Right, 3 * near.Left);

    source->Object()->SetPosition({20, 0, 0});
    EXPECT_NEAR(Listen().Both() / near.Both(), 0.5, 0.01);
    // Turning the listener round moves a sound on its right to its left.
    ears->SetRotation(Quaternion::Euler({0, 180, 0}));
    const Level turned = Listen();
    EXPECT_GT(turned.Left, 3 * turned.Right);
    source->Object()->SetPosition({31, 0, 0});
    EXPECT_LT(Listen().Both(), 1e-6);
}

TEST_F(AudioTest, WithoutADeviceSoundsEndOnTimeEvenWhilePaused) {
    // Game time stands still here, so sounds have to be timed by a clock that ignores the scale.
    GameTime::SetScale(0);
    const AudioSource* plain = Source("");
    const AudioSource* fast = Source(R"("Pitch": 2)");
    AudioSource* looped = Source(R"("Loop": true)");
    AudioSource* layered = Source("", 0.5f);
    // The source's own clip ends after 0.5 seconds but the added one lasts 1.5. IsPlaying covers
    // both, so it holds at 1.05 seconds and ends by 1.55. At pitch 2 a one-second clip is over in
    // half a second.
    layered->PlayOneShot(Tone(1.5f));
    RunSeconds(0.95);
    EXPECT_TRUE(plain->IsPlaying());
    EXPECT_FALSE(fast->IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(plain->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_TRUE(layered->IsPlaying());
    RunSeconds(0.5);
    EXPECT_FALSE(layered->IsPlaying());
    // A disabled source stops, and Play does not start it again.
    looped->SetEnabled(false);
    looped->Play();
    EXPECT_FALSE(looped->IsPlaying());
}

TEST_F(AudioTest, ChannelsComeBackAfterACrowdOfSounds) {
    ConnectRecorder();
    AudioSource* source = Source("", 0.01f);
    // If finished sounds did not give back their channels, this crowd could use them up and the
    // later tone would not be heard.
    for (int i = 0; i < 300; ++i) {
        source->PlayOneShot(Tone(0.01f));
    }
    Listen();
    RunFrames(2);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(Tone(1));
    EXPECT_GT(Listen().Both(), 0.1);
    // Destroying the object has to silence a sound that is still running.
    DestroyImmediate(source->Object());
    EXPECT_LT(Listen().Both(), 1e-6);
}

TEST(AudioClipTest, ReadsAWavAndRefusesEveryTruncationOfIt) {
    using namespace std::string_literals;
    // The suffix s is needed because the data contains zero bytes, at which a plain literal would
    // be cut off.
    const std::string wav = "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x80\x3E\0\0\2\0\x10\0"
                            "data\4\0\0\0\1\0\xFE\xFF"s;
    const auto clip = std::dynamic_pointer_cast<AudioClip>(LoadAudioClip({.Bytes = wav}));
    EXPECT_EQ(clip->Samples(), (std::vector<std::int16_t>{1, -2}));
    EXPECT_EQ(clip->SampleRate(), 8000);
    // Each shorter length, from no bytes to one byte missing, must throw instead of giving a
    // partial clip.
    for (std::size_t size = 0; size < wav.size(); ++size) {
        EXPECT_THROW(LoadAudioClip({.Bytes = wav.substr(0, size)}), std::runtime_error) << size;
    }
}

} // namespace
} // namespace Valdrenne::Engine
