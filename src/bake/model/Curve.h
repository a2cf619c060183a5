#pragma once

#include "base/math/Vector3.h"

#include <vector>

namespace Valdrenne::Bake {

/// How a key is arrived at from the one before.
enum class Ease {
    Smooth, ///< Flows through its neighbours without overshooting.
    Linear,
    In,  ///< Gathers speed.
    Out, ///< Starts at full speed and settles.
    InOut,
    Back, ///< Overshoots and returns.
    Step,
};

/// Three numbers over time. The first and the last value hold before and after the keys.
class Curve {
public:
    struct Key {
        float Time;
        Vector3 Value;
        Ease Arrival = Ease::Smooth;
    };

    /// Where a time lies: `Progress` of the way, eased, from one key to the next.
    struct Span {
        const Key& From;
        const Key& To;
        float Progress;
    };

    /// Keys are added in order of time; one at the time of the last replaces it.
    void Add(Key key);
    const std::vector<Key>& Keys() const { return keys_; }

    /// Makes the keys repeat with that period.
    void Close(float period);

    // Both need at least one key.
    Vector3 At(float time) const;
    Span SpanAt(float time) const;

private:
    Vector3 Slope(std::size_t key) const;

    std::vector<Key> keys_;
};

} // namespace Valdrenne::Bake
