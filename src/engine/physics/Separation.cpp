#include "engine/physics/Separation.h"

#include "base/math/Scalar.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Valdrenne::Engine {
namespace {

/// A point of the capsule's segment and a point of the other shape.
struct PointPair {
    Vector3 OnCapsule;
    Vector3 OnShape;

    float GapSquared() const { return (OnCapsule - OnShape).LengthSquared(); }
};

/// Nothing when the points are so near that the line between them has no direction.
std::optional<Separation> Across(const PointPair& pair, float radius) {
    const Vector3 gap = pair.OnCapsule - pair.OnShape;
    const float length = gap.Length();
    if (length <= Math::MinLength) {
        return std::nullopt;
    }
    return Separation{length - radius, gap / length, pair.OnShape};
}

/// Where on the segment from `start` along `span` the point is nearest, from 0 to 1.
float NearestFraction(Vector3 start, Vector3 span, Vector3 point) {
    const float lengthSquared = span.LengthSquared();
    return lengthSquared > 0 ? Math::Clamp01(Dot(point - start, span) / lengthSquared) : 0;
}

PointPair NearestToSegment(const CapsuleShape& capsule, Vector3 start, Vector3 end) {
    const Vector3 own = capsule.B - capsule.A;
    const Vector3 other = end - start;
    const Vector3 across = Cross(own, other);
    const float skew = across.LengthSquared();

    // Start from where the two lines pass closest, then clamp to each segment in turn.
    const float guess = skew > 0 ? Math::Clamp01(Dot(Cross(start - capsule.A, other), across) / skew) : 0;
    const Vector3 onShape = start + other * NearestFraction(start, other, capsule.A + own * guess);
    return {capsule.A + own * NearestFraction(capsule.A, own, onShape), onShape};
}

Separation SeparateFrom(const CapsuleShape& capsule, const CapsuleShape& other) {
    const PointPair pair = NearestToSegment(capsule, other.A, other.B);
    const float radii = capsule.Radius + other.Radius;
    // Where the two segments meet, every way out is equally short.
    Separation result = Across(pair, radii).value_or(Separation{-radii, Vector3::Right, pair.OnShape});
    result.Point += result.Normal * other.Radius;
    return result;
}

/// The point of a segment that is nearest to a box about the origin.
///
/// The squared distance is convex along the segment, and its slope is linear between the places where the segment
/// crosses a face's plane. So those places bracket the minimum, and one interpolation finds it.
Vector3 NearestToBox(Vector3 start, Vector3 span, Vector3 half) {
    const auto slopeAt = [&](float t) {
        const Vector3 point = start + span * t;
        return Dot(point - Min(Max(point, -half), half), span);
    };
    float low = 0;
    float lowSlope = slopeAt(low);
    if (lowSlope >= 0) {
        return start;
    }
    float high = 1;
    float highSlope = slopeAt(high);
    if (highSlope <= 0) {
        return start + span;
    }
    for (int axis = 0; axis < 3; ++axis) {
        if (span[axis] == 0) {
            continue;
        }
        for (const float face : {-half[axis], half[axis]}) {
            const float t = (face - start[axis]) / span[axis];
            if (t <= low || t >= high) {
                continue;
            }
            if (const float slope = slopeAt(t); slope < 0) {
                low = t;
                lowSlope = slope;
            } else {
                high = t;
                highSlope = slope;
            }
        }
    }
    return start + span * (low + (high - low) * lowSlope / (lowSlope - highSlope));
}

Separation SeparateFrom(const CapsuleShape& capsule, const BoxShape& box) {
    const Vector3 a = box.ToLocal(capsule.A - box.Center);
    const Vector3 b = box.ToLocal(capsule.B - box.Center);
    const Vector3 nearest = NearestToBox(a, b - a, box.HalfSize);
    const Vector3 onBox = Min(Max(nearest, -box.HalfSize), box.HalfSize);

    std::optional<Separation> local = Across({nearest, onBox}, capsule.Radius);
    if (!local) {
        // The segment is in the box: leave through the face that asks for the shortest push.
        local = Separation{.Distance = std::numeric_limits<float>::lowest(), .Point = onBox};
        for (int axis = 0; axis < 3; ++axis) {
            for (const float side : {1.0f, -1.0f}) {
                const float distance = std::min(a[axis] * side, b[axis] * side) - box.HalfSize[axis] - capsule.Radius;
                if (distance > local->Distance) {
                    local->Distance = distance;
                    local->Normal = Vector3::Zero;
                    local->Normal[axis] = side;
                }
            }
        }
    }
    return {local->Distance, box.ToWorld(local->Normal), box.Center + box.ToWorld(local->Point)};
}

/// Whether the point lies over or under the triangle's face.
bool Covers(const TriangleShape& triangle, Vector3 normal, Vector3 point) {
    return Dot(Cross(triangle.B - triangle.A, point - triangle.A), normal) >= 0 &&
           Dot(Cross(triangle.C - triangle.B, point - triangle.B), normal) >= 0 &&
           Dot(Cross(triangle.A - triangle.C, point - triangle.C), normal) >= 0;
}

Separation SeparateFrom(const CapsuleShape& capsule, const TriangleShape& triangle) {
    // Face the capsule's middle, and let `low` be the end of its segment that is farther down that normal.
    const Vector3 areaNormal = triangle.AreaNormal();
    Vector3 normal = areaNormal / areaNormal.Length();
    if (Dot((capsule.A + capsule.B) / 2 - triangle.A, normal) < 0) {
        normal = -normal;
    }
    const bool aIsLow = Dot(capsule.B - capsule.A, normal) >= 0;
    const Vector3 low = aIsLow ? capsule.A : capsule.B;
    const Vector3 high = aIsLow ? capsule.B : capsule.A;
    const float lowHeight = Dot(low - triangle.A, normal);
    const float highHeight = Dot(high - triangle.A, normal);

    const bool crosses = lowHeight < 0 && highHeight > lowHeight;
    const Vector3 onPlane =
        crosses ? low + (high - low) * (lowHeight / (lowHeight - highHeight)) : low - normal * lowHeight;
    const Separation fromFace{lowHeight - capsule.Radius, normal, onPlane};
    if (Covers(triangle, areaNormal, onPlane)) {
        return fromFace;
    }

    const PointPair nearest = std::ranges::min({NearestToSegment(capsule, triangle.A, triangle.B),
                                                NearestToSegment(capsule, triangle.B, triangle.C),
                                                NearestToSegment(capsule, triangle.C, triangle.A)},
                                               {}, &PointPair::GapSquared);
    // A segment that passes the plane beside the triangle can still end close over its face.
    if (crosses) {
        for (const auto& [end, height] : {std::pair{low, lowHeight}, std::pair{high, highHeight}}) {
            const PointPair overFace{end, end - normal * height};
            if (overFace.GapSquared() < nearest.GapSquared() && Covers(triangle, areaNormal, end)) {
                return Across(overFace, capsule.Radius).value_or(fromFace);
            }
        }
    }
    return Across(nearest, capsule.Radius).value_or(fromFace);
}

} // namespace

Separation Separate(const CapsuleShape& capsule, const ConvexShape& shape) {
    return std::visit([&](const auto& piece) { return SeparateFrom(capsule, piece); }, shape);
}

} // namespace Valdrenne::Engine
