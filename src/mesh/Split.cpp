#include "mesh/Clip.h"
#include "mesh/Edit.h"
#include "mesh/MeshBuilder.h"

#include <limits>

namespace Valdrenne::Util::MeshTool {
namespace {

/// Between two colours, one of which may be missing and is then the white that the engine would draw.
std::optional<Color> Blend(const std::optional<Color>& a, const std::optional<Color>& b, float t) {
    if (!a && !b) {
        return std::nullopt;
    }
    return Lerp(a.value_or(Color::White), b.value_or(Color::White), t);
}

/// Where the edge from `a` to `b` meets the plane.
VertexPtr CutEdge(const Vertex& a, const Vertex& b, const Plane& plane) {
    constexpr float Parallel = 8 * std::numeric_limits<float>::denorm_min();
    const Vector3 edge = b.pos - a.pos;
    const float approach = Dot(plane.Normal, edge.Normalized());
    const float run = std::abs(approach) < Parallel ? 0.0f : -plane.SignedDistance(a.pos) / approach;
    const float t = Math::Clamp01(run / edge.Length());
    return std::make_shared<Vertex>(Vertex{.pos = a.pos + edge * t,
                                           .uv = a.uv + (b.uv - a.uv) * t,
                                           .color = Blend(a.color, b.color, t),
                                           .weights = LerpBoneWeight(a.weights, b.weights, t)});
}

void SortFace(const FacePtr& face, const Plane& plane, MeshBuilder& inner, MeshBuilder& outer) {
    const VertexPtr corners[] = {face->v0, face->v1, face->v2};
    int sides[3];
    for (int i = 0; i < 3; ++i) {
        // A distance that is not a number counts as behind.
        const float distance = plane.SignedDistance(corners[i]->pos);
        sides[i] = distance > 0.0f ? 1 : distance == 0.0f ? 0 : -1;
    }
    const auto [lowest, highest] = std::ranges::minmax(sides);
    if (lowest >= 0 || highest <= 0) {
        (lowest >= 0 ? inner : outer).AddFace(face);
        return;
    }

    // The plane passes through the face. `a` is the corner on it, if any, else the corner alone on its side.
    const int sum = sides[0] + sides[1] + sides[2];
    const auto first = std::ranges::find(sides, -sum) - sides;
    const VertexPtr& a = corners[first];
    const VertexPtr& b = corners[(first + 1) % 3];
    const VertexPtr& c = corners[(first + 2) % 3];
    const auto add = [&](int side, const VertexPtr& v0, const VertexPtr& v1, const VertexPtr& v2) {
        (side > 0 ? inner : outer).AddFace(std::make_shared<Face>(face->mt, v0, v1, v2));
    };
    const int sideOfB = sides[(first + 1) % 3];
    if (sum == 0) {
        const VertexPtr between = CutEdge(*b, *c, plane);
        add(sideOfB, a, b, between);
        add(-sideOfB, a, between, c);
    } else {
        const VertexPtr towardB = CutEdge(*a, *b, plane);
        const VertexPtr towardC = CutEdge(*a, *c, plane);
        add(-sideOfB, a, towardB, towardC);
        add(sideOfB, b, c, towardB);
        add(sideOfB, c, towardC, towardB);
    }
}

} // namespace

void Split(const MeshPtr& ms, const std::vector<Plane>& planes, MeshPtr& im, MeshPtr& om) {
    MeshPtr remaining = std::make_shared<Mesh>();
    if (ms) {
        remaining->faces = ms->faces;
        remaining->vertices = ms->vertices;
    }
    MeshBuilder outer;
    for (const Plane& plane : planes) {
        MeshBuilder inner;
        for (const FacePtr& face : remaining->faces) {
            if (IsWhole(face)) {
                SortFace(face, plane, inner, outer);
            }
        }
        remaining = inner.Result();
    }
    im = std::move(remaining);
    om = outer.Result();
}

void Split(const MeshPtr& ms, const std::vector<Plane>& planes, MeshPtr& im) {
    MeshPtr inside;
    Split(ms, planes, inside, im);
}

} // namespace Valdrenne::Util::MeshTool
