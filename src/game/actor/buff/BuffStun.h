#pragma once

#include "engine/scene/SceneObject.h"
#include "game/actor/buff/Buff.h"

namespace Valdrenne::Game {

/// Stops the actor and plays its stun action. While it lasts the actor cannot act.
class BuffStun final : public Buff {
public:
    static void Add(Actor* actor, float time) { Give(actor, std::make_shared<BuffStun>(), time); }

    Ref<SceneObject> AttachEffect;

    int Order() const override { return 2; }
    bool Exclusive(const Buff& buff) const override { return buff.Is<BuffStun>(); }
    void OnStart(Actor& actor) override;
    void OnEnd(Actor& actor) override;
};

} // namespace Valdrenne::Game
