/*
 * Shows a list of any length with a small set of row objects that are reused as it scrolls.
 * OnAfterFrame sizes the content, lets ScrollView run, works out which entries are in view,
 * releases the other rows and has ShowEntry fill the gaps. An Index of -1 marks a spare row. Add
 * and Refresh only change this state, and the rows catch up on the next OnAfterFrame.
 */
#include "engine/ui/ListView.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace Valdrenne::Engine {

void ListView::Describe(TypeBuilder<ListView>& type) {
    type.Inherits<ScrollView>();
    type.Field("RowTemplate", &ListView::RowTemplate);
    type.Field("Spacing", &ListView::Spacing);
    type.Field("Padding", &ListView::Padding);
    type.Field("OnEndLine", &ListView::OnEndLine);
}

void ListView::OnCreate() {
    if (RowTemplate) {
        RowTemplate->Object()->SetActive(false);
    }
    if (!Content) {
        Content = CreateObject("Rows", Object());
        AnchoredRect::Of(*Content).SetAnchor(Anchor::TopRow);
    }
    ScrollView::OnCreate();
}

void ListView::Add(std::shared_ptr<ListData> entry) {
    entries_.push_back(std::move(entry));
}

void ListView::Clear() {
    entries_.clear();
    Refresh();
    FitContent();
    SetOffset({});
}

void ListView::Refresh() {
    for (Row& row : rows_) {
        Release(row);
    }
}

void ListView::CenterOn(int index) {
    // Entries added since the last frame must count in the content's height before the jump.
    FitContent();
    // For a row of 40 at 400 in a view of 200, the offset is 320, which puts the row at 80 to 120.
    SetOffset({0, TopOf(index) + (RowHeight() - GetRect().LocalRect().height) / 2});
}

float ListView::RowHeight() const {
    return RowTemplate ? std::max(AnchoredRect::Of(*RowTemplate->Object()).LocalRect().height, 1.0f) : 1;
}

float ListView::TopOf(int index) const {
    return Padding.Top + static_cast<float>(index) * (RowHeight() + Spacing);
}

void ListView::FitContent() {
    if (Content) {
        AnchoredRect::Of(*Content).SetSize({0, TopOf(Count()) - Spacing + Padding.Bottom});
    }
}

void ListView::Release(Row& row) {
    row.Index = -1;
    if (row.View) {
        row.View->Object()->SetActive(false);
    }
}

void ListView::OnAfterFrame() {
    if (!Content || !RowTemplate) {
        return;
    }
    FitContent();
    ScrollView::OnAfterFrame();

    const float pitch = std::max(RowHeight() + Spacing, 1.0f);
    const float top = Offset().y - Padding.Top;
    // With rows of 40, spacing 10 and `top` at 45, this gives 1, since entry 0 ends at 40. A view
    // of 100 then ends before index 3, which starts at 150.
    const int first = std::max(Math::FloorToInt((top + Spacing) / pitch), 0);
    const int end = std::min(Math::CeilToInt((top + GetRect().LocalRect().height) / pitch), Count());

    std::erase_if(rows_, [](const Row& row) { return !row.View; });
    // Releasing comes before showing, so that rows which left the view can be reused at once.
    for (Row& row : rows_) {
        if (row.Index < first || row.Index >= end) {
            Release(row);
        }
    }
    // A row's handler may change the list.
    for (int index = first; index < std::min(end, Count()); ++index) {
        if (std::ranges::find(rows_, index, &Row::Index) == rows_.end()) {
            ShowEntry(index);
        }
    }
    if (const bool showsEnd = end > 0 && end == Count(); std::exchange(showsEnd_, showsEnd) != showsEnd) {
        OnEndLine.Raise(showsEnd);
    }
}

void ListView::ShowEntry(int index) {
    auto row = std::ranges::find(rows_, -1, &Row::Index);
    if (row == rows_.end()) {
        row = rows_.insert(row, {Instantiate(RowTemplate->Object(), Content)->GetComponent<ListRow>()});
    }
    row->Index = index;
    ListRow& view = *row->View;

    // Behind the row of the entry before it, which is in place already.
    SceneObject& object = *view.Object();
    // Index 0 must not search for -1, which would find a spare row.
    const auto previous = index > 0 ? std::ranges::find(rows_, index - 1, &Row::Index) : rows_.end();
    // Moving the row to the end first keeps its old place from shifting the previous row's index,
    // which is read next.
    object.SetSiblingIndex(static_cast<int>(rows_.size()));
    object.SetSiblingIndex(previous != rows_.end() ? previous->View->Object()->SiblingIndex() + 1 : 0);

    AnchoredRect& rect = AnchoredRect::Of(object);
    rect.SetAnchor(Anchor::TopRow);
    rect.SetSize({-Padding.Sum().x, RowHeight()});
    rect.SetPosition({(Padding.Left - Padding.Right) / 2, -TopOf(index)});
    object.SetActive(true);
    // Passes its own shared pointer, so the entry stays alive if the handler clears or extends the
    // list.
    view.UpdateData(std::shared_ptr(entries_[index]));
}

} // namespace Valdrenne::Engine
