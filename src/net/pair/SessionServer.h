#pragma once

#include "net/tcp/SessionServerTCP.h"
#include "net/udp/SessionServerUDP.h"

namespace Valdrenne::Net {

/// One client's server-side TCP and UDP sessions behind one set of events. Calls for a missing half do nothing.
class SessionServer {
public:
    Event<> OnDisconnect; ///< Raised for each half that ends.
    /// By the time this is raised, the pair's TCP half is the session that took over.
    Event<const std::shared_ptr<SessionServerTCP>&> OnReconnect;
    RequestEvent OnRequest;
    NotifyEvent OnNotify;

    /// Adopts a session and replaces its handlers. Null is ignored.
    void Set(std::shared_ptr<SessionServerTCP> session);
    void Set(std::shared_ptr<SessionServerUDP> session);
    /// Moves the other pair's UDP half into this one. Null is ignored.
    void Attach(SessionServer* other);

    void NotifyTCP(int value, Payload data);
    void NotifyUDP(int value, Payload data, bool reliable);

    void Update();
    /// Closes and drops both halves.
    void Close();

    /// Whether either half can still carry anything.
    bool IsOpen() const;

    const std::shared_ptr<SessionServerTCP>& SessionTCP() const { return sessionTCP_; }
    const std::shared_ptr<SessionServerUDP>& SessionUDP() const { return sessionUDP_; }

private:
    /// Makes `source` call nothing but `handler`, for as long as this pair exists.
    template <class Handler, class... Args>
    void Listen(Event<Args...>& source, Handler handler);
    template <class SessionType>
    void ForwardEvents(SessionType& session);

    std::shared_ptr<SessionServerTCP> sessionTCP_;
    std::shared_ptr<SessionServerUDP> sessionUDP_;
    Lifetime lifetime_;
};

} // namespace Valdrenne::Net
