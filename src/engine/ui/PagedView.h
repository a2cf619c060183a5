#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"

namespace Valdrenne::Engine {

/// A sideways scroll view that comes to rest with one page in its middle. The pages are the active children of the
/// content, which usually has a `RowLayout`.
class PagedView final : public ScrollView {
public:
    static void Describe(TypeBuilder<PagedView>& type);

    PagedView();

    /// The page that it rests on or is heading for, from 0.
    int Page() const { return page_; }

    /// Glides to the page. One that does not exist is ignored.
    void GoToPage(int page);
    void NextPage() { GoToPage(page_ + 1); }
    void PreviousPage() { GoToPage(page_ - 1); }

    void Validate(std::vector<std::string>& faults) const override { OnSettled.Validate(faults); }

    /// Raised on coming to rest after a drag or a `GoToPage`, with the page now in the middle and the one before it.
    WidgetEvent<int, int> OnSettled;

private:
    void OnAfterFrame() override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnWheel(Vector2 notches) override;
    Rect Range() const override;

    /// For each page, the offset that centres it.
    std::vector<float> PageOffsets() const;

    int page_ = 0;
    int settledPage_ = 0;
    bool isSettling_ = false;
};

} // namespace Valdrenne::Engine
