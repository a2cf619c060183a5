#pragma once

#include "base/Ref.h"

#include <memory>

namespace Valdrenne::Engine {

class Component;
class TimelineMarker;

/// Hears of the markers on a track.
class NotificationReceiver {
public:
    virtual ~NotificationReceiver() = default;
    virtual void OnNotify(const TimelineMarker& marker) = 0;
};

/// Where one track of a playing timeline delivers.
struct TrackOutput {
    Ref<Component> Target; ///< What the player has bound to the track's kind of target; may be null.
    std::shared_ptr<NotificationReceiver> Receiver;
};

struct FrameData {
    float Time = 0;      ///< Seconds from the clip's start to the play head, at most the clip's length.
    float DeltaTime = 0; ///< Seconds of game time in this frame, whatever the player's speed.
    float Weight = 1;
};

/// The runtime of one clip. It lives from the moment its timeline starts playing until that stops or is replaced.
/// Any of its calls may stop or replace the timeline.
class Playable {
public:
    virtual ~Playable() = default;

    virtual void OnPlayableCreate(TrackOutput& /*output*/) {}
    /// Before each evaluated frame, wherever the play head is.
    virtual void PrepareFrame(TrackOutput& /*output*/) {}
    /// On each frame in which the clip covers the play head, and once if the head jumps over all of it.
    virtual void ProcessFrame(const FrameData& frame, TrackOutput& output) = 0;
    /// When the play head has left the clip, and before a looping timeline comes to it again.
    virtual void OnLeave(TrackOutput& /*output*/) {}
    virtual void OnPlayableDestroy(TrackOutput& /*output*/) {}
};

} // namespace Valdrenne::Engine
