#pragma once

#include "net/udp/SessionUDP.h"

#include <string_view>

namespace Valdrenne::Net {

/// The client's end of a session with a `ServerUDP`. A closed session is not reused: make a new one.
class SessionClientUDP final : public SessionUDP {
public:
    explicit SessionClientUDP(const SessionOption& option = SessionOption::DefaultClientUDP());

    Event<> OnDisconnect; ///< Raised once, before the pending requests fail.
    NotifyEvent OnNotify;

    /// Call once a frame, also after `Close`: all callbacks and events run in here.
    void Update() override;
    void Close() override;

    /// Does nothing without a callback. If the handshake is lost, false comes only with the silence limit.
    void Connect(const EndPoint& endPoint, ConnectCallback callback);
    /// Blocks while the host is looked up.
    void Connect(std::string_view addr, int port, ConnectCallback callback);

    /// Sent once: if it is lost, the callback waits until the session closes. Does nothing without data or without
    /// a callback.
    void Request(int value, Payload data, ResponseCallback callback);

private:
    void OnNotifyProc(int value, const Payload& data) override;
};

} // namespace Valdrenne::Net
