/*
 * Computes the slots of an object's active children in a row, a column or a grid, and the content
 * size that such an arrangement asks for. Arrange shrinks the rectangle by Padding, collects
 * Items, works out their lengths and hands out slots through Assign. The content methods repeat
 * the same sums without assigning, so the two must change together. Y points up here, so whatever
 * is filled from the top subtracts from the area's upper edge.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <numeric>

namespace Valdrenne::Engine {
namespace {

float Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

float PreferredWidthOf(AnchoredRect& item) {
    return item.PreferredWidth();
}

} // namespace

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("Padding", &LayoutGroup::Padding);
    type.Field("Align", &LayoutGroup::Align);
}

std::vector<AnchoredRect*> LayoutGroup::Items() const {
    std::vector<AnchoredRect*> items;
    for (SceneObject* child : Object()->Children()) {
        if (AnchoredRect& item = AnchoredRect::Of(*child); child->IsActiveSelf() && !item.IgnoreLayout) {
            items.push_back(&item);
        }
    }
    return items;
}

bool LayoutGroup::HasOwnLength(const AnchoredRect& item, int axis) {
    // A size of zero or less counts as not authored, which leaves the item free to stretch, grow
    // or give way.
    return item.size_[axis] > 0 || item.Fits(axis);
}

void LinearLayout::Describe(TypeBuilder<LinearLayout>& type) {
    type.Inherits<LayoutGroup>();
    type.Field("Spacing", &LinearLayout::Spacing);
}

float LinearLayout::Gaps(std::size_t itemCount) const {
    // The count is unsigned, so without the check an empty list would wrap round to a huge gap.
    // Three items have two gaps.
    return itemCount > 1 ? Spacing * static_cast<float>(itemCount - 1) : 0;
}

// Starts from the wished lengths, then spreads what is left or missing. With 300 available, no
// spacing, an own length of 100 and two free items of Grow 1 and 3, the lengths start as 100, 0, 0
// and the spare 200 makes them 100, 50, 150. If nothing grows, the sum may stay below `available`,
// and the callers align the rest.
template <class Preferred>
std::vector<float> LinearLayout::Share(const std::vector<AnchoredRect*>& items, int axis, float available,
                                       Preferred preferred) const {
    std::vector<float> lengths;
    float grow = 0;
    float yielding = 0;
    for (AnchoredRect* item : items) {
        // Growing from nothing makes items of equal `Grow` equally long, whatever they hold.
        const bool isOwn = HasOwnLength(*item, axis);
        lengths.push_back(isOwn || item->Grow <= 0 ? preferred(*item) : 0);
        grow += std::max(item->Grow, 0.0f);
        // Counts only lengths that may shrink. A growing item without its own length adds 0 here.
        yielding += isOwn ? 0 : lengths.back();
    }
    const float spare = available - Gaps(items.size()) - Sum(lengths);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (spare > 0 && items[i]->Grow > 0) {
            lengths[i] += spare * items[i]->Grow / grow;
        } else if (spare < 0 && yielding > 0 && !HasOwnLength(*items[i], axis)) {
            // Shrinks in proportion: wishes of 150 and 100 that are 125 too long together become
            // 75 and 50. The floor at zero applies when the fixed items and gaps alone exceed the
            // line, which then overflows.
            lengths[i] *= std::max(1 + spare / yielding, 0.0f);
        }
    }
    return lengths;
}

void RowLayout::Arrange(const Rect& rect) {
    const Rect area = Padding.Shrink(rect);
    const Vector2 shares = SharesOf(Align);
    const std::vector<AnchoredRect*> items = Items();
    const std::vector<float> widths = Share(items, 0, area.width, PreferredWidthOf);
    // The x share is the part of the leftover that goes before the first item. Once an item has
    // grown, there is no leftover and the row starts at the area's edge.
    float x = area.x + (area.width - Sum(widths) - Gaps(items.size())) * shares.x;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float height = HasOwnLength(*items[i], 1) ? items[i]->PreferredHeight(widths[i]) : area.height;
        // The y share is the part of the leftover above the item, so its complement lies below,
        // where the slot's y is measured.
        Assign(*items[i], {x, area.y + (area.height - height) * (1 - shares.y), widths[i], height});
        x += widths[i] + Spacing;
    }
}

float RowLayout::ContentWidth() {
    const std::vector<AnchoredRect*> items = Items();
    float width = Gaps(items.size());
    for (AnchoredRect* item : items) {
        width += item->PreferredWidth();
    }
    return width + Padding.Sum().x;
}

float RowLayout::ContentHeight(float width) {
    const std::vector<AnchoredRect*> items = Items();
    // Widths come first because a height can depend on the width, as with wrapped text. The same
    // sharing as in Arrange keeps the height true to the final row.
    const std::vector<float> widths = Share(items, 0, width - Padding.Sum().x, PreferredWidthOf);
    float height = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        height = std::max(height, items[i]->PreferredHeight(widths[i]));
    }
    return height + Padding.Sum().y;
}

float ColumnLayout::WidthOf(AnchoredRect& item, float available) {
    // A longer own width is cut to the available one, so heights are measured at the width the
    // item will really get.
    return HasOwnLength(item, 0) ? std::min(item.PreferredWidth(), available) : available;
}

void ColumnLayout::Arrange(const Rect& rect) {
    const Rect area = Padding.Shrink(rect);
    const Vector2 shares = SharesOf(Align);
    const std::vector<AnchoredRect*> items = Items();
    const std::vector<float> heights = Share(
        items, 1, area.height, [&area](AnchoredRect& item) { return item.PreferredHeight(WidthOf(item, area.width)); });
    // `top` is the upper edge of the next item; a slot is given by its lower edge, hence the
    // subtraction of the height below.
    float top = area.Max().y - (area.height - Sum(heights) - Gaps(items.size())) * shares.y;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float width = WidthOf(*items[i], area.width);
        Assign(*items[i], {area.x + (area.width - width) * shares.x, top - heights[i], width, heights[i]});
        top -= heights[i] + Spacing;
    }
}

float ColumnLayout::ContentWidth() {
    float width = 0;
    for (AnchoredRect* item : Items()) {
        width = std::max(width, item->PreferredWidth());
    }
    return width + Padding.Sum().x;
}

float ColumnLayout::ContentHeight(float width) {
    const std::vector<AnchoredRect*> items = Items();
    // No available height is known here, so the wishes are added up as they are and Grow plays no
    // part.
    float height = Gaps(items.size());
    for (AnchoredRect* item : items) {
        height += item->PreferredHeight(WidthOf(*item, width - Padding.Sum().x));
    }
    return height + Padding.Sum().y;
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Inherits<LayoutGroup>();
    type.Field("CellSize", &GridLayout::CellSize);
    type.Field("Spacing", &GridLayout::Spacing);
    type.Field("Columns", &GridLayout::Columns);
    type.Field("Stretch", &GridLayout::Stretch);
}

int GridLayout::ColumnsIn(float width) const {
    constexpr float Tolerance = 0.01f;
    // One extra spacing makes up for the last column having none after it: 320 wide with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The tolerance keeps a rounding error from turning
    // that into 2, and the lower bound prevents division by zero.
    const float fitting = (width - Padding.Sum().x + Spacing.x + Tolerance) / std::max(CellSize.x + Spacing.x, 1.0f);
    // The result is at least 1, which the callers rely on when they divide by it.
    return Columns > 0 ? Columns : std::max(Math::FloorToInt(fitting), 1);
}

float GridLayout::Length(int count, int axis) const {
    return count > 0 ? static_cast<float>(count) * (CellSize[axis] + Spacing[axis]) - Spacing[axis] : 0;
}

void GridLayout::Arrange(const Rect& rect) {
    const Rect area = Padding.Shrink(rect);
    const std::vector<AnchoredRect*> items = Items();
    const int count = static_cast<int>(items.size());
    // Takes the full width, not the area's, because ColumnsIn subtracts the padding itself.
    const int columns = ColumnsIn(rect.width);

    Vector2 cell = CellSize;
    Vector2 spare =
        area.Size() - Vector2{Length(std::min(columns, count), 0), Length((count + columns - 1) / columns, 1)};
    if (Stretch) {
        // Measures all columns, even unfilled ones: 350 wide with three columns taking 320 adds 10
        // to each cell. If fixed columns are too wide, the difference is negative and narrows
        // them.
        cell.x += (area.width - Length(columns, 0)) / static_cast<float>(columns);
        spare.x = 0;
    }
    const Vector2 indent = Scale(spare, SharesOf(Align));
    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(i, columns);
        const Vector2 offset = indent + Scale(cell + Spacing, {static_cast<float>(column), static_cast<float>(row)});
        Assign(*items[i], {area.x + offset.x, area.Max().y - offset.y - cell.y, cell.x, cell.y});
    }
}

float GridLayout::ContentWidth() {
    // Without a fixed column count, it asks for room for all items in one row.
    return Length(Columns > 0 ? Columns : static_cast<int>(Items().size()), 0) + Padding.Sum().x;
}

float GridLayout::ContentHeight(float width) {
    const int columns = ColumnsIn(width);
    return Length((static_cast<int>(Items().size()) + columns - 1) / columns, 1) + Padding.Sum().y;
}

} // namespace Valdrenne::Engine
