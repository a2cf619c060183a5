/*
 * Names the stored fields of an action clip, turns its type name into the enumeration and lists
 * the fields each type uses. Describe leaves ActionType out, so it stays None until
 * ResolveActionType runs, and ShownFields, which switches on it, gives an empty list until then.
 */
#include "game/actor/action/ActorActionData.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/Timeline.h"

namespace Valdrenne::Game {

void ActorActionData::Describe(TypeBuilder<ActorActionData>& type) {
    type.Field("Action", &ActorActionData::Action);
    type.Field("Move", &ActorActionData::Move);
    type.Field("ComboSkillID", &ActorActionData::ComboSkillID);
    type.Field("ComboAction", &ActorActionData::ComboAction);
    type.Field("SoundRandom", &ActorActionData::SoundRandom);
    type.Field("Sound", &ActorActionData::Sound);
    type.Field("Sounds", &ActorActionData::Sounds);
    type.Field("SoundVolume", &ActorActionData::SoundVolume);
    type.Field("AttachObject", &ActorActionData::AttachObject);
    type.Field("AttachTarget", &ActorActionData::AttachTarget);
    type.Field("AttachOne", &ActorActionData::AttachOne);
    type.Field("AttackPointID", &ActorActionData::AttackPointID);
    type.Field("AttackPower", &ActorActionData::AttackPower);
    type.Field("DragPower", &ActorActionData::DragPower);
    type.Field("WeaponID", &ActorActionData::WeaponID);
    type.Field("ShakeTime", &ActorActionData::ShakeTime);
    type.Field("ShakeStep", &ActorActionData::ShakeStep);
    type.Field("ShakePos", &ActorActionData::ShakePos);
    type.Field("ShakeRot", &ActorActionData::ShakeRot);
    type.Field("EffectTrailID", &ActorActionData::EffectTrailID);
}

void ActorActionData::ResolveActionType() {
    const std::optional<ActorActionType> named = ParseEnum<ActorActionType>(Action);
    ActionType = named.value_or(ActorActionType::None);
    // An empty name becomes None silently; a misspelt one also becomes None, but is logged, so
    // that a broken asset can be found.
    if (!named && !Action.empty()) {
        Log::Error(Format("Action: unknown action type \"{0}\".", Action));
    }
}

std::vector<std::string_view> ActorActionData::ShownFields() const {
    // These strings have to match the names in Describe. RowCount adds one row for the type, so
    // Move takes 2 rows and Shake 5.
    switch (ActionType) {
    // The flag picks the list or the single sound, so there are three fields either way.
    case ActorActionType::Sound: return {"SoundRandom", SoundRandom ? "Sounds" : "Sound", "SoundVolume"};
    case ActorActionType::Attach: return {"AttachObject", "AttachTarget", "AttachOne"};
    case ActorActionType::Move:
    case ActorActionType::Jump: return {"Move"};
    case ActorActionType::Combo: return {"ComboSkillID", "ComboAction"};
    case ActorActionType::Attack: return {"AttackPointID", "AttackPower", "DragPower"};
    case ActorActionType::ChangeWeapon: return {"WeaponID"};
    case ActorActionType::Shake: return {"ShakeTime", "ShakeStep", "ShakePos", "ShakeRot"};
    case ActorActionType::EffectTrail: return {"EffectTrailID"};
    // Types such as Parry or NoHit have no settings of their own; nor does None.
    default: return {};
    }
}

} // namespace Valdrenne::Game
