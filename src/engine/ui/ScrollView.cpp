/*
 * Scrolls by moving the content's anchored position; the offset is read back from there, not
 * stored. After a frame, at most one of three things happens: a held drag has its speed measured,
 * a glide eases towards its target, or the content coasts and springs back. A new drag cancels a
 * glide, and a new glide drops the speed. Limits come from `Range`, which a subclass may replace.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/GameTime.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/paint/Shapes.h"

namespace Valdrenne::Engine {
namespace {

// The rates are those of exponential decays, per second.
constexpr float FrictionRate = 3;
constexpr float SpringRate = 18;
constexpr float VelocityRate = 25; ///< How quickly the measured speed of a drag follows the finger.
constexpr float RestSpeed = 8;
constexpr float RestDistance = 0.5f;
constexpr float MaxOverscroll = 120;
constexpr float WheelStep = 100;
constexpr float BarWidth = 4;
constexpr float MinBarLength = 32;

// The share that is left after this time. Shares of successive frames multiply, so the motion does
// not depend on the frame rate. At `SpringRate`, a frame of 1/60 s leaves about 0.74 of the
// distance.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// Turns an offset's y, which runs down, into that of a position, and back.
constexpr Vector2 FlipY(Vector2 v) {
    return {v.x, -v.y};
}

} // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Inherits<Mask>();
    type.Field("Content", &ScrollView::Content);
    type.Field("Horizontal", &ScrollView::Horizontal);
    type.Field("Vertical", &ScrollView::Vertical);
    type.Field("Inertia", &ScrollView::Inertia);
    type.Field("Bounded", &ScrollView::Bounded);
    type.Field("BarColor", &ScrollView::BarColor);
}

void ScrollView::OnCreate() {
    if (!Content && !Object()->Children().empty()) {
        Content = Object()->Children().front();
    }
    if (Content) {
        home_ = AnchoredRect::Of(*Content).Position();
    }
}

Rect ScrollView::AreaOf(SceneObject& child) {
    const Rect rect = AnchoredRect::Of(child).LocalRect();
    return {rect.x + child.LocalPosition().x, rect.y + child.LocalPosition().y, rect.width, rect.height};
}

Vector2 ScrollView::Offset() const {
    if (!Content) {
        return {};
    }
    const Rect view = GetRect().LocalRect();
    const Rect content = AreaOf(*Content);
    return {view.x - content.x, content.Max().y - view.Max().y};
}

// Needs `Content`, so callers check it first. Content 500 high in a view of 300 may rest from 0 to
// 200. On an axis where it fits, the range is the single offset that puts it back at `home_`.
Rect ScrollView::Range() const {
    const Vector2 excess = AreaOf(*Content).Size() - GetRect().LocalRect().Size();
    const Vector2 atHome = Offset() + FlipY(AnchoredRect::Of(*Content).Position() - home_);
    return {excess.x > 0 ? 0 : atHome.x, excess.y > 0 ? 0 : atHome.y, std::max(excess.x, 0.0f),
            std::max(excess.y, 0.0f)};
}

// An axis that does not scroll keeps its present offset, even when the content is out of range
// there.
Vector2 ScrollView::Limit(Vector2 offset) const {
    const Vector2 now = Offset();
    if (Bounded && Content) {
        const Rect range = Range();
        offset = Min(Max(offset, range.Min()), range.Max());
    }
    return {Horizontal ? offset.x : now.x, Vertical ? offset.y : now.y};
}

void ScrollView::MoveTo(Vector2 offset) {
    if (Content) {
        AnchoredRect& content = AnchoredRect::Of(*Content);
        const Vector2 step = offset - Offset();
        content.SetPosition(content.Position() - FlipY({Horizontal ? step.x : 0, Vertical ? step.y : 0}));
    }
}

void ScrollView::SetOffset(Vector2 offset) {
    target_.reset();
    velocity_ = {};
    MoveTo(Limit(offset));
}

// The target is limited anew in each frame of the glide, so it follows content that changes size
// on the way.
void ScrollView::GlideTo(Vector2 offset) {
    target_ = offset;
    velocity_ = {};
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    drag_ = Drag{pointer.Id, Offset(), Offset()};
    target_.reset();
    velocity_ = {};
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!drag_ || drag_->PointerId != pointer.Id) {
        return;
    }
    // Measured from the press, not summed from deltas, so the resistance below does not build up
    // from one event to the next.
    const Vector2 moved = GetRect().ScreenToLocal(pointer.Position) - GetRect().ScreenToLocal(pointer.PressPosition);
    const Vector2 wanted = drag_->StartOffset - FlipY(moved);
    // Past its end the content follows ever more reluctantly.
    const Vector2 excess = wanted - Limit(wanted);
    // Half the way at first, then less, and never as much as `MaxOverscroll`: 120 past the end
    // shows as 40, and 240 as 60.
    const auto resist = [](float length) { return length / (2 + std::abs(length) / MaxOverscroll); };
    MoveTo(wanted - excess + Vector2{resist(excess.x), resist(excess.y)});
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    if (drag_ && drag_->PointerId == pointer.Id) {
        drag_.reset();
        velocity_ = Inertia ? velocity_ : Vector2::Zero;
    }
}

void ScrollView::OnWheel(Vector2 notches) {
    // A view that only scrolls sideways takes the vertical wheel too. Steps add to the
    // destination, so two quick notches towards the user from 0 lead to 200, if the content
    // reaches that far, though the first glide is unfinished.
    const Vector2 step = Vertical ? FlipY(notches) : Vector2{notches.x - notches.y, 0};
    GlideTo(Limit(Destination() + step * WheelStep));
}

void ScrollView::OnAfterFrame() {
    const float seconds = GameTime::RealDelta();
    if (!Content || seconds <= 0) {
        return;
    }
    const Vector2 offset = Offset();
    if (drag_) {
        const Vector2 speed = (offset - std::exchange(drag_->LastOffset, offset)) / seconds;
        // Smoothed, so that one uneven frame does not decide the fling. A finger held still for
        // 0.1 s before it lifts leaves only about 8 percent of the speed.
        velocity_ = Lerp(speed, velocity_, Decay(VelocityRate, seconds));
    } else if (target_) {
        const Vector2 target = Limit(*target_);
        const bool arrives = Distance(offset, target) < RestDistance;
        // The easing alone would approach the target without end, so the last half unit is jumped.
        MoveTo(arrives ? target : Lerp(target, offset, Decay(SpringRate, seconds)));
        target_ = arrives ? std::nullopt : target_;
    } else {
        Coast(seconds);
    }
}

void ScrollView::Coast(float seconds) {
    const Vector2 start = Offset();
    Vector2 offset = start + velocity_ * seconds;
    const Vector2 limited = Limit(offset);
    for (const int axis : {0, 1}) {
        // What lies past the limit shrinks at `SpringRate`, while the speed dies at 36 per second
        // instead of 3. This also brings back content that was let go past its end with `Inertia`
        // off.
        const float excess = offset[axis] - limited[axis];
        velocity_[axis] *= Decay(excess != 0 ? 2 * SpringRate : FrictionRate, seconds);
        velocity_[axis] = std::abs(velocity_[axis]) < RestSpeed ? 0 : velocity_[axis];
        offset[axis] = limited[axis] + (std::abs(excess) < RestDistance ? 0 : excess * Decay(SpringRate, seconds));
    }
    if (!Math::Approximately(offset.x, start.x) || !Math::Approximately(offset.y, start.y)) {
        MoveTo(offset);
    }
}

void ScrollView::PaintInFront(Painter& painter, const Rect& rect) {
    if (!Content || BarColor.a <= 0) {
        return;
    }
    const Rect range = Range();
    for (const int axis : {0, 1}) {
        const float reach = range.Size()[axis];
        if (reach < 1 || !(axis == 0 ? Horizontal : Vertical)) {
            continue;
        }
        const float track = rect.Size()[axis];
        // The bar is to the track as the view is to the content: a track of 300 with a reach of
        // 200 gives 300 * 300 / 500 = 180. It is kept long enough to see, but no longer than the
        // track.
        const float length = std::max(track * track / (track + reach), std::min(MinBarLength, track));
        const float start = (track - length) * Math::Clamp01((Offset() - range.Min())[axis] / reach);
        // The vertical bar is measured from the top, because the offset runs down while the
        // rectangle's y runs up.
        const Rect bar = axis == 0 ? Rect{rect.x + start, rect.y, length, BarWidth}
                                   : Rect{rect.Max().x - BarWidth, rect.Max().y - start - length, BarWidth, length};
        painter.BeginFigure(&painter.Atlas.GetTexture());
        PaintBox(painter, painter.Snap(bar), painter.Atlas.WhiteUV(), {.Fill{BarColor}, .Radius = BarWidth});
    }
}

} // namespace Valdrenne::Engine
