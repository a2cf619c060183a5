#pragma once

#include "net/tcp/SessionClientTCP.h"
#include "net/udp/SessionClientUDP.h"

namespace Valdrenne::Net {

/// A TCP and a UDP session to the same server behind one set of events. Calls for a missing half do nothing.
class SessionClient {
public:
    SessionClient() : SessionClient(SessionOption::DefaultClientTCP(), SessionOption::DefaultClientUDP()) {}
    SessionClient(const SessionOption& tcp, const SessionOption& udp) { Init(tcp, udp); }

    Event<> OnDisconnect; ///< Raised for each half that ends.
    Event<> OnReconnect;
    NotifyEvent OnNotify;

    /// Replaces both halves with new ones.
    void Init(const SessionOption& tcp, const SessionOption& udp);

    /// Connects over TCP, then over UDP. Does nothing if an argument is empty or 0.
    void Connect(std::string_view addr, int porttcp, int portudp, ConnectCallback callback);
    void Connect(std::string_view addrtcp, int porttcp, std::string_view addrudp, int portudp,
                 ConnectCallback callback);

    void RequestTCP(int value, Payload data, ResponseCallback callback);
    void RequestUDP(int value, Payload data, ResponseCallback callback);
    void NotifyTCP(int value, Payload data);
    void NotifyUDP(int value, Payload data, bool reliable);

    void Update();
    /// Closes and drops both halves. Nothing is called back afterwards.
    void Close();

    SessionClientTCP* SessionTCP() const { return sessionTCP_.get(); }
    SessionClientUDP* SessionUDP() const { return sessionUDP_.get(); }

private:
    std::unique_ptr<SessionClientTCP> sessionTCP_;
    std::unique_ptr<SessionClientUDP> sessionUDP_;
    Lifetime lifetime_;
};

} // namespace Valdrenne::Net
