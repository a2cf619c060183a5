/*
 * Offers two sources of randomness: a seedable generator with 64 bits of state, of which one
 * shared instance serves everyday use, and the kernel's random bytes, which also make GUIDs. The
 * generator's numbers all start in its `NextBits` and are then scaled to integers or floats, from
 * which the circle, sphere and rotation functions are built. Each draw advances the state, so
 * adding or reordering draws changes what later calls return for the same seed.
 */
#include "base/Random.h"

#include "base/Clock.h"

#include <array>
#include <bit>
#include <cerrno>
#include <fmt/format.h>
#include <sys/random.h>
#include <system_error>

namespace Valdrenne {

RandomGenerator RandomGenerator::FromClock() {
    // The narrowed value is signed, so a set top bit spreads over the upper half of the seed:
    // 0xFFFFFFFF becomes 0xFFFFFFFFFFFFFFFF.
    return RandomGenerator(static_cast<std::int32_t>(Clock::Local()));
}

std::uint64_t RandomGenerator::NextBits() {
    state_ += 0x9E3779B97F4A7C15;
    std::uint64_t bits = state_;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomGenerator::Next(int bound) {
    return Range(0, std::max(bound, 0));
}

double RandomGenerator::NextDouble() {
    // Keeps 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53 and
    // never 1.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float RandomGenerator::Value() {
    // Keeps 24 bits, which a float holds exactly; the largest draw equals the divisor and gives 1.
    return static_cast<float>(NextBits() >> 40) / 0xFFFFFF;
}

int RandomGenerator::Range(int min, int max) {
    // Taken in double, since `max` - `min` can overflow an int. For 3 to 7, a draw of 0.6 gives
    // 2.4, cut to 2, so the result is 5.
    const double span = static_cast<double>(max) - min;
    return static_cast<int>(min + static_cast<std::int64_t>(NextDouble() * span));
}

float RandomGenerator::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

namespace Random {

void SetSeed(std::uint64_t seed) {
    Generator() = RandomGenerator(seed);
}

RandomGenerator& Generator() {
    static RandomGenerator generator = RandomGenerator::FromClock();
    return generator;
}

float Value() {
    return Generator().Value();
}

int Range(int min, int max) {
    return Generator().Range(min, max);
}

float Range(float min, float max) {
    return Generator().Range(min, max);
}

namespace {

Vector2 OnCircle(float radius) {
    const float angle = Range(0.0f, 2.0f * Math::Pi);
    return Vector2{std::cos(angle), std::sin(angle)} * radius;
}

} // namespace

Vector2 InsideUnitCircle() {
    // Area grows with the square of the radius. The root makes a draw of 0.25 a radius of 0.5, so
    // a quarter of the points fall in the inner quarter of the disc.
    return OnCircle(std::sqrt(Value()));
}

Vector3 OnUnitSphere() {
    // Slices of a sphere of equal height have equal surface, so an even height and an even angle
    // cover it evenly.
    const float z = Range(-1.0f, 1.0f);
    return ToVector3(OnCircle(std::sqrt(1.0f - z * z)), z);
}

Vector3 InsideUnitSphere() {
    // The cube root does for volume what the square root does for area. The local also fixes the
    // order of draws, which a single product would leave open.
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Quaternion Rotation() {
    // Two circles whose squared radii add up to 1 cover the sphere of rotations evenly.
    const float share = Value();
    const Vector2 first = OnCircle(std::sqrt(share));
    const Vector2 second = OnCircle(std::sqrt(1.0f - share));
    return {first.x, first.y, second.x, second.y};
}

} // namespace Random

namespace SecureRandom {

void Fill(std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // May deliver fewer bytes than asked for, so the loop goes on with the rest; an
        // interrupted call is simply repeated.
        const ssize_t count = getrandom(bytes.data(), bytes.size(), 0);
        if (count >= 0) {
            bytes = bytes.subspan(count);
        } else if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
    }
}

std::uint64_t NextBits() {
    std::array<std::uint8_t, 8> bytes{};
    Fill(bytes);
    return std::bit_cast<std::uint64_t>(bytes);
}

std::string NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    Fill(bytes);
    bytes[6] = (bytes[6] & 0x0F) | 0x40; // version
    bytes[8] = (bytes[8] & 0x3F) | 0x80; // variant
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string NewGuidWithHyphens() {
    std::string guid = NewGuid();
    // Works from back to front, so that an inserted hyphen does not shift the positions still to
    // come.
    for (const std::size_t position : {20, 16, 12, 8}) {
        guid.insert(position, 1, '-');
    }
    return guid;
}

} // namespace SecureRandom

} // namespace Valdrenne
