/*
 * Gives each combat value of an actor its JSON name, one line per member, with no base record to
 * take in.
 */
#include "common/records/ActorStatus.h"

namespace Valdrenne::Common {

void ActorStatus::Describe(TypeBuilder<ActorStatus>& type) {
    type.Field("Attack", &ActorStatus::Attack);
    type.Field("Damage", &ActorStatus::Damage);
    type.Field("Penetrate", &ActorStatus::Penetrate);
    type.Field("Defense", &ActorStatus::Defense);
    type.Field("HP", &ActorStatus::HP);
    type.Field("Stamina", &ActorStatus::Stamina);
    type.Field("Move", &ActorStatus::Move);
    // Has no counterpart in `ValueType`, so no value of that kind can refer to it.
    type.Field("Speed", &ActorStatus::Speed);
    type.Field("NoGuard", &ActorStatus::NoGuard);
    // Parry comes before dodge here but after it in `ValueType`: `NoDodge` is the 11th field and
    // has the number 9. Converting by position would mix them up.
    type.Field("NoParry", &ActorStatus::NoParry);
    type.Field("NoDodge", &ActorStatus::NoDodge);
    type.Field("Stun", &ActorStatus::Stun);
    type.Field("Fire", &ActorStatus::Fire);
    type.Field("Cold", &ActorStatus::Cold);
    type.Field("Lightning", &ActorStatus::Lightning);
    type.Field("Poison", &ActorStatus::Poison);
    type.Field("ResistStun", &ActorStatus::ResistStun);
    type.Field("ResistFire", &ActorStatus::ResistFire);
    type.Field("ResistCold", &ActorStatus::ResistCold);
    type.Field("ResistLightning", &ActorStatus::ResistLightning);
    type.Field("ResistPoison", &ActorStatus::ResistPoison);
}

} // namespace Valdrenne::Common
