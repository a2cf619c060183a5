#pragma once

#include "base/math/Color.h"
#include "engine/scene/SceneObject.h"

/// Debug outlines, shown in the world for one frame.
namespace Valdrenne::Util::DrawGizmos {

/// The cube from -0.5 to 0.5 in the object's own space.
void DrawBox(const Engine::SceneObject* transform, Color color = Color::White);

/// On the ground plane.
void DrawCircle(Vector3 center, float radius, Color color = Color::White);

/// A sector of `degrees` about the up axis, with `forward` in its middle.
void DrawArc(Vector3 center, Vector3 forward, float degrees, float radius, Color color = Color::White);

} // namespace Valdrenne::Util::DrawGizmos
