/*
 * Passes an interaction with the exit on to GamePlay. It keeps no state of its own, because
 * EndStage ignores calls without a hero or while the level is not playing.
 */
#pragma once

#include "game/stage/GamePlay.h"
#include "game/stage/Interactive.h"

namespace Valdrenne::Game {

/// The floor's exit.
class DoorEnd final : public Interactive {
public:
    static void Describe(TypeBuilder<DoorEnd>& type) { type.Inherits<Interactive>(); }

    float Range() const override { return 3; }

private:
    void OnInteract() override {
        if (GamePlay* play = GamePlay::Instance) {
            play->EndStage();
        }
    }
};

} // namespace Valdrenne::Game
