/*
 * Events are pumped before the pause is looked at, so a window minimised or restored in this pass
 * stops or resumes frames at once. A quit still lets the pass finish.
 */
#include "engine/platform/MainLoop.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/platform/Window.h"
#include "engine/scene/Runtime.h"

namespace Valdrenne::Engine {

void RunMainLoop(Runtime& runtime, Window& window) {
    constexpr int pollsPerSecondWhilePaused = 10;
    FrameLimiter limiter;
    while (!Application::IsQuitting()) {
        window.PumpEvents(GetService<Input>());
        if (Application::IsPaused()) {
            limiter.Wait(pollsPerSecondWhilePaused);
            // Pumping goes on while paused, since the event that ends the pause arrives that way.
            continue;
        }
        runtime.RunFrame();
        window.Present();
        limiter.Wait(Application::TargetFrameRate());
    }
}

} // namespace Valdrenne::Engine
