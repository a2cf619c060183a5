#include "util/DrawGizmos.h"

#include "engine/render/Renderer.h"

namespace Valdrenne::Util::DrawGizmos {
namespace {

void DrawLine(Vector3 from, Vector3 to, Color color) {
    Engine::GetService<Engine::Renderer>().DrawLine(from, to, color);
}

/// Swings `spoke` about the up axis, draws the path of its tip and returns where that ends.
Vector3 DrawRim(Vector3 center, Vector3 spoke, float degrees, Color color) {
    constexpr int pieces = 16;
    Vector3 tip = center + spoke;
    for (int piece = 1; piece <= pieces; ++piece) {
        const Vector3 next = center + Quaternion::AngleAxis(degrees * piece / pieces, Vector3::Up) * spoke;
        DrawLine(tip, next, color);
        tip = next;
    }
    return tip;
}

} // namespace

void DrawBox(const Engine::SceneObject* transform, Color color) {
    if (!transform) {
        return;
    }
    // The three bits of a corner's number give its side on each axis; an edge joins corners one bit apart.
    const auto corner = [&](int bits) {
        return transform->TransformPoint({bits & 1 ? 0.5f : -0.5f, bits & 2 ? 0.5f : -0.5f, bits & 4 ? 0.5f : -0.5f});
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            if ((bits & axis) == 0) {
                DrawLine(corner(bits), corner(bits | axis), color);
            }
        }
    }
}

void DrawCircle(Vector3 center, float radius, Color color) {
    DrawRim(center, Vector3::Forward * radius, 360.0f, color);
}

void DrawArc(Vector3 center, Vector3 forward, float degrees, float radius, Color color) {
    const Vector3 spoke = Quaternion::AngleAxis(-degrees / 2.0f, Vector3::Up) * forward * radius;
    DrawLine(center, center + spoke, color);
    DrawLine(center, DrawRim(center, spoke, degrees, color), color);
}

} // namespace Valdrenne::Util::DrawGizmos
