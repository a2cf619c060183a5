#pragma once

#include "base/math/Vector3.h"

#include <cmath>
#include <cstdint>

namespace Valdrenne::Bake {

/// Random values that are a function of a seed alone. Every part derives its own from its parent's, so editing one
/// part does not reshuffle the next.
class Noise {
public:
    Noise() = default;

    Noise With(std::int64_t salt) const {
        std::uint64_t mixed = (seed_ ^ static_cast<std::uint64_t>(salt)) + 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        return Noise(mixed ^ (mixed >> 31));
    }

    /// The same for points that coincide, which keeps a jittered solid closed.
    Noise At(Vector3 point) const {
        constexpr float CellsPerMetre = 997;
        const auto cell = [](float value) { return std::lround(value * CellsPerMetre); };
        return With(cell(point.x)).With(cell(point.y)).With(cell(point.z));
    }

    /// From 0 up to, but not including, 1.
    float Unit() const { return static_cast<float>(seed_ >> 40) / (1 << 24); }
    float Signed() const { return Unit() * 2 - 1; }
    std::size_t Pick(std::size_t count) const { return seed_ % count; }

    /// Each component from minus to plus its extent.
    Vector3 Within(Vector3 extent) const {
        return {With(1).Signed() * extent.x, With(2).Signed() * extent.y, With(3).Signed() * extent.z};
    }

private:
    explicit Noise(std::uint64_t seed) : seed_(seed) {}

    std::uint64_t seed_ = 0;
};

} // namespace Valdrenne::Bake
