#pragma once

#include "net/frame/Packet.h"
#include "net/session/Callbacks.h"
#include "net/session/Dispatcher.h"
#include "net/session/Lifetime.h"
#include "net/session/SessionOption.h"

#include <map>
#include <optional>

namespace Valdrenne::Net {

/// The protocol that both transports share: numbering, resends, acknowledgements and heartbeats.
///
/// A session belongs to the thread that updates it, and all its callbacks run there. Any of them may close or destroy
/// the session. Destroying one calls nothing; `Close` and update it once more to have pending requests completed.
/// Times are ticks of the monotonic clock.
class Session {
public:
    /// A packet that is kept until the peer answers or acknowledges it.
    struct SendPacketData {
        Net::Packet Packet;
        ResponseCallback Callback;
        bool Resend = false;
        std::int64_t ResendTime = 0;
        int Count = 0; ///< Resends so far.
    };
    /// By packet id. An entry without a value is a received request that is still being handled.
    using PacketTable = std::map<int, std::optional<SendPacketData>>;

    virtual ~Session();

    /// Ends the session for good and fails its pending requests.
    virtual void Close();
    /// Resends what is due, and closes the session if it keeps too many packets.
    virtual void Update();
    virtual void Init(const SessionOption& option);

    void SendPacketRequest(PacketCode code, bool resend, int value, Payload data, ResponseCallback callback);
    void SendPacketNotify(PacketCode code, bool resend, int value, Payload data);
    /// Sends exactly this packet, and keeps nothing.
    void SendPacket(int pid, PacketType type, PacketCode code, int value, Payload data);
    void HeartBeat();

    void OnRecvPacket(const Packet& packet);

    /// Resends the kept packets that are due or, after a reconnect, all of them.
    void ResendPackets(bool reconnect);
    void ClearReqPackets();
    void ClearResPackets() { resPackets_.clear(); }

    void ResetRecvTime();
    /// Seconds since the peer was last heard.
    float GetRecvTime() const;

    bool IsClosed() const { return isClosed_; }
    /// Own requests without an answer, and reliable notifies without an acknowledgement.
    const PacketTable& ReqPackets() const { return reqPackets_; }
    /// The peer's requests whose reply has not been acknowledged.
    const PacketTable& ResPackets() const { return resPackets_; }

protected:
    /// Sends the response to one request. May be called from any thread.
    using Reply = std::function<void(int value, const Payload& data)>;

    /// A session on a server shares the server's dispatcher; any other makes its own.
    explicit Session(std::shared_ptr<Dispatcher> sharedDispatcher = nullptr);

    virtual void OnRequestProc(PacketCode code, int value, const Payload& data, const Reply& reply);
    virtual void OnNotifyProc(int /*value*/, const Payload& /*data*/) {}
    virtual void SendPacket(Packet& /*packet*/) {}
    /// Says that `Update` will have work at `time`. Every update repeats this for all that is still to come.
    virtual void OnWorkDue(std::int64_t /*time*/) {}

    static std::int64_t SecondsFromNow(float seconds);

    const std::shared_ptr<Dispatcher>& GetDispatcher() const { return dispatcher_; }
    Lifetime::Watch WatchLifetime() const { return Lifetime::Watch(lifetime_); }

    /// Queues an action, which is dropped if the session is destroyed first.
    template <class Work>
    void Post(Work work) {
        // Wrapped once, not twice: the queue's own function holds the work itself.
        dispatcher_->Invoke([alive = WatchLifetime(), work = std::move(work)]() mutable {
            if (alive) {
                work();
            }
        });
    }
    /// Queues work for this session or, if it has been taken over by then, for the one that carries on.
    void PostToHeir(std::function<void(Session&)> work);
    /// A function for any thread that queues a packet for `OnRecvPacket`. A closed session ignores what arrives.
    std::function<void(Packet)> MakeInbox();
    /// What a client's `Update` does before its connection check. False if a callback destroyed the session.
    bool UpdateAndDispatch();

    /// Sends a request of the application, whose callback then runs in a dispatcher pass of its own.
    void SendUserRequest(bool resend, int value, Payload data, ResponseCallback callback);
    /// Forgets the unanswered requests that have this code, without calling them back.
    void ForgetRequests(PacketCode code);

    /// Takes over the numbering, the kept packets and the unfinished requests of a session on another connection.
    void Inherit(Session& predecessor);

private:
    /// What deferred work holds to find the session that it is meant for.
    struct Identity {
        Session* Holder = nullptr;
        std::shared_ptr<Identity> Heir;

        Session* Find() const;
    };

    void OnRecvMessage(const Packet& packet);
    void OnRecvRequest(const Packet& packet);
    void OnRecvResponse(const Packet& packet);
    void OnRecvAcknowledge(const PacketHeader& header);
    Reply MakeReply(const PacketHeader& request);
    void Keep(PacketTable& table, Packet packet, bool resend, ResponseCallback callback);
    /// Both return false if they closed the session, which may no longer exist by then.
    bool ResendAll(bool reconnect);
    bool Resend(PacketTable& table, bool reconnect);
    bool KeepsTooMany() const;

    int maxResendPacket_ = 10;
    float resendAddTime_ = 5;
    int maxPacketCount_ = 10;

    int pid_ = 1; ///< For the next request or notify.
    PacketTable reqPackets_;
    PacketTable resPackets_;
    std::int64_t lastRecvTime_;
    bool isClosed_ = false;

    bool ownsDispatcher_;
    std::shared_ptr<Dispatcher> dispatcher_;
    std::shared_ptr<Identity> identity_;
    Lifetime lifetime_;
};

} // namespace Valdrenne::Net
