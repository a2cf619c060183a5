#pragma once

#include "support/Loopback.h"

namespace Valdrenne::Testing {

/// Passes one TCP connection at a time on to a server, so that a test can cut it.
class Relay {
public:
    explicit Relay(int serverPort) : serverPort_(serverPort) {}

    /// Asked about what the server sends: true cuts the connection in place of passing it on.
    std::function<bool()> LosesAnswer;

    int Port() const { return listener_.Port(); }
    int Connections() const { return connections_; }

    void Cut() {
        client_ = {};
        server_ = {};
    }

    void Pump() {
        if (RawSocket caller = listener_.Accept()) {
            client_ = std::move(caller);
            server_ = RawSocket::Connect(serverPort_);
            ++connections_;
        }
        if (!client_) {
            return;
        }
        const std::optional<Net::Bytes> request = client_.Receive();
        const std::optional<Net::Bytes> answer = server_.Receive();
        if (!request || !answer || (!answer->empty() && LosesAnswer && LosesAnswer())) {
            Cut();
            return;
        }
        server_.Send(*request);
        client_.Send(*answer);
    }

private:
    int serverPort_;
    int connections_ = 0;
    RawSocket listener_ = RawSocket::Listen();
    RawSocket client_;
    RawSocket server_;
};

} // namespace Valdrenne::Testing
