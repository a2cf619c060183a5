/*
 * Gives a buff through GamePlay on interaction, then refuses until a delay has run out. That one
 * timer drives the animator's parameter, the effect and the test in OnInteract, so they agree on
 * when the shrine is ready.
 */
#include "game/stage/BuffObject.h"

#include "game/stage/GamePlay.h"
#include "util/Etc.h"

namespace Valdrenne::Game {

void BuffObject::Describe(TypeBuilder<BuffObject>& type) {
    type.Inherits<Interactive>();
    type.Field("TimeRefill", &BuffObject::TimeRefill);
    type.Field("Effect", &BuffObject::Effect);
}

void BuffObject::OnFirstFrame() {
    Anim = Object()->GetComponent<Animator>();
    // A delay of 0 makes the shrine ready from the start, without a first refill.
    DelayTimeRefill.Delay(0);
}

void BuffObject::OnFrame() {
    const float remaining = DelayTimeRefill.GetRemainTimeValue();
    Util::Etc::SetAnimatorValue(Anim, "time,", remaining);
    if (Effect) {
        Effect->SetActive(remaining == 0);
    }
}

void BuffObject::OnInteract() {
    GamePlay* play = GamePlay::Instance;
    if (play && !DelayTimeRefill.Delaying()) {
        DelayTimeRefill.Delay(TimeRefill);
        play->TakeBuff(*this);
    }
}

} // namespace Valdrenne::Game
