#pragma once

#include "engine/ui/Widget.h"

namespace Valdrenne::Engine {

/// The root of an interface. Its rectangle covers the window and is at least `ReferenceSize` on both axes, so what
/// fits the reference fits every window. It sits on an object whose parents, if any, are not moved or scaled.
class Canvas final : public Widget {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// Window pixels to the canvas unit.
    float ScaleFactor() const;

    /// Takes on the window's size and lays out what has changed. The toolkit does so every frame.
    void Refresh();

    Vector2 ReferenceSize{1280, 720};
    int Order = 0; ///< A canvas of higher order is in front. Read when the canvas is enabled.

private:
    void OnEnable() override;
    void OnDisable() override;

    Vector2 screenSize_;
};

/// Fades everything on and below its object, and can make all of it let pointers through.
class CanvasGroup final : public Widget {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float Alpha = 1;
    bool TakesHits = true;
};

/// Cuts the object's children, and the pointers that they take, to its rectangle.
class Mask : public Widget {
public:
    static void Describe(TypeBuilder<Mask>& type);

    float Radius = 0; ///< Of the corners. The cut is hard, so a round mask wants a frame over its edge.
};

} // namespace Valdrenne::Engine
