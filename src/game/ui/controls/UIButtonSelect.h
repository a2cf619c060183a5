#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/WidgetEvent.h"
#include "game/ui/controls/UISelector.h"

namespace Valdrenne::Game {

/// A selector's item that the player can pick.
class UIButtonSelect final : public UISelectorItem, public PressHandler {
public:
    static void Describe(TypeBuilder<UIButtonSelect>& type);
    void Validate(std::vector<std::string>& faults) const override;

    Ref<SceneObject> Target;
    std::string Click;
    WidgetEvent<> OnClick;
    bool ClickToSelect = true; ///< False leaves the selection to the handler.
    std::string Sound = "Click";

    Ref<Animator> Anim;

private:
    void OnCreate() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
};

} // namespace Valdrenne::Game
