#pragma once

namespace Valdrenne::Engine {

class Runtime;
class Window;

/// Runs and shows frames at the application's frame rate until it quits.
void RunMainLoop(Runtime& runtime, Window& window);

} // namespace Valdrenne::Engine
