#pragma once

#include "engine/physics/Collider.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// A trigger volume that raises a trigger name when the hero enters.
class TriggerPoint final : public Component, public TriggerListener {
public:
    enum class PointState { Armed, Used };

    static void Describe(TypeBuilder<TriggerPoint>& type);

    bool Repeat = false;
    std::string Trigger;
    PointState State = PointState::Armed;

private:
    void OnTriggerEnter(Collider* character) override;
};

} // namespace Valdrenne::Game
