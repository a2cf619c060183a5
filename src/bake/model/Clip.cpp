/*
 * Samples a performance at even steps and turns the poses into a track of keys for each bone and
 * channel that moves. Tracks that stay at rest are dropped, and the others are thinned to the keys
 * that linear interpolation cannot replace. Length, events and key times are stretched by the
 * clip's own factor, while the performance is still asked in its unstretched time.
 */
#include "bake/model/Clip.h"

#include "bake/model/Performance.h"

#include <algorithm>
#include <cmath>

namespace Valdrenne::Bake {
namespace {

constexpr float SamplesPerSecond = 60;
/// Half a millimetre, or in a quaternion about a twentieth of a degree.
constexpr float Tolerance = 0.0005f;

// Packs the three channels into one type so that comparing and interpolating need a single code
// path. Position and scale leave the fourth number at 0, where it adds nothing to a distance.
Vector4 ValueOf(const BonePose& pose, Clip::Channel channel) {
    if (channel == Clip::Channel::Rotation) {
        const Quaternion q = pose.Local.Rotation.Normalized();
        return {q.x, q.y, q.z, q.w};
    }
    const Vector3 value = channel == Clip::Channel::Position ? pose.Local.Position : pose.Scale;
    return {value.x, value.y, value.z, 0};
}

bool Near(Vector4 a, Vector4 b) {
    return (a - b).Length() < Tolerance;
}

/// Leaves out the keys that interpolation would give anyway.
void Thin(Clip::Track& track) {
    const auto spans = [&](std::size_t from, std::size_t to) {
        for (std::size_t key = from + 1; key < to; ++key) {
            // Key indices stand in for times, which works because BuildClip samples at even
            // intervals.
            const float t = static_cast<float>(key - from) / static_cast<float>(to - from);
            if (!Near(track.Values[key], Lerp(track.Values[from], track.Values[to], t))) {
                return false;
            }
        }
        return true;
    };
    Clip::Track thin{.Bone = track.Bone, .What = track.What};
    std::size_t kept = 0;
    for (std::size_t key = 0; key < track.Times.size(); ++key) {
        // A key stays if the line from the last kept key to the next one would miss a value in
        // between. For 0, 1, 2, 2, 2 the keys 0, 2 and 4 remain. The test for the last key must
        // come before spans, which would otherwise read beyond the end.
        if (key == 0 || key + 1 == track.Times.size() || !spans(kept, key + 1)) {
            thin.Times.push_back(track.Times[key]);
            thin.Values.push_back(track.Values[key]);
            kept = key;
        }
    }
    track = std::move(thin);
}

} // namespace

Clip BuildClip(const Source& clips, const Source& source, const Rig& rig) {
    const Performance performance(clips, source, rig);
    // A factor of 2 makes the clip twice as long and half as fast. Without the field, it is 1.
    const float stretch = performance.Field("Stretch") ? performance.Field("Stretch").Positive() : 1;
    Clip clip{source.Name(), performance.Length() * stretch, performance.Loops(), {}, performance.Events()};
    for (Clip::Event& event : clip.Events) {
        event.Time *= stretch;
    }

    // Half a second gives 30 steps and so 31 samples, both ends included. The minimum of 1 keeps a
    // very short clip from dividing by zero below.
    const int steps = std::max(static_cast<int>(std::lround(clip.Length * SamplesPerSecond)), 1);
    std::vector<float> times;
    std::vector<std::vector<BonePose>> samples;
    for (int step = 0; step <= steps; ++step) {
        const float progress = static_cast<float>(step) / static_cast<float>(steps);
        times.push_back(progress * clip.Length);
        // For a performance of 1 second stretched by 2, the middle sample gets time 1 but shows
        // the pose at 0.5.
        samples.push_back(performance.At(progress * performance.Length()));
    }

    for (int bone = 0; bone < std::ssize(rig.Bones().Bones()); ++bone) {
        for (const auto channel : {Clip::Channel::Position, Clip::Channel::Rotation, Clip::Channel::Scale}) {
            // Serves twice: as the neighbour for the sign of the first rotation key, and as the
            // value that a track has to leave to be kept.
            const Vector4 rest = ValueOf({rig.Bones().LocalRest(bone)}, channel);
            Clip::Track track{bone, channel, times, {}};
            for (const std::vector<BonePose>& sample : samples) {
                const Vector4 value = ValueOf(sample[bone], channel);
                // Of the two quaternions of a rotation, the one nearer its predecessor interpolates the short way.
                const bool turned = channel == Clip::Channel::Rotation &&
                                    Dot(value, track.Values.empty() ? rest : track.Values.back()) < 0;
                track.Values.push_back(turned ? value * -1.0f : value);
            }
            // Near would call a quaternion and its negative far apart. As the first key was turned
            // towards the rest pose, a resting bone is not mistaken for a moving one.
            if (!std::ranges::all_of(track.Values, [&](Vector4 value) { return Near(value, rest); })) {
                Thin(track);
                clip.Tracks.push_back(std::move(track));
            }
        }
    }
    if (clip.Tracks.empty()) {
        if (rig.Bones().Bones().empty()) {
            source.Fail("a clip needs bones");
        }
        // glTF has no empty animation.
        const Vector4 rest = ValueOf({rig.Bones().LocalRest(0)}, Clip::Channel::Position);
        // Two equal keys for the first bone, at both ends, change nothing in the pose but keep the
        // clip's length.
        clip.Tracks.push_back({0, Clip::Channel::Position, {0, clip.Length}, {rest, rest}});
    }
    return clip;
}

} // namespace Valdrenne::Bake
