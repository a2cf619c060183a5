/*
 * Turns a hit into an opened chest. OnHit filters the attacker, marks the chest as opened, plays
 * the animation and the sound, and then asks GamePlay to scatter the rewards around the chest's
 * position.
 */
#include "game/stage/TreasureBox.h"

#include "base/Random.h"
#include "common/records/GameValue.h"
#include "game/actor/Actor.h"
#include "game/rules/GameUtil.h"
#include "game/sound/StageSound.h"
#include "game/stage/GamePlay.h"

namespace Valdrenne::Game {

void TreasureBox::Describe(TypeBuilder<TreasureBox>& type) {
    type.Inherits<Hitable>();
    type.Field("Grade", &TreasureBox::Grade);
    type.Field("CountMin", &TreasureBox::CountMin);
    type.Field("CountMax", &TreasureBox::CountMax);
    type.Field("Range", &TreasureBox::Range);
    type.Field("ItemIDs", &TreasureBox::ItemIDs);
    type.Field("Anim", &TreasureBox::Anim);
    type.Field("SoundOpen", &TreasureBox::SoundOpen);
}

void TreasureBox::OnCreate() {
    if (!Anim) {
        Anim = Object()->GetComponent<Animator>();
    }
}

void TreasureBox::OnHit(Collider* /*collider*/, Actor* attacker, const ActorStatus* /*atstatus*/,
                        const ActorActionData* /*act*/, Vector3 /*pos*/, Vector3 /*dir*/) {
    // A hit without an attacker, or by an actor that is not IsMy, leaves the chest closed for a
    // later hit. Once Opened is set, further hits give nothing.
    if (Opened || !attacker || !attacker->IsMy) {
        return;
    }
    Opened = true;
    GameUtil::PlayAnim(Anim, "open");
    StageSound::Play(SoundOpen, Object(), 1);
    if (GamePlay* play = GamePlay::Instance) {
        const Vector3 place = Object()->Position();
        // The upper bound is excluded, so the defaults 1 and 5 give a count from 1 to 4.
        play->DropItems(place, GameValue::RewardTypeTreasureBox, Grade, 1, Random::Range(CountMin, CountMax), Range);
        // The fixed items come on top of the random ones.
        play->DropItems(place, ItemIDs, Range);
    }
}

} // namespace Valdrenne::Game
