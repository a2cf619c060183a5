#pragma once

#include "engine/scene/Template.h"
#include "game/actor/Hitable.h"

namespace Valdrenne::Game {

/// Breaks at anyone's first hit, and may leave a pickup.
class BrokableObject final : public Hitable {
public:
    static void Describe(TypeBuilder<BrokableObject>& type);

    std::shared_ptr<Template> Effect; ///< Left in its place; it must remove itself.
    bool Hit = false;

    void OnHit(Collider* collider, Actor* attacker, const ActorStatus* atstatus, const ActorActionData* act,
               Vector3 pos, Vector3 dir) override;
};

} // namespace Valdrenne::Game
