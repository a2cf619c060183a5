#include "server/LocalServer.h"

#include "net/tcp/ServerTCP.h"
#include "server/GameService.h"

namespace Valdrenne::Server {

class LocalServer::Host {
public:
    explicit Host(const ServerOptions& options) : service_(options) {
        sessions_.OnConnect.Subscribe(this, &Host::OnConnect);
        if (!sessions_.Start(options.Port, Net::IPAddress::Loopback())) {
            throw std::runtime_error("cannot listen on port " + std::to_string(options.Port) + "; is it in use?");
        }
    }

    int Port() const { return sessions_.Port(); }

    void Run(const std::stop_token& stop) {
        // The wait ends as soon as a packet comes in or a session's timer is due. The limit only bounds how late the
        // loop notices a clock that a test moves by hand.
        constexpr std::chrono::milliseconds LongestRest(50);
        const std::stop_callback wake(stop, [this] { sessions_.Wake(); });
        while (!stop.stop_requested()) {
            sessions_.Update();
            sessions_.Wait(LongestRest);
        }
    }

private:
    // The login lives in the handler, which a reconnected session inherits. A peer may send `Connect` more than
    // once on a connection; the session keeps the one handler, and its login, so that each request is answered once.
    void OnConnect(const std::shared_ptr<Net::SessionServerTCP>& session) {
        if (!session->OnRequest.IsEmpty()) {
            return;
        }
        const auto login = std::make_shared<GameService::Login>();
        session->OnRequest.Subscribe([this, login](int, const Net::Payload& request, const Net::Answer& answer) {
            answer(Net::MakePayload(service_.Answer(*login, request ? Net::AsText(request) : "")));
        });
    }

    GameService service_;
    Net::ServerTCP sessions_;
};

LocalServer::LocalServer(const ServerOptions& options)
    : host_(std::make_unique<Host>(options)), port_(host_->Port()),
      thread_([this](const std::stop_token& stop) { host_->Run(stop); }) {}

LocalServer::~LocalServer() = default;

} // namespace Valdrenne::Server
