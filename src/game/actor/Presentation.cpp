/*
 * Gives the actor its animation, sounds, trails, tint materials and overhead display. Renderers,
 * SetActorColors and EffectTrails are caches of what hangs below the actor, so UpdateRender and
 * ResetEffectTrails must run again after the model changes. The overhead display lives in
 * StageHead from AddStageHead to RemoveStageHead. Playback quietly does nothing without an
 * animator or audio source.
 */
#include "base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ObjectRenderer.h"
#include "game/actor/Actor.h"
#include "game/actor/ModelComponents.h"
#include "game/actor/RefList.h"
#include "game/actor/Slashwake.h"
#include "game/client/Client.h"
#include "game/rules/GameUtil.h"
#include "game/sound/StageSound.h"
#include "game/ui/Widgets.h"
#include "game/ui/stage/UIIcons.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game {

using namespace Util::ObjectFunc;

void Actor::PlayAnim(std::string_view name) {
    if (Anim) {
        Anim->Play(name);
    }
}

void Actor::PlayAnimFade(std::string_view name) {
    if (Anim) {
        Anim->CrossFadeNormalized(name, 0.1f, 0, 0.7f);
    }
}

void Actor::StopAnim(float time) {
    if (time > 0 && Anim) {
        // Ends an earlier freeze first, or its wake-up would cut this one short: a freeze of 0.2
        // begun 0.1 into another of 0.2 must last until 0.3.
        stopAnimRoutine_.Stop();
        stopAnimRoutine_ = StartRoutine(StopAnimProc(time));
    }
}

Routine Actor::StopAnimProc(float time) {
    Anim->SetEnabled(false);
    co_await WaitSeconds(time);
    // Tested again because the animator may be gone after the wait.
    if (Anim) {
        Anim->SetEnabled(true);
    }
}

void Actor::Rebind() {
    if (Anim) {
        Anim->Rebind();
    }
}

SceneObject* Actor::GetBone(HumanBone bone) const {
    return Anim ? Anim->GetBone(bone) : nullptr;
}

void Actor::PlaySound(std::string_view sound) {
    if (!sound.empty() && Audio) {
        StageSound::Play(sound, Audio->Object(), 1);
    }
}

void Actor::PlaySound(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (clip && Audio) {
        StageSound::Play(clip, Audio->Object(), volume);
    }
}

void Actor::PlaySound(const std::vector<std::shared_ptr<AudioClip>>& clips, float volume) {
    if (!clips.empty() && Audio) {
        // Relies on Range leaving out its upper bound: three clips give an index from 0 to 2.
        PlaySound(clips[Random::Range(0, static_cast<int>(clips.size()))], volume);
    }
}

void Actor::StepWalk() {
    // A walk footfall raised while the actor is nearly still or running stays silent, so the step
    // sounds match the real speed.
    if (MoveAnimSpeed >= 0.1f && MoveAnimSpeed <= 0.5f) {
        PlaySound(StepSounds, 0.2f);
    }
}

void Actor::StepRun() {
    if (MoveAnimSpeed >= 0.5f) {
        PlaySound(StepSounds, 0.3f);
    }
}

// Collects inactive renderers too, so parts shown later already carry the tint. Only renderers
// whose object has a SetActorColor give materials to it.
void Actor::UpdateRender() {
    Renderers = ToRefs(Object()->GetComponentsInChildren<ObjectRenderer>(Inactive::Include));
    SetActorColors.clear();
    for (ObjectRenderer* renderer : Renderers) {
        if (renderer->Object()->GetComponent<SetActorColor>()) {
            std::ranges::copy(renderer->OwnMaterials(), std::back_inserter(SetActorColors));
        }
    }
    // The materials just collected don't have the current buff colour yet.
    UpdateColor();
}

void Actor::ResetEffectTrails() {
    EffectTrails = ToRefs(Object()->GetComponentsInChildren<Slashwake>());
}

void Actor::UpdateEffectTrail() {
    for (Slashwake* trail : EffectTrails) {
        if (trail) {
            trail->SetEmit(false);
        }
    }
}

// Switches on every trail with this ID and leaves the others as they are; UpdateEffectTrail is
// what switches them off.
void Actor::SetEffectTrail(int id) {
    for (Slashwake* trail : EffectTrails) {
        if (trail && trail->ID == id) {
            trail->SetEmit(true);
        }
    }
}

// Only for monsters that aren't the player's own. The icon must exist first, as the head is
// attached below it and Grade is searched for there. It is filled in and then hidden until
// ShowStageHead is asked to show it.
void Actor::AddStageHead() {
    const TemplatePtr head = !IsMy && MonsterData ? Client::LoadAsset<Template>("UI", "IconHead") : nullptr;
    if (!head) {
        return;
    }
    StageHead =
        UIIcons::AddIcon("HP", UIIcons::Mode::Base, true, 0, Object(), Vector3::Up * StageHeadHeight, Vector3::Zero, 0);
    AttachObjectTarget(head, StageHead);
    GameUtil::SetSelectorValue(FindGameObjectInGameObject(StageHead, "Grade"), MonsterData->Grade);
    UpdateStageHP(false);
    ShowStageHead(false);
}

void Actor::RemoveStageHead() {
    // StageHead is cleared as the icon is handed over, so later calls to ShowStageHead don't touch
    // a removed object.
    UIIcons::RemoveIcon(std::exchange(StageHead, nullptr));
}

void Actor::ShowStageHead(bool show) {
    if (StageHead) {
        StageHead->SetActive(show);
    }
}

} // namespace Valdrenne::Game
