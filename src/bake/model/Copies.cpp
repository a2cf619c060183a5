/*
 * Expands the copy settings of a model part into a list of placed copies. Ring, repeat, grid and
 * places each yield a pattern of matrices, nested in that order from the innermost to the
 * outermost. ReadCopies then walks the combined pattern, leaves out some copies by chance and
 * varies the rest by scatter. The randomness hangs on a copy's index in the pattern, so the order
 * in which the patterns are nested affects the outcome.
 */
#include "bake/model/Copies.h"

#include "base/math/Quaternion.h"

#include <cmath>

namespace Valdrenne::Bake {
namespace {

constexpr int MostCopies = 4096;

using Pattern = std::vector<Matrix4>;

Matrix4 Moved(Vector3 offset, Quaternion rotation = {}, float scale = 1) {
    return Matrix4::Compose(offset, rotation, Vector3::One * scale);
}

Pattern ReadRing(const Source& ring) {
    ring.Allow({"Count", "Radius", "Arc", "Axis"});
    const int count = ring["Count"].Whole(1, 1, MostCopies);
    const Vector2 arc = ring["Arc"].Pair({0, 360});
    const Vector3 axis = ring["Axis"].Axis(Vector3::Up);
    // The radius must not point along the axis, as turning it would then leave the copies in one
    // spot. That is why an upward axis measures it forward.
    const Vector3 outward = (axis == Vector3::Up ? Vector3::Forward : Vector3::Up) * ring["Radius"].Number(0);
    // Four copies on a full circle stand at 0, 90, 180 and 270 degrees, because a copy at 360
    // would cover the first. On an arc from 0 to 90 both ends are used, giving 0, 30, 60 and 90. A
    // single copy keeps one gap, which avoids a division by zero.
    const int gaps = std::abs(arc.y - arc.x) >= 360 || count == 1 ? count : count - 1;
    Pattern pattern;
    for (int i = 0; i < count; ++i) {
        const Quaternion turn = Quaternion::AngleAxis(arc.x + (arc.y - arc.x) * static_cast<float>(i) / gaps, axis);
        // The same turn places the copy and rotates it, so the copies keep one attitude towards
        // the centre.
        pattern.push_back(Moved(turn * outward, turn));
    }
    return pattern;
}

Pattern ReadRepeat(const Source& repeat) {
    repeat.Allow({"Count", "Step", "Turn", "Grow"});
    const Matrix4 step =
        Moved(repeat["Step"].Triple(), Quaternion::Euler(repeat["Turn"].Triple()), repeat["Grow"].Number(1));
    Pattern pattern(1);
    for (int i = repeat["Count"].Whole(1, 1, MostCopies); i > 1; --i) {
        // Multiplying on the right takes each step in the frame of the copy before it, so turns
        // bend the row and growth shortens later steps. A step of 1 with Grow 0.5 puts three
        // copies at 0, 1 and 1.5, with scales 1, 0.5 and 0.25.
        pattern.push_back(pattern.back() * step);
    }
    return pattern;
}

Pattern ReadGrid(const Source& grid) {
    grid.Allow({"Count", "Step", "Stagger"});
    const Vector3 count = grid["Count"].Triple(Vector3::One);
    if (std::min({count.x, count.y, count.z}) < 1 || count.x * count.y * count.z > MostCopies) {
        grid["Count"].Fail("expected from 1 to " + std::to_string(MostCopies) + " copies");
    }
    const Vector3 step = grid["Step"].Triple(Vector3::One);
    const float stagger = grid["Stagger"].Number(0);
    Pattern pattern;
    for (int z = 0; z < static_cast<int>(count.z); ++z) {
        for (int y = 0; y < static_cast<int>(count.y); ++y) {
            for (int x = 0; x < static_cast<int>(count.x); ++x) {
                // Shifts every other row along x, as in brickwork. It is measured in cells, so a
                // stagger of 0.5 with a step of 2 moves the row by 1.
                const float shifted = static_cast<float>(x) + ((y + z) % 2 == 1 ? stagger : 0);
                const Vector3 cell{shifted, static_cast<float>(y), static_cast<float>(z)};
                // Subtracting half of count minus one centres the grid on the origin: three cells
                // with a step of 2 stand at -2, 0 and 2.
                pattern.push_back(Moved(Scale(cell - (count - Vector3::One) / 2, step)));
            }
        }
    }
    return pattern;
}

Pattern ReadPlaces(const Source& places) {
    Pattern pattern;
    for (const Source& place : places.Items()) {
        // Three numbers are a position; a fourth adds a turn about the vertical axis in degrees
        // and a fifth a uniform scale.
        const std::vector<float> numbers = place.Numbers(3, 5);
        const float yaw = numbers.size() > 3 ? numbers[3] : 0;
        const float scale = numbers.size() > 4 ? numbers[4] : 1;
        pattern.push_back(Moved({numbers[0], numbers[1], numbers[2]}, Quaternion::Euler({0, yaw, 0}), scale));
    }
    return pattern;
}

/// Every copy of the inner pattern at every place of the outer.
Pattern Nested(const Pattern& outer, const Pattern& inner) {
    // Sizes multiply, so 2 places with 3 copies give 6. The copies of one place stay together, in
    // the order of the outer pattern.
    Pattern pattern;
    for (const Matrix4& place : outer) {
        for (const Matrix4& copy : inner) {
            pattern.push_back(place * copy);
        }
    }
    return pattern;
}

} // namespace

std::vector<Copy> ReadCopies(const Source& part, Noise noise) {
    // Without settings, ring, repeat and grid come down to one copy at the origin, so nesting them
    // changes nothing. Places has no such default, and an absent list would leave no copies at
    // all, hence the test below.
    Pattern pattern = Nested(ReadRepeat(part["Repeat"]), ReadRing(part["Ring"]));
    pattern = Nested(ReadGrid(part["Grid"]), pattern);
    if (part["Places"]) {
        pattern = Nested(ReadPlaces(part["Places"]), pattern);
    }

    const Source scatter = part["Scatter"];
    scatter.Allow({"At", "Rotate", "Scale", "Skip"});
    const Matrix4 position = Moved(part["At"].Triple());
    std::vector<Copy> copies;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Derived from the index and not from a running state, so a skipped copy does not alter
        // the ones after it. The numbers 1 to 5 below give each use its own source of chance.
        const Noise chance = noise.With(static_cast<std::int64_t>(i));
        if (chance.With(1).Unit() < scatter["Skip"].Number(0)) {
            continue;
        }
        // A list varies each axis by its own range. A single number makes one draw for all three,
        // so the copy keeps its proportions.
        const Vector3 growth = scatter["Scale"].IsList()
                                   ? chance.With(2).Within(scatter["Scale"].Triple())
                                   : Vector3::One * (chance.With(2).Signed() * scatter["Scale"].Number(0));
        // The part's own turn applies before the scattered one, and both act about the copy's own
        // origin. Growth is relative: 0.1 on a scale of 2 gives 2.2.
        const Matrix4 own = Matrix4::Compose(chance.With(3).Within(scatter["At"].Triple()),
                                             Quaternion::Euler(chance.With(4).Within(scatter["Rotate"].Triple())) *
                                                 Quaternion::Euler(part["Rotate"].Triple()),
                                             Scale(part["Scale"].Triple(Vector3::One), Vector3::One + growth));
        // Read from the right: the copy's own variation, then its place in the pattern, then the
        // part's position, which moves the pattern as a whole.
        copies.push_back({position * pattern[i] * own, chance.With(5)});
    }
    return copies;
}

} // namespace Valdrenne::Bake
