#pragma once

namespace Valdrenne::Net {

/// The limits and timers of a session. Times are in seconds.
struct SessionOption {
    int RecvBufferSize = 8192;       ///< Bytes per receive; over UDP, also the largest frame.
    int MaxPacketCount = 100;        ///< More kept requests, or more kept replies, close the session.
    int MaxResendPacket = 10;        ///< More resends of one packet close the session.
    float ResendAddTime = 5;         ///< From a send to the next resend.
    float TimeHeartBeat = 20;        ///< Silence after which heartbeats are sent.
    float TimeReconnect = 40;        ///< Silence after which a TCP client reconnects.
    float TimeDisconnect = 60;       ///< Silence after which the session closes.
    float CheckTimeConnection = 5;   ///< Between two checks while all is well.
    float CheckTimeHeartBeat = 5;    ///< Between two checks while heartbeats are sent.
    float CheckTimeReconnection = 5; ///< From a reconnect attempt to the next check.

    static constexpr SessionOption DefaultClientTCP() { return {}; }
    static constexpr SessionOption DefaultServerTCP() { return {.TimeDisconnect = 3600}; }
    static constexpr SessionOption DefaultServerUDP() { return DefaultClientUDP(); }

    static constexpr SessionOption DefaultClientUDP() {
        return {.TimeHeartBeat = 5, .TimeDisconnect = 15, .CheckTimeConnection = 1, .CheckTimeHeartBeat = 2};
    }
};

} // namespace Valdrenne::Net
