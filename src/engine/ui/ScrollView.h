#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

namespace Valdrenne::Engine {

/// A window onto a larger child, which is dragged, flung or wheeled past it. It runs on real time, so it also works
/// while the game is paused. Lengths are in canvas units.
class ScrollView : public Mask, public DragHandler, public WheelHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    /// How far the view's upper left corner is right of and below the content's.
    Vector2 Offset() const;
    /// Jumps there, as far as the content reaches, and stops.
    void SetOffset(Vector2 offset);

    void PaintInFront(Painter& painter, const Rect& rect) override;

    Ref<SceneObject> Content; ///< A direct child; the first when not set.
    bool Horizontal = false;
    bool Vertical = true;
    bool Inertia = true;
    bool Bounded = true;                       ///< False lets the content rest anywhere.
    Color BarColor{0.78f, 0.64f, 0.36f, 0.6f}; ///< Of the thin bars that show the position.

protected:
    void OnCreate() override;
    void OnAfterFrame() override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnWheel(Vector2 notches) override;

    /// The offsets at which the content may rest.
    virtual Rect Range() const;

    Vector2 Limit(Vector2 offset) const;
    void MoveTo(Vector2 offset);
    /// Moves there over a few frames, unless a drag intervenes.
    void GlideTo(Vector2 offset);
    bool IsGliding() const { return target_.has_value(); }
    bool IsDragged() const { return drag_.has_value(); }
    /// Where the present glide ends, or else the offset.
    Vector2 Destination() const { return target_.value_or(Offset()); }
    /// Of the offset, per second.
    Vector2 Velocity() const { return velocity_; }

    /// A child's rectangle in its parent's space, as if it were not scaled.
    static Rect AreaOf(SceneObject& child);

private:
    struct Drag {
        int PointerId = 0;
        Vector2 StartOffset;
        Vector2 LastOffset; ///< A frame ago.
    };

    void Coast(float seconds);

    std::optional<Drag> drag_;
    std::optional<Vector2> target_;
    Vector2 velocity_;
    Vector2 home_; ///< The content's authored position, which it keeps on an axis where it fits the view.
};

} // namespace Valdrenne::Engine
