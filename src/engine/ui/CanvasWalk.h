#pragma once

#include "base/math/Rect.h"

namespace Valdrenne::Engine {

class AnchoredRect;
class Painter;
class SceneObject;
struct Affine;

/// The two passes over a tree that has been laid out. Parents are behind their children, and earlier children behind
/// later ones.
class CanvasWalk {
public:
    static void Paint(AnchoredRect& node, Painter& painter);

    /// The frontmost object that takes a pointer at `point`, in window pixels; null when there is none.
    static SceneObject* Hit(AnchoredRect& node, Vector2 point);

private:
    static void PaintChildren(const AnchoredRect& node, Painter& painter, const Affine& toPixels);
};

} // namespace Valdrenne::Engine
