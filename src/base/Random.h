#pragma once

#include "base/math/Quaternion.h"

#include <cstdint>
#include <span>
#include <string>

namespace Valdrenne {

/// A small, fast generator (SplitMix64) whose sequence depends on the seed alone, on every machine. Not for secrets.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state_(seed) {}

    /// Seeded with the low 32 bits of the local clock.
    static RandomGenerator FromClock();

    std::uint64_t NextBits();

    /// Uniform over 0 to `bound` - 1; 0 when `bound` is below 1. Always one draw.
    int Next(int bound);

    /// Uniform over [0, 1).
    double NextDouble();

    /// Uniform over [0, 1].
    float Value();

    /// `max` is excluded; equal ends give `min`.
    int Range(int min, int max);

    /// Both ends are included.
    float Range(float min, float max);

    bool operator==(const RandomGenerator&) const = default;

private:
    std::uint64_t state_;
};

/// The game's everyday random source. Seeded from the clock unless told otherwise; main thread only.
namespace Random {

void SetSeed(std::uint64_t seed);
RandomGenerator& Generator();

/// Uniform over [0, 1].
float Value();

/// `max` is excluded; equal ends give `min`.
int Range(int min, int max);

/// Both ends are included.
float Range(float min, float max);

Vector2 InsideUnitCircle();
Vector3 OnUnitSphere();
Vector3 InsideUnitSphere();
Quaternion Rotation();

} // namespace Random

/// The system's unpredictable source, which no seed affects. Safe on any thread.
namespace SecureRandom {

void Fill(std::span<std::uint8_t> bytes);
std::uint64_t NextBits();

/// A version 4 GUID as 32 lower-case hex digits.
std::string NewGuid();

/// The same in groups of 8-4-4-4-12 digits.
std::string NewGuidWithHyphens();

} // namespace SecureRandom

} // namespace Valdrenne
