#pragma once

#include "bake/sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Valdrenne::Bake {

/// A two-pole state-variable filter with trapezoidal integrators, which stays stable while it is swept.
class Filter {
public:
    static constexpr float FlatQ = 0.7071f; ///< The sharpest corner that has no bump.

    struct Output {
        float Low;
        float Band;
        float High;
    };

    void Tune(float hertz, float q) {
        gain_ = std::tan(std::numbers::pi_v<float> * std::min(hertz / SampleRate, 0.45f));
        damping_ = 1 / q;
        scale_ = 1 / (1 + gain_ * (gain_ + damping_));
    }

    Output Process(float input) {
        const float high = (input - (gain_ + damping_) * band_ - low_) * scale_;
        const float band = gain_ * high + band_;
        const float low = gain_ * band + low_;
        band_ = 2 * band - band_;
        low_ = 2 * low - low_;
        return {low, band, high};
    }

private:
    float gain_ = 0;
    float damping_ = 1;
    float scale_ = 1;
    float band_ = 0;
    float low_ = 0;
};

} // namespace Valdrenne::Bake
