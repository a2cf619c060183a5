#pragma once

#include "engine/ui/Pointer.h"
#include "game/ui/controls/Control.h"
#include "game/ui/controls/UIAniValue.h"

namespace Valdrenne::Game {

/// A button that acts once it has been held for a while.
class UIButtonHold final : public Component, public PressHandler {
public:
    static void Describe(TypeBuilder<UIButtonHold>& type);
    void Validate(std::vector<std::string>& faults) const override;

    void SetEnable(bool enable);

    Ref<SceneObject> Target;
    std::string Click;
    std::string PointDn;
    std::string PointUp;
    std::string HoldDn;        ///< Sent when the time is up.
    std::string HoldUp;        ///< Sent on the release after that.
    float HoldTime = 1;        ///< Real seconds.
    Ref<UIAniValue> HoldValue; ///< Shows the progress, from 0 to 1.
    Ref<SceneObject> EnableObject;
    Ref<SceneObject> DisableObject;
    Ref<SceneObject> SelectObject; ///< Starts hidden.
    std::string Sound = "Click";
    bool Enable = true;

    bool Down = false;
    float DownTime = 0;
    bool Hold = false; ///< From `HoldDn` to the release.
    Ref<Animator> Anim;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;

    bool Reacts() const { return Enable && Control::IsSingleTouch(); }
};

} // namespace Valdrenne::Game
