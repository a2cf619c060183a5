/*
 * Turns timed keys into a value for a given time. At finds the two keys around the time through
 * SpanAt, mixes their values by the eased progress, and for a smooth arrival adds a term made from
 * the slopes at both keys. Add keeps the keys in ascending time, on which the binary search and
 * the divisions by time differences rest.
 */
#include "bake/model/Curve.h"

#include <algorithm>

namespace Valdrenne::Bake {
namespace {

constexpr float SameTime = 1e-4f;

float Eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left * left;
    // Passes 1 at about t = 0.37, peaks near 1.1 at t = 0.58 and comes back to 1 at the end.
    case Ease::Back: return 1 - left * left * (2.7f * left - 1.7f);
    case Ease::Step: return t < 1 ? 0 : 1;
    case Ease::Smooth:
    case Ease::InOut: break;
    }
    return t * t * (3 - 2 * t);
}

/// The harmonic mean of two slopes, and flat at a turning point: a spline with such slopes never overshoots.
float Blend(float before, float after) {
    // The test also keeps the sum from being zero. Slopes of 1 and 3 give 6 / 4 = 1.5.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

void Curve::Add(Key key) {
    if (!keys_.empty() && key.Time - keys_.back().Time < SameTime) {
        keys_.pop_back();
    }
    keys_.push_back(key);
}

void Curve::Close(float period) {
    const std::vector<Key> cycle = std::move(keys_);
    keys_.clear();
    // The copies on both sides keep the ends of the list, where Slope is zero and values are held,
    // away from the cycle itself.
    for (const float shift : {-period, 0.0f, period, 2 * period}) {
        for (const Key& key : cycle) {
            Add({key.Time + shift, key.Value, key.Arrival});
        }
    }
}

Curve::Span Curve::SpanAt(float time) const {
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::Time);
    if (next == keys_.begin() || next == keys_.end()) {
        const Key& held = next == keys_.begin() ? keys_.front() : keys_.back();
        return {held, held, 0};
    }
    const Key& from = *std::prev(next);
    return {from, *next, Eased(next->Arrival, (time - from.Time) / (next->Time - from.Time))};
}

Vector3 Curve::At(float time) const {
    const Span span = SpanAt(time);
    Vector3 value = span.From.Value + (span.To.Value - span.From.Value) * span.Progress;
    // Eased progress alone would stop at both keys; this adds the slopes' share of a cubic Hermite
    // spline, which is zero at the keys themselves. A held key is left out, as it has no length to
    // divide by.
    if (&span.From != &span.To && span.To.Arrival == Ease::Smooth) {
        const float length = span.To.Time - span.From.Time;
        const float t = (time - span.From.Time) / length;
        const auto from = static_cast<std::size_t>(&span.From - keys_.data());
        value += (Slope(from) * (1 - t) - Slope(from + 1) * t) * (t * (1 - t) * length);
    }
    return value;
}

Vector3 Curve::Slope(std::size_t key) const {
    if (key == 0 || key + 1 == keys_.size()) {
        return Vector3::Zero;
    }
    const Vector3 before = (keys_[key].Value - keys_[key - 1].Value) / (keys_[key].Time - keys_[key - 1].Time);
    const Vector3 after = (keys_[key + 1].Value - keys_[key].Value) / (keys_[key + 1].Time - keys_[key].Time);
    return {Blend(before.x, after.x), Blend(before.y, after.y), Blend(before.z, after.z)};
}

} // namespace Valdrenne::Bake
