#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace Valdrenne::Engine {

/// Places the active children of its object, whose anchors and positions then count for nothing.
class LayoutGroup : public Widget {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    /// Gives each child its place within `rect`.
    virtual void Arrange(const Rect& rect) = 0;

    Insets Padding;
    Alignment Align = Alignment::TopLeft;

protected:
    void OnFieldChanged() override { GetRect().Invalidate(); }

    std::vector<AnchoredRect*> Items() const;
    static void Assign(AnchoredRect& item, const Rect& slot) { item.slot_ = slot; }
    /// Whether the item has an authored length on an axis, or fits its content there.
    static bool HasOwnLength(const AnchoredRect& item, int axis);
};

/// Items one after another. Spare length goes to those that `Grow`; when there is too little, those without an
/// authored length give way. Across the line, an item without a length of its own is stretched.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LinearLayout>& type);

    float Spacing = 0;

protected:
    float Gaps(std::size_t itemCount) const;

    /// The items' lengths along the line when it is `available` long. `preferred` gives an item's wish.
    template <class Preferred>
    std::vector<float> Share(const std::vector<AnchoredRect*>& items, int axis, float available,
                             Preferred preferred) const;
};

/// Left to right.
class RowLayout final : public LinearLayout {
public:
    static void Describe(TypeBuilder<RowLayout>& type) { type.Inherits<LinearLayout>(); }

    void Arrange(const Rect& rect) override;
    float ContentWidth() override;
    float ContentHeight(float width) override;
};

/// Top to bottom.
class ColumnLayout final : public LinearLayout {
public:
    static void Describe(TypeBuilder<ColumnLayout>& type) { type.Inherits<LinearLayout>(); }

    void Arrange(const Rect& rect) override;
    float ContentWidth() override;
    float ContentHeight(float width) override;

private:
    static float WidthOf(AnchoredRect& item, float available);
};

/// Cells of one size, filled row by row.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    void Arrange(const Rect& rect) override;
    float ContentWidth() override;
    float ContentHeight(float width) override;

    Vector2 CellSize{100, 100};
    Vector2 Spacing;
    int Columns = 0;      ///< 0 for as many as fit.
    bool Stretch = false; ///< Widens the cells until the columns fill the width.

private:
    int ColumnsIn(float width) const;
    /// Of `count` cells in a line along an axis.
    float Length(int count, int axis) const;
};

} // namespace Valdrenne::Engine
