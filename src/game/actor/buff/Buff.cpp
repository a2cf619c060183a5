/*
 * Keeps the end of a buff as an absolute game time, so the seconds left need no countdown and turn
 * negative once it has run out.
 */
#include "game/actor/buff/Buff.h"

#include "engine/scene/GameTime.h"
#include "game/actor/Actor.h"

namespace Valdrenne::Game {

void Buff::SetTime(float time) {
    time_ = time;
    SetMoveTime(time);
}

float Buff::MoveTime() const {
    return endTime_ - GameTime::Now();
}

void Buff::SetMoveTime(float time) {
    endTime_ = GameTime::Now() + time;
}

void Buff::Give(Actor* actor, std::shared_ptr<Buff> buff, float time) {
    if (actor) {
        buff->SetTime(time);
        actor->AddBuff(buff);
    }
}

} // namespace Valdrenne::Game
