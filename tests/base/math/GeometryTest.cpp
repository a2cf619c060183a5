/*
 * Checks vectors, rotations, matrices and planes, with an eye on the places where the formulas
 * break down: zero lengths, opposite directions, a pitch of 90 degrees and matrices without an
 * inverse. The conventions are fixed here too: the system is left-handed, and angles are in
 * degrees. Rotations are mostly compared by the angle between them or by what they do to a vector,
 * because different numbers can describe the same turn.
 */
#include "base/Random.h"
#include "support/Near.h"

namespace Valdrenne {
namespace {

using Testing::IsNear;

TEST(Vector3, TooShortToNormaliseGivesZero) {
    EXPECT_EQ((Vector3{1e-6f, 0, 0}.Normalized()), Vector3::Zero);
    EXPECT_EQ(XZN({0, 5, 0}), Vector3::Zero);
    EXPECT_THAT(XZN({3, 9, 4}), IsNear({0.6f, 0, 0.8f}));
}

TEST(Vector3, TurnsEvenBetweenOppositeDirections) {
    EXPECT_NEAR(SignedAngle(Vector3::Forward, Vector3::Left, Vector3::Up), -90, 1e-4);
    // Opposite directions have a cross product of zero, so the axis cannot come from it and some
    // perpendicular one has to serve.
    EXPECT_NEAR(Angle(Vector3::Forward, RotateTowards(Vector3::Forward, Vector3::Back, 30)), 30, 1e-3);
    // Stops at the target after 90 of the 120 degrees, and keeps the length 2 of the starting
    // vector.
    EXPECT_THAT(RotateTowards(Vector3::Forward * 2, Vector3::Right, 120), IsNear({2, 0, 0}));
    // Length and direction blend separately: halfway from 1 to 3 is 2, at 45 degrees.
    EXPECT_THAT(Slerp(Vector3::Forward, Vector3::Right * 3, 0.5f), IsNear({std::sqrt(2.0f), 0, std::sqrt(2.0f)}));
    EXPECT_THAT(Quaternion::FromToRotation(Vector3::Up, Vector3::Down) * Vector3::Up, IsNear(Vector3::Down));
}

TEST(Quaternion, IsLeftHandedAndTurnsAboutZThenXThenY) {
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::Forward, IsNear(Vector3::Right));
    EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Vector3::Forward, IsNear(Vector3::Down));
    // Shows the order: the turn about Z takes right to up, X takes up to forward, and Y takes
    // forward back to right.
    EXPECT_THAT(Quaternion::Euler(90, 90, 90) * Vector3::Right, IsNear(Vector3::Right));
    // Angles come back between 0 and 360, so -20 reads as 340.
    EXPECT_THAT(Quaternion::Euler(-20, 200, 10).EulerAngles(), IsNear({340, 200, 10}, 1e-3f));
}

TEST(Quaternion, SurvivesEveryOtherFormOfARotation) {
    Random::SetSeed(1);
    // At a pitch of 90 or -90 the other two angles turn about the same axis, so the angles read
    // back may differ while the rotation must not.
    std::vector rotations{Quaternion::Euler(90, 30, 50), Quaternion::Euler(-90, 30, 50), Quaternion::Euler(0, 180, 0)};
    std::generate_n(std::back_inserter(rotations), 200, Random::Rotation);
    for (const Quaternion rotation : rotations) {
        EXPECT_LT(Angle(rotation, Quaternion::Euler(rotation.EulerAngles())), 0.01f);
        EXPECT_LT(Angle(rotation, Quaternion::LookRotation(rotation * Vector3::Forward, rotation * Vector3::Up)),
                  0.01f);
        // The negative scale mirrors the matrix, and the mirroring must not leak into the
        // rotation.
        EXPECT_LT(Angle(rotation, Matrix4::Compose({1, 2, 3}, rotation, {-2, 3, 4}).Rotation()), 0.01f);
    }
}

TEST(Quaternion, LooksAlongDegenerateDirections) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero), Quaternion::Identity);
    // Down is parallel to the usual up vector, which therefore cannot settle the roll.
    EXPECT_THAT(Quaternion::LookRotation(Vector3::Down) * Vector3::Forward, IsNear(Vector3::Down));
}

TEST(Quaternion, BlendsTheShortWayRound) {
    const Quaternion from = Quaternion::Euler(0, 330, 0);
    const Quaternion to = Quaternion::Euler(0, 50, 0);
    // The short way from 330 to 50 leads through 0 and measures 80, so a quarter of it ends at
    // 350.
    EXPECT_NEAR(Slerp(from, to, 0.25f).EulerAngles().y, 350, 1e-2);
    EXPECT_NEAR(RotateTowards(from, to, 40).EulerAngles().y, 10, 1e-2);
}

TEST(Matrix4, ComposesAndInverts) {
    const Matrix4 matrix = Matrix4::Compose({1, 2, 3}, Quaternion::Euler(0, 90, 0), {-2, 3, 4});
    // Scaling gives (-2, 3, 4), the turn makes it (4, 3, 2), and the shift by (1, 2, 3) ends at
    // (5, 5, 5).
    EXPECT_THAT(matrix.TransformPoint(Vector3::One), IsNear({5, 5, 5}));
    EXPECT_THAT((matrix.Inverse() * matrix).TransformPoint({7, 8, 9}), IsNear({7, 8, 9}));
    EXPECT_THAT(matrix.LossyScale(), IsNear({-2, 3, 4}));
    // A scale of zero cannot be undone; the result is a matrix that sends the point to zero, not
    // one full of infinities.
    EXPECT_EQ(Matrix4::Scale({1, 0, 1}).Inverse().TransformPoint(Vector3::One), Vector3::Zero);
    EXPECT_THAT((Bounds{Vector3::Zero, Vector3::One}.Transformed(matrix).Max), IsNear({5, 5, 5}));
}

TEST(Matrix4, ProjectsTheViewVolumeOntoTheClipCube) {
    const Matrix4 perspective = Matrix4::Perspective(90, 2, 1, 10);
    // With a 90 degree view the half height equals the distance, and the aspect of 2 doubles the
    // half width. Depth runs from -1 at the near plane to 1 at the far one.
    EXPECT_THAT(perspective.ProjectPoint({-2, -1, 1}), IsNear(-Vector3::One));
    EXPECT_THAT(perspective.ProjectPoint({20, 10, 10}), IsNear(Vector3::One));
    EXPECT_THAT(Matrix4::Orthographic(1, 5, 2, 4, 1, 10).ProjectPoint({5, 2, 10}), IsNear({1, -1, 1}));
}

TEST(Plane, FacesWhereItsPointsRunClockwise) {
    const Plane floor = Plane::FromPoints({0, 1, 0}, {0, 1, 1}, {1, 1, 0});
    EXPECT_EQ(floor.Normal, Vector3::Up);
    EXPECT_EQ(floor.Raycast({{0, 4, 0}, Vector3::Down}), 3.0f);
    // A plane behind the ray gives no hit, nor does one parallel to it.
    EXPECT_FALSE(floor.Raycast({{0, 4, 0}, Vector3::Up}));
    EXPECT_FALSE(floor.Raycast({{0, 4, 0}, Vector3::Right}));
}

} // namespace
} // namespace Valdrenne
