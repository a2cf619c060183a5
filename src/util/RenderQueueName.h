#pragma once

/// Places in the order of drawing, for a shader's queue.
namespace Valdrenne::RenderQueueName {

inline constexpr int Background = 1000;
inline constexpr int ParallaxLayers = 1100;
inline constexpr int GroundLines = 1200;
inline constexpr int Tracks = 1200;
inline constexpr int Routes = 1201;
inline constexpr int IndicatorRings = 1202;
inline constexpr int Geometry = 2000;
inline constexpr int Transparent = 3000;
inline constexpr int ScreenLines = 3100;
inline constexpr int Overlay = 4000;

} // namespace Valdrenne::RenderQueueName
