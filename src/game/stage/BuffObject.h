#pragma once

#include "engine/animation/Animator.h"
#include "game/stage/Interactive.h"
#include "util/Timers.h"

namespace Valdrenne::Game {

/// A shrine that gives a random boost and then has to refill.
class BuffObject final : public Interactive {
public:
    static void Describe(TypeBuilder<BuffObject>& type);

    float TimeRefill = 10;   ///< Seconds of game time.
    Ref<SceneObject> Effect; ///< Shown while it is ready.
    Ref<Animator> Anim;      ///< Its parameter "time," falls from 1 to 0 during the refill.
    DelayTimeGame DelayTimeRefill;

    float Range() const override { return 3; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnInteract() override;
};

} // namespace Valdrenne::Game
