/*
 * Makes a scroll view come to rest on pages, which are the active children of Content. PageOffsets
 * gives the offset that centres each page and is computed anew at each use, so it follows changes
 * in layout. GoToPage sets page_ and starts a glide; once that has ended, OnAfterFrame pins the
 * offset and raises OnSettled if isSettling_ is set.
 */
#include "engine/ui/PagedView.h"

#include <algorithm>

namespace Valdrenne::Engine {
namespace {

constexpr float FlickSpeed = 300; ///< Units a second at which a short drag still turns the page.

} // namespace

void PagedView::Describe(TypeBuilder<PagedView>& type) {
    type.Inherits<Mask>();
    type.Field("Content", &PagedView::Content);
    type.Field("OnSettled", &PagedView::OnSettled);
    type.Method("NextPage", &PagedView::NextPage);
    type.Method("PreviousPage", &PagedView::PreviousPage);
}

PagedView::PagedView() {
    Horizontal = true;
    Vertical = false;
    BarColor = Color::Clear;
}

std::vector<float> PagedView::PageOffsets() const {
    std::vector<float> offsets;
    if (Content) {
        // Subtracting this puts a page's centre in the middle of the view. With Content's left
        // edge at 0 and a view of 400, centres at 200 and 600 give offsets 0 and 400.
        const float origin = AnchoredRect::Of(*Content).LocalRect().x + GetRect().LocalRect().width / 2;
        for (SceneObject* page : Content->Children()) {
            if (page->IsActiveSelf()) {
                offsets.push_back(AreaOf(*page).Center().x - origin);
            }
        }
    }
    return offsets;
}

Rect PagedView::Range() const {
    const std::vector<float> offsets = PageOffsets();
    // Takes the first and last page as the limits, so the children must stand from left to right.
    return offsets.empty() ? ScrollView::Range() : Rect::FromMinMax({offsets.front(), 0}, {offsets.back(), 0});
}

void PagedView::GoToPage(int page) {
    // A page out of range is ignored, so turning past either end does nothing.
    if (const std::vector<float> offsets = PageOffsets(); page >= 0 && page < std::ssize(offsets)) {
        page_ = page;
        isSettling_ = true;
        GlideTo({offsets[page], 0});
    }
}

void PagedView::OnBeginDrag(const Pointer& pointer) {
    ScrollView::OnBeginDrag(pointer);
    // A drag that interrupts a turn cancels its event; OnEndDrag sets the flag again through
    // GoToPage.
    isSettling_ = false;
}

void PagedView::OnEndDrag(const Pointer& pointer) {
    ScrollView::OnEndDrag(pointer);
    const std::vector<float> offsets = PageOffsets();
    if (IsDragged() || offsets.empty()) {
        return;
    }
    const auto distance = [now = Offset().x](float offset) { return std::abs(offset - now); };
    int page = static_cast<int>(std::ranges::min_element(offsets, {}, distance) - offsets.begin());
    // A flick counts only while the nearest page is still the current one; otherwise a long, fast
    // drag would turn two pages.
    if (page == page_ && std::abs(Velocity().x) > FlickSpeed) {
        page += Velocity().x > 0 ? 1 : -1;
    }
    GoToPage(std::clamp(page, 0, static_cast<int>(offsets.size()) - 1));
}

void PagedView::OnWheel(Vector2 notches) {
    if (const float turn = notches.x - notches.y; turn != 0) {
        GoToPage(page_ + (turn > 0 ? 1 : -1));
    }
}

void PagedView::OnAfterFrame() {
    ScrollView::OnAfterFrame();
    if (IsDragged() || IsGliding()) {
        return;
    }
    // The page stays in the middle when pages come and go, or the window changes.
    if (const std::vector<float> offsets = PageOffsets(); !offsets.empty()) {
        page_ = std::min(page_, static_cast<int>(offsets.size()) - 1);
        SetOffset({offsets[page_], 0});
    }
    // The flag is cleared before raising, so a handler that calls GoToPage starts a new turn that
    // settles with its own event.
    if (std::exchange(isSettling_, false)) {
        OnSettled.Raise(page_, std::exchange(settledPage_, page_));
    }
}

} // namespace Valdrenne::Engine
