#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Valdrenne::Engine {

struct HttpHeader {
    std::string Name;
    std::string Value;
};

struct HttpOptions {
    std::string Url; ///< http or https; redirects may lead nowhere else either.
    std::vector<HttpHeader> Headers;
    std::optional<std::string> Body; ///< Makes the request a POST.
    double TimeoutSeconds = 30.0;    ///< For the whole exchange, by `Clock::Monotonic`.
    std::size_t MaxBodyBytes = 16 << 20;
};

struct HttpResponse {
    int Status = 0;    ///< 0 when no complete answer arrived.
    std::string Error; ///< Why none did.
    std::vector<HttpHeader> Headers;
    std::string Body;
    /// The server began its answer in time: its status line arrived, even when what followed then failed (cut off,
    /// too large). False for a refused or reset connection, a failed handshake and a time-out.
    bool Responded = false;

    bool Answered() const { return Status != 0; }
    bool Succeeded() const { return Status >= 200 && Status < 300; }

    /// The name matches in any letter case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// One exchange with a web server, whose certificate is checked. It never blocks: it moves on whenever it is asked
/// whether it is done, so a routine asks once a frame. Destroying it abandons the exchange. Main thread only.
class HttpRequest {
public:
    explicit HttpRequest(HttpOptions options);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool IsDone();

    /// Complete once `IsDone`.
    const HttpResponse& Response() const { return response_; }

    /// Moves every request on, and tells whether one is still under way.
    static bool AnyPending();

private:
    class Transfer;

    HttpResponse response_;
    std::unique_ptr<Transfer> transfer_; ///< Null once done.
};

} // namespace Valdrenne::Engine
