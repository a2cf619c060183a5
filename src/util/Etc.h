#pragma once

#include "base/Etc.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne::Engine {
class Animator;
} // namespace Valdrenne::Engine

/// The members of `Etc` that need the engine.
namespace Valdrenne::Util::Etc {

/// The object's name as a decimal number, with blanks around it and a sign allowed; else 0.
int GetNumByObjectName(const Engine::SceneObject* object);

bool HasParameter(const Engine::Animator* animator, std::string_view name);

/// Each does nothing unless there is an animator and it has the parameter.
void SetAnimatorValue(Engine::Animator* animator, std::string_view name, float value);
void SetAnimatorValue(Engine::Animator* animator, std::string_view name, bool value);
void SetAnimatorValue(Engine::Animator* animator, std::string_view name, int value);

/// Reports progress once a frame, from the frame it starts in, until `gameSeconds` have passed; the last report is 1.
Engine::Routine WaitProc(float gameSeconds, std::function<void(float)> onProgress);

} // namespace Valdrenne::Util::Etc
