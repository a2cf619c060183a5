/*
 * Turns calls on the client into packets for the server. The Send methods that expect an answer
 * fill in a request and pass it to Request, which checks the answer and hands it to the caller's
 * handler. GameData is not touched here, so applying an answer is the handler's work. SendLog
 * alone goes out as a notice without an answer.
 */
#include "common/NetUtil.h"
#include "game/client/Client.h"

namespace Valdrenne::Game {
namespace {

/// Whether an answer has the record or list that a success must carry.
template <class Res>
bool IsComplete(const Res& res) {
    // The choice is made at compile time from the members the answer type has. GameData is looked
    // for first, so a type with both members is judged by GameData alone. A type with neither has
    // nothing to check.
    if constexpr (requires { res.GameData; }) {
        return res.GameData.has_value();
    } else if constexpr (requires { res.Status; }) {
        return res.Status.has_value();
    } else {
        return true;
    }
}

// The client is needed only for its session while the request is handed over. The callback keeps
// the handler but not the client, so a handler that uses the client must see to its lifetime
// itself.
template <class Req>
void Request(const Client& client, const Req& req, NetUtil::AnswerCallback<Req> handler) {
    // The answer is taken by value because its code may be rewritten before the handler sees it.
    const auto onAnswer = [handler = std::move(handler)](Packet::ResFor<Req> res) {
        if (res.Succeeded() && !IsComplete(res)) {
            // A success without its record, such as an Auth answer with no GameData, reaches the
            // handler as NoData and not as Success.
            res.ResCode = Result::NoData;
        }
        // An empty handler is allowed: ClearItemNew, for one, sends its request without one.
        if (handler) {
            handler(res);
        }
    };
    NetUtil::RequestJson(client.Session.get(), req, onAnswer, LogLevel::Level2);
}

} // namespace

// The version goes along with the id; AuthServerResult deals with an answer of InvalidVersion.
void Client::SendAuth(const std::string& id, Handler<Packet::Auth> handler) {
    Packet::Auth::Req req;
    req.VersionCode = Version();
    req.ID = id;
    Request(*this, req, std::move(handler));
}

void Client::SendGetSuggestions(Handler<Packet::GetSuggestions> handler) {
    Request(*this, Packet::GetSuggestions::Req(), std::move(handler));
}

void Client::SendSuggestions(const std::string& msg, Handler<Packet::Suggestions> handler) {
    Packet::Suggestions::Req req;
    req.Msg = msg;
    Request(*this, req, std::move(handler));
}

void Client::SendGetSaveGames(Handler<Packet::GetSaveGames> handler) {
    Request(*this, Packet::GetSaveGames::Req(), std::move(handler));
}

void Client::SendNewGame(Handler<Packet::NewGame> handler) {
    Request(*this, Packet::NewGame::Req(), std::move(handler));
}

void Client::SendSaveGame(int num, Handler<Packet::SaveGame> handler) {
    Packet::SaveGame::Req req;
    req.Num = num;
    Request(*this, req, std::move(handler));
}

void Client::SendLoadGame(int num, Handler<Packet::LoadGame> handler) {
    Packet::LoadGame::Req req;
    req.Num = num;
    Request(*this, req, std::move(handler));
}

void Client::SendStageStart(int stageid, int stagelevel, Handler<Packet::StageStart> handler) {
    Packet::StageStart::Req req;
    req.StageID = stageid;
    req.StageLevel = stagelevel;
    Request(*this, req, std::move(handler));
}

// StageEndProc has already limited addexp to what the player can still gain. The flag travels as 1
// or 0.
void Client::SendStageClear(bool clear, int addexp, std::vector<ItemData> additems,
                            Handler<Packet::StageClear> handler) {
    Packet::StageClear::Req req;
    req.Clear = clear ? 1 : 0;
    req.AddExp = addexp;
    req.AddItems = std::move(additems);
    Request(*this, req, std::move(handler));
}

void Client::SendLevelUpgrade(int statusid, Handler<Packet::LevelUpgrade> handler) {
    Packet::LevelUpgrade::Req req;
    req.StatusID = statusid;
    Request(*this, req, std::move(handler));
}

void Client::SendResetLevelUpgrade(Handler<Packet::ResetLevelUpgrade> handler) {
    Request(*this, Packet::ResetLevelUpgrade::Req(), std::move(handler));
}

void Client::SendSkillUnlock(int skillid, Handler<Packet::SkillUnlock> handler) {
    Packet::SkillUnlock::Req req;
    req.SkillID = skillid;
    Request(*this, req, std::move(handler));
}

void Client::SendSkilUpgradel(int skillid, Handler<Packet::SkillUpgrade> handler) {
    Packet::SkillUpgrade::Req req;
    req.SkillID = skillid;
    Request(*this, req, std::move(handler));
}

// Sending moves nothing in the local record. The answer can name two skills with their slots, and
// MoveSkills applies them.
void Client::SendSkillUse(int skillid, SlotID slot, Handler<Packet::SkillUse> handler) {
    Packet::SkillUse::Req req;
    req.SkillID = skillid;
    req.SlotID = slot;
    Request(*this, req, std::move(handler));
}

// The uid names one single item, where an ItemData ID can be shared by several.
void Client::SendItemSell(int uid, Handler<Packet::ItemSell> handler) {
    Packet::ItemSell::Req req;
    req.ItemUID = uid;
    Request(*this, req, std::move(handler));
}

void Client::SendItemUpgrade(int uid, Handler<Packet::ItemUpgrade> handler) {
    Packet::ItemUpgrade::Req req;
    req.ItemUID = uid;
    Request(*this, req, std::move(handler));
}

void Client::SendItemEquip(int uid, Handler<Packet::ItemEquip> handler) {
    Packet::ItemEquip::Req req;
    req.ItemUID = uid;
    Request(*this, req, std::move(handler));
}

void Client::SendItemNewClear(Handler<Packet::ItemNewClear> handler) {
    Request(*this, Packet::ItemNewClear::Req(), std::move(handler));
}

void Client::SendCheat(int mode, Handler<Packet::Cheat> handler) {
    Packet::Cheat::Req req;
    req.Mode = mode;
    Request(*this, req, std::move(handler));
}

// There is no handler, so the caller does not learn whether the text arrived.
void Client::SendLog(const std::string& text) {
    Packet::Log::Not notice;
    notice.Log = text;
    NetUtil::NotifyJson(Session.get(), notice, LogLevel::Level2);
}

} // namespace Valdrenne::Game
