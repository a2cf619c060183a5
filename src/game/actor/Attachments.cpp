/*
 * Puts copies of templates into the scene on behalf of an actor. AddChild hangs a copy under a
 * scene object, while Instantiate, used by the AttachObjectPos family, gives a copy a pose of its
 * own. Overloads that take a name turn it into a template through LoadObject and forward to the
 * template overloads, so a change in behaviour belongs in the latter. A null template stands for
 * nothing to attach, and callers must be ready for a null result.
 */
#include "base/Etc.h"
#include "engine/scene/Scene.h"
#include "game/actor/Actor.h"
#include "game/actor/ModelComponents.h"
#include "game/client/Client.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game {

using namespace Util::ObjectFunc;

// An empty name means no object and yields null without asking the client for an asset.
Actor::TemplatePtr Actor::LoadObject(std::string_view name) {
    return name.empty() ? nullptr : Client::LoadAsset<Template>("Object", name);
}

SceneObject* Actor::AttachObject(const TemplatePtr& obj) {
    return AddChild(Object(), obj);
}

SceneObject* Actor::AttachObject(std::string_view name) {
    return AttachObject(LoadObject(name));
}

// Here pos and dir are local to the actor: a dir of Vector3::Forward leaves the copy turned the
// same way as the actor.
SceneObject* Actor::AttachObject(const TemplatePtr& obj, Vector3 pos, Vector3 dir) {
    SceneObject* copy = AttachObject(obj);
    if (copy) {
        copy->SetLocalPosition(pos);
        copy->SetLocalRotation(Quaternion::LookRotation(dir));
    }
    return copy;
}

SceneObject* Actor::AttachObject(std::string_view name, Vector3 pos, Vector3 dir) {
    return AttachObject(LoadObject(name), pos, dir);
}

SceneObject* Actor::AttachObjectTarget(const TemplatePtr& obj, SceneObject* target) {
    return AddChild(target, obj);
}

SceneObject* Actor::AttachObjectTarget(std::string_view name, SceneObject* target) {
    return AttachObjectTarget(LoadObject(name), target);
}

SceneObject* Actor::AttachObjectTarget(std::string_view name, std::string_view target) {
    return AttachObjectTarget(name, FindGameObjectInGameObject(Object(), target));
}

SceneObject* Actor::AttachObjectTarget(const TemplatePtr& obj, std::string_view target) {
    return AttachObjectPos(obj, FindGameObjectInGameObject(Object(), target));
}

// Makes one copy for each match of target below the actor. A copy that could not be made is left
// out, so the result may be shorter than the list of matches.
std::vector<SceneObject*> Actor::AttachObjectTargets(const TemplatePtr& obj, std::string_view target) {
    std::vector<SceneObject*> copies;
    for (SceneObject* parent : FindGameObjectsInGameObject(Object(), target)) {
        if (SceneObject* copy = AddChild(parent, obj)) {
            copies.push_back(copy);
        }
    }
    return copies;
}

std::vector<SceneObject*> Actor::AttachObjectTargets(std::string_view name, std::string_view target) {
    return AttachObjectTargets(LoadObject(name), target);
}

std::vector<SceneObject*> Actor::AttachObjectRandomEffectTargets(const TemplatePtr& obj, int count) {
    std::vector<SceneObject*> copies;
    if (!obj || count <= 0) {
        return copies;
    }
    // Anchors come from a cached list and may be null, so fewer than count copies can result.
    for (const EffectTarget* anchor : GetRandomEffectTargets(count)) {
        if (anchor) {
            copies.push_back(AddChild(anchor->Object(), obj));
        }
    }
    return copies;
}

std::vector<Ref<EffectTarget>> Actor::GetRandomEffectTargets(int count) const {
    return Util::Etc::GetRandomList(EffectTargets, count);
}

SceneObject* Actor::AttachObjectPos(const TemplatePtr& obj) {
    return AttachObjectPos(obj, Object());
}

SceneObject* Actor::AttachObjectPos(std::string_view name) {
    return AttachObjectPos(LoadObject(name));
}

// Here pos and dir are in world space, unlike in the AttachObject overload with the same
// parameters.
SceneObject* Actor::AttachObjectPos(const TemplatePtr& obj, Vector3 pos, Vector3 dir) {
    return obj ? Instantiate(obj, pos, Quaternion::LookRotation(dir)) : nullptr;
}

SceneObject* Actor::AttachObjectPos(std::string_view name, Vector3 pos, Vector3 dir) {
    return AttachObjectPos(LoadObject(name), pos, dir);
}

// Reads the target's pose once, at creation; the copy isn't made a child of the target, which is
// why a const target is enough.
SceneObject* Actor::AttachObjectPos(const TemplatePtr& obj, const SceneObject* target) {
    return obj && target ? Instantiate(obj, target->Position(), target->Rotation()) : nullptr;
}

SceneObject* Actor::AttachObjectPos(std::string_view name, const SceneObject* target) {
    return AttachObjectPos(LoadObject(name), target);
}

void Actor::RemoveAllAttachedObjects() {
    // The member is emptied before the first Destroy, so the loop walks a list of its own and no
    // destroyed object stays recorded.
    for (SceneObject* attached : std::exchange(AttachedObjectsOnAction, {})) {
        Destroy(attached);
    }
}

} // namespace Valdrenne::Game
