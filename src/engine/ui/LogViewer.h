#pragma once

#include "base/Log.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

#include <deque>
#include <mutex>

namespace Valdrenne::Engine {

/// Keeps the latest lines of the log from its creation on, and on request shows them over its rectangle, the newest
/// at the bottom. A drag or the wheel scrolls back, and a click on the title closes it. It needs no children.
class LogViewer final : public Widget, public PressHandler, public DragHandler, public WheelHandler {
public:
    static constexpr std::size_t MaxLines = 500;

    struct Line {
        Log::Level Level{};
        std::string Text;
    };

    static void Describe(TypeBuilder<LogViewer>& type);

    void Show();
    void Hide() { isShown_ = false; }
    bool IsShown() const { return isShown_; }

    /// Oldest first. Long ones are cut short.
    std::deque<Line> Lines() const;

    bool IsInteractive() const override { return isShown_; }
    void Paint(Painter& painter, const Rect& rect) override;

private:
    void OnCreate() override;
    void OnPointerClick(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnWheel(Vector2 notches) override;

    void Record(Log::Level level, std::string_view text);
    void ScrollBack(float lines);

    bool isShown_ = false;
    float linesBack_ = 0;
    mutable std::mutex mutex_; ///< Any thread may log.
    std::deque<Line> lines_;
    std::optional<Log::Listener> listener_; ///< Last, so that it ends before what it writes to.
};

} // namespace Valdrenne::Engine
