#pragma once

#include "base/reflect/Type.h"

namespace Valdrenne::Common {

/// An actor's combat values. They match `ValueType` by name, not by position.
struct ActorStatus {
    static void Describe(TypeBuilder<ActorStatus>& type);

    float Attack = 0;
    float Damage = 1; ///< A factor.
    float Penetrate = 0;
    float Defense = 0;
    float HP = 0;
    float Stamina = 0;
    float Move = 0;
    float Speed = 100;
    float NoGuard = 0;
    float NoParry = 0;
    float NoDodge = 0;
    float Stun = 0;
    float Fire = 0;
    float Cold = 0;
    float Lightning = 0;
    float Poison = 0;
    float ResistStun = 0;
    float ResistFire = 0;
    float ResistCold = 0;
    float ResistLightning = 0;
    float ResistPoison = 0;

    bool operator==(const ActorStatus&) const = default;
};

} // namespace Valdrenne::Common
