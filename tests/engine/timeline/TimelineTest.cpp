/*
 * Checks the order in which a playing timeline reports its clips, markers and ends, and how its
 * animation takes over from an animator. Spy clips and a spy track write letters to a shared
 * string: a clip's name while it plays, "M" for a marker and "~" with the name when a clip's
 * runtime ends. Make builds a timeline from positions in frames, and Listen runs frames and closes
 * each with "|". A test can set Trigger and Reaction to act on the player from within a report.
 */
#include "engine/animation/Animator.h"
#include "engine/timeline/TimelinePlayer.h"
#include "support/ParseAsset.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace Valdrenne::Engine {
namespace {

/// Called with a clip's letter for each report, a capital for a marker, and '~' and the letter at a runtime's end.
using Listener = std::function<void(std::string)>;

class SpyClip final : public TimelineClip {
public:
    std::string Name;
    Listener Hear;

    std::unique_ptr<Playable> CreatePlayable(SceneObject&) const override { return std::make_unique<Spy>(*this); }

private:
    struct Spy final : Playable {
        explicit Spy(const SpyClip& clip) : Clip(clip) {}
        void ProcessFrame(const FrameData&, TrackOutput&) override { Clip.Hear(Clip.Name); }
        void OnPlayableDestroy(TrackOutput&) override { Clip.Hear('~' + Clip.Name); }

        // Refers to the clip inside the track, so the timeline must outlive its playables and
        // Clips must not grow once they exist.
        const SpyClip& Clip;
    };
};

class SpyTrack final : public TimelineTrack {
public:
    std::vector<SpyClip> Clips;
    std::vector<TimelineMarker> Markers;
    Listener Hear;

    std::type_index TargetKind() const override { return typeid(void); }
    std::vector<const TimelineClip*> ListClips() const override { return ListAs<TimelineClip>(Clips); }
    std::vector<const TimelineMarker*> ListMarkers() const override { return ListAs<TimelineMarker>(Markers); }
    void OnPlay(TrackOutput& output) const override { output.Receiver = std::make_shared<Receiver>(Hear); }

private:
    struct Receiver final : NotificationReceiver {
        explicit Receiver(Listener hear) : Hear(std::move(hear)) {}
        void OnNotify(const TimelineMarker&) override { Hear("M"); }

        Listener Hear;
    };
};

class TimelineTest : public Testing::SceneTest {
protected:
    struct Span {
        std::string Name;
        float Start; ///< In frames.
        float End;
    };

    std::shared_ptr<Timeline> Make(const std::vector<Span>& spans, const std::vector<float>& markers = {}) {
        auto track = std::make_shared<SpyTrack>();
        // The reaction runs inside the player's own update, after the name is recorded.
        track->Hear = [this](const std::string& name) {
            Heard += name;
            if (name == Trigger) {
                Reaction();
            }
        };
        for (const Span& span : spans) {
            // This reference holds only until the next emplace_back, so the clip is filled in at
            // once.
            SpyClip& clip = track->Clips.emplace_back();
            clip.Name = span.Name;
            clip.Hear = track->Hear;
            clip.Start = span.Start * static_cast<float>(FrameSeconds);
            clip.End = span.End * static_cast<float>(FrameSeconds);
        }
        for (const float frame : markers) {
            track->Markers.emplace_back().Time = frame * static_cast<float>(FrameSeconds);
        }
        auto timeline = std::make_shared<Timeline>();
        timeline->Tracks = {track};
        return timeline;
    }

    /// The reports of the next frames, each closed by '|'.
    std::string Listen(int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            Heard += '|';
        }
        return std::exchange(Heard, {});
    }

    // Before the object, so that they are still there when a runtime reports its end.
    std::string Heard;
    std::string Trigger;
    std::function<void()> Reaction;
    Ref<SceneObject> Owner = CreateObject("Owner");
    TimelinePlayer* Player = Owner->AddComponent<TimelinePlayer>();

    // Ends a timeline that is still playing while the strings its clips write to are alive. The
    // reference is empty if the test destroyed the owner.
    void TearDown() override {
        if (Owner) {
            Player->Stop();
        }
    }
};

TEST_F(TimelineTest, ClipsReportWhileTheyCoverTheHeadAndShortOnesOnce) {
    Player->Play(Make({{"a", 0, 3.5f}, {"b", 1.2f, 1.4f}, {"c", 4.5f, 4.5f}}, {0, 2.5f, 4.5f}), TimelineWrapMode::None);
    // The head stands at n after frame n. Clip b lies between 1 and 2 and is reported once in
    // frame 2 although the head never rests on it. At 4 the head is past a, which has reported
    // already, so the frame is silent. Frame 5 passes 4.5, which gives c and its marker, then the
    // ends.
    EXPECT_EQ(Listen(6), "aM|ab|aM||cM~a~b~c||");
    EXPECT_FALSE(Player->IsPlaying());
}

TEST_F(TimelineTest, SpeedMovesTheHeadWithoutLosingAnything) {
    Player->Speed = 100;
    Player->Play(Make({{"a", 1, 2}, {"b", 3, 4}}, {2}), TimelineWrapMode::None);
    // One frame jumps over the whole timeline, and still both clips and the marker are reported
    // before the ends.
    EXPECT_EQ(Listen(1), "abM~a~b|");

    Player->Speed = 0;
    Player->Play(Make({{"a", 0, 1}}), TimelineWrapMode::None);
    // At speed 0 the head stays at the start, inside a, and the timeline never finishes.
    EXPECT_EQ(Listen(3), "a|a|a|");
}

TEST_F(TimelineTest, ALoopReportsEverythingOnceALap) {
    Player->Play(Make({{"a", 0, 1.2f}, {"b", 2.2f, 2.5f}}, {2.4f}), TimelineWrapMode::Loop);
    // The lap is 2.5 frames long. Frame 3 reaches 3, so it first finishes the lap with b and the
    // marker and then reports a at 0.5 of the next. At 1.5 a is over and has had its report for
    // this lap.
    EXPECT_EQ(Listen(4), "a||bMa||");

    Player->Play(Make({}, {0}), TimelineWrapMode::Loop);
    // Replacing the timeline ends the old clips first. A lap of no length counts once a frame, as
    // it would otherwise repeat without end.
    EXPECT_EQ(Listen(2), "~a~bM|M|") << "a loop of no length";
}

TEST_F(TimelineTest, AReportMayStopReplaceOrDestroyItsOwnPlayer) {
    const auto play = [this](std::function<void()> reaction) {
        Trigger = "b";
        Reaction = std::move(reaction);
        Player->Play(Make({{"a", 0, 1.5f}, {"b", 1.2f, 1.5f}, {"c", 1.2f, 1.5f}}, {1.3f}), TimelineWrapMode::None);
        return Listen(4);
    };
    // The reaction to b cuts the frame short: c and the marker at 1.3 are not reported, but c's
    // runtime is still ended.
    EXPECT_EQ(play([this] { Player->Stop(); }), "a|b~a~b~c|||");
    EXPECT_EQ(play([this] { Player->Play(Make({{"x", 0, 1.5f}}), TimelineWrapMode::None); }), "a|b~a~b~c|x|~x|")
        << "the old timeline's end must not stop the new one";
    // Comes last, because the owner does not come back.
    EXPECT_EQ(play([this] { DestroyImmediate(Owner); }), "a|b~a~b~c|||");
}

TEST_F(TimelineTest, AnAnimationClipOverridesTheStateWithNoGapBetweenTimelines) {
    const auto showing = [](int x) {
        // A clip of length 1 at speed 2 lasts 0.5 s, and without fades the position is the key's
        // value or the state's, never a mix.
        return Testing::ParseAsset<Timeline>(
            R"({"Tracks": [{"Type": "AnimationTrack", "Clips": [{"Speed": 2, "FadeIn": 0, "FadeOut": 0,
            "Clip": {"Length": 1, "Curves": {"Position": [[0, )" +
            std::to_string(x) + "]]}}}]}]}");
    };
    auto* animator = Owner->AddComponent<Animator>();
    animator->Controller = Testing::ParseAsset<AnimatorController>(
        R"({"Default": "idle", "States": {"idle": {"Clip": {"Curves": {"Position": [[0, 1]]}}}}})");
    Player->Bind(typeid(Animator), animator);

    const auto first = showing(5);
    // The spy clip is reported in frame 3 and starts the second timeline there, while the first
    // still plays.
    first->Tracks.push_back(Make({{"b", 2.5f, 3.5f}})->Tracks[0]);
    Trigger = "b";
    Reaction = [&] { Player->Play(showing(9), TimelineWrapMode::None); };
    Player->Play(first, TimelineWrapMode::None);
    RunFrames(2);
    EXPECT_EQ(Owner->LocalPosition().x, 5);
    RunFrames(1);
    // The state's position of 1 must not show between the two timelines.
    EXPECT_EQ(Owner->LocalPosition().x, 9);
    RunSeconds(0.45);
    EXPECT_EQ(Owner->LocalPosition().x, 9);
    // 0.45 + 0.1 s is beyond the clip's 0.5 s, so the idle state shows again.
    RunSeconds(0.1);
    EXPECT_EQ(Owner->LocalPosition().x, 1);
}

TEST_F(TimelineTest, RefusesUnknownTracksAndClipsOutOfPlace) {
    EXPECT_THROW(Testing::ParseAsset<Timeline>(R"({"Tracks": [{"Type": "SmellTrack"}]})"), JsonError);
    EXPECT_THROW(
        Testing::ParseAsset<Timeline>(R"({"Tracks": [{"Type": "AnimationTrack", "Clips": [{"Start": 2, "End": 1}]}]})"),
        JsonError);
    // A start at 2 lies beyond the timeline's stated length of 1.
    EXPECT_THROW(Testing::ParseAsset<Timeline>(
                     R"({"Length": 1, "Tracks": [{"Type": "AnimationTrack", "Clips": [{"Start": 2}]}]})"),
                 JsonError);
}

} // namespace
} // namespace Valdrenne::Engine
