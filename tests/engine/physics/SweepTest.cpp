/*
 * Checks the sweep, distance and penetration routines on thousands of random shapes against
 * answers found another way: closed formulas, the same box built from triangles, dense sampling,
 * and arithmetic on whole numbers. The shapes come from Dice, so a failing case number can be
 * reproduced. Cases where rounding could tip the answer are skipped, and counters at the end make
 * sure that enough meaningful ones were left.
 */
#include "engine/physics/Sweep.h"

#include "engine/physics/Dice.h"
#include "engine/physics/Penetration.h"
#include "engine/physics/Separation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Valdrenne::Engine {
namespace {

constexpr int Cases = 20'000;

std::vector<ConvexShape> Faces(const BoxShape& box) {
    // Each row goes round the edge of one face, as the split along the diagonal from a to c needs.
    // Opposite faces run the same way round, so one of each pair is wound inwards; the triangles
    // therefore serve only where winding does not matter.
    constexpr int Quads[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    std::vector<ConvexShape> faces;
    for (const auto& [a, b, c, d] : Quads) {
        faces.push_back(TriangleShape{box.Corner(a), box.Corner(b), box.Corner(c)});
        faces.push_back(TriangleShape{box.Corner(a), box.Corner(c), box.Corner(d)});
    }
    return faces;
}

std::vector<ConvexShape> Solid(const BoxShape& box) {
    return {box};
}

TEST(Sweep, RaysAndSpheresMeetASphereWhereTheQuadraticSays) {
    Dice dice;
    int hits = 0;
    for (int i = 0; i < Cases; ++i) {
        const Vector3 center = dice.Within(100);
        // A capsule whose ends coincide is a sphere.
        const CapsuleShape target{center, center, dice.Between(0.2f, 3)};
        const Vector3 origin = center + dice.Within(6);
        const float radius = i % 2 == 0 ? 0 : dice.Between(0.05f, 2);
        const Vector3 direction = (center + dice.Within(4) - origin).Normalized();

        const float radii = radius + target.Radius;
        const float along = Dot(center - origin, direction);
        // Growing the target by the mover's radius turns the mover into a point. With radii of 5
        // in sum, a centre 5 along the path and 3 beside it, half the chord is the root of 25 - 9,
        // which is 4, and the hit comes after 5 - 4 = 1.
        const float halfChordSquared = radii * radii - Cross(center - origin, direction).LengthSquared();
        const float startGap = Distance(origin, center) - radii;
        // Near a tangent or a first touch, rounding decides between hit and miss.
        if (std::abs(halfChordSquared) < 0.02f * radii * radii || std::abs(startGap) < 1e-3f) {
            continue; // Too close to call.
        }
        const auto impact = Sweep({origin, origin, radius}, direction, 50, target);
        // The start is at most 6 away on each axis, about 10.4 in all, so a length of 50 is never
        // the cause of a miss. Without a start overlap, the centre must lie ahead.
        ASSERT_EQ(impact.has_value(), startGap < 0 || (halfChordSquared > 0 && along > 0)) << i;
        if (startGap < 0) {
            ASSERT_EQ(impact->Distance, 0) << i;
        } else if (impact) {
            const float expected = along - std::sqrt(halfChordSquared);
            ASSERT_NEAR(impact->Distance, expected, 2e-3f) << i;
            ASSERT_LT(Distance(impact->Normal, (origin + direction * expected - center) / radii), 5e-3f) << i;
            ASSERT_LT(Distance(impact->Point, center + impact->Normal * target.Radius), 1e-3f) << i;
            // A cast that ends 0.01 short must miss. The maximum keeps the length from going below
            // 0.
            ASSERT_FALSE(Sweep({origin, origin, radius}, direction, std::max(expected - 0.01f, 0.0f), target)) << i;
            ++hits;
        }
    }
    EXPECT_GT(hits, Cases / 5);
}

TEST(Sweep, CapsulesLandOnALargeFaceWithTheirLowerEnd) {
    Dice dice;
    for (int i = 0; i < Cases; ++i) {
        // The face is at height 0.5 in the slab's own frame. The capsule starts at most 7 high and
        // drifts at most 3 sideways on each axis for each unit it falls, so it cannot get past the
        // slab's edge at 100.
        const BoxShape slab(dice.Within(50), {100, 0.5f, 100}, dice.Rotation());
        const Vector3 a = dice.Within(2) + Vector3::Up * 5;
        const bool isRay = i % 4 == 0;
        const Vector3 b = isRay ? a : a + dice.Within(1);
        const float radius = isRay ? 0 : dice.Between(0.05f, 1);
        const Vector3 heading = Vector3{dice.Between(-3, 3), -1, dice.Between(-3, 3)}.Normalized();

        const CapsuleShape capsule{slab.Center + slab.ToWorld(a), slab.Center + slab.ToWorld(b), radius};
        const auto impact = Sweep(capsule, slab.ToWorld(heading), 100, slab);
        ASSERT_TRUE(impact) << i;
        // Only the lower end matters. With that end at 4.5, a radius of 0.5 and a heading that
        // falls 0.5 per unit, the gap of 3.5 takes a distance of 7.
        ASSERT_NEAR(impact->Distance, (std::min(a.y, b.y) - radius - 0.5f) / -heading.y, 1e-3f) << i;
        ASSERT_LT(Distance(impact->Normal, slab.Axes[1]), 1e-3f) << i;
    }
}

TEST(Sweep, ABoxAndItsTwelveTrianglesStopTheSameCastsAtTheSamePlace) {
    Dice dice;
    int hits = 0;
    for (int i = 0; i < Cases; ++i) {
        const BoxShape box(dice.Within(20), dice.Size(0.1f, 2), dice.Rotation());
        // The box reaches at most 3.5 from its centre and the capsule at most 4.5 from its start,
        // so 9 keeps them apart. An overlap at the start would set the solid box against its
        // hollow shell.
        const Vector3 start = box.Center + dice.Direction() * 9;
        const CapsuleShape capsule = i % 4 == 0 ? CapsuleShape{start, start, 0}
                                                : CapsuleShape{start, start + dice.Within(2), dice.Between(0.05f, 1)};
        const Vector3 direction = (box.Center + dice.Within(3) - start).Normalized();

        const auto onBox = Sweep(capsule, direction, 30, box);
        float onFaces = 30;
        for (const ConvexShape& face : Faces(box)) {
            // Each cast is only as long as the nearest hit so far, and a miss keeps that length,
            // so this ends as the minimum.
            onFaces = Sweep(capsule, direction, onFaces, face).value_or(Impact{onFaces, {}, {}}).Distance;
        }
        // On a grazing path a tiny difference in height shifts the hit a long way along it.
        if (onBox && Dot(onBox->Normal, direction) > -0.1f) {
            continue; // Grazing.
        }
        ASSERT_NEAR(onBox ? onBox->Distance : 30, onFaces, 2e-3f) << i;
        hits += onBox.has_value();
    }
    EXPECT_GT(hits, Cases / 5);
}

TEST(Separate, ACapsuleIsAsNearAsTheNearestSphereAlongIt) {
    constexpr int Samples = 200;
    Dice dice;
    for (int i = 0; i < 3000; ++i) {
        const ConvexShape shapes[] = {CapsuleShape{dice.Within(2), dice.Within(2), 0.1f},
                                      BoxShape(dice.Within(2), dice.Size(0.1f, 1), dice.Rotation()),
                                      TriangleShape{dice.Within(3), dice.Within(3), dice.Within(3)}};
        const CapsuleShape capsule{dice.Within(3), dice.Within(3), 0.1f};
        for (const ConvexShape& shape : shapes) {
            float nearest = 100;
            for (int sample = 0; sample <= Samples; ++sample) {
                const Vector3 point = Lerp(capsule.A, capsule.B, static_cast<float>(sample) / Samples);
                // Each sample is a sphere inside the capsule, so it can't be nearer to the shape
                // than the capsule is.
                nearest = std::min(nearest, Separate({point, point, capsule.Radius}, shape).Distance);
            }
            const float distance = Separate(capsule, shape).Distance;
            ASSERT_LE(distance, std::max(nearest, 0.0f) + 1e-4f) << i << " shape " << shape.index();
            // The capsule's axis is at most 10.4 long, so samples are at most 0.052 apart and one
            // lies within 0.026 of the closest point. That is what the 0.03 allows for.
            ASSERT_GE(std::max(distance, 0.0f), nearest - 0.03f) << i << " shape " << shape.index();
        }
    }
}

// Sizes and offsets are even whole numbers, so boxes that merely touch have a depth of exactly 0,
// and the next possible depth is 2.
TEST(Penetrate, BoxesOnAGridPenetrateOnlyWhenTheyShareVolume) {
    Dice dice;
    const auto whole = [](Vector3 v) { return Vector3{std::round(v.x), std::round(v.y), std::round(v.z)}; };
    int touching = 0;
    for (int i = 0; i < Cases; ++i) {
        const Quaternion turn = Quaternion::Euler({0, 90.0f * (i % 4), 0});
        const Vector3 origin = whole(dice.Within(200));
        const Vector3 halfA = whole(dice.Size(1, 4)) * 2;
        const Vector3 halfB = whole(dice.Size(1, 4)) * 2;
        // One case in ten has offsets of only -2, 0 or 2, so that the centres nearly coincide.
        const Vector3 apart = whole(dice.Within(i % 10 == 0 ? 0.6f : 5)) * 2;
        const Vector3 overlap = halfA + halfB - Abs(apart);
        // The axis with the least overlap is the shortest way out. Half sizes of 4 and 2 at 6
        // apart give 0, which is touching; a negative value is a gap.
        const float depth = std::min({overlap.x, overlap.y, overlap.z});

        const BoxShape a(origin, halfA, turn);
        const BoxShape b(origin + turn * apart, halfB, turn);
        const auto penetration = Penetrate(Solid(a), Solid(b));
        ASSERT_EQ(penetration.has_value(), depth > 0) << i << " depth " << depth;
        // As triangles, the box must still count as filled: a small box deep inside it meets none
        // of its faces.
        ASSERT_EQ(Penetrate(Faces(a), Solid(b)).has_value(), depth > 0) << i << " as a mesh, depth " << depth;
        if (penetration) {
            ASSERT_NEAR(penetration->Depth, depth, 0.01f) << i;
            const BoxShape freed(origin + penetration->Direction * (depth + 0.05f), halfA, turn);
            ASSERT_FALSE(Penetrate(Solid(freed), Solid(b))) << i;
        }
        touching += depth == 0;
    }
    // Makes sure that exact touching, the hardest case, came up often enough.
    EXPECT_GT(touching, Cases / 20);
}

} // namespace
} // namespace Valdrenne::Engine
