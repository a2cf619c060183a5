#pragma once

namespace Valdrenne::Engine {

/// How a value travels from one key to the next.
enum class Easing {
    Linear,
    Step,   ///< Waits, then jumps on arrival.
    In,     ///< Starts slowly.
    Out,    ///< Arrives slowly.
    InOut,  ///< Both.
    Back,   ///< Overshoots by a tenth and settles.
    Bounce, ///< Falls and bounces three times.
};

/// The share of the way covered after the share `t` (0 to 1) of the time.
float Ease(Easing easing, float t);

} // namespace Valdrenne::Engine
