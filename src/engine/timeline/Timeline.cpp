/*
 * Works out when clips and the whole timeline end, checks those times on loading, and reads and
 * writes tracks through the factory of their registered kinds. Both the check and the duration go
 * by each clip's own end, which may be absent. Tracks are dereferenced throughout, so none may be
 * null.
 */
#include "engine/timeline/Timeline.h"

#include "base/Format.h"
#include "base/reflect/Factory.h"

namespace Valdrenne::Engine {

void TimelineClip::Describe(TypeBuilder<TimelineClip>& type) {
    type.Field("Start", &TimelineClip::Start);
    type.Field("End", &TimelineClip::End);
}

std::optional<float> TimelineClip::OwnEnd() const {
    // An `End` that is set wins. Otherwise a clip that starts at 2 with a natural length of 1.5
    // ends at 3.5, and one without a length has no end.
    const std::optional<float> length = End ? std::nullopt : NaturalLength();
    return length ? Start + *length : End;
}

void TimelineMarker::Describe(TypeBuilder<TimelineMarker>& type) {
    type.Field("Time", &TimelineMarker::Time);
}

void Timeline::Describe(TypeBuilder<Timeline>& type) {
    type.Field("Length", &Timeline::Length);
    type.Field("Tracks", &Timeline::Tracks);
}

float Timeline::Duration() const {
    if (Length > 0) {
        return Length;
    }
    float last = 0;
    for (const auto& track : Tracks) {
        for (const TimelineClip* clip : track->ListClips()) {
            // A clip without an end counts up to its start, since it is to last as long as the
            // timeline does.
            last = std::max(last, clip->OwnEnd().value_or(clip->Start));
        }
        for (const TimelineMarker* marker : track->ListMarkers()) {
            last = std::max(last, marker->Time);
        }
    }
    return last;
}

void Timeline::OnLoaded() {
    const float duration = Duration();
    const auto check = [duration](std::size_t track, float start, float end) {
        // An end beyond the duration passes, as `TimelineRun` cuts it off there. A start exactly
        // at the duration passes too.
        if (start < 0 || start > duration || end < start) {
            throw JsonError(
                Format("Tracks[{0}]: what starts at {1} ends before that, or is outside the timeline", track, start));
        }
    };
    for (std::size_t track = 0; track < Tracks.size(); ++track) {
        for (const TimelineClip* clip : Tracks[track]->ListClips()) {
            check(track, clip->Start, clip->OwnEnd().value_or(duration));
        }
        for (const TimelineMarker* marker : Tracks[track]->ListMarkers()) {
            check(track, marker->Time, marker->Time);
        }
    }
}

} // namespace Valdrenne::Engine

namespace Valdrenne {

using Track = std::shared_ptr<Engine::TimelineTrack>;

void Codec<Track>::Read(Track& track, const Json& json, JsonReader& reader) {
    track = Factory<Engine::TimelineTrack>::Read(json, reader);
}

Json Codec<Track>::Write(const Track& track, JsonWriter& writer) {
    return Factory<Engine::TimelineTrack>::Write(*track, writer);
}

} // namespace Valdrenne
