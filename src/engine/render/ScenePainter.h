#pragma once

#include "engine/render/QualityLevel.h"
#include "engine/render/Scenery.h"
#include "engine/render/ShadowMap.h"

namespace Valdrenne::Engine {

class Light;
class Lighting;

/// Draws the world as one camera sees it: shadow maps, then what is opaque, then what is transparent.
///
/// There are two shadow maps. That of the scenery covers the whole level and is drawn once; that of everything else
/// follows the camera and is drawn for every view.
class ScenePainter {
public:
    explicit ScenePainter(Gl::Device& device);

    /// `lines` holds the two ends of each debug line.
    void Paint(const Camera& camera, const Gl::Target& target, const QualityLevel& quality,
               std::span<const Vertex> lines = {});
    /// Lets go of scenery that has been unloaded, in a frame that no camera draws.
    void Idle();

private:
    struct Items {
        std::vector<DrawItem> Visible;
        std::vector<DrawItem> Casters;
    };

    void UpdateSceneryShadow(const Light& sun);
    void AimMovingShadow(const Camera& camera, float aspect, const Light& sun, int size);
    Items CollectSingles(std::span<ObjectRenderer* const> renderers, const Camera& camera, const Frustum& view,
                         Gl::ShadowDetail shadows);
    void DrawItems(std::span<const DrawItem> items, const Lighting& lighting, int lightLimit);
    void PublishDepth(const Gl::Target& target);
    void DrawLines(std::span<const Vertex> lines);

    Gl::Device& device_;
    Scenery scenery_;
    ShadowMap sceneryShadow_;
    ShadowMap movingShadow_;
    std::optional<std::pair<std::uint64_t, Quaternion>> sceneryShadowOf_; ///< The casters and the light it shows.
    Gl::Target depthCopy_;
    Gl::Geometry lineGeometry_;
    Material depthOnly_;
    Material lineMaterial_;
};

} // namespace Valdrenne::Engine
