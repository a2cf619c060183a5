#pragma once

#include "engine/physics/Shapes.h"

#include <span>
#include <string>

namespace Valdrenne::Engine {

/// The walker that a navigation mesh is made for, and the grain of the bake.
struct NavBakeSettings {
    float AgentRadius = 0.5f;
    float AgentHeight = 2;
    float StepHeight = 0.3f;
    float SlopeLimit = 45; ///< Degrees.
    float CellSize = 1.0f / 6;
    float CellHeight = 0.1f;
    float MinIslandArea = 2; ///< Smaller patches, such as the top of a crate, are dropped.
};

struct NavShape {
    ConvexShape Shape;
    bool Walkable = true; ///< False: it is only in the way, however flat its top.
};

/// The contents of a navigation mesh file: always the same bytes for the same input. Throws `std::runtime_error`
/// with the reason when there is nothing to walk on, or too much.
std::string BakeNavMesh(std::span<const NavShape> shapes, const NavBakeSettings& settings = {});

} // namespace Valdrenne::Engine
