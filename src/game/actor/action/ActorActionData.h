#pragma once

#include "base/reflect/Type.h"
#include "game/Prelude.h"

namespace Valdrenne::Engine {
class AudioClip;
class Template;
class Timeline;
} // namespace Valdrenne::Engine

namespace Valdrenne::Game {

/// What a clip or marker of an action makes its actor do. docs/actors.md says what each does.
enum class ActorActionType {
    None,
    Skip,
    Sound,
    Attach,
    Move,
    Jump,
    SetRotate,
    HoldMove,
    HoldRot,
    NoHit,
    NoHitMotion,
    NoDamage,
    Combo,
    ComboCheck,
    Attack,
    Parry,
    Dodge,
    ChangeWeapon,
    Shake,
    Slow,
    EffectTrail,
    Warring,
};

/// The data of one clip or marker. That of an Attack clip also travels with its hits.
struct ActorActionData {
    static void Describe(TypeBuilder<ActorActionData>& type);

    std::string Action; ///< The type by name, so that assets keep their meaning when the enumeration changes.
    ActorActionType ActionType = ActorActionType::None; ///< Not stored: see `ResolveActionType`.

    Vector3 Move; ///< Units per second, in the actor's own space.

    int ComboSkillID = 0;
    std::shared_ptr<Timeline> ComboAction;

    bool SoundRandom = false; ///< Play one of `Sounds` instead of `Sound`.
    std::shared_ptr<AudioClip> Sound;
    std::vector<std::shared_ptr<AudioClip>> Sounds;
    float SoundVolume = 1;

    std::shared_ptr<Template> AttachObject;
    std::string AttachTarget; ///< The name of an object below the actor; empty for the actor.
    bool AttachOne = true;    ///< One loose copy at the first such object, rather than a child of each.

    int AttackPointID = 1; ///< 0 or less for all points.
    float AttackPower = 1; ///< A factor on the damage.
    float DragPower = 1;   ///< A factor on the knockback.

    int WeaponID = 0;

    float ShakeTime = 1;
    float ShakeStep = 0.1f;
    float ShakePos = 3;
    float ShakeRot = 3;

    int EffectTrailID = 0;

    /// Sets `ActionType` from `Action`, as loading does. An unknown name is None, with an error in the log.
    void ResolveActionType();

    /// The names of the fields that the type uses, for an editor to show below the type itself.
    std::vector<std::string_view> ShownFields() const;
    int RowCount() const { return 1 + static_cast<int>(ShownFields().size()); }
};

} // namespace Valdrenne::Game
