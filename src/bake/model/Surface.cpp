/*
 * Builds, measures, triangulates, transforms and splits surfaces made of polygons. Orientation
 * rests on the order of the corners: Turn compares it with the face's normal, and Triangles,
 * ConvexPieces and Cut rely on that comparison. Cut works face by face: it breaks a concave face
 * into triangles first, because Clipped handles convex outlines only. Lengths within Hair count as
 * nothing and doubled areas up to LeastArea as none, so corners on a plane or in a straight line
 * do not produce slivers.
 */
#include "bake/model/Surface.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

namespace Valdrenne::Bake {
namespace {

constexpr float Hair = 1e-5f;      ///< Points nearer than this are one.
constexpr float LeastArea = 1e-9f; ///< Of a triangle, doubled.

/// Twice the triangle's area as seen along the normal; negative when it turns the other way.
float Turn(Vector3 a, Vector3 b, Vector3 c, Vector3 normal) {
    return Dot(Cross(b - a, c - a), normal);
}

// A corner may be cut off when its triangle turns the face's way and holds no other corner of the
// ring. A corner that lies exactly on the border blocks the ear too, hence `>= 0`. The ear's own
// corners are told apart by index, not by position.
bool IsEar(const Face& face, const std::vector<int>& ring, std::array<int, 3> ear, Vector3 normal) {
    const Vector3 a = face.Corners[ear[0]].Position;
    const Vector3 b = face.Corners[ear[1]].Position;
    const Vector3 c = face.Corners[ear[2]].Position;
    return Turn(a, b, c, normal) > LeastArea && std::ranges::none_of(ring, [&](int other) {
               const Vector3 p = face.Corners[other].Position;
               return std::ranges::count(ear, other) == 0 && Turn(a, b, p, normal) >= 0 && Turn(b, c, p, normal) >= 0 &&
                      Turn(c, a, p, normal) >= 0;
           });
}

/// The part of a convex face on the side of the plane that the axis points to.
Face Clipped(const Face& face, Vector3 axis, float offset) {
    // The copy carries over band, flags, material and bones, so both halves of a cut keep them.
    Face kept = face;
    kept.Corners.clear();
    for (std::size_t i = 0; i < face.Corners.size(); ++i) {
        const Corner& from = face.Corners[i];
        const Corner& to = face.Corners[(i + 1) % face.Corners.size()];
        const float here = Dot(axis, from.Position) - offset;
        const float there = Dot(axis, to.Position) - offset;
        // Corners within Hair of the plane go to both halves. The test below therefore adds a
        // crossing only where an edge runs from clearly one side to clearly the other.
        if (here >= -Hair) {
            kept.Corners.push_back(from);
        }
        if (std::min(here, there) < -Hair && std::max(here, there) > Hair) {
            // The two distances have opposite signs here, so the divisor is never zero. With 3 in
            // front and -1 behind, t is 3 / 4. The call for the other half negates both and gets
            // the same t, so the halves meet in the same point.
            const float t = here / (here - there);
            kept.Corners.push_back({Lerp(from.Position, to.Position, t), Lerp(from.Color, to.Color, t)});
        }
    }
    return kept;
}

std::vector<Face> ConvexPieces(const Face& face) {
    const Vector3 normal = face.Normal();
    const std::size_t count = face.Corners.size();
    bool convex = true;
    for (std::size_t i = 0; i < count; ++i) {
        // A corner in a straight line counts as convex; only a clear turn the wrong way makes the
        // face fall into triangles.
        convex = convex && Turn(face.Corners[i].Position, face.Corners[(i + 1) % count].Position,
                                face.Corners[(i + 2) % count].Position, normal) > -LeastArea;
    }
    if (convex) {
        return {face};
    }
    std::vector<Face> pieces;
    for (const auto& [a, b, c] : face.Triangles()) {
        pieces.emplace_back(face).Corners = {face.Corners[a], face.Corners[b], face.Corners[c]};
    }
    return pieces;
}

// A face that merely touches the plane, or lies in it, does not cross.
bool Crosses(const Face& face, Vector3 axis, float offset) {
    const auto beyond = [&](float side) {
        return std::ranges::any_of(
            face.Corners, [&](const Corner& corner) { return (Dot(axis, corner.Position) - offset) * side > Hair; });
    };
    return beyond(1) && beyond(-1);
}

} // namespace

Vector3 Face::Normal() const {
    // The fan from corner 0 also works for a concave outline, as triangles outside it count
    // negatively. The sum's length is twice the area: 2 for a unit square.
    Vector3 sum;
    for (std::size_t i = 2; i < Corners.size(); ++i) {
        sum += Cross(Corners[i - 1].Position - Corners[0].Position, Corners[i].Position - Corners[0].Position);
    }
    // Not `Normalized`, which would give up on faces of a few square millimetres.
    return sum.Length() > LeastArea ? sum / sum.Length() : Vector3::Zero;
}

Vector3 Face::Centre() const {
    // The mean of the corners, not the centre of the area; the face needs at least one.
    Vector3 sum;
    for (const Corner& corner : Corners) {
        sum += corner.Position;
    }
    return sum / static_cast<float>(Corners.size());
}

void Face::Flip() {
    // The first corner stays first, so that a mirrored face folds along the same diagonal.
    std::reverse(Corners.begin() + 1, Corners.end());
}

std::vector<std::array<int, 3>> Face::Triangles() const {
    // Cuts off ears one by one. After each, the search starts again at the front, so a convex quad
    // 0 1 2 3 yields 0 1 2 and 0 2 3. A full round without an ear ends it, and the corners still
    // in the ring yield nothing more.
    const Vector3 normal = Normal();
    std::vector<int> ring(Corners.size());
    std::iota(ring.begin(), ring.end(), 0);

    std::vector<std::array<int, 3>> triangles;
    for (std::size_t tip = 1; ring.size() >= 3 && tip <= ring.size();) {
        const std::array ear{ring[tip - 1], ring[tip % ring.size()], ring[(tip + 1) % ring.size()]};
        if (IsEar(*this, ring, ear, normal)) {
            triangles.push_back(ear);
            std::erase(ring, ear[1]);
            tip = 1;
        } else {
            ++tip;
        }
    }
    return triangles;
}

void AddFace(Surface& surface, const std::vector<Vector3>& points, int band, bool isEdge) {
    Face face{.Band = band, .IsEdge = isEdge};
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Of a run of equal points the last stays. The comparison wraps round, so a closing point
        // that repeats the first is dropped too.
        if (Distance(points[i], points[(i + 1) % points.size()]) > Hair) {
            face.Corners.push_back({points[i]});
        }
    }
    if (face.Corners.size() >= 3) {
        surface.push_back(std::move(face));
    }
}

void Append(Surface& surface, Surface more) {
    std::ranges::move(more, std::back_inserter(surface));
}

void Transform(Surface& surface, const Matrix4& matrix) {
    // The triple product of the transformed axes turns negative when the matrix mirrors along one
    // axis; mirroring along two is a rotation and leaves it positive.
    const bool mirrors = Dot(Cross(matrix.TransformVector(Vector3::Right), matrix.TransformVector(Vector3::Up)),
                             matrix.TransformVector(Vector3::Forward)) < 0;
    for (Face& face : surface) {
        for (Corner& corner : face.Corners) {
            corner.Position = matrix.TransformPoint(corner.Position);
        }
        if (mirrors) {
            face.Flip();
        }
    }
}

float Volume(const Surface& surface) {
    float sum = 0;
    for (const Face& face : surface) {
        for (std::size_t i = 2; i < face.Corners.size(); ++i) {
            // Six times the signed volume of the tetrahedron between the origin and a triangle of
            // the fan. On a closed surface the parts outside cancel, wherever the origin lies.
            sum += Dot(face.Corners[0].Position, Cross(face.Corners[i - 1].Position, face.Corners[i].Position));
        }
    }
    return sum / 6;
}

void Cut(Surface& surface, Vector3 axis, float offset) {
    Surface result;
    for (const Face& face : surface) {
        for (const Face& piece : Crosses(face, axis, offset) ? ConvexPieces(face) : Surface{face}) {
            // Asked again for each piece, since a triangle of a concave face may lie wholly on one
            // side.
            if (Crosses(piece, axis, offset)) {
                result.push_back(Clipped(piece, axis, offset));
                result.push_back(Clipped(piece, -axis, -offset));
            } else {
                result.push_back(piece);
            }
        }
    }
    surface = std::move(result);
}

} // namespace Valdrenne::Bake
