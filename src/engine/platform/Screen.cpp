#include "engine/platform/Screen.h"

#include "engine/platform/Window.h"

namespace Valdrenne::Engine::Screen {
namespace {

PixelSize windowSize = DefaultSize;
int sceneHeight = 0;

} // namespace

int Width() {
    return windowSize.Width;
}

int Height() {
    return windowSize.Height;
}

Vector2 Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

void SetSize(PixelSize size) {
    windowSize = {std::max(size.Width, 1), std::max(size.Height, 1)};
}

void SetResolution(int, int height, bool) {
    sceneHeight = height;
}

PixelSize SceneSize() {
    // More rows than the window has would cost time and show nothing; and a sliver of a window stays cheap.
    if (sceneHeight <= 0 || sceneHeight >= Height()) {
        return windowSize;
    }
    return {std::max(Width() * sceneHeight / Height(), 1), sceneHeight};
}

bool HasContext() {
    return Window::Current() != nullptr;
}

bool ShouldDraw() {
    return HasContext() && Window::Current()->IsWatched();
}

} // namespace Valdrenne::Engine::Screen
