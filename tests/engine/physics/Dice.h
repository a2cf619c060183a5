/*
 * Draws floats, vectors and rotations from one generator with a fixed seed, so each value depends
 * only on the draws made before it.
 */
#pragma once

#include "base/math/Math.h"

#include <random>

namespace Valdrenne::Engine {

/// Random geometry that is the same in every run.
class Dice {
public:
    // The top 24 of 32 bits fit a float exactly, so the fraction stays below 1.
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(engine_() >> 8) / 0x1p24f; }
    Vector3 Within(float reach) { return {Between(-reach, reach), Between(-reach, reach), Between(-reach, reach)}; }
    Vector3 Size(float low, float high) { return {Between(low, high), Between(low, high), Between(low, high)}; }
    Vector3 Direction() { return Rotation() * Vector3::Forward; }
    Quaternion Rotation() { return Quaternion::Euler(Within(180)); }

private:
    std::mt19937 engine_{7};
};

} // namespace Valdrenne::Engine
