#pragma once

#include "base/Timers.h"
#include "engine/ui/Pointer.h"
#include "game/ui/controls/Control.h"

namespace Valdrenne::Game {

/// Sends the named handlers to `Target`, with its own object. An empty name sends nothing.
class UIButton final : public Component, public PressHandler {
public:
    static constexpr float ClickAnimationTime = Game::ClickAnimationTime;

    static void Describe(TypeBuilder<UIButton>& type);
    void Validate(std::vector<std::string>& faults) const override;

    void SetEnable(bool enable);

    Ref<SceneObject> Target;
    std::string Click;
    std::string DoubleClick; ///< When set, only the first click of a series sends `Click`.
    std::string PointDn;
    std::string PointKeepDn;      ///< Repeats while the button is held.
    std::string PointUp;          ///< Sent even by a disabled button.
    float KeepDnTimeStart = 0.5f; ///< Wall-clock seconds to the first repeat.
    float KeepDnTimeDelay = 0.1f; ///< And between the later ones.
    Ref<SceneObject> EnableObject;
    Ref<SceneObject> DisableObject;
    bool FirstSelect = false;      ///< Stored only.
    Ref<SceneObject> SelectObject; ///< Starts hidden.
    std::string Sound = "Click";
    bool Enable = true;

    Ref<Animator> Anim;
    bool Down = false;
    DelayTime DelayTimeKeepDn;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
};

} // namespace Valdrenne::Game
