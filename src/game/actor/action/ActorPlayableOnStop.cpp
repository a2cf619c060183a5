/*
 * Plays a named state on the animator of its own object when the timeline stops, having looked
 * that animator up once on creation.
 */
#include "game/actor/action/ActorPlayableOnStop.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne::Game {

void ActorPlayableOnStopPlayAnim::Describe(TypeBuilder<ActorPlayableOnStopPlayAnim>& type) {
    type.Field("AnimName", &ActorPlayableOnStopPlayAnim::AnimName);
}

void ActorPlayableOnStopPlayAnim::OnCreate() {
    Anim = Object()->GetComponent<Animator>();
}

void ActorPlayableOnStopPlayAnim::OnStop() {
    // A missing, disabled or inactive animator is left alone.
    if (Anim && Anim->IsEnabled() && Anim->Object()->IsActive()) {
        Anim->Play(AnimName);
    }
}

} // namespace Valdrenne::Game
