/*
 * Runs HTTP requests through libcurl without a thread of their own. A request moves forward only
 * when `IsDone` or `AnyPending` is called, so a caller must keep polling until it has an outcome.
 * A `Transfer` exists while the request is under way; its result is then moved into `response_`
 * and the transfer is destroyed. A malformed request never gets a transfer and is done from the
 * start.
 */
#include "engine/platform/HttpRequest.h"

#include "base/Clock.h"
#include "base/Text.h"

#include <algorithm>
#include <curl/curl.h>

namespace Valdrenne::Engine {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 8;

// Addresses of the living requests, entered by the constructor and removed by the destructor, for
// `AnyPending` to walk.
std::vector<HttpRequest*> requests;

HttpResponse Failure(std::string reason) {
    return {.Error = std::move(reason)};
}

bool HasControlCharacter(std::string_view text) {
    // The length is given because the text includes a zero character, at which a plain literal
    // would end. A line break would start a new header line, and a zero would cut the text short
    // in `c_str()`.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool IsWellFormed(const HttpOptions& options) {
    return !HasControlCharacter(options.Url) && std::ranges::none_of(options.Headers, [](const HttpHeader& header) {
        return HasControlCharacter(header.Name) || HasControlCharacter(header.Value);
    });
}

} // namespace

class HttpRequest::Transfer {
public:
    explicit Transfer(HttpOptions options)
        : options_(std::move(options)), deadline_(Clock::Monotonic() + Clock::FromSeconds(options_.TimeoutSeconds)) {
        for (const HttpHeader& header : options_.Headers) {
            headers_ = curl_slist_append(headers_, (header.Name + ": " + header.Value).c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_URL, options_.Url.c_str());
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, Protocols);
        // Redirects are held to the same protocols as the first address.
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Otherwise abandoning a request waits for its name lookup to end.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        if (options_.Body) {
            // libcurl does not copy the body, so it must stay unchanged in `options_` for as long
            // as the transfer lives. With the size given, zero bytes in the body are sent like any
            // others.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options_.Body->size()));
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, options_.Body->data());
        }
        curl_multi_add_handle(multi_, easy_);
    }

    ~Transfer() {
        // The handle must leave the multi handle before either is cleaned up. The header list goes
        // last, since the easy handle refers to it.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
        curl_slist_free_all(headers_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Does what can be done without waiting; gives the outcome once there is one.
    std::optional<HttpResponse> Advance() {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(multi_, &count); code != CURLM_OK) {
            return Failure(curl_multi_strerror(code));
        }
        // A finished transfer is looked for before the deadline is checked, so an answer that is
        // complete at the last moment still counts.
        if (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            return Finish(message->data.result);
        }
        return Clock::Monotonic() >= deadline_ ? std::optional(Failure("The request timed out")) : std::nullopt;
    }

private:
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        // Compares with the room left: with a limit of 100 and 90 bytes held, a piece of 10 fits
        // and one of 11 ends the transfer. `Finish` sees that as `CURLE_WRITE_ERROR`.
        if (size > self.options_.MaxBodyBytes - self.body_.size()) {
            return CURL_WRITEFUNC_ERROR;
        }
        self.body_.append(data, size);
        return size;
    }

    HttpResponse Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        if (code != CURLE_OK) {
            HttpResponse failure =
                Failure(code == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(code));
            // A status here means that a server had answered before the transfer failed. An error
            // status such as 404 is no failure in this sense; it comes back as an ordinary
            // response.
            failure.Responded = status != 0;
            return failure;
        }
        HttpResponse response{.Status = static_cast<int>(status), .Body = std::move(body_), .Responded = true};

        // After redirects, selects the headers of the final answer and not those of the earlier
        // ones.
        constexpr int lastRequest = -1;
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(easy_, CURLH_HEADER, lastRequest, header))) {
            response.Headers.push_back({header->name, header->value});
        }
        return response;
    }

    HttpOptions options_;
    std::int64_t deadline_;
    CURL* easy_ = curl_easy_init(); // First, since it also starts the library.
    CURLM* multi_ = curl_multi_init();
    curl_slist* headers_ = nullptr;
    std::string body_;
};

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const HttpHeader& header : Headers) {
        if (Text::EqualsIgnoreCase(header.Name, name)) {
            return header.Value;
        }
    }
    return std::nullopt;
}

HttpRequest::HttpRequest(HttpOptions options) {
    if (IsWellFormed(options)) {
        transfer_ = std::make_unique<Transfer>(std::move(options));
    } else {
        response_ = Failure("The address or a header holds a control character");
    }
    requests.push_back(this);
}

HttpRequest::~HttpRequest() {
    std::erase(requests, this);
}

bool HttpRequest::IsDone() {
    // Once the transfer is gone this does nothing more, so asking again is harmless and the
    // response stays as it is.
    if (std::optional<HttpResponse> outcome = transfer_ ? transfer_->Advance() : std::nullopt) {
        response_ = std::move(*outcome);
        transfer_.reset();
    }
    return !transfer_;
}

bool HttpRequest::AnyPending() {
    // Counts them all on purpose: `IsDone` is what drives a transfer, and a search that stopped at
    // the first pending request would leave those after it standing still.
    return std::ranges::count(requests, false, &HttpRequest::IsDone) > 0;
}

} // namespace Valdrenne::Engine
