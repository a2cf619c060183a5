#pragma once

#include "engine/physics/Collider.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

class Actor;

/// Passes its movement along the ground on to the actors in its trigger volume.
class Platform final : public Component, public TriggerListener {
public:
    /// An entry for each collider inside. An actor is carried once, however many it has.
    std::vector<Ref<Actor>> Actors;
    Vector3 Pos; ///< At the last frame.

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider* character) override;
    void OnTriggerLeave(Collider* character) override;
};

} // namespace Valdrenne::Game
