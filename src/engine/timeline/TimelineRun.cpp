/*
 * Moves a play head along a timeline and tells the clips and markers it reaches. Each clip goes
 * from ahead to reporting to passed, or straight to passed if the head jumps over it, and a loop
 * sets all of them back. A report may call `End`, so `ended_` is tested again before each further
 * one.
 */
#include "engine/timeline/TimelineRun.h"

#include "engine/scene/Component.h"

#include <cmath>

namespace Valdrenne::Engine {

TimelineRun::TimelineRun(std::shared_ptr<const Timeline> timeline, TimelineWrapMode wrap, SceneObject& owner,
                         const Bindings& bindings)
    : timeline_(std::move(timeline)), wrap_(wrap), duration_(timeline_->Duration()) {
    for (const auto& track : timeline_->Tracks) {
        RunningTrack& running = tracks_.emplace_back();
        running.Output.Target = bindings(track->TargetKind());
        track->OnPlay(running.Output);
        for (const TimelineClip* clip : track->ListClips()) {
            // No clip ends after the timeline, so the evaluation at `duration_` lets every clip
            // that has begun leave.
            const float end = std::min(clip->OwnEnd().value_or(duration_), duration_);
            running.Clips.push_back({.Runtime = clip->CreatePlayable(owner), .Start = clip->Start, .End = end});
        }
        for (const TimelineMarker* marker : track->ListMarkers()) {
            running.Markers.push_back({.Marker = marker});
        }
    }
}

void TimelineRun::Begin() {
    for (RunningTrack& track : tracks_) {
        for (RunningClip& clip : track.Clips) {
            if (!ended_) {
                // Set before the call, so that an `End` from inside it also destroys this runtime,
                // while clips not yet reached are skipped.
                clip.Created = true;
                clip.Runtime->OnPlayableCreate(track.Output);
            }
        }
    }
}

bool TimelineRun::Advance(float deltaTime, float speed) {
    for (RunningTrack& track : tracks_) {
        for (RunningClip& clip : track.Clips) {
            if (!ended_) {
                clip.Runtime->PrepareFrame(track.Output);
            }
        }
    }
    time_ += deltaTime * std::max(speed, 0.0f);
    if (time_ >= duration_) {
        // The full length is reported first, so that nothing near the end is lost in the step that
        // wraps around.
        Evaluate(duration_, deltaTime);
        if (wrap_ == TimelineWrapMode::None) {
            return false;
        }
        Rewind();
        if (duration_ <= 0) {
            return true;
        }
    }
    Evaluate(time_, deltaTime);
    return true;
}

void TimelineRun::End() {
    ended_ = true;
    for (RunningTrack& track : tracks_) {
        for (RunningClip& clip : track.Clips) {
            if (std::exchange(clip.Created, false)) {
                clip.Runtime->OnPlayableDestroy(track.Output);
            }
        }
    }
}

void TimelineRun::Evaluate(float time, float deltaTime) {
    for (RunningTrack& track : tracks_) {
        for (RunningClip& clip : track.Clips) {
            if (!ended_ && clip.State != Progress::Passed && clip.Start <= time) {
                EvaluateClip(clip, track.Output, time, deltaTime);
            }
        }
        for (RunningMarker& marker : track.Markers) {
            // Without a receiver the marker still counts as passed.
            if (!ended_ && marker.Marker->Time <= time && !std::exchange(marker.Passed, true) &&
                track.Output.Receiver) {
                track.Output.Receiver->OnNotify(*marker.Marker);
            }
        }
    }
}

void TimelineRun::EvaluateClip(RunningClip& clip, TrackOutput& output, float time, float deltaTime) const {
    const bool covers = time < clip.End;
    // A clip from 1 to 2 that is jumped over from 0.5 to 2.5 is processed once with time 1 and
    // then left. Had it been reporting already, it would just be left.
    if (std::exchange(clip.State, covers ? Progress::Reporting : Progress::Passed) == Progress::Ahead || covers) {
        clip.Runtime->ProcessFrame({.Time = std::min(time, clip.End) - clip.Start, .DeltaTime = deltaTime}, output);
    }
    if (!covers && !ended_) {
        clip.Runtime->OnLeave(output);
    }
}

void TimelineRun::Rewind() {
    // With a length of 4, a head at 10.5 lands on 2.5, and the full round in between is not
    // reported.
    time_ = duration_ > 0 ? std::fmod(time_, duration_) : 0;
    for (RunningTrack& track : tracks_) {
        for (RunningClip& clip : track.Clips) {
            clip.State = Progress::Ahead;
        }
        for (RunningMarker& marker : track.Markers) {
            marker.Passed = false;
        }
    }
}

} // namespace Valdrenne::Engine
