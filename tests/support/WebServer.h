#pragma once

#include <httplib.h>
#include <thread>

namespace Valdrenne::Testing {

/// A real web server on a free loopback port. Set its routes, then `Start`.
template <class Server = httplib::Server>
class WebServer : public Server {
public:
    using Server::Server;

    ~WebServer() override {
        this->stop();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    void Start() {
        // A proxy that the environment names could not reach this server.
        setenv("no_proxy", "127.0.0.1", 1);
        port_ = this->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { this->listen_after_bind(); });
        while (port_ > 0 && !this->is_running()) {
            std::this_thread::yield();
        }
    }

    std::string Url(const std::string& path) const {
        const std::string scheme = std::is_same_v<Server, httplib::Server> ? "http" : "https";
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int port_ = 0;
    std::thread thread_;
};

} // namespace Valdrenne::Testing
