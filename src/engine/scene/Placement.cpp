#include "engine/scene/SceneObject.h"

namespace Valdrenne::Engine {

void SceneObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(localPosition_, position) != position) {
        MarkStale();
    }
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(localRotation_, rotation) != rotation) {
        MarkStale();
    }
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(localScale_, scale) != scale) {
        MarkStale();
    }
}

Quaternion SceneObject::Rotation() const {
    if (stale_) {
        RefreshWorld();
    }
    return rotation_;
}

Vector3 SceneObject::LossyScale() const {
    return Parent() ? Scale(Parent()->LossyScale(), localScale_) : localScale_;
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

// Normalised, because rotations that are fed back frame after frame drift off unit length.
void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation((Parent() ? Parent()->Rotation().Inverse() * rotation : rotation).Normalized());
}

void SceneObject::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vector3 point, Vector3 up) {
    if (const Vector3 direction = (point - Position()).Normalized(); direction != Vector3::Zero) {
        SetRotation(Quaternion::LookRotation(direction, up));
    }
}

void SceneObject::MarkStale() {
    if (std::exchange(stale_, true)) {
        return;
    }
    NotifyMoved();
    for (SceneObject* child = firstChild_; child; child = child->nextSibling_) {
        child->MarkStale();
    }
}

void SceneObject::NotifyMoved() {
    // Most objects of a moving tree, such as the bones of a figure, have no listener, and skipping their components
    // keeps a crowd's frame out of memory that it does not need.
    if (moveListeners_ == 0) {
        return;
    }
    for (const auto& component : components_) {
        if (component->running_ && component->hearsMoves_) {
            component->OnMoved();
        }
    }
}

void SceneObject::RefreshWorld() const {
    localToWorld_ = Matrix4::Compose(localPosition_, localRotation_, localScale_);
    rotation_ = localRotation_;
    if (const SceneObject* parent = Parent()) {
        localToWorld_ = parent->LocalToWorld() * localToWorld_;
        rotation_ = parent->rotation_ * localRotation_;
    }
    stale_ = false;
}

} // namespace Valdrenne::Engine
