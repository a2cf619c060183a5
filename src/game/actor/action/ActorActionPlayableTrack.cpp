/*
 * Reads and writes the clips and markers of an actor's timeline track, and turns their playback
 * into calls on the actor. A clip creates a runtime from a copy of its action, which starts the
 * action, plays it frame by frame and ends it when destroyed. Markers reach the actor through the
 * receiver in the track output, which the track sets on play and a clip's runtime sets while
 * preparing a frame.
 */
#include "game/actor/action/ActorActionPlayableTrack.h"

#include "game/actor/Actor.h"

namespace Valdrenne {
namespace {

// Splits one flat object between two codecs: a member named like a field of `Timing` goes there,
// and the rest go to the action data. Timing wins if both have the name. Each member is wrapped in
// an object of its own, so both codecs must leave fields alone that the object does not mention.
template <class Timing>
void ReadTimedAction(Timing& timing, Game::ActorActionData& data, const Json& json, JsonReader& reader) {
    for (const Json::Member& member : json.AsObject()) {
        const Json single = Json::Object{member};
        if (TypeOf<Timing>().FindField(member.Name)) {
            Codec<Timing>::Read(timing, single, reader);
        } else {
            Codec<Game::ActorActionData>::Read(data, single, reader);
        }
    }
    // Comes after the loop so that it sees the complete data, whatever the order of the members.
    data.ResolveActionType();
}

template <class Timing>
Json WriteTimedAction(const Timing& timing, const Game::ActorActionData& data, JsonWriter& writer) {
    Json json = Codec<Timing>::Write(timing, writer);
    const Json fields = Codec<Game::ActorActionData>::Write(data, writer);
    for (const Json::Member& member : fields.AsObject()) {
        json.Set(member.Name, member.Value);
    }
    return json;
}

} // namespace

// Both specialisations must stand before any code that would instantiate the general codec for
// these types.
template <>
struct Codec<Game::ActorActionPlayableClip> {
    static void Read(Game::ActorActionPlayableClip& clip, const Json& json, JsonReader& reader) {
        ReadTimedAction<Engine::TimelineClip>(clip, clip.Action.ActionData, json, reader);
    }
    static Json Write(const Game::ActorActionPlayableClip& clip, JsonWriter& writer) {
        return WriteTimedAction<Engine::TimelineClip>(clip, clip.Action.ActionData, writer);
    }
};

template <>
struct Codec<Game::ActorActionPlayableNotification> {
    static void Read(Game::ActorActionPlayableNotification& marker, const Json& json, JsonReader& reader) {
        ReadTimedAction<Engine::TimelineMarker>(marker, marker.ActionData, json, reader);
    }
    static Json Write(const Game::ActorActionPlayableNotification& marker, JsonWriter& writer) {
        return WriteTimedAction<Engine::TimelineMarker>(marker, marker.ActionData, writer);
    }
};

} // namespace Valdrenne

namespace Valdrenne::Game {

void ActorActionPlayableNotificationReceiver::OnNotify(const TimelineMarker& marker) {
    const auto* notification = dynamic_cast<const ActorActionPlayableNotification*>(&marker);
    if (Actor && notification) {
        // A marker has no duration, so it plays as a single first frame with no time passed and
        // full weight.
        Actor->OnActorActionPlay(notification->ActionData, 0, 1, true);
    }
}

void ActorActionPlayable::OnPlayableCreate(TrackOutput&) {
    if (Actor) {
        Actor->OnActorActionStart(ActionData);
    }
}

void ActorActionPlayable::PrepareFrame(TrackOutput& output) {
    output.Receiver = NotificationReceiver;
}

void ActorActionPlayable::ProcessFrame(const FrameData& frame, TrackOutput&) {
    if (Actor) {
        Actor->OnActorActionPlay(ActionData, frame.DeltaTime, frame.Weight, First);
    }
    First = false;
}

void ActorActionPlayable::OnPlayableDestroy(TrackOutput&) {
    if (Actor) {
        Actor->OnActorActionEnd(ActionData);
    }
}

std::unique_ptr<Playable> ActorActionPlayableClip::CreatePlayable(SceneObject& owner) const {
    // Copying leaves the clip's own `Action` untouched, so each runtime begins with its own
    // `First` flag.
    auto runtime = std::make_unique<ActorActionPlayable>(Action);
    runtime->Actor = owner.GetComponent<Actor>();
    runtime->NotificationReceiver = std::make_shared<ActorActionPlayableNotificationReceiver>(runtime->Actor);
    return runtime;
}

void ActorActionPlayableTrack::Describe(TypeBuilder<ActorActionPlayableTrack>& type) {
    type.Field("Clips", &ActorActionPlayableTrack::Clips);
    type.Field("Markers", &ActorActionPlayableTrack::Markers);
}

std::type_index ActorActionPlayableTrack::TargetKind() const {
    return typeid(Actor);
}

void ActorActionPlayableTrack::OnPlay(TrackOutput& output) const {
    // A target of another type gives null here, and the receiver then ignores the markers.
    auto* actor = dynamic_cast<Actor*>(output.Target.Get());
    output.Receiver = std::make_shared<ActorActionPlayableNotificationReceiver>(actor);
}

} // namespace Valdrenne::Game
