#pragma once

#include "engine/ui/Pointer.h"
#include "game/ui/controls/Control.h"

namespace Valdrenne::Game {

/// Passes each movement of a drag on to a handler, in window pixels.
class UIDrag final : public Component, public DragHandler {
public:
    static void Describe(TypeBuilder<UIDrag>& type);
    void Validate(std::vector<std::string>& faults) const override;

    Ref<SceneObject> Target;
    std::string DragFunc;

private:
    void OnDrag(const Pointer& pointer) override;
};

} // namespace Valdrenne::Game
