#pragma once

#include "engine/scene/Component.h"

// Each call waits on a short-lived object in the present scene, so a scene load cancels it.
namespace Valdrenne::Util {

class CallNextFrame final : public Engine::Component {
public:
    static void Call(std::function<void()> action);
};

class CallNextTime final : public Engine::Component {
public:
    /// Always runs in a later frame, even for 0 seconds.
    static void Call(float gameSeconds, std::function<void()> action);
};

} // namespace Valdrenne::Util
