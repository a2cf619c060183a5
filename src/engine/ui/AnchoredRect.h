#pragma once

#include "base/math/Rect.h"
#include "base/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/ui/Insets.h"

#include <optional>

namespace Valdrenne::Engine {

/// A named choice of anchors and pivot: a point of the parent, a band across it, or all of it.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopRow,
    MiddleRow,
    BottomRow,
    LeftColumn,
    MiddleColumn,
    RightColumn,
    Fill,
};

/// The axes on which a rectangle takes the size of its content.
enum class FitAxes { None, Width, Height, Both };

/// The rectangle of an interface object, tied to its parent's. Lengths are in canvas units, and y points up.
///
/// The object's origin is the rectangle's pivot. Setting `Position` moves the object, and moving the object changes
/// `Position`; scale and rotation are the object's own. What is read here is always up to date, while the object's
/// transform follows a change of its parents by the end of the frame, or on `UpdateLayout`.
class AnchoredRect final : public Component {
public:
    static void Describe(TypeBuilder<AnchoredRect>& type);

    /// The object's rectangle; one that fills the parent is added when it has none. Every object under a canvas is
    /// given one by the end of the frame, so use this in place of `AddComponent`.
    static AnchoredRect& Of(SceneObject& object);

    /// The corners of the area that it is tied to, as shares of the parent's rectangle.
    Vector2 AnchorMin() { return Current().AnchorMin; }
    Vector2 AnchorMax() { return Current().AnchorMax; }
    /// As shares of its own size.
    Vector2 Pivot() { return Current().Pivot; }
    /// From the pivot's place in the anchored area to the pivot.
    Vector2 Position() { return Current().Position; }
    /// By how much it is larger than the anchored area: its plain size when the anchors meet.
    Vector2 Size() { return Current().Size; }

    // Each leaves the other four as they are.
    void SetAnchorMin(Vector2 value) { Set(&Placement::AnchorMin, value); }
    void SetAnchorMax(Vector2 value) { Set(&Placement::AnchorMax, value); }
    void SetPivot(Vector2 value) { Set(&Placement::Pivot, value); }
    void SetPosition(Vector2 value) { Set(&Placement::Position, value); }
    void SetSize(Vector2 value) { Set(&Placement::Size, value); }

    /// Sets the anchors and the pivot.
    void SetAnchor(Anchor anchor);
    /// Sets the x of both anchors.
    void SetHorizontalAnchors(float min, float max);
    /// Anchors (0, 0) to (1, 1), the pivot in the middle and no offsets.
    void FillParent();

    /// In the object's own space.
    Rect LocalRect();
    /// The upright bounds in window pixels, which are the world space of the interface.
    Rect ScreenRect();
    /// Zero while the object is scaled to nothing.
    Vector2 ScreenToLocal(Vector2 screenPoint);
    /// The world point on the rectangle's plane that is seen at `screenPoint`.
    Vector3 ScreenToWorld(Vector2 screenPoint);

    /// Null when the parent is no part of an interface.
    AnchoredRect* ParentRect() const;

    /// Lays out whatever has changed in the tree that this rectangle belongs to. Cheap when nothing has.
    void UpdateLayout();
    /// For widgets: the size that the content asks for may have changed.
    void Invalidate();

    /// The size asked of a layout group: the authored size, or on an axis where that is 0, that of the content.
    float PreferredWidth();
    float PreferredHeight(float width);

    FitAxes Fit = FitAxes::None;
    float Grow = 0;            ///< Its share of the spare length of a row or column.
    bool IgnoreLayout = false; ///< Keeps to its anchors inside a layout group.

private:
    friend class LayoutGroup;
    friend class CanvasWalk;

    struct Placement {
        Vector2 AnchorMin;
        Vector2 AnchorMax;
        Vector2 Pivot;
        Vector2 Position;
        Vector2 Size;

        /// Where `Position` is measured from, in the parent's space.
        Vector2 Origin(const Rect& parent) const;
    };

    void OnCreate() override;
    void OnChildrenChanged() override { Invalidate(); }
    void OnReparented() override { slot_.reset(); }
    void OnFieldChanged() override;

    Placement Authored() const;
    Placement Current();
    void Set(Vector2 Placement::* field, Vector2 value);
    void Store(const Placement& placement);

    void AdoptMove();
    void Place();
    void Arrange();
    bool Fits(int axis) const { return Fit == FitAxes::Both || Fit == (axis == 0 ? FitAxes::Width : FitAxes::Height); }
    float ContentWidth();
    float ContentHeight(float width);

    // As authored. The explicit anchors and pivot hold over the named choice.
    std::optional<Anchor> anchor_;
    std::optional<Vector2> anchorMin_;
    std::optional<Vector2> anchorMax_;
    std::optional<Vector2> pivot_;
    Vector2 position_;
    Vector2 size_;
    Insets margin_;

    std::optional<Rect> slot_; ///< Given by the parent's layout group, in the parent's space.
    Rect rect_;
    std::optional<Vector2> placedAt_; ///< The local position last given to the object; another one means it was moved.
    Ref<AnchoredRect> placedIn_;
    Rect placedInRect_;

    bool dirty_ = true; ///< The children need placing. Set on all ancestors as well.
    std::optional<float> contentWidth_;
    std::optional<Vector2> contentHeight_; ///< A width, and the height at that width.
};

} // namespace Valdrenne::Engine
