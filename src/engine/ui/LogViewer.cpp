/*
 * Records log lines from any thread in a bounded queue and, while shown, paints them from the
 * newest upwards. The listener set in OnCreate calls Record even while the viewer is hidden, so
 * access to lines_ takes mutex_. Dragging and the wheel both go through ScrollBack, which moves
 * linesBack_, the distance from the newest line at which Paint begins.
 */
#include "engine/ui/LogViewer.h"

#include "engine/ui/paint/Painter.h"
#include "engine/ui/paint/TextPainting.h"

namespace Valdrenne::Engine {
namespace {

constexpr std::size_t MaxLineBytes = 400;
constexpr float FontSize = 16;
constexpr float TitleHeight = 64;
constexpr float LinesPerNotch = 3;
constexpr Insets TextMargin{16, 8, 16, 8};
constexpr Color Backdrop{0.04f, 0.05f, 0.07f, 0.94f};
constexpr Color TitleBar{0.15f, 0.17f, 0.22f};
constexpr Color InfoColor{0.85f, 0.85f, 0.82f};
constexpr Color ErrorColor{1, 0.45f, 0.4f};

Rect TitleOf(const Rect& rect) {
    return {rect.x, rect.Max().y - TitleHeight, rect.width, TitleHeight};
}

/// Returns the height of the text.
float Write(Painter& painter, std::string_view text, const Rect& area, Alignment align, float size, Color color) {
    const ShapedText shaped(RichText::Plain(text), Typeface::Body);
    // The smallest size equals the wanted one, so the text is never shrunk.
    const TextLayout layout(shaped, {.Width = area.width, .FontSize = size, .MinFontSize = size});
    PaintText(painter, {shaped, layout, area, align}, {.Tint = color});
    return layout.Height;
}

} // namespace

void LogViewer::Describe(TypeBuilder<LogViewer>& type) {
    type.Method("Show", &LogViewer::Show);
    type.Method("Hide", &LogViewer::Hide);
}

void LogViewer::OnCreate() {
    listener_.emplace([this](Log::Level level, std::string_view text) { Record(level, text); });
}

void LogViewer::Record(Log::Level level, std::string_view text) {
    const std::scoped_lock lock(mutex_);
    lines_.push_back({level, std::string(text.substr(0, MaxLineBytes))});
    // One line goes in and at most one comes out, so the queue never stays above MaxLines.
    if (lines_.size() > MaxLines) {
        lines_.pop_front();
    }
}

std::deque<LogViewer::Line> LogViewer::Lines() const {
    const std::scoped_lock lock(mutex_);
    return lines_;
}

void LogViewer::Show() {
    isShown_ = true;
    linesBack_ = 0;
}

void LogViewer::OnPointerClick(const Pointer& pointer) {
    // Tests where the press began, so a press that started in the body does not close the viewer
    // by ending on the title.
    if (TitleOf(GetRect().LocalRect()).Contains(GetRect().ScreenToLocal(pointer.PressPosition))) {
        Hide();
    }
}

void LogViewer::OnDrag(const Pointer& pointer) {
    // Dividing by the scale turns screen distance into canvas units, and by the line height into
    // lines. A negative y delta goes back to older lines.
    ScrollBack(-pointer.Delta.y / (Object()->LossyScale().y * FontSize * TextLayout::LineHeight));
}

void LogViewer::OnWheel(Vector2 notches) {
    ScrollBack(notches.y * LinesPerNotch);
}

void LogViewer::ScrollBack(float lines) {
    const std::scoped_lock lock(mutex_);
    // Stops with the oldest line still in view. For an empty queue the upper limit is -1, so the
    // lower limit must be applied last. Fractions are kept, so that small drags add up; Paint
    // drops them.
    linesBack_ = std::max(std::min(linesBack_ + lines, static_cast<float>(lines_.size()) - 1), 0.0f);
}

void LogViewer::Paint(Painter& painter, const Rect& rect) {
    if (!isShown_) {
        return;
    }
    const Rect white = painter.Atlas.WhiteUV();
    const Rect body = Insets{.Top = TitleHeight}.Shrink(rect);
    painter.BeginFigure(&painter.Atlas.GetTexture());
    painter.AddQuad(body, white, Backdrop);
    painter.AddQuad(TitleOf(rect), white, TitleBar);
    Write(painter, "Log", TextMargin.Shrink(TitleOf(rect)), Alignment::Left, 1.5f * FontSize, InfoColor);
    Write(painter, "×", TextMargin.Shrink(TitleOf(rect)), Alignment::Right, 2.5f * FontSize, InfoColor);

    Painter::Clip clip(painter);
    clip.KeepInside(body);
    // A copy, since drawing may itself log.
    const std::deque<Line> lines = Lines();
    Rect area = TextMargin.Shrink(body);
    // Each line is written at the bottom of `area`, whose lower edge then rises by the height
    // used, so wrapped lines take more room. The loop ends above the body's top, and the clip
    // trims the line that crosses it.
    for (auto line = lines.rbegin() + static_cast<int>(linesBack_); line < lines.rend() && area.y < body.Max().y;
         ++line) {
        area.y += Write(painter, line->Text, area, Alignment::BottomLeft, FontSize,
                        line->Level == Log::Level::Error ? ErrorColor : InfoColor);
    }
}

} // namespace Valdrenne::Engine
