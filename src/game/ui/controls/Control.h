#pragma once

#include "base/reflect/Type.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Valdrenne::Engine {
class Animator;
}

namespace Valdrenne::Game {

/// The seconds in which any button fades between its "Pressed" and "Normal" states.
inline constexpr float ClickAnimationTime = 0.03f;

/// What the controls have in common.
namespace Control {

/// False while a second finger is down, such as one on the stick.
bool IsSingleTouch();
/// The same during a release or a click, when the finger that is lifting no longer counts as down.
bool WasSingleTouch();

/// Calls the handler of that name on the target, if both are given.
void Send(SceneObject* target, std::string_view method, const Argument& argument = {});

/// Fades to "Pressed" or "Normal", if the control is running and has an animator with a controller.
void ShowPressed(const Component& control, Animator* animator, bool pressed);

/// Activates `on` or `off`, and deactivates the other.
void Switch(SceneObject* on, SceneObject* off, bool state);

/// For `Component::Validate`: a fault for each of the methods that the target does not answer.
void CheckHandlers(const SceneObject* target, std::initializer_list<std::string_view> methods,
                   std::vector<std::string>& faults);

} // namespace Control

} // namespace Valdrenne::Game
