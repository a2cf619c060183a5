/*
 * Works out the rectangle of a UI object from its parent's rectangle and its own anchors, pivot,
 * position and size. Setters store the change and place the object at once, while readers first
 * call `UpdateLayout`, which climbs to the topmost rectangle and works down again through what is
 * dirty. `Place` settles one rectangle, and `Arrange` runs the layout groups and then places the
 * children. A rectangle in `slot_` overrides the anchored one. `placedAt_` keeps the last known
 * position, so that a move made directly on the object is noticed and kept.
 */
#include "engine/ui/AnchoredRect.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/paint/Affine.h"

namespace Valdrenne::Engine {
namespace {

/// The lower left and upper right anchors.
std::pair<Vector2, Vector2> AnchorsOf(Anchor anchor) {
    switch (anchor) {
    case Anchor::TopRow: return {{0, 1}, {1, 1}};
    case Anchor::MiddleRow: return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::BottomRow: return {{0, 0}, {1, 0}};
    case Anchor::LeftColumn: return {{0, 0}, {0, 1}};
    case Anchor::MiddleColumn: return {{0.5f, 0}, {0.5f, 1}};
    case Anchor::RightColumn: return {{1, 0}, {1, 1}};
    case Anchor::Fill: return {{0, 0}, {1, 1}};
    default: break;
    }
    // `SharesOf` counts down from the top but anchors count up from the bottom, so the top left,
    // with shares of 0 and 0, becomes 0 and 1.
    const Vector2 shares = SharesOf(static_cast<Alignment>(anchor)); // The nine points are in the same order.
    return {{shares.x, 1 - shares.y}, {shares.x, 1 - shares.y}};
}

Vector2 PlanePosition(const SceneObject& object) {
    return {object.LocalPosition().x, object.LocalPosition().y};
}

/// The largest of what the object's enabled widgets ask for.
template <class Measure>
float Largest(const SceneObject& object, Measure measure) {
    float largest = 0;
    ForEachEnabled<Widget>(object, [&](Widget& widget) { largest = std::max(largest, measure(widget)); });
    return largest;
}

} // namespace

void AnchoredRect::Describe(TypeBuilder<AnchoredRect>& type) {
    type.Field("Anchor", &AnchoredRect::anchor_);
    type.Field("AnchorMin", &AnchoredRect::anchorMin_);
    type.Field("AnchorMax", &AnchoredRect::anchorMax_);
    type.Field("Pivot", &AnchoredRect::pivot_);
    type.Field("Position", &AnchoredRect::position_);
    type.Field("Size", &AnchoredRect::size_);
    type.Field("Margin", &AnchoredRect::margin_);
    type.Field("Fit", &AnchoredRect::Fit);
    type.Field("Grow", &AnchoredRect::Grow);
    type.Field("IgnoreLayout", &AnchoredRect::IgnoreLayout);
}

AnchoredRect& AnchoredRect::Of(SceneObject& object) {
    if (AnchoredRect* rect = object.GetComponent<AnchoredRect>()) {
        return *rect;
    }
    // Read first, because creating the component places the object and may move it.
    const Vector2 position = PlanePosition(object);
    AnchoredRect& rect = *object.AddComponent<AnchoredRect>();
    rect.SetPosition(position);
    return rect;
}

AnchoredRect* AnchoredRect::ParentRect() const {
    SceneObject* parent = Object()->Parent();
    for (SceneObject* above = parent; above; above = above->Parent()) {
        if (AnchoredRect* rect = above->GetComponent<AnchoredRect>()) {
            // A parent without a rectangle, below an ancestor that has one, is given its own, so
            // that the chain upwards has no gaps.
            return above == parent ? rect : &Of(*parent);
        }
    }
    return nullptr;
}

void AnchoredRect::OnCreate() {
    Place();
}

void AnchoredRect::OnFieldChanged() {
    Invalidate();
    Place();
}

Vector2 AnchoredRect::Placement::Origin(const Rect& parent) const {
    // The point where the pivot lies at a position of zero. In a parent 200 wide, with anchors at
    // 0 and 1 and a pivot of 0.5, that is 100 from its left edge.
    return parent.Min() + Scale(parent.Size(), AnchorMin + Scale(AnchorMax - AnchorMin, Pivot));
}

AnchoredRect::Placement AnchoredRect::Authored() const {
    const bool isSized = size_ != Vector2::Zero || Fit == FitAxes::Both;
    const auto [min, max] = AnchorsOf(anchor_.value_or(isSized ? Anchor::Center : Anchor::Fill));
    Placement placement{anchorMin_.value_or(min), anchorMax_.value_or(max), {}, position_, size_};
    placement.Pivot = pivot_.value_or((placement.AnchorMin + placement.AnchorMax) / 2);

    // The margin shrinks the parent's rectangle, which comes to the same as these offsets.
    const Rect change = margin_.Shrink({});
    // `Origin` is linear in the rectangle, so the margin's part can be added on its own, once the
    // pivot is settled. With anchors at 0 and 1 and a pivot of 0.5, a change of 10 in x and -30 in
    // width shifts the position by -5 and the size by -30.
    placement.Position += placement.Origin(change);
    placement.Size += Scale(change.Size(), placement.AnchorMax - placement.AnchorMin);
    return placement;
}

AnchoredRect::Placement AnchoredRect::Current() {
    UpdateLayout();
    AdoptMove();
    Placement placement = Authored();
    if (slot_) {
        placement.AnchorMin = placement.AnchorMax = Vector2::Up;
        placement.Position = PlanePosition(*Object()) - placement.Origin(placedInRect_);
    }
    if (slot_ || Fit != FitAxes::None) {
        placement.Size = rect_.Size() - Scale(placedInRect_.Size(), placement.AnchorMax - placement.AnchorMin);
    }
    return placement;
}

void AnchoredRect::Set(Vector2 Placement::* field, Vector2 value) {
    AdoptMove();
    Placement placement = Authored();
    const bool reshapes = field != &Placement::Position && placement.*field != value;
    placement.*field = value;
    // Storing every field pins the defaults. An unsized rectangle fills its parent by default, and
    // giving it a size would otherwise switch its anchors to the centre.
    Store(placement);
    if (reshapes) {
        Invalidate();
    }
    Place();
}

void AnchoredRect::Store(const Placement& placement) {
    anchorMin_ = placement.AnchorMin;
    anchorMax_ = placement.AnchorMax;
    pivot_ = placement.Pivot;
    position_ = placement.Position;
    size_ = placement.Size;
    // Already contained in the position and size, so keeping it would count it twice.
    margin_ = {};
}

void AnchoredRect::SetAnchor(Anchor anchor) {
    const auto [min, max] = AnchorsOf(anchor);
    SetAnchorMin(min);
    SetAnchorMax(max);
    SetPivot((min + max) / 2);
}

void AnchoredRect::SetHorizontalAnchors(float min, float max) {
    SetAnchorMin({min, Authored().AnchorMin.y});
    SetAnchorMax({max, Authored().AnchorMax.y});
}

void AnchoredRect::FillParent() {
    SetAnchor(Anchor::Fill);
    SetSize({});
    SetPosition({});
}

Rect AnchoredRect::LocalRect() {
    UpdateLayout();
    return rect_;
}

Rect AnchoredRect::ScreenRect() {
    UpdateLayout();
    return Affine::From(Object()->LocalToWorld()).BoundsOf(rect_);
}

Vector2 AnchoredRect::ScreenToLocal(Vector2 screenPoint) {
    UpdateLayout();
    return Affine::From(Object()->LocalToWorld()).Invert(screenPoint).value_or(Vector2::Zero);
}

Vector3 AnchoredRect::ScreenToWorld(Vector2 screenPoint) {
    UpdateLayout();
    return {screenPoint.x, screenPoint.y, Object()->Position().z};
}

void AnchoredRect::UpdateLayout() {
    // The topmost rectangle alone starts the work. It does so even when clean if it still records
    // a parent that it has since lost.
    if (AnchoredRect* parent = ParentRect()) {
        parent->UpdateLayout();
    } else if (dirty_ || placedIn_) {
        Place();
        Arrange();
    }
}

void AnchoredRect::Invalidate() {
    // Goes all the way up, even past dirty ancestors, since each may have cached a size taken from
    // its content.
    for (const SceneObject* object = Object(); object; object = object->Parent()) {
        if (AnchoredRect* rect = object->GetComponent<AnchoredRect>()) {
            rect->dirty_ = true;
            rect->contentWidth_.reset();
            rect->contentHeight_.reset();
        }
    }
}

/// Takes a move of the object itself into `position_`.
void AnchoredRect::AdoptMove() {
    const Vector2 position = PlanePosition(*Object());
    if (!placedAt_ || *placedAt_ == position) {
        return;
    }
    const AnchoredRect* parent = ParentRect();
    if (slot_ && parent == placedIn_) {
        return;
    }
    const Placement placement = Authored();
    const Rect area = parent == placedIn_ || !parent ? placedInRect_ : parent->rect_;
    // Adds just the difference, so the margin's part stays out of `position_`. An object placed at
    // 100 and found at 130 gains 30.
    position_ += position - placement.Origin(area) - placement.Position;
    placedAt_ = position;
}

/// Works out its own rectangle from the parent's as that stands.
void AnchoredRect::Place() {
    // Must come before `placedIn_` changes, which it compares with, and before the position is
    // overwritten below.
    AdoptMove();
    AnchoredRect* parent = ParentRect();
    placedIn_ = parent;
    placedInRect_ = parent ? parent->rect_ : Rect{};

    const Placement placement = Authored();
    Vector2 size = Scale(placedInRect_.Size(), placement.AnchorMax - placement.AnchorMin) + placement.Size;
    Vector2 position = placement.Origin(placedInRect_) + placement.Position;
    if (slot_) {
        size = slot_->Size();
        position = slot_->Min() + Scale(size, placement.Pivot);
    } else {
        // Width comes first, because the height of the content depends on it. The authored size is
        // the least that a fitted axis gets.
        size.x = Fits(0) ? std::max(ContentWidth(), size_.x) : size.x;
        size.y = Fits(1) ? std::max(ContentHeight(size.x), size_.y) : size.y;
    }

    if (std::exchange(placedAt_, position) != position) {
        Object()->SetLocalPosition({position.x, position.y, Object()->LocalPosition().z});
    }
    // Relative to the pivot: 100 by 40 with a pivot of 0.5 each way starts at -50 and -20.
    const Rect rect{-size.x * placement.Pivot.x, -size.y * placement.Pivot.y, size.x, size.y};
    if (std::exchange(rect_, rect) != rect) {
        // The marks let `Arrange` find its way down to this rectangle from the topmost one.
        for (AnchoredRect* above = this; above && !above->dirty_; above = above->ParentRect()) {
            above->dirty_ = true;
        }
    }
}

void AnchoredRect::Arrange() {
    std::vector<AnchoredRect*> children;
    for (SceneObject* child : Object()->Children()) {
        children.push_back(&Of(*child));
        // A child that no group claims any more goes back to its own anchors.
        children.back()->slot_.reset();
    }
    ForEachEnabled<LayoutGroup>(*Object(), [this](LayoutGroup& group) { group.Arrange(rect_); });
    for (AnchoredRect* child : children) {
        child->Place();
        if (child->dirty_) {
            child->Arrange();
        }
    }
    // Cleared last, since children that change size mark their ancestors while being placed.
    dirty_ = false;
}

float AnchoredRect::PreferredWidth() {
    // With a width of 80 and content of 120 this gives 80, or 120 if the axis fits its content.
    return size_.x > 0 && !Fits(0) ? size_.x : std::max(ContentWidth(), size_.x);
}

float AnchoredRect::PreferredHeight(float width) {
    return size_.y > 0 && !Fits(1) ? size_.y : std::max(ContentHeight(width), size_.y);
}

float AnchoredRect::ContentWidth() {
    if (!contentWidth_) {
        contentWidth_ = Largest(*Object(), [](Widget& widget) { return widget.ContentWidth(); });
    }
    return *contentWidth_;
}

float AnchoredRect::ContentHeight(float width) {
    // The cache holds the last width asked for in `x` and the height found for it in `y`.
    if (!contentHeight_ || contentHeight_->x != width) {
        contentHeight_ = {width, Largest(*Object(), [width](Widget& widget) { return widget.ContentHeight(width); })};
    }
    return contentHeight_->y;
}

} // namespace Valdrenne::Engine
