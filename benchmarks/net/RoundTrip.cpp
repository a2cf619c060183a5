// One 200-byte message goes to a server and comes back, in three arrangements. In each the client runs on the
// measuring thread and the server on a thread of its own, and every thread that waits for the other end sleeps in the
// kernel until it is woken, so that all three pay for their wake-ups alike and none burns a core while it waits:
//
// - bare TCP: both ends block in `recv`. Two wake-ups a round trip; the floor.
// - ENet: both ends block in `enet_host_service`, which sleeps in `poll`.
// - the session library: the client and the server block in their `Wait`. The client's ends when the I/O thread, which
//   sleeps in `epoll_wait`, has read and queued a packet for it; the server's thread sleeps in `epoll_wait` on its own
//   sockets and reads them itself. Three wake-ups a round trip. The client's acknowledgement of each answer goes with
//   its next request, as it would for any client that asks again at once.
//
// Each arrangement checks that the bytes that come back are those that were sent.

#include "Figure.h"

#include "net/tcp/ServerTCP.h"
#include "net/tcp/SessionClientTCP.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace Valdrenne::Bench {
namespace {

constexpr int MessageSize = 200;
constexpr int IdleSessions = 1000;
/// Only a bound: every wait here ends when its answer is queued.
constexpr std::chrono::milliseconds LongestWait(100);
using Message = std::array<std::uint8_t, MessageSize>;

void Require(bool holds, const char* action) {
    if (!holds) {
        throw std::runtime_error(std::string("Cannot ") + action);
    }
}

Message Sample() {
    Message message;
    for (std::size_t index = 0; index < message.size(); ++index) {
        message[index] = static_cast<std::uint8_t>(index * 7 + 1);
    }
    return message;
}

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
    const Message sent = Sample();
    Message echoed{};
    const double seconds = SecondsPerCall([&] {
        echoed.fill(0);
        send(client, sent.data(), MessageSize, 0);
        Require(recv(client, echoed.data(), MessageSize, MSG_WAITALL) == MessageSize && echoed == sent,
                "receive the echo");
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
    const Message sent = Sample();
    const auto await = [&client, &sent](ENetEventType type) {
        ENetEvent event;
        Require(enet_host_service(client.get(), &event, 5000) > 0 && event.type == type, "hear from the ENet server");
        if (type == ENET_EVENT_TYPE_RECEIVE) {
            const bool same = event.packet->dataLength == MessageSize &&
                              std::memcmp(event.packet->data, sent.data(), MessageSize) == 0;
            enet_packet_destroy(event.packet);
            Require(same, "receive the ENet echo");
        }
    };
    ENetPeer* peer = enet_host_connect(client.get(), &server->address, 1, 0);
    await(ENET_EVENT_TYPE_CONNECT);
    return SecondsPerCall([&] {
        enet_peer_send(peer, 0, enet_packet_create(sent.data(), MessageSize, ENET_PACKET_FLAG_RELIABLE));
        await(ENET_EVENT_TYPE_RECEIVE);
    });
}

/// Updates the session until it has nothing more to do, sleeping whenever it waits for the other end.
void Finish(Net::SessionClientTCP& client) {
    for (client.Update(); client.IsBusy(); client.Update()) {
        client.Wait(LongestWait);
    }
}

std::unique_ptr<Net::SessionClientTCP> Connect(int port) {
    auto client = std::make_unique<Net::SessionClientTCP>();
    client->Connect({Net::IPAddress::Loopback(), port}, [](bool) {});
    Finish(*client);
    Require(client->SessionID() > 0, "connect a session");
    return client;
}

/// Seconds per request of one session, while `idleSessions` others are connected to the same server.
double SessionRoundTrip(int idleSessions) {
    Net::ServerTCP server;
    server.OnConnect.Subscribe([](const auto& session) {
        session->OnRequest.Subscribe([](int, const Net::Payload& data, const Net::Answer& answer) { answer(data); });
    });
    Require(server.Start(0, Net::IPAddress::Loopback()), "start the server");
    const int port = server.Port();
    // The loop of the game's own server.
    std::jthread serve([&server](const std::stop_token& stop) {
        const std::stop_callback wake(stop, [&server] { server.Wake(); });
        while (!stop.stop_requested()) {
            server.Update();
            server.Wait(LongestWait);
        }
    });

    std::vector<std::unique_ptr<Net::SessionClientTCP>> idle;
    while (std::ssize(idle) < idleSessions) {
        idle.push_back(Connect(port));
    }
    const auto client = Connect(port);
    const Message sample = Sample();
    const Net::Payload message = Net::MakePayload(Net::Bytes(sample.begin(), sample.end()));
    const double seconds = SecondsPerCall([&] {
        bool echoed = false;
        client->Request(1, message, [&](int, const Net::Payload& data) { echoed = data && *data == *message; });
        Finish(*client);
        Require(echoed, "get the request answered");
    });

    serve.request_stop();
    serve.join();
    Require(std::ssize(server.Sessions()) == idleSessions + 1 &&
                std::ranges::all_of(idle, [](const auto& session) { return session->IsConnected(); }),
            "keep the idle sessions connected");
    return seconds;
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
    report.Note("bare TCP ping-pong of 200 bytes, both ends asleep until woken", bare * 1e6, "microseconds");
    report.Note("request round trip of 200 bytes, every thread asleep until woken", alone * 1e6, "microseconds");
    report.AtMost("request round trip / bare TCP ping-pong, all asleep until woken", alone / bare, 3);
    report.Note("ENet round trip / bare TCP ping-pong, all asleep until woken", EnetRoundTrip() / bare,
                "for comparison");
    // Measured again right before, so that both sides meet the machine as it is then.
    const double aloneAgain = SessionRoundTrip(0);
    report.AtMost("request beside 1,000 idle sessions / alone, both asleep until woken",
                  SessionRoundTrip(IdleSessions) / aloneAgain, 3);
});

} // namespace
} // namespace Valdrenne::Bench
