/*
 * Gives UI tests a canvas, lookups by name and simulated pointers. Show adds JSON objects under
 * the canvas, and the lookups search that same tree. The pointer helpers go through Feed, so a
 * test can check the result straight after the call.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace Valdrenne::Testing {

// Compares the lower left corner and the size, with a tolerance of 0.05 for rounding in scaled
// layouts.
MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.width << " x " << arg.height;
    return Distance(arg.Min(), Vector2(x, y)) < 0.05f && Distance(arg.Size(), Vector2(width, height)) < 0.05f;
}

/// A canvas on a screen of 1280 x 720, without GL.
class UiTest : public SceneTest {
protected:
    // The screen size outlives the test, so one that changed it would otherwise affect the next.
    ~UiTest() override { Engine::Screen::SetSize(Engine::Screen::DefaultSize); }

    Engine::SceneObject* Show(std::string_view json) { return Spawn(json, canvas_); }
    Engine::SceneObject* Find(std::string_view name) { return canvas_->FindInTree(name); }
    Engine::AnchoredRect& RectOf(std::string_view name) { return Engine::AnchoredRect::Of(*Find(name)); }
    Rect OnScreen(std::string_view name) { return RectOf(name).ScreenRect(); }

    template <class T>
    T& Get(std::string_view name) {
        // Needs an object of that name with a T on it, as nothing here checks for either.
        return *Find(name)->GetComponent<T>();
    }

    void Feed(Engine::InputEvent event) {
        Engine::GetService<Engine::Input>().Feed(std::move(event));
        RunFrames();
    }

    void Down(Vector2 at, int finger = 0) { Feed(Engine::PointerEvent{finger, Engine::PointerPhase::Down, at}); }
    void Move(Vector2 at, int finger = 0) { Feed(Engine::PointerEvent{finger, Engine::PointerPhase::Move, at}); }
    void Up(Vector2 at, int finger = 0) { Feed(Engine::PointerEvent{finger, Engine::PointerPhase::Up, at}); }

    void Tap(Vector2 at) {
        Down(at);
        Up(at);
    }

    /// Takes five frames, then stays for `restFrames` before letting go.
    void Drag(Vector2 from, Vector2 by, int restFrames = 30) {
        Down(from);
        for (const float share : {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) {
            Move(from + by * share);
        }
        // Standing still lets the drag's speed die away. With 0 frames the pointer is let go at
        // speed, which flings scrolling content.
        RunFrames(restFrames);
        Up(from + by);
    }

    Engine::SceneObject* canvas_ = Spawn(R"({"Components": {"Canvas": {}}})");
};

} // namespace Valdrenne::Testing
