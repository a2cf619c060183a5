#pragma once

#include "engine/assets/Asset.h"
#include "engine/timeline/Playable.h"

#include <typeindex>
#include <vector>

namespace Valdrenne::Engine {

class SceneObject;

/// What a clip can do together with its neighbours.
enum class ClipCaps { None, Blending };

/// A stretch of a track.
class TimelineClip {
public:
    static void Describe(TypeBuilder<TimelineClip>& type);
    virtual ~TimelineClip() = default;

    float Start = 0;          ///< Seconds.
    std::optional<float> End; ///< Without one, the clip has its natural length or else lasts to the timeline's end.

    virtual std::optional<float> NaturalLength() const { return std::nullopt; }
    virtual ClipCaps Caps() const { return ClipCaps::None; }
    /// `owner` is the player's object.
    virtual std::unique_ptr<Playable> CreatePlayable(SceneObject& owner) const = 0;

    /// `End`, or what follows from the natural length.
    std::optional<float> OwnEnd() const;
};

/// A moment on a track, which its output's receiver hears of once when the play head passes.
class TimelineMarker {
public:
    static void Describe(TypeBuilder<TimelineMarker>& type);
    virtual ~TimelineMarker() = default;

    float Time = 0; ///< Seconds.
};

/// Clips and markers that act on one kind of target. Kinds of track are registered with `Factory<TimelineTrack>`.
class TimelineTrack {
public:
    virtual ~TimelineTrack() = default;

    /// The type of component that the track's output is to be bound to.
    virtual std::type_index TargetKind() const = 0;
    virtual std::vector<const TimelineClip*> ListClips() const = 0;
    virtual std::vector<const TimelineMarker*> ListMarkers() const { return {}; }
    /// Runs when the timeline starts playing, before the clips' runtimes are made.
    virtual void OnPlay(TrackOutput& /*output*/) const {}

protected:
    template <class Base, class Item>
    static std::vector<const Base*> ListAs(const std::vector<Item>& items) {
        std::vector<const Base*> list;
        for (const Item& item : items) {
            list.push_back(&item);
        }
        return list;
    }
};

/// Tracks that play side by side. It must not change while it plays.
class Timeline final : public Asset {
public:
    static void Describe(TypeBuilder<Timeline>& type);

    float Length = 0; ///< Seconds; 0 means up to the last clip or marker.
    std::vector<std::shared_ptr<TimelineTrack>> Tracks;

    /// `Length`, or what it stands for when it is 0.
    float Duration() const;

    void OnLoaded() override;
};

} // namespace Valdrenne::Engine

namespace Valdrenne {

/// An object whose "Type" names the kind of track.
template <>
struct Codec<std::shared_ptr<Engine::TimelineTrack>> {
    static void Read(std::shared_ptr<Engine::TimelineTrack>& track, const Json& json, JsonReader& reader);
    static Json Write(const std::shared_ptr<Engine::TimelineTrack>& track, JsonWriter& writer);
};

} // namespace Valdrenne
