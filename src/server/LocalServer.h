#pragma once

#include "server/ServerOptions.h"

#include <memory>
#include <thread>

namespace Valdrenne::Server {

/// The game server, listening on loopback and running on a thread of its own for as long as this exists.
class LocalServer {
public:
    /// Ready for clients when it returns. Throws `std::runtime_error` with a sentence for the user when the tables,
    /// the database or the port cannot be used.
    explicit LocalServer(const ServerOptions& options);
    ~LocalServer();

    int Port() const { return port_; }

private:
    class Host;

    std::unique_ptr<Host> host_; ///< Belongs to the thread while that runs.
    int port_;
    std::jthread thread_;
};

} // namespace Valdrenne::Server
