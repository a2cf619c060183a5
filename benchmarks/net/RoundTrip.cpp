// In every arrangement the client runs on the measuring thread and the server on a thread of its own.

#include "Figure.h"

#include "net/tcp/ServerTCP.h"
#include "net/tcp/SessionClientTCP.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <thread>

namespace Valdrenne::Bench {
namespace {

constexpr int MessageSize = 200;
constexpr int IdleSessions = 1000;
using Message = std::array<char, MessageSize>;

void Require(bool holds, const char* action) {
    if (!holds) {
        throw std::runtime_error(std::string("Cannot ") + action);
    }
}

/// The floor: two blocking sockets and no protocol.
double BareRoundTrip() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    Require(bind(listener, generic, size) == 0 && listen(listener, 1) == 0 &&
                getsockname(listener, generic, &size) == 0 && connect(client, generic, size) == 0,
            "connect over loopback");
    const int server = accept(listener, nullptr, nullptr);
    for (const int end : {client, server}) {
        const int on = 1;
        setsockopt(end, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    std::thread echo([server] {
        for (Message message; recv(server, message.data(), MessageSize, MSG_WAITALL) == MessageSize;) {
            send(server, message.data(), MessageSize, 0);
        }
    });
    Message message{};
    const double seconds = SecondsPerCall([&] {
        send(client, message.data(), MessageSize, 0);
        Require(recv(client, message.data(), MessageSize, MSG_WAITALL) == MessageSize, "receive the echo");
    });
    close(client);
    echo.join();
    close(server);
    close(listener);
    return seconds;
}

double EnetRoundTrip() {
    using Host = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;
    Require(enet_initialize() == 0, "start ENet");
    const ENetAddress address{.host = htonl(INADDR_LOOPBACK)};
    const Host server(enet_host_create(&address, 1, 1, 0, 0), enet_host_destroy);
    const Host client(enet_host_create(&address, 1, 1, 0, 0), enet_host_destroy);
    Require(server && client, "make ENet hosts");

    const std::jthread echo([&server](const std::stop_token& stop) {
        for (ENetEvent event; !stop.stop_requested();) {
            if (enet_host_service(server.get(), &event, 10) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_peer_send(event.peer, 0, event.packet);
            }
        }
    });
    const auto await = [&client](ENetEventType type) {
        ENetEvent event;
        Require(enet_host_service(client.get(), &event, 5000) > 0 && event.type == type, "hear from the ENet server");
        enet_packet_destroy(event.packet);
    };
    ENetPeer* peer = enet_host_connect(client.get(), &server->address, 1, 0);
    await(ENET_EVENT_TYPE_CONNECT);
    const Message message{};
    return SecondsPerCall([&] {
        enet_peer_send(peer, 0, enet_packet_create(message.data(), MessageSize, ENET_PACKET_FLAG_RELIABLE));
        await(ENET_EVENT_TYPE_RECEIVE);
    });
}

/// Updates the session as fast as it has work, and otherwise leaves the core to the other threads.
void Finish(Net::SessionClientTCP& client) {
    while (client.IsBusy()) {
        client.Update();
        std::this_thread::yield();
    }
}

std::unique_ptr<Net::SessionClientTCP> Connect(int port) {
    auto client = std::make_unique<Net::SessionClientTCP>();
    client->Connect({Net::IPAddress::Loopback(), port}, [](bool) {});
    Finish(*client);
    Require(client->SessionID() > 0, "connect a session");
    return client;
}

double SessionRoundTrip(int idleSessions) {
    Net::ServerTCP server;
    server.OnConnect.Subscribe([](const auto& session) {
        session->OnRequest.Subscribe([](int, const Net::Payload& data, const Net::Answer& answer) { answer(data); });
    });
    Require(server.Start(0, Net::IPAddress::Loopback()), "start the server");
    const int port = server.Port();
    const std::jthread serve([&server](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            server.Update();
            if (server.IsIdle()) {
                std::this_thread::yield();
            }
        }
    });

    std::vector<std::unique_ptr<Net::SessionClientTCP>> idle;
    while (std::ssize(idle) < idleSessions) {
        idle.push_back(Connect(port));
    }
    const auto client = Connect(port);
    const Net::Payload message = Net::MakePayload(Net::Bytes(MessageSize));
    return SecondsPerCall([&] {
        bool echoed = false;
        client->Request(1, message, [&](int, const Net::Payload& data) { echoed = data && *data == *message; });
        Finish(*client);
        Require(echoed, "get the request answered");
    });
}

/// Both ends of every idle session are in this process, which is more than the usual limit allows.
void RaiseDescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

const Measurement RoundTrips("net", [](Report& report) {
    RaiseDescriptorLimit();
    const double bare = BareRoundTrip();
    const double alone = SessionRoundTrip(0);
    report.Note("bare blocking TCP ping-pong, 200 bytes", bare * 1e6, "microseconds");
    report.AtMost("request round trip / bare ping-pong", alone / bare, 3);
    report.Note("ENet round trip / bare ping-pong", EnetRoundTrip() / bare, "for comparison");
    report.AtMost("request round trip beside 1,000 idle sessions / alone", SessionRoundTrip(IdleSessions) / alone, 3);
});

} // namespace
} // namespace Valdrenne::Bench
