/*
 * Serves one client connection and carries its session over to the next one. Incoming requests and
 * notifies are queued through PostToCurrent, so they reach whichever session is current when they
 * run. A Connect request gives the session an id; a Reconnect request looks up the session with
 * the given id and moves its state here through TakeOver. The server learns through OnWorkDue when
 * the session wants its next Update, where too long a silence closes it.
 */
#include "net/tcp/SessionServerTCP.h"

#include "base/Random.h"
#include "net/tcp/ServerTCP.h"

namespace Valdrenne::Net {
namespace {

/// The id is all that a reconnect has to show, so it must not be guessable.
int DrawSessionId(const ServerTCP& server) {
    for (;;) {
        // The mask clears the sign bit, so bits 0x80000005 become 5. Zero is drawn again because
        // it stands for no handshake, and an id in use because GetSession returns only the first
        // match.
        const auto id = static_cast<int>(SecureRandom::NextBits() & std::numeric_limits<int>::max());
        if (id != 0 && !server.GetSession(id)) {
            return id;
        }
    }
}

} // namespace

SessionServerTCP::SessionServerTCP(std::shared_ptr<TcpSocket> socket, ServerTCP& server,
                                   std::shared_ptr<Dispatcher> dispatcher, const SessionOption& option)
    : SessionTCP(std::move(dispatcher)), server_(&server), checkTimeConnection_(option.CheckTimeConnection),
      timeDisconnect_(option.TimeDisconnect) {
    // Must precede RepeatRecvPacket, which reads with the buffer size set here.
    Init(option);
    checkTimeNext_ = SecondsFromNow(checkTimeConnection_);
    OnWorkDue(checkTimeNext_);
    SetSocket(std::move(socket), true);
    RepeatRecvPacket();
}

void SessionServerTCP::Update() {
    SessionTCP::Update();
    if (IsClosed()) {
        return;
    }
    if (checkTimeNext_ <= Clock::Monotonic()) {
        // Silence is looked at only when a check is due, so the close can come late. With checks
        // at 5, 10 and 15, a limit of 12 and the last packet at 0, the session closes at 15.
        if (GetRecvTime() > timeDisconnect_) {
            Close();
            return;
        }
        checkTimeNext_ = SecondsFromNow(checkTimeConnection_);
    }
    OnWorkDue(checkTimeNext_);
}

void SessionServerTCP::OnWorkDue(std::int64_t time) {
    if (server_) {
        server_->ScheduleUpdate(time);
    }
}

void SessionServerTCP::OnHold() {
    if (server_) {
        server_->Hold(*this);
    }
}

void SessionServerTCP::Close() {
    // Emptying server_ first lets a repeated Close skip the retirement, and turns OnWorkDue,
    // OnHold and HandleRequest into no-ops.
    if (ServerTCP* server = std::exchange(server_, nullptr)) {
        server->Retire(shared_from_this());
    }
    SessionTCP::Close();
}

void SessionServerTCP::Notify(int value, Payload data) {
    if (data) {
        SendPacketNotify(PacketCode::Notify, true, value, std::move(data));
    }
}

void SessionServerTCP::PostToCurrent(std::function<void(SessionServerTCP&)> work) {
    PostToHeir([work = std::move(work)](Session& current) {
        // The reference keeps the session alive even if a handler destroys the server.
        work(*static_cast<SessionServerTCP&>(current).shared_from_this());
    });
}

void SessionServerTCP::OnNotifyProc(int value, const Payload& data) {
    PostToCurrent([value, data](SessionServerTCP& session) { session.OnNotify.Raise(value, data); });
}

void SessionServerTCP::OnRequestProc(PacketCode code, int value, const Payload& data, const Reply& reply) {
    // Captures copies, since the work may run after the caller's references have gone.
    PostToCurrent([=](SessionServerTCP& session) { session.HandleRequest(code, value, data, reply); });
}

void SessionServerTCP::HandleRequest(PacketCode code, int value, const Payload& data, const Reply& reply) {
    // HandleConnect and HandleReconnect use server_ unchecked, so this test has to stay ahead of
    // them.
    if (!server_) {
        return;
    }
    if (code == PacketCode::Connect) {
        HandleConnect(reply);
    } else if (code == PacketCode::Reconnect) {
        HandleReconnect(value, reply);
    } else if (code != PacketCode::Request) {
        reply(value, nullptr);
    } else if (OnRequest.IsEmpty()) {
        reply(0, nullptr);
    } else {
        // Queued a second time, so the current session is looked up again: after a take-over in
        // between, the heir raises the event with the handlers it inherited. The reply's value is
        // fixed at 0, and the handler supplies just the data.
        PostToCurrent([=](SessionServerTCP& session) {
            if (!session.IsClosed()) {
                session.OnRequest.Raise(value, data, std::bind_front(reply, 0));
            }
        });
    }
}

void SessionServerTCP::HandleConnect(const Reply& reply) {
    // The id is set before OnConnect so that handlers can read it, and the reply goes last so that
    // they have subscribed before the client hears of its success.
    sessionId_ = DrawSessionId(*server_);
    server_->OnConnect.Raise(shared_from_this());
    reply(sessionId_, nullptr);
}

void SessionServerTCP::HandleReconnect(int id, const Reply& reply) {
    // With one try per connection, every guess at an id costs a TCP handshake.
    const bool mayTry = !std::exchange(triedReconnect_, true) && id != 0;
    const std::shared_ptr<SessionServerTCP> old = mayTry ? server_->GetSession(id) : nullptr;
    // Catches a spent try, id 0, an unknown id, this session's own id and a session already
    // closed.
    if (!old || old.get() == this || old->IsClosed()) {
        reply(ReconnectRefused, nullptr);
        return;
    }
    // Has to come first: OnReconnect and the packets to resend belong to the old session until
    // this moves them here.
    TakeOver(*old);
    PostToCurrent([](SessionServerTCP& session) { session.OnReconnect.Raise(session.shared_from_this()); });
    ResendPackets(true);
    reply(ReconnectAccepted, nullptr);
}

void SessionServerTCP::TakeOver(SessionServerTCP& old) {
    // If this connection had made a session of its own, that one ends here.
    Post([ended = std::exchange(OnDisconnect, {})] { ended.Raise(); });

    sessionId_ = old.sessionId_;
    OnDisconnect = std::exchange(old.OnDisconnect, {});
    OnReconnect = std::exchange(old.OnReconnect, {});
    OnRequest = std::exchange(old.OnRequest, {});
    OnNotify = std::exchange(old.OnNotify, {});
    Inherit(old);

    old.wasTakenOver_ = true;
    // Both sessions now carry the same id, so the old one must leave the list or GetSession could
    // still find it. Its handlers and unfinished work have moved by now, and wasTakenOver_ is set,
    // before Close ends it.
    server_->Remove(old);
    old.Close();
}

} // namespace Valdrenne::Net
