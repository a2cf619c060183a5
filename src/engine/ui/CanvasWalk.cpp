/*
 * Draws a laid-out tree of rectangles and finds the object under a pointer. Painting goes down
 * from a node: its widgets, then its children, then what the widgets put in front, with opacity
 * and transform carried in the shared `Painter`. The hit test runs the other way, from the last
 * child to the first and then the node itself, so that it meets the frontmost object first. Both
 * skip inactive children and layout items whose slots are out of reach.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/paint/Shapes.h"

namespace Valdrenne::Engine {
namespace {

/// How far a widget, or an item of a layout group with all that it holds, may reach out of its rectangle.
constexpr float Overhang = 48;
// Negative insets make `Shrink` grow a rectangle: 100 x 20 becomes 196 x 116.
constexpr Insets Reach{-Overhang, -Overhang, -Overhang, -Overhang};

void ClipTo(Painter::Clip& clip, const Painter& painter, const Rect& rect, float radius) {
    clip.KeepInside(painter.Snap(rect));
    if (radius > 0) {
        const float pixel = painter.PixelLength();
        const std::vector<Vector2> points = RoundedOutline(rect, radius, CornerSteps(radius / pixel));
        for (std::size_t i = 1; i < points.size(); ++i) {
            // The direction of a cut comes from its two points, so points that nearly coincide are
            // passed over.
            if (Distance(points[i - 1], points[i]) > pixel / 2) {
                clip.KeepLeftOf(points[i - 1], points[i]);
            }
        }
    }
}

} // namespace

void CanvasWalk::Paint(AnchoredRect& node, Painter& painter) {
    const SceneObject& object = *node.Object();
    const float outerOpacity = painter.Opacity;
    ForEachEnabled<CanvasGroup>(object, [&](CanvasGroup& group) { painter.Opacity *= Math::Clamp01(group.Alpha); });
    const Affine toPixels = Affine::From(object.LocalToWorld());
    // The cross product is zero when the object is flattened on an axis, and nothing below it
    // could show either.
    if (painter.Opacity > 0 && Cross(toPixels.X, toPixels.Y) != 0) {
        painter.ToPixels = toPixels;
        const bool isVisible = painter.IsVisible(Reach.Shrink(node.rect_));
        if (isVisible) {
            ForEachEnabled<Widget>(object, [&](Widget& widget) { widget.Paint(painter, node.rect_); });
        }
        // Children may lie outside the node's rectangle, so they are visited even when the node
        // itself is out of sight.
        if (!object.Children().empty()) {
            PaintChildren(node, painter, toPixels);
        }
        if (isVisible) {
            // The children have left their own transforms in the painter.
            painter.ToPixels = toPixels;
            ForEachEnabled<Widget>(object, [&](Widget& widget) { widget.PaintInFront(painter, node.rect_); });
        }
    }
    painter.Opacity = outerOpacity;
}

void CanvasWalk::PaintChildren(const AnchoredRect& node, Painter& painter, const Affine& toPixels) {
    Painter::Clip clip(painter);
    ForEachEnabled<Mask>(*node.Object(), [&](Mask& mask) { ClipTo(clip, painter, node.rect_, mask.Radius); });
    for (SceneObject* child : node.Object()->Children()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        // The rows of a long list that are out of sight cost this one test each.
        AnchoredRect& rect = AnchoredRect::Of(*child);
        // The slot is in this node's space, while painting the previous child changed the
        // transform.
        painter.ToPixels = toPixels;
        if (!rect.slot_ || painter.IsVisible(Reach.Shrink(*rect.slot_))) {
            Paint(rect, painter);
        }
    }
}

SceneObject* CanvasWalk::Hit(AnchoredRect& node, Vector2 point) {
    SceneObject& object = *node.Object();
    const std::optional<Vector2> local = Affine::From(object.LocalToWorld()).Invert(point);
    const bool isInside = local && node.rect_.Contains(*local);

    bool isShut = !local;
    ForEachEnabled<CanvasGroup>(object, [&](CanvasGroup& group) { isShut |= !group.TakesHits; });
    ForEachEnabled<Mask>(object, [&](Mask&) { isShut |= !isInside; });
    if (isShut) {
        return nullptr;
    }

    const auto& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->IsActiveSelf()) {
            continue;
        }
        AnchoredRect& rect = AnchoredRect::Of(**child);
        // `local` has a value here, as an empty one has already shut the node.
        const bool isNear = !rect.slot_ || Reach.Shrink(*rect.slot_).Contains(*local);
        if (SceneObject* hit = isNear ? Hit(rect, point) : nullptr) {
            return hit;
        }
    }

    bool blocks = false;
    ForEachEnabled<Widget>(object, [&](Widget& widget) { blocks |= widget.BlocksPointers(); });
    return isInside && (blocks || PointerRouter::HasHandler(object)) ? &object : nullptr;
}

} // namespace Valdrenne::Engine
