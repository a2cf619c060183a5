/*
 * Holds the actor's buffs in descending Order and carries their effects into its status and tint.
 * Adding or removing a buff rebuilds both, while UpdateBuff moves the timers and drives the
 * effects. Loops that can lead to RemoveBuff walk a copy of Buffs, because it erases from the
 * list.
 */
#include "engine/render/Material.h"
#include "game/actor/Actor.h"
#include "game/actor/buff/BuffStun.h"

namespace Valdrenne::Game {

void Actor::AddBuff(const std::shared_ptr<Buff>& buff) {
    if (!buff || IsDead() || std::ranges::any_of(Buffs, [&](const auto& held) { return held->Exclusive(*buff); })) {
        return;
    }
    for (const std::shared_ptr<Buff>& held : std::vector(Buffs)) {
        if (held->Except(*buff)) {
            RemoveBuff(held);
        }
    }
    // Inserts behind buffs of equal Order: adding a 20 to 30, 20, 10 gives 30, 20, 20, 10 with the
    // new one third.
    Buffs.insert(std::ranges::upper_bound(Buffs, buff->Order(), std::greater(), &Buff::Order), buff);
    buff->OnStart(*this);
    UpdateStatus();
    UpdateColor();
}

// Taken by value so that the buff outlives its removal from the list. It is still listed while
// OnEnd runs.
void Actor::RemoveBuff(std::shared_ptr<Buff> buff) {
    if (!buff) {
        return;
    }
    buff->OnEnd(*this);
    std::erase(Buffs, buff);
    UpdateStatus();
    UpdateColor();
}

void Actor::RemoveBuffAll() {
    for (const std::shared_ptr<Buff>& buff : std::vector(Buffs)) {
        RemoveBuff(buff);
    }
    Buffs.clear();
}

// At most one buff expires in a frame, and those behind it miss that frame's tick.
void Actor::UpdateBuff() {
    if (IsDead()) {
        return;
    }
    for (const std::shared_ptr<Buff>& buff : std::vector(Buffs)) {
        if (std::ranges::find(Buffs, buff) == Buffs.end()) {
            continue; // An earlier tick has killed the actor.
        }
        if (buff->MoveTime() <= 0) {
            RemoveBuff(buff);
            return;
        }
        buff->OnUpdate(*this);
    }
}

void Actor::UpdateStatusBuffs() {
    for (const std::shared_ptr<Buff>& buff : Buffs) {
        buff->UpdateActorStatus(Status);
    }
}

void Actor::UpdateColor() {
    // Starting from a fresh ActorColor restores the untinted look once the last buff is gone.
    ActorColor color;
    UpdateColorBuff(color);
    for (const std::shared_ptr<Material>& material : SetActorColors) {
        if (material) {
            material->SetColor("_Color", color.Color);
            material->SetColor("_Effect", color.Effect);
            material->SetFloat("_EffectPow", color.EffectPow);
            material->SetFloat("_EffectMin", color.EffectMin);
            material->SetFloat("_EffectTime", color.EffectTime);
        }
    }
}

// Only the front buff tints: the one of highest Order, and among equals the one added first.
void Actor::UpdateColorBuff(ActorColor& color) const {
    if (!Buffs.empty()) {
        Buffs.front()->UpdateActorColor(color);
    }
}

bool Actor::IsStun() const {
    return HavBuff<BuffStun>();
}

} // namespace Valdrenne::Game
