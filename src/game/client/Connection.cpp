/*
 * Opens and closes the client's TCP session and turns what the server pushes over it into message
 * boxes and popups. `ConnectServer` picks an address, resolves it, builds a new session and
 * reports the outcome to its callback. Notices that arrive later come as JSON text to
 * `OnSessionNotify`, which reads the packet id first and then decodes the same text as the
 * matching type. These methods share `Session`, which `CloseSession` empties, so code that runs
 * later tests it again.
 */
#include "base/Format.h"
#include "base/Log.h"
#include "common/NetUtil.h"
#include "game/client/Client.h"
#include "game/client/Launch.h"
#include "game/rules/GameUtil.h"
#include "game/ui/UIMessageBox.h"
#include "game/ui/UIMessagePopup.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {
namespace {

// Maps the server type to a row id of the server table: Test gives 1, Main1 gives 101, a value
// outside the enumerators gives 0.
int ServerRowID(Client::ServerType type) {
    constexpr int testRow = 1;
    constexpr int mainRow = 101;
    switch (type) {
    case Client::ServerType::Test: return testRow;
    case Client::ServerType::Main1: return mainRow;
    }
    return 0;
}

// An override handed to `Launch::Start` wins, and `type` is then not looked at. Without one, a
// missing table row gives nullopt.
std::optional<ServerAddress> ChooseServer(Client::ServerType type) {
    if (Launch::ServerOverride()) {
        return Launch::ServerOverride();
    }
    const TableServer::Row row = Tables::Instance().TableServer.Get(ServerRowID(type));
    return row ? std::optional(ServerAddress{row->Address, row->Port}) : std::nullopt;
}

void LogConnect(const std::string& detail) {
    NetUtil::ShowLog([&] { return "Session.Connect " + detail; }, LogLevel::Level2);
}

std::string ServerNotifyText() {
    return GameUtil::GetString("server_notify", "");
}

void ShowUnlessEmpty(const std::string& text) {
    if (!text.empty()) {
        UIMessageBox::Show(UIMessageBox::ShowType::OK, text);
    }
}

void OnServerNotify(const Packet::ServerNotify::Not& notice) {
    // The notice carries a key for the string table, unlike `ServerMsg`, whose text is shown as it
    // came.
    if (const std::string text = GameUtil::GetString(notice.Notify, ""); !text.empty()) {
        UIMessagePopup::Show(text);
    }
}

void OnServerMsg(const Packet::ServerMsg::Not& notice) {
    ShowUnlessEmpty(notice.Msg);
}

} // namespace

void Client::ConnectServer(std::function<void(bool connected)> handler) {
    // The handler may be empty; the test sits here so that each exit below can simply report.
    const auto report = [handler = std::move(handler)](bool connected) {
        if (handler) {
            handler(connected);
        }
    };
    const std::optional<ServerAddress> server = ChooseServer(Server);
    // With no server row, or a host that does not resolve, the handler hears false before this
    // function returns, and an earlier `Session` stays as it was.
    const std::optional<Net::IPAddress> address = server ? NetUtil::GetIPHostName(server->Host) : std::nullopt;
    if (!address) {
        report(false);
        return;
    }

    Session = std::make_shared<Net::SessionClientTCP>();
    // Subscribed before `Connect`, so that a notice sent right after the connection is made finds
    // its listener.
    Session->OnReconnect.Subscribe(this, &Client::OnSessionReconnect);
    Session->OnNotify.Subscribe([this](int, const Net::Payload& payload) {
        if (payload) {
            OnSessionNotify(Net::AsText(payload));
        }
    });

    LogConnect(Format("{0} {1}", address->ToString(), server->Port));
    Session->Connect(Net::EndPoint{*address, server->Port}, [this, report](bool connected) {
        LogConnect(Format("{0}", connected));
        // Only a connection that was made can be lost: a failed connect has a message of its own.
        if (connected && Session) {
            Session->OnDisconnect.Subscribe(this, &Client::OnSessionDisconnect);
        }
        // The session may have been closed or emptied while the connection was being made, so
        // `connected` alone does not count as success.
        report(connected && Session && !Session->IsClosed());
    });
}

void Client::CloseSession() {
    // `Session` is null before `Close` runs, so code that `Close` sets off finds no session, and a
    // second call does nothing.
    if (const std::shared_ptr<Net::SessionClientTCP> session = std::exchange(Session, nullptr)) {
        session->Close();
    }
}

void Client::OnSessionDisconnect() {
    Log::Info("OnSessionDisconnect");
    UIMessageBox::Show(UIMessageBox::ShowType::OK, GameUtil::GetString("disconnect"),
                       [this](UIMessageBox::RetType) { LoadTitle(); });
}

void Client::OnSessionReconnect() {
    Log::Info("OnSessionReconnect");
}

void Client::OnSessionNotify(std::string_view text) {
    const auto notice = NetUtil::JsonDec<Packet::NotBaseJson>(text);
    if (!notice) {
        return;
    }
    // Packets with other ids are ignored.
    if (notice->PID == Packet::ServerNotify::CPID) {
        NetUtil::PacketProcJson<Packet::ServerNotify::Not>("", text, OnServerNotify, LogLevel::Level2);
    } else if (notice->PID == Packet::ServerMsg::CPID) {
        NetUtil::PacketProcJson<Packet::ServerMsg::Not>("", text, OnServerMsg, LogLevel::Level2);
    }
}

bool Client::HavServerNotify() const {
    return !ServerNotifyText().empty();
}

void Client::ShowServerNotify() {
    ShowUnlessEmpty(ServerNotifyText());
}

void Client::CheatMode(int mode) {
    // The developer panel shows before there is a session, and then no answer would take the wait panel down.
    if (!Dev() || !Session) {
        return;
    }
    // Goes up before the request and comes down first in the answer, whether or not the cheat
    // succeeded.
    GameUtil::ShowWait(true);
    SendCheat(mode, [this](const Packet::Cheat::Res& res) {
        GameUtil::ShowWait(false);
        if (res.Succeeded() && res.GameData) {
            GameData = *res.GameData;
            LoadTitleRefresh();
        }
    });
}

} // namespace Valdrenne::Game
