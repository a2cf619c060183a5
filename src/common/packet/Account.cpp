/*
 * Tells the serializer which JSON names belong to which members of the account, save and server
 * messages. Each function first takes in the base record, which brings `PID` or `ResCode`, and
 * then adds the message's own fields. The strings are the format shared by both peers, so changing
 * one here changes what the other side must understand. Messages without fields of their own need
 * no function, since `ReqOf` and `ResBaseJson` describe themselves.
 */
#include "common/packet/Account.h"

namespace Valdrenne::Packet {

void Log::Not::Describe(TypeBuilder<Not>& type) {
    // Names `NotBaseJson` directly and passes over `NotOf`, which only fills in `PID` and adds no
    // field.
    type.Inherits<NotBaseJson>();
    type.Field("Log", &Not::Log);
}

void ServerNotify::Not::Describe(TypeBuilder<Not>& type) {
    type.Inherits<NotBaseJson>();
    type.Field("Notify", &Not::Notify);
}

void ServerMsg::Not::Describe(TypeBuilder<Not>& type) {
    type.Inherits<NotBaseJson>();
    type.Field("Msg", &Not::Msg);
}

void Suggestions::Req::Describe(TypeBuilder<Req>& type) {
    type.Inherits<ReqBaseJson>();
    type.Field("Msg", &Req::Msg);
}

void Cheat::Req::Describe(TypeBuilder<Req>& type) {
    type.Inherits<ReqBaseJson>();
    type.Field("Mode", &Req::Mode);
}

void Cheat::Res::Describe(TypeBuilder<Res>& type) {
    type.Inherits<ResBaseJson>();
    type.Field("GameData", &Res::GameData);
}

void Auth::Req::Describe(TypeBuilder<Req>& type) {
    type.Inherits<ReqBaseJson>();
    type.Field("VersionCode", &Req::VersionCode);
    // `MaskCredential` finds the credential by this name, so renaming it here without changing the
    // search there would put it in the log.
    type.Field("ID", &Req::ID);
}

// Also describes the answers to `AuthGoogle` and `AuthApple`, whose `Res` is this same type.
void Auth::Res::Describe(TypeBuilder<Res>& type) {
    type.Inherits<ResBaseJson>();
    type.Field("ServerTimeNow", &Res::ServerTimeNow);
    type.Field("GameData", &Res::GameData);
}

void AuthGoogle::Req::Describe(TypeBuilder<Req>& type) {
    type.Inherits<ReqBaseJson>();
    type.Field("VersionCode", &Req::VersionCode);
    type.Field("ID", &Req::ID);
    type.Field("Dev", &Req::Dev);
}

void AuthApple::Req::Describe(TypeBuilder<Req>& type) {
    type.Inherits<ReqBaseJson>();
    type.Field("VersionCode", &Req::VersionCode);
    type.Field("ID", &Req::ID);
    type.Field("Dev", &Req::Dev);
}

// Three separate names instead of a list: if the second is left out, the third is still the third.
void GetSaveGames::Res::Describe(TypeBuilder<Res>& type) {
    type.Inherits<ResBaseJson>();
    type.Field("SaveGameData1", &Res::SaveGameData1);
    type.Field("SaveGameData2", &Res::SaveGameData2);
    type.Field("SaveGameData3", &Res::SaveGameData3);
}

void NewGame::Res::Describe(TypeBuilder<Res>& type) {
    type.Inherits<ResBaseJson>();
    type.Field("GameData", &Res::GameData);
}

void SaveGame::Req::Describe(TypeBuilder<Req>& type) {
    type.Inherits<ReqBaseJson>();
    type.Field("Num", &Req::Num);
}

void LoadGame::Req::Describe(TypeBuilder<Req>& type) {
    type.Inherits<ReqBaseJson>();
    type.Field("Num", &Req::Num);
}

void LoadGame::Res::Describe(TypeBuilder<Res>& type) {
    type.Inherits<ResBaseJson>();
    type.Field("GameData", &Res::GameData);
}

} // namespace Valdrenne::Packet
