#pragma once

namespace Valdrenne::Engine {

/// What a frame handed to GL, over all of its passes.
struct RenderStats {
    int DrawCalls = 0;
    int Triangles = 0;
};

} // namespace Valdrenne::Engine
