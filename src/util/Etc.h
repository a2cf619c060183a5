#pragma once

#include "base/Etc.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne::Engine {
class AnchoredRect;
class Animator;
class Camera;
} // namespace Valdrenne::Engine

/// The members of `Etc` that need the engine.
namespace Valdrenne::Util::Etc {

/// The object's name as a decimal number, with blanks around it and a sign allowed; else 0.
int GetNumByObjectName(const Engine::SceneObject* object);

/// Where the camera shows `target`, moved by `offset` pixels, in the rectangle's own space; z is its distance along the
/// view. A `margin` above 0 keeps it that far inside the rectangle. False, with zero, without camera or rectangle.
bool GetWorldPos(const Engine::Camera* camera, Engine::AnchoredRect* rect, Vector3 target, Vector3 offset, float margin,
                 Vector3& position);

bool HasParameter(const Engine::Animator* animator, std::string_view name);

/// Each does nothing unless there is an animator and it has the parameter.
void SetAnimatorValue(Engine::Animator* animator, std::string_view name, float value);
void SetAnimatorValue(Engine::Animator* animator, std::string_view name, bool value);
void SetAnimatorValue(Engine::Animator* animator, std::string_view name, int value);

/// Reports progress once a frame, from the frame it starts in, until `gameSeconds` have passed; the last report is 1.
Engine::Routine WaitProc(float gameSeconds, std::function<void(float)> onProgress);

} // namespace Valdrenne::Util::Etc
