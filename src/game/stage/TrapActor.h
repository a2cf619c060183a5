#pragma once

#include "engine/scene/Component.h"
#include "engine/timeline/Timeline.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

class Actor;

/// Makes the actor on its object a trap.
class TrapActor final : public Component {
public:
    static void Describe(TypeBuilder<TrapActor>& type);

    int ID = 0;                  ///< Of its "Trap" rows in the value table.
    bool AutoAttack = true;      ///< It attacks again as soon as it can.
    std::string OnTriggerAttack; ///< It attacks once each time that this trigger name is raised.
    std::shared_ptr<Timeline> ActionAttack;
    Ref<Game::Actor> Actor;

    /// Unless it is in the middle of an attack.
    void DoAttack();
    void UpdateActorStatus();

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnTrigger(const std::string& name, float value);
};

} // namespace Valdrenne::Game
