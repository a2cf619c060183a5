#pragma once

#include "server/Requests.h"
#include "server/ServerOptions.h"

namespace Valdrenne::Server {

/// Turns the text of a request into the text of its answer. It knows nothing of sockets.
///
/// No player is kept in memory: each request reads, changes and writes its player inside one transaction, so two
/// connections, or two processes, cannot undo each other's work.
class GameService {
public:
    /// Who is signed in on one connection.
    using Login = std::optional<AccountKey>;

    /// Throws `std::runtime_error` with a sentence for the user when the tables or the database cannot be used.
    explicit GameService(const ServerOptions& options);

    std::string Answer(Login& login, std::string_view request);

private:
    using Route = Json (GameService::*)(Login&, const Json&);

    static Route FindRoute(std::string_view pid);
    template <class Req>
    Json SignIn(Login& login, const Json& request);
    template <class Req>
    Json Serve(Login& login, const Json& request);

    ServerOptions options_;
    Common::Tables tables_;
    RandomGenerator random_;
    Store store_;
};

} // namespace Valdrenne::Server
