#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"

namespace Valdrenne::Engine {

class Painter;

/// The base of the toolkit's components: something that lives in its object's rectangle.
class Widget : public Component {
public:
    AnchoredRect& GetRect() const { return AnchoredRect::Of(*Object()); }

    /// The size that it asks for when its rectangle is fitted to its content; 0 when it has no wish.
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }

    /// Draws behind, and in front of, the object's children. `rect` is in the object's space.
    virtual void Paint(Painter& /*painter*/, const Rect& /*rect*/) {}
    virtual void PaintInFront(Painter& /*painter*/, const Rect& /*rect*/) {}

    /// Whether it keeps pointers from what lies behind its rectangle.
    virtual bool BlocksPointers() const { return false; }
    /// False switches off the pointer handlers that it implements.
    virtual bool IsInteractive() const { return true; }

protected:
    // A class that overrides these calls them too.
    void OnEnable() override { GetRect().Invalidate(); }
    void OnDisable() override;
};

/// Calls `visit` with each enabled component of the object that is a `T`. It must not add or remove any.
template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, Visit visit) {
    for (const auto& component : object.Components()) {
        if (T* match = component->IsEnabled() ? dynamic_cast<T*>(&*component) : nullptr) {
            visit(*match);
        }
    }
}

} // namespace Valdrenne::Engine
