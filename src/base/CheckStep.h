#pragma once

namespace Valdrenne::Util {

/// Tells when a changing value crosses a threshold.
struct CheckStep {
    float Now = 0.0f;
    float Prev = 0.0f;

    void Reset(float value) { Now = Prev = value; }

    void Update(float value) {
        Prev = Now;
        Now = value;
    }

    /// Whether the last update crossed `step`, either way. A value equal to `step` counts as above it.
    bool Check(float step) const { return Now > Prev ? Prev < step && step <= Now : Now < step && step <= Prev; }
};

} // namespace Valdrenne::Util
