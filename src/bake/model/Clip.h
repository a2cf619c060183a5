#pragma once

#include "bake/model/Source.h"
#include "base/math/Vector4.h"

#include <string>
#include <vector>

namespace Valdrenne::Bake {

class Rig;

/// An animation resolved into keys that are interpolated linearly.
struct Clip {
    enum class Channel { Position, Rotation, Scale };

    struct Track {
        int Bone;
        Channel What;
        std::vector<float> Times;
        std::vector<Vector4> Values; ///< Relative to the parent; a rotation is a quaternion.
    };

    struct Event {
        float Time;
        std::string Name;
    };

    std::string Name;
    float Length = 0;
    bool Loop = false;
    std::vector<Track> Tracks; ///< None for what stays at rest.
    std::vector<Event> Events; ///< In order of time.
};

/// Resolves one of a model's `Clips`.
Clip BuildClip(const Source& clips, const Source& clip, const Rig& rig);

} // namespace Valdrenne::Bake
