#pragma once

#include "engine/animation/Animator.h"
#include "game/actor/Hitable.h"

namespace Valdrenne::Game {

/// A chest that opens at the hero's first hit.
class TreasureBox final : public Hitable {
public:
    static void Describe(TypeBuilder<TreasureBox>& type);

    int Grade = 1; ///< The id of its reward rows.
    int CountMin = 1;
    int CountMax = 5;         ///< Excluded.
    float Range = 3;          ///< Of the scatter.
    std::vector<int> ItemIDs; ///< Always dropped.
    Ref<Animator> Anim;       ///< Defaults to the animator on this object.
    std::string SoundOpen = "TreasureBoxOpen";
    bool Opened = false;

    void OnHit(Collider* collider, Actor* attacker, const ActorStatus* atstatus, const ActorActionData* act,
               Vector3 pos, Vector3 dir) override;

private:
    void OnCreate() override;
};

} // namespace Valdrenne::Game
