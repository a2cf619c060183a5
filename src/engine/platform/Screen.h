#pragma once

#include "base/math/Vector2.h"

namespace Valdrenne::Engine {

struct PixelSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The surface that the game is drawn on. It has a size even when there is no window.
namespace Screen {

inline constexpr PixelSize DefaultSize{1280, 720};

/// The window's real pixels, at which the interface is drawn. Never below 1.
int Width();
int Height();
Vector2 Size();

/// Called by the window, and by tests that have none.
void SetSize(PixelSize size);

/// Sets the height at which the 3D scene is drawn; 0 for the window's own. On a desktop the window belongs to the
/// player: it keeps its size and mode, and the scene's width follows its shape.
void SetResolution(int width, int height, bool fullScreen);

/// The pixels at which the 3D scene is drawn.
PixelSize SceneSize();

/// Whether a GL context is current on the main thread.
bool HasContext();

/// Whether this frame is worth drawing: there is a context, and somebody will see the result.
bool ShouldDraw();

} // namespace Screen
} // namespace Valdrenne::Engine
