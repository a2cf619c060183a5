#pragma once

#include "engine/timeline/Timeline.h"

#include <functional>

namespace Valdrenne::Engine {

enum class TimelineWrapMode {
    None, ///< Plays once and stops.
    Loop,
};

/// One playing of a timeline: the play head and the clips' runtimes. Whoever calls it keeps it alive for the length
/// of the call, since a runtime may ask the player to drop it.
class TimelineRun {
public:
    using Bindings = std::function<Component*(std::type_index kind)>;

    TimelineRun(std::shared_ptr<const Timeline> timeline, TimelineWrapMode wrap, SceneObject& owner,
                const Bindings& bindings);

    /// Tells the runtimes that they exist.
    void Begin();
    /// Moves the play head by `deltaTime * speed` and reports track by track, clips before markers.
    /// False when a timeline that plays once has reached its end.
    bool Advance(float deltaTime, float speed);
    /// Tells the runtimes that they are over. Nothing reports afterwards, not even in the frame under way.
    void End();

    float Time() const { return time_; }

private:
    enum class Progress { Ahead, Reporting, Passed };

    struct RunningClip {
        std::unique_ptr<Playable> Runtime;
        float Start = 0;
        float End = 0;
        Progress State = Progress::Ahead;
        bool Created = false;
    };

    struct RunningMarker {
        const TimelineMarker* Marker = nullptr;
        bool Passed = false;
    };

    struct RunningTrack {
        TrackOutput Output;
        std::vector<RunningClip> Clips;
        std::vector<RunningMarker> Markers;
    };

    void Evaluate(float time, float deltaTime);
    void EvaluateClip(RunningClip& clip, TrackOutput& output, float time, float deltaTime) const;
    void Rewind();

    std::shared_ptr<const Timeline> timeline_;
    TimelineWrapMode wrap_;
    float duration_;
    float time_ = 0;
    bool ended_ = false;
    std::vector<RunningTrack> tracks_;
};

} // namespace Valdrenne::Engine
