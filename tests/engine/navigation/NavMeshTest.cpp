/*
 * Bakes a small yard of plain shapes into a string of bytes, loads that as a NavMesh and checks
 * paths, nearest points and the refusal of bad input. No scene is needed. The expected numbers
 * allow for the strip of about half a unit that the mesh keeps clear of walls and outer edges, so
 * the block's side at x = -2 becomes -2.5.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshBaker.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Valdrenne::Engine {
namespace {

/// A floor of 20 by 20 with a block in the middle, a ramp up to a terrace in the north, and an island in the east.
std::string BakeYard() {
    // Boxes are given by centre and half size, so the floor's top lies at height 0 and the block
    // reaches from 0 to 3. The two triangles form one ramp, rising 2 over a length of 6. Between
    // the floor's edge at x = 10 and the island at 15 nothing can be walked on.
    const NavShape shapes[] = {
        {BoxShape({0, -0.5f, 0}, {10, 0.5f, 10})},
        {BoxShape({0, 1.5f, 0}, {2, 1.5f, 4}), false},
        {CapsuleShape{{-6, 0, -6}, {-6, 3, -6}, 1}},
        {TriangleShape{{-2, 0, 10}, {-2, 2, 16}, {2, 2, 16}}},
        {TriangleShape{{-2, 0, 10}, {2, 2, 16}, {2, 0, 10}}},
        {BoxShape({0, 1.5f, 19}, {5, 0.5f, 3})},
        {BoxShape({18, -0.5f, 0}, {3, 0.5f, 3})},
    };
    return BakeNavMesh(shapes);
}

float Length(const NavPath& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.Corners.size(); ++i) {
        length += Distance(path.Corners[i - 1], path.Corners[i]);
    }
    return length;
}

TEST(NavMesh, APathGoesRoundAnObstacleByTheShortestWay) {
    const NavPath path = NavMesh(BakeYard()).FindPath({-6, 0, 1}, {6, 0, 1});

    ASSERT_EQ(path.Status, NavPathStatus::Complete);
    EXPECT_LT(Distance(path.Corners.front(), {-6, 0, 1}), 0.02f);
    EXPECT_LT(Distance(path.Corners.back(), {6, 0, 1}), 0.02f);
    // From (-6, 1) to the corner at (-2.5, 4.5) is 3.5 each way, then 5 along the block and the
    // same again down: about 14.9. The way round the south would be about 18.
    EXPECT_NEAR(Length(path), 2 * std::hypot(3.5f, 3.5f) + 5, 0.6f);
    for (std::size_t i = 1; i < path.Corners.size(); ++i) {
        for (float t = 0; t <= 1; t += 0.02f) {
            const Vector3 point = Lerp(path.Corners[i - 1], path.Corners[i], t);
            // The distance to the block's outline seen from above; it is 0 for a point inside.
            EXPECT_GT(std::hypot(std::max(std::abs(point.x) - 2, 0.0f), std::max(std::abs(point.z) - 4, 0.0f)), 0.3f);
            EXPECT_NEAR(point.y, 0, 0.02f);
        }
    }
}

TEST(NavMesh, APathEndsAsNearToItsGoalAsItCan) {
    const struct {
        const char* Name;
        Vector3 Goal;
        NavPathStatus Status;
        Vector3 End;
    } cases[] = {
        {"up the ramp", {3, 2, 20}, NavPathStatus::Complete, {3, 2, 20}},
        {"above the floor", {8, 1, 8}, NavPathStatus::Complete, {8, 0, 8}},
        {"on the island", {18, 0, 0}, NavPathStatus::Partial, {9.4f, 0, 0}},
        {"just inside the block", {-1.9f, 0, 0}, NavPathStatus::Partial, {-2.5f, 0, 0}},
        {"deep inside the block", {-0.5f, 0, 0}, NavPathStatus::Partial, {-2.5f, 0, 0}},
        {"far out in the void", {-70, 0, 3}, NavPathStatus::Partial, {-9.4f, 0, 3}},
    };
    const NavMesh mesh(BakeYard());
    for (const auto& [name, goal, status, end] : cases) {
        const NavPath path = mesh.FindPath({-6, 0, 1}, goal);
        // Must hold before the corners are read, since an invalid path has none.
        ASSERT_EQ(path.Status, status) << name;
        EXPECT_LT(Distance(path.Corners.back(), end), 0.3f) << name;
    }
}

TEST(NavMesh, AStartOffTheMeshOrANaNGivesAnInvalidPath) {
    const NavMesh mesh(BakeYard());
    const Vector3 nan{std::nanf(""), 0, 0};
    // A start inside the block, one far above the floor, then a NaN at either end. Unlike a goal,
    // a start off the mesh is not moved to the nearest ground.
    for (const NavPath& path : {mesh.FindPath({0, 0, 0}, {6, 0, 0}), mesh.FindPath({-6, 9, 0}, {6, 0, 0}),
                                mesh.FindPath(nan, {6, 0, 0}), mesh.FindPath({6, 0, 0}, nan)}) {
        EXPECT_EQ(path.Status, NavPathStatus::Invalid);
        EXPECT_TRUE(path.Corners.empty());
    }
    EXPECT_FALSE(mesh.Nearest(nan, 5));
}

TEST(NavMesh, TheNearestPointLiesWithinTheRadius) {
    const NavMesh mesh(BakeYard());
    EXPECT_TRUE(mesh.Nearest({5, 0, 5}, 0));
    EXPECT_FALSE(mesh.Nearest({0.5f, 0, 0}, 1.5f)) << "there is no ground inside the block";
    EXPECT_LT(Distance(mesh.Nearest({0.5f, 0, 0}, 2.5f).value(), {2.5f, 0, 0}), 0.2f);
    EXPECT_FALSE(mesh.Nearest({-6, 0, -6}, 1)) << "nor inside the pillar";
    EXPECT_FALSE(mesh.Nearest({0, 3, 0}, 1)) << "nor on top of what is not walkable";
    // The mesh's corner is about 2.6 away along both axes, which a square of 3 would reach, but
    // 3.7 in a straight line.
    EXPECT_FALSE(mesh.Nearest({-12, 0, -12}, 3)) << "the radius is round";
    // Halfway along the ramp, where its height is 1.
    EXPECT_NEAR(mesh.Nearest({0, 1.5f, 13}, 1).value().y, 1, 0.15f);
}

TEST(NavMesh, BakingRepeatsExactlyAndBadInputIsRefused) {
    std::string file = BakeYard();
    EXPECT_EQ(file, BakeYard());

    EXPECT_THROW(NavMesh(file.substr(0, 20)), std::runtime_error);
    EXPECT_THROW(NavMesh(file.substr(0, file.size() - 4)), std::runtime_error);
    file[file.size() / 2] ^= 1;
    // The braces matter: with parentheses this statement would declare a variable called file. The
    // flipped bit leaves the size unchanged, so the content itself has to be checked.
    EXPECT_THROW(NavMesh{file}, std::runtime_error);

    // Only 0.6 wide, so nothing is left once both edges are kept clear.
    const NavShape ledge[] = {{BoxShape({}, {0.3f, 0.5f, 10})}};
    const NavShape continent[] = {{BoxShape({}, {1e5f, 0.5f, 1e5f})}};
    EXPECT_THROW(BakeNavMesh({}), std::runtime_error);
    EXPECT_THROW(BakeNavMesh(ledge), std::runtime_error);
    EXPECT_THROW(BakeNavMesh(continent), std::runtime_error);
}

} // namespace
} // namespace Valdrenne::Engine
