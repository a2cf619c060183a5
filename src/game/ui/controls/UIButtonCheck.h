#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/WidgetEvent.h"
#include "game/ui/controls/Control.h"

namespace Valdrenne::Game {

/// A button that is checked or not. It starts unchecked.
class UIButtonCheck final : public Component, public PressHandler {
public:
    static void Describe(TypeBuilder<UIButtonCheck>& type);
    void Validate(std::vector<std::string>& faults) const override;

    bool Check() const { return check_; }
    /// Raises `OnCheck`, changed or not.
    void SetCheck(bool check);
    void SetEnable(bool enable);

    Ref<SceneObject> Target;
    std::string Click;
    std::string PointDn;
    std::string PointUp;
    WidgetEvent<> OnClick;
    Ref<SceneObject> On;
    Ref<SceneObject> Off;
    bool ClickToCheck = true; ///< False leaves the state to the handler.
    WidgetEvent<bool> OnCheck;
    Ref<SceneObject> EnableObject;
    Ref<SceneObject> DisableObject;
    Ref<SceneObject> SelectObject; ///< Starts hidden.
    std::string Sound = "Click";
    bool Enable = true;

    Ref<Animator> Anim;

private:
    void OnCreate() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;

    bool check_ = false;
};

} // namespace Valdrenne::Game
