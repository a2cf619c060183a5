#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace Valdrenne::Bake {

/// The chance in a sound. It is seeded by name, so a sound does not change when others are added.
class Dice {
public:
    explicit Dice(std::string_view name) {
        std::seed_seq seed(name.begin(), name.end());
        engine_.seed(seed);
    }

    /// From 0 up to 1.
    float Unit() { return static_cast<float>(engine_() >> 8) * 0x1p-24f; }

    /// From -1 up to 1.
    float Signed() { return 2 * Unit() - 1; }

private:
    std::mt19937 engine_;
};

} // namespace Valdrenne::Bake
