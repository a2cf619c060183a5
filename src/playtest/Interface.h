#pragma once

#include "engine/scene/SceneObject.h"

/// What the driver can see of the interface.
namespace Valdrenne::Playtest::Interface {

/// The middle of the object's rectangle in window pixels. Throws `Failure` unless a touch there would reach it.
Vector2 TouchPoint(const Engine::SceneObject& object);

/// The text of the object's label, or else of the first one below it. Throws `Failure` when there is none.
std::string LabelText(const Engine::SceneObject& object);

/// One sentence for each label on show that has a key in parentheses, "(like_this)", in the place of its text.
std::vector<std::string> MissingKeys();

} // namespace Valdrenne::Playtest::Interface
