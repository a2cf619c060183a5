/*
 * Changes a surface in place, in separate passes: Reshape splits faces and moves corners, Drop
 * erases faces, Recolor repaints and Occlude darkens by casting rays. The last three go by the
 * positions and normals they find, so their results depend on what ran before them. Colours are
 * kept per corner, so a gradient or a shadow is only as fine as the corners allow.
 */
#include "bake/model/Finishes.h"

#include "base/math/Quaternion.h"
#include "base/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace Valdrenne::Bake::Finishes {
namespace {

// Faces hold corners of their own, so a point where several meet is visited once for each of them.
// A change of position has to come out the same for all of these if the faces are to stay joined.
void ForEachCorner(Surface& surface, auto change) {
    for (Face& face : surface) {
        std::ranges::for_each(face.Corners, change);
    }
}

/// Where a value lies between two others, from 0 to 1.
float Progress(float from, float to, float value) {
    // Equal ends make a hard step instead of a division by zero. Descending ends work too: from 2
    // to 0, the value 1.5 gives -0.5 / -2 = 0.25.
    return from == to ? (value < from ? 0 : 1) : Math::Clamp01((value - from) / (to - from));
}

struct Triangle {
    Vector3 Origin;
    Vector3 SideA;
    Vector3 SideB;
    Vector3 Centre;
    float Radius;
};

/// How far along the ray the triangle is hit from either side; infinity for a miss.
float Hit(const Triangle& triangle, Vector3 origin, Vector3 direction) {
    const Vector3 p = Cross(direction, triangle.SideB);
    const float determinant = Dot(triangle.SideA, p);
    // A ray parallel to the triangle, or a triangle without area, has no single point to hit.
    if (std::abs(determinant) < 1e-12f) {
        return INFINITY;
    }
    const Vector3 offset = origin - triangle.Origin;
    const float u = Dot(offset, p) / determinant;
    if (u < 0 || u > 1) {
        return INFINITY;
    }
    const Vector3 q = Cross(offset, triangle.SideA);
    const float v = Dot(direction, q) / determinant;
    const float distance = Dot(triangle.SideB, q) / determinant;
    return v >= 0 && u + v <= 1 && distance > 0 ? distance : INFINITY;
}

/// From 0 in the open to 1 when walled in. The rays spiral over the hemisphere, denser toward the normal.
float Cover(const std::vector<Triangle>& nearby, Vector3 point, Vector3 normal, float reach) {
    constexpr int Rays = 16;
    constexpr float GoldenAngle = 2.3999632f;
    // Turns the z axis onto the normal. The second direction must not be parallel to the normal,
    // hence the switch for normals close to vertical.
    const Quaternion facing =
        Quaternion::LookRotation(normal, std::abs(normal.y) < 0.9f ? Vector3::Up : Vector3::Right);
    float cover = 0;
    for (int ray = 0; ray < Rays; ++ray) {
        // The square root spreads the rays evenly over a disc, and raising them onto the
        // hemisphere crowds them toward the normal. The first lies 0.18 off the axis and the last
        // 0.98.
        const float spread = std::sqrt((static_cast<float>(ray) + 0.5f) / Rays);
        const float angle = GoldenAngle * static_cast<float>(ray);
        const Vector3 direction =
            facing * Vector3{spread * std::cos(angle), spread * std::sin(angle), std::sqrt(1 - spread * spread)};
        float nearest = reach;
        for (const Triangle& triangle : nearby) {
            nearest = std::min(nearest, Hit(triangle, point, direction));
        }
        // A ray counts by how near its first hit is: a hit at half the reach adds 0.5 / 16, and a
        // miss leaves nearest at reach and adds nothing.
        cover += (1 - nearest / reach) / Rays;
    }
    return cover;
}

} // namespace

void Reshape(Surface& surface, const Source& part, Noise noise) {
    part["Cut"].Allow({"X", "Y", "Z"});
    for (const Source& planes : part["Cut"].Members()) {
        const std::string& name = planes.Name();
        for (const Source& offset : planes.Items()) {
            Cut(surface, name == "X" ? Vector3::Right : name == "Y" ? Vector3::Up : Vector3::Forward, offset.Number());
        }
    }
    if (part["Jitter"]) {
        const Vector3 extent = part["Jitter"].Triple();
        // The noise is looked up by position and not by face, so that corners of different faces
        // at one place move alike.
        ForEachCorner(surface, [&](Corner& corner) { corner.Position += noise.At(corner.Position).Within(extent); });
    }
    if (part["Fold"]) {
        const float slope = std::tan(part["Fold"].Number() * Math::DegToRad);
        // Without corners on the crease, a face from x = -1 to x = 1 would be lowered equally at
        // both ends and stay flat.
        Cut(surface, Vector3::Right, 0);
        ForEachCorner(surface, [&](Corner& corner) { corner.Position.z -= std::abs(corner.Position.x) * slope; });
    }
    if (part["Bend"]) {
        const Vector2 bend = part["Bend"].Pair();
        // Only corners move, so a wide face follows the parabola just where earlier cuts gave it
        // corners. With bend.x at 0.5, a corner at x = 2 goes back by 2.
        ForEachCorner(surface, [&](Corner& corner) {
            Vector3& at = corner.Position;
            at.z -= bend.x * at.x * at.x + bend.y * at.y * at.y;
        });
    }
}

void Drop(Surface& surface, const Source& part) {
    constexpr float Facing = 0.8f; // Within 37 degrees, which spares a bevel.
    const Vector3 axes[] = {Vector3::Right, Vector3::Up, Vector3::Forward};
    for (const Source& side : part["Drop"].Items()) {
        const int choice = side.Choice({"+X", "-X", "+Y", "-Y", "+Z", "-Z"});
        // Even choices are the positive directions: -Y is choice 3, so the axis is 3 / 2 = 1,
        // which is Up, and the odd number makes it negative.
        const Vector3 direction = axes[choice / 2] * (choice % 2 == 0 ? 1.0f : -1.0f);
        std::erase_if(surface, [&](const Face& face) { return Dot(face.Normal(), direction) > Facing; });
    }
    if (part["DropBelow"]) {
        // The allowance takes in faces that lie on the level itself. A face with even one corner
        // above it stays whole.
        const float level = part["DropBelow"].Number() + 1e-4f;
        std::erase_if(surface, [&](const Face& face) {
            return std::ranges::all_of(face.Corners, [&](const Corner& corner) { return corner.Position.y <= level; });
        });
    }
}

void Recolor(Surface& surface, const Source& part, const Palette& palette) {
    if (part["Top"]) {
        constexpr float Upward = 0.6f;
        const Vector3 color = palette.Resolve(part["Top"]);
        for (Face& face : surface) {
            if (face.Normal().y > Upward) {
                std::ranges::for_each(face.Corners, [&](Corner& corner) { corner.Color = color; });
            }
        }
    }
    for (const Source& gradient : part["Gradient"].Items()) {
        gradient.Allow({"Color", "From", "To", "Axis", "Amount"});
        const Vector3 color = palette.Resolve(gradient["Color"]);
        const Vector3 axis = gradient["Axis"].Axis(Vector3::Up);
        const float from = gradient["From"].Number();
        const float to = gradient["To"].Number();
        const float amount = gradient["Amount"].Number(1);
        ForEachCorner(surface, [&](Corner& corner) {
            // Each gradient mixes into what the one before it left. Halfway between From and To
            // with an Amount of 0.5, the colour moves a quarter of the way.
            corner.Color = Lerp(corner.Color, color, Progress(from, to, Dot(axis, corner.Position)) * amount);
        });
    }
    if (part["Shade"]) {
        const std::vector<float> shade = part["Shade"].Numbers(3, 3);
        ForEachCorner(surface, [&](Corner& corner) {
            // The numbers are two heights and a factor: with 0, 2 and 0.5, a corner at y = 1 keeps
            // 0.75 of its colour, and one at y = 2 or higher keeps all of it.
            corner.Color *= Math::Lerp(shade[2], 1, Progress(shade[0], shade[1], corner.Position.y));
        });
    }
}

void Occlude(Surface& surface, float strength, float reach, std::string_view exempt) {
    std::vector<Triangle> triangles;
    // Exempt faces are gathered as well, since they still stand in the way of others.
    for (const Face& face : surface) {
        for (const auto& indices : face.Triangles()) {
            const Vector3 a = face.Corners[indices[0]].Position;
            const Vector3 b = face.Corners[indices[1]].Position;
            const Vector3 c = face.Corners[indices[2]].Position;
            const Vector3 centre = (a + b + c) / 3;
            // The sphere around the centre encloses the whole triangle, which the selection below
            // relies on.
            const float radius = std::max({Distance(centre, a), Distance(centre, b), Distance(centre, c)});
            triangles.push_back({a, b - a, c - a, centre, radius});
        }
    }

    std::vector<Triangle> nearby;
    for (Face& face : surface) {
        const Vector3 normal = face.Normal();
        const Vector3 centre = face.Centre();
        // A face without a normal gives no hemisphere to look into.
        if (face.Material == exempt || normal == Vector3::Zero) {
            continue;
        }
        for (Corner& corner : face.Corners) {
            // A corner is often buried in a neighbouring solid, so the light is measured a little way in.
            const Vector3 point = Lerp(corner.Position, centre, 0.25f) + normal * (reach * 0.03f);
            nearby.clear();
            std::ranges::copy_if(triangles, std::back_inserter(nearby), [&](const Triangle& triangle) {
                // Leaves out triangles whose sphere lies beyond the reach or wholly behind the
                // point. No ray could count them, so this saves time without changing the cover.
                const Vector3 offset = triangle.Centre - point;
                const float limit = reach + triangle.Radius;
                return offset.LengthSquared() < limit * limit && Dot(offset, normal) > -triangle.Radius;
            });
            corner.Color *= 1 - strength * Cover(nearby, point, normal, reach);
        }
    }
}

} // namespace Valdrenne::Bake::Finishes
