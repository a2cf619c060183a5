/*
 * Picks random starting points and directions for particles, either from a simple form in the
 * emitter's own space or from a posed skin in the world. The forms share two helpers, one that
 * picks a direction at right angles to an axis and one that picks within a cone around it.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/render/SkinnedMeshRenderer.h"

namespace Valdrenne::Engine {
namespace {

Vector3 PickAround(Vector3 axis, RandomGenerator& random) {
    return Quaternion::AngleAxis(random.Range(0.0f, 360.0f), axis) * Perpendicular(axis).Normalized();
}

/// Uniform over the directions within `degrees` of the axis.
Vector3 PickWithin(float degrees, Vector3 axis, RandomGenerator& random) {
    // Bands of equal height on a sphere have equal area, so an even pick of the cosine spreads
    // directions evenly. For 90 degrees it runs from 0 to 1, and for 0 degrees it is 1, which
    // gives the axis itself.
    const float along = random.Range(std::cos(degrees * Math::DegToRad), 1.0f);
    return axis * along + PickAround(axis, random) * std::sqrt(std::max(1.0f - along * along, 0.0f));
}

} // namespace

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type) {
    type.Field("Shape", &ParticleEmitter::Shape);
    type.Field("Radius", &ParticleEmitter::Radius);
    type.Field("Angle", &ParticleEmitter::Angle);
    type.Field("Size", &ParticleEmitter::Size);
    type.Field("Direction", &ParticleEmitter::Direction);
}

Ray ParticleEmitter::Pick(RandomGenerator& random) const {
    const Vector3 axis = Direction.Normalized();
    const float share = random.Value();
    switch (Shape) {
    case Form::Sphere:
    case Form::Hemisphere: {
        const Vector3 outward = PickWithin(Shape == Form::Sphere ? 180.0f : 90.0f, axis, random);
        // Volume grows with the cube of the radius, so the cube root keeps the centre from
        // crowding: half the points lie beyond 0.79 of `Radius`. The disc of the cone takes a
        // square root for the same reason.
        return {outward * (Radius * std::cbrt(share)), outward};
    }
    case Form::Cone: return {PickAround(axis, random) * (Radius * std::sqrt(share)), PickWithin(Angle, axis, random)};
    case Form::Ring: {
        const Vector3 outward = PickAround(axis, random);
        return {outward * Radius, outward};
    }
    case Form::Box: break;
    }
    // `share` serves as the first coordinate here, and each coordinate runs from -0.5 to 0.5 so
    // that the box is centred on the emitter.
    const Vector3 inside{share - 0.5f, random.Value() - 0.5f, random.Value() - 0.5f};
    return {Scale(inside, Size), PickWithin(Angle, axis, random)};
}

std::optional<Ray> PickOnSkin(const SkinnedMeshRenderer& skin, RandomGenerator& random) {
    if (!skin.Mesh || !skin.Mesh->HasValidIndices()) {
        return std::nullopt;
    }
    std::size_t triangles = 0;
    for (const std::vector<std::uint32_t>& indices : skin.Mesh->SubMeshes) {
        triangles += indices.size() / 3;
    }
    // Each triangle is equally likely, whatever its area, so finely divided parts of the skin give
    // birth to more particles.
    auto picked = static_cast<std::size_t>(random.Next(static_cast<int>(triangles)));
    for (const std::vector<std::uint32_t>& indices : skin.Mesh->SubMeshes) {
        // Turns the overall number into one within a sub-mesh: with lists of 10 and 6 triangles,
        // 12 passes the first list and becomes 2 in the second, whose corners start at index 6. A
        // mesh without triangles passes every list and returns nothing.
        if (picked >= indices.size() / 3) {
            picked -= indices.size() / 3;
            continue;
        }
        const auto corner = [&](std::size_t i) { return skin.PosedVertex(indices[3 * picked + i]); };
        const Vertex first = corner(0);
        const Vector3 onEdge = Lerp(corner(1).Position, corner(2).Position, random.Value());
        // The triangle widens away from its first corner, so the square root keeps points from
        // gathering there. The normal is that of the first corner.
        return Ray{Lerp(first.Position, onEdge, std::sqrt(random.Value())), first.Normal};
    }
    return std::nullopt;
}

} // namespace Valdrenne::Engine
