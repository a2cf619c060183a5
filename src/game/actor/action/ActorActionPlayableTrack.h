#pragma once

#include "engine/timeline/Timeline.h"
#include "game/actor/action/ActorActionData.h"

namespace Valdrenne::Game {

class Actor;

/// A marker that reports its data to the actor once.
class ActorActionPlayableNotification final : public TimelineMarker {
public:
    int id = 0;
    ActorActionData ActionData;
};

class ActorActionPlayableNotificationReceiver final : public NotificationReceiver {
public:
    explicit ActorActionPlayableNotificationReceiver(Ref<Game::Actor> actor) : Actor(actor) {}

    Ref<Game::Actor> Actor;

    void OnNotify(const TimelineMarker& marker) override;
};

/// The runtime of a clip: it reports its data to the actor on every frame that the clip covers.
class ActorActionPlayable final : public Playable {
public:
    Ref<Game::Actor> Actor;
    std::shared_ptr<ActorActionPlayableNotificationReceiver> NotificationReceiver;
    ActorActionData ActionData;
    bool First = true;

    void OnPlayableCreate(TrackOutput& output) override;
    void PrepareFrame(TrackOutput& output) override;
    void ProcessFrame(const FrameData& frame, TrackOutput& output) override;
    void OnPlayableDestroy(TrackOutput& output) override;
};

class ActorActionPlayableClip final : public TimelineClip {
public:
    ActorActionPlayable Action; ///< Every runtime starts as a copy of this.

    ClipCaps Caps() const override { return ClipCaps::Blending; }
    std::unique_ptr<Playable> CreatePlayable(SceneObject& owner) const override;
};

/// The track that drives an actor. A clip or marker is stored as one object: its times and its action data.
class ActorActionPlayableTrack final : public TimelineTrack {
public:
    static void Describe(TypeBuilder<ActorActionPlayableTrack>& type);

    std::vector<ActorActionPlayableClip> Clips;
    std::vector<ActorActionPlayableNotification> Markers;

    std::type_index TargetKind() const override;
    std::vector<const TimelineClip*> ListClips() const override { return ListAs<TimelineClip>(Clips); }
    std::vector<const TimelineMarker*> ListMarkers() const override { return ListAs<TimelineMarker>(Markers); }
    /// Gives the markers a receiver even when there is no clip to bring one.
    void OnPlay(TrackOutput& output) const override;
};

} // namespace Valdrenne::Game
