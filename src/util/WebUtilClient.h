#pragma once

#include "engine/scene/Component.h"

namespace Valdrenne {

namespace Engine {
class Texture;
struct HttpOptions;
struct HttpResponse;
} // namespace Engine

/// One-off web requests. Each calls back once, on the main thread in a later frame; without an address or a
/// callback, nothing happens. A request is abandoned with the object that it runs on.
class WebUtilClient final : public Engine::Component {
public:
    /// The text is empty unless `ok`.
    using TextCallback = std::function<void(bool ok, const std::string& text)>;
    using SessionCallback = std::function<void(const std::optional<std::string>& sessionId)>;
    using ImageCallback = std::function<void(bool ok, const std::shared_ptr<Engine::Texture>& image)>;

    // These run on a temporary object in the present scene.

    /// Posts JSON. Any answer is `ok`, an HTTP error too, so the caller must look at its text.
    static void RequestWeb(std::string url, std::string request, TextCallback callback);
    /// Gets the answer's header "SESSIONID".
    static void RequestSessionID(std::string url, SessionCallback callback);
    /// Only a successful answer is `ok`.
    static void RequestWebText(std::string url, TextCallback callback);
    static void RequestWebImage(std::string url, ImageCallback callback);

    // The same on this component's object.
    Engine::RoutineHandle SendRequestWeb(std::string url, std::string request, TextCallback callback);
    Engine::RoutineHandle SendRequestSessionID(std::string url, SessionCallback callback);
    Engine::RoutineHandle SendRequestWebText(std::string url, TextCallback callback);
    Engine::RoutineHandle SendRequestWebImage(std::string url, ImageCallback callback);

    /// The bytes are UTF-8 unless a byte-order mark says otherwise.
    static std::string GetStringFromWebData(std::string_view bytes);

    /// The answer that stands for a network error, as JSON.
    static std::string ErrorPacketWeb();

private:
    using Handler = std::function<void(const Engine::HttpResponse&)>;

    /// A client whose object goes once its request has called back.
    static WebUtilClient* CreateTemporary(std::string name);
    Engine::RoutineHandle Send(Engine::HttpOptions options, Handler handler);
    Engine::Routine RequestProc(Engine::HttpOptions options, Handler handler);

    bool temporary_ = false;
};

} // namespace Valdrenne
