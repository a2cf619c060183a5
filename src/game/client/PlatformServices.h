#pragma once

#include "engine/scene/Operation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Valdrenne::Game {

/// A platform's sign-in, achievements and leaderboards. Results are reported on the main thread.
class GameService {
public:
    using Done = std::function<void(bool success)>;

    virtual ~GameService() = default;

    virtual void Activate(bool debugLog) = 0;
    virtual void SignIn(Done done) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual std::string UserID() const = 0;

    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ReportProgress(std::string_view achievement, double percent, Done done) = 0;
    virtual void ReportScore(std::int64_t score, std::string_view board, Done done) = 0;
};

/// A store's review form inside the game.
class ReviewFlow {
public:
    virtual ~ReviewFlow() = default;

    virtual std::shared_ptr<const Engine::Operation> Request() = 0;
    /// Shows what a successful `Request` fetched.
    virtual std::shared_ptr<const Engine::Operation> Launch() = 0;
};

/// An object of the operating system, whose methods are called by name. An empty argument is none.
class BridgeObject {
public:
    virtual ~BridgeObject() = default;

    virtual std::shared_ptr<BridgeObject> CallForObject(std::string_view method, std::string_view argument) = 0;
    virtual std::string CallForText(std::string_view method) = 0;
    virtual void Call(std::string_view method, std::string_view argument) = 0;
};

/// The way to Android's own services.
class SystemBridge {
public:
    virtual ~SystemBridge() = default;

    /// Null when the class cannot be made.
    virtual std::shared_ptr<BridgeObject> Create(std::string_view className) = 0;
    virtual void RunOnUiThread(std::function<void()> work) = 0;
};

/// What the platform offers beyond links and a clipboard. A desktop has none of it; a port fills it in at start-up.
struct PlatformServices {
    static PlatformServices& Current();

    std::shared_ptr<Game::GameService> GameService;
    std::shared_ptr<ReviewFlow> Review;
    std::shared_ptr<SystemBridge> Bridge;
    std::function<void(std::function<void(bool success, const std::string& id)>)> AppleSignIn;
};

} // namespace Valdrenne::Game
