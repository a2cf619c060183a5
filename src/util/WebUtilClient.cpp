/*
 * Sends web requests and turns each response into text, a header value or an image for the
 * caller's callback. The static calls make an object for one request and go on through the same
 * `SendRequest` methods that a caller with its own component uses. Those wrap the callback in a
 * handler, and `Send` starts a routine that waits for the response frame by frame, runs the
 * handler and then removes the object if it was temporary.
 */
#include "util/WebUtilClient.h"

#include "base/Serialize.h"
#include "base/Text.h"
#include "engine/platform/HttpRequest.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "util/PacketWeb.h"

namespace Valdrenne {

using namespace Engine;

namespace {

constexpr const char* JsonType = "application/json;charset=UTF-8";

} // namespace

void WebUtilClient::RequestWeb(std::string url, std::string request, TextCallback callback) {
    // Checked before an object is made: `Send` starts no routine for an empty address, and only
    // the routine destroys a temporary object, so it would stay in the scene.
    if (!url.empty() && callback) {
        CreateTemporary("RequestWeb")->SendRequestWeb(std::move(url), std::move(request), std::move(callback));
    }
}

void WebUtilClient::RequestSessionID(std::string url, SessionCallback callback) {
    if (!url.empty() && callback) {
        CreateTemporary("RequestSessionID")->SendRequestSessionID(std::move(url), std::move(callback));
    }
}

void WebUtilClient::RequestWebText(std::string url, TextCallback callback) {
    if (!url.empty() && callback) {
        CreateTemporary("RequestWebText")->SendRequestWebText(std::move(url), std::move(callback));
    }
}

void WebUtilClient::RequestWebImage(std::string url, ImageCallback callback) {
    if (!url.empty() && callback) {
        CreateTemporary("RequestWebImage")->SendRequestWebImage(std::move(url), std::move(callback));
    }
}

RoutineHandle WebUtilClient::SendRequestWeb(std::string url, std::string request, TextCallback callback) {
    // Copies the callback, since the test below still needs it; moved from, it could be empty and
    // the request would not start.
    const auto handler = [callback](const HttpResponse& response) {
        callback(response.Answered(), GetStringFromWebData(response.Body));
    };
    HttpOptions options{.Url = std::move(url), .Headers = {{"Content-Type", JsonType}}, .Body = std::move(request)};
    return callback ? Send(std::move(options), handler) : RoutineHandle();
}

RoutineHandle WebUtilClient::SendRequestSessionID(std::string url, SessionCallback callback) {
    const auto handler = [callback](const HttpResponse& response) { callback(response.Header("SESSIONID")); };
    return callback ? Send({.Url = std::move(url), .Headers = {{"Content-Type", JsonType}}}, handler) : RoutineHandle();
}

RoutineHandle WebUtilClient::SendRequestWebText(std::string url, TextCallback callback) {
    const auto handler = [callback](const HttpResponse& response) {
        callback(response.Succeeded(), response.Succeeded() ? GetStringFromWebData(response.Body) : "");
    };
    return callback ? Send({.Url = std::move(url), .Headers = {{"Content-Type", "text/plain"}}}, handler)
                    : RoutineHandle();
}

RoutineHandle WebUtilClient::SendRequestWebImage(std::string url, ImageCallback callback) {
    const auto handler = [callback](const HttpResponse& response) {
        // A successful response whose bytes do not decode ends like a failed one, with false and a
        // null image.
        std::optional<Bitmap> pixels = response.Succeeded() ? Bitmap::Decode(response.Body) : std::nullopt;
        const auto image = pixels ? std::make_shared<Texture>(std::move(*pixels)) : nullptr;
        callback(image != nullptr, image);
    };
    return callback ? Send({.Url = std::move(url)}, handler) : RoutineHandle();
}

std::string WebUtilClient::GetStringFromWebData(std::string_view bytes) {
    return Text::Decode(bytes);
}

std::string WebUtilClient::ErrorPacketWeb() {
    return Util::Serialize::ToJson(PacketWeb::error::Res{PacketWeb::ResultCode::NETWORK_ERROR});
}

WebUtilClient* WebUtilClient::CreateTemporary(std::string name) {
    auto* client = CreateObject(std::move(name))->AddComponent<WebUtilClient>();
    client->temporary_ = true;
    return client;
}

RoutineHandle WebUtilClient::Send(HttpOptions options, Handler handler) {
    return options.Url.empty() ? RoutineHandle() : StartRoutine(RequestProc(std::move(options), std::move(handler)));
}

// Takes its arguments by value because they must live in the coroutine across frames, after the
// caller has returned.
Routine WebUtilClient::RequestProc(HttpOptions options, Handler handler) {
    HttpRequest request(std::move(options));
    // Waits before the first test, so that the callback cannot run inside the call that started
    // the request.
    do {
        co_await NextFrame();
    } while (!request.IsDone());

    handler(request.Response());
    // Comes last, as the routine runs on this very object.
    if (temporary_) {
        Destroy(Object());
    }
}

} // namespace Valdrenne
