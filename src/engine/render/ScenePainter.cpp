/*
 * Turns the active renderers into sorted draw calls for one camera. Paint has Scenery split them
 * into merged chunks and singles, brings the shadow maps up to date, then joins both sources in
 * one list with the opaque items in front. Scenery must be refreshed before its casters are asked
 * for, and the moving shadow aimed before singles are tested against it. The scenery, shadow maps
 * and depth copy outlive a call, so successive cameras share them.
 */
#include "engine/render/ScenePainter.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/Roster.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <numeric>

namespace Valdrenne::Engine {
namespace {

constexpr int SceneryShadowSize = 2048;

bool IsTransparent(const DrawItem& item) {
    return item.Call.Material->GetShader()->Transparent;
}

/// Opaque items near to far, which spares shading hidden pixels, then transparent ones far to near.
void Sort(std::vector<DrawItem>& items, Vector3 forward) {
    // False sorts before true, so opaque items lead, and Paint relies on that to split the list.
    // Queue outranks depth. Depth leaves out the eye's own position, which would shift all items
    // alike. Transparent items at depths 3 and 9 get the keys -3 and -9, so the farther one comes
    // first. FirstIndex settles ties between submeshes of one renderer, which share a box.
    std::ranges::sort(items, {}, [forward](const DrawItem& item) {
        const bool transparent = IsTransparent(item);
        const float depth = Dot(item.Box.Center(), forward);
        return std::tuple(transparent, item.Call.Material->GetShader()->Queue, transparent ? -depth : depth,
                          item.Call.FirstIndex);
    });
}

Viewpoint ViewpointOf(const Camera& camera, float aspect) {
    const SceneObject& eye = *camera.Object();
    // The eye is homogeneous so that one dot product with a triangle's plane tells its facing: w
    // is 1 for a position, and 0 for the single direction in which an orthographic camera is
    // looked back at.
    return {camera.Projection(aspect) * camera.WorldToView(),
            camera.Orthographic ? ToVector4(-eye.Forward(), 0.0f) : ToVector4(eye.Position(), 1.0f), camera.Layers};
}

Gl::ViewUniforms UniformsOf(const Camera& camera, const Viewpoint& viewpoint, PixelSize size) {
    const Vector3 position = camera.Object()->Position();
    const Vector3 forward = camera.Object()->Forward();
    // CameraForward is a plane through the camera, so its dot product with a point gives the view
    // depth. Looking along +z from z = 5, w is -5 and a point at z = 12 has depth 7.
    return {.ViewProjection = viewpoint.ViewProjection,
            .CameraPosition = ToVector4(position, GameTime::Now()),
            .CameraForward = ToVector4(forward, -Dot(forward, position)),
            .DepthRange = {camera.Near, camera.Far, camera.Orthographic ? 1.0f : 0.0f, 0.0f},
            .Viewport = {1.0f / float(size.Width), 1.0f / float(size.Height), 0.0f, 0.0f}};
}

} // namespace

// The device is kept by reference and must outlive the painter, which is why Pipeline declares it
// first.
ScenePainter::ScenePainter(Gl::Device& device)
    : device_(device), depthOnly_(Shader::Find("Engine/Depth")), lineMaterial_(Shader::Find("Unlit")) {}

void ScenePainter::Paint(const Camera& camera, const Gl::Target& target, const QualityLevel& quality,
                         std::span<const Vertex> lines) {
    const float aspect = float(target.Size().Width) / float(target.Size().Height);
    const Viewpoint viewpoint = ViewpointOf(camera, aspect);
    const Frustum view(viewpoint.ViewProjection);
    const Lighting lighting(view);
    const Light* sun = lighting.Sun();
    // Without a sun, or with one whose shadow has no strength, both maps are skipped whatever the
    // quality asks for.
    const Gl::ShadowDetail shadows = sun && sun->ShadowStrength > 0.0f ? quality.Shadows : Gl::ShadowDetail::None;

    // Has to come first: the caster revision, CastsFor and CollectVisible all read what this call
    // refreshes.
    const std::vector<ObjectRenderer*> singles = scenery_.Update(GetService<Roster<ObjectRenderer>>().Active());
    if (shadows >= Gl::ShadowDetail::Scenery) {
        UpdateSceneryShadow(*sun);
    }
    if (shadows >= Gl::ShadowDetail::Moving) {
        AimMovingShadow(camera, aspect, *sun, quality.MovingShadowSize);
    }
    auto [visible, casters] = CollectSingles(singles, camera, view, shadows);
    if (shadows >= Gl::ShadowDetail::Moving) {
        movingShadow_.Draw(device_, casters, depthOnly_);
    }
    // Must follow the drawing of the scenery shadow, since picking the visible triangles
    // overwrites the same chunk index buffers.
    scenery_.CollectVisible(viewpoint, visible);
    Sort(visible, camera.Object()->Forward());

    Gl::ViewUniforms uniforms = UniformsOf(camera, viewpoint, target.Size());
    lighting.Describe(uniforms);
    uniforms.SceneryShadow = sceneryShadow_.WorldToMap();
    uniforms.MovingShadow = movingShadow_.WorldToMap();
    uniforms.ShadowTexels = {sceneryShadow_.Texel().x, sceneryShadow_.Texel().y, movingShadow_.Texel().x,
                             movingShadow_.Texel().y};
    device_.SetView(uniforms, shadows);
    device_.Bind(Gl::Unit::SceneryShadow, &sceneryShadow_.Picture());
    device_.Bind(Gl::Unit::MovingShadow, &movingShadow_.Picture());
    // Opaque items draw without a camera depth; PublishDepth binds the copy once they have filled
    // the buffer.
    device_.Bind(Gl::Unit::CameraDepth, nullptr);

    if (!camera.KeepPicture) {
        target.Clear(camera.Background);
    }
    // Cleared even if the picture is kept, so that depths from an earlier camera cannot hide this
    // one's items.
    target.ClearDepth();
    const auto firstTransparent = std::ranges::find_if(visible, IsTransparent);
    DrawItems({visible.begin(), firstTransparent}, lighting, quality.PointLights);
    if (camera.DepthTexture) {
        PublishDepth(target);
    }
    DrawItems({firstTransparent, visible.end()}, lighting, quality.PointLights);
    DrawLines(lines);
}

void ScenePainter::Idle() {
    // The returned list is of no use here. The call matters because it empties the chunks once all
    // merged renderers are gone.
    scenery_.Update(GetService<Roster<ObjectRenderer>>().Active());
}

void ScenePainter::UpdateSceneryShadow(const Light& sun) {
    const std::pair wanted{scenery_.CasterRevision(), sun.Object()->Rotation()};
    // The optional starts empty and so differs from any value, which makes the first call draw
    // even at revision 0. Afterwards the map is redrawn only when the casters or the sun's
    // rotation change.
    if (std::exchange(sceneryShadowOf_, wanted) != wanted) {
        std::vector<DrawItem> casters;
        scenery_.CollectCasters(casters);
        sceneryShadow_.Cover(casters, wanted.second, SceneryShadowSize);
        sceneryShadow_.Draw(device_, casters, depthOnly_);
    }
}

void ScenePainter::AimMovingShadow(const Camera& camera, float aspect, const Light& sun, int size) {
    // Centres the map half the shadow distance ahead, with that half as radius: a distance of 40
    // and a far plane at 100 put it 20 ahead with radius 20, reaching from the eye to 40. An
    // orthographic view wider than that enlarges the radius.
    const float depth = std::max(std::min(sun.ShadowDistance, camera.Far), 1.0f) * 0.5f;
    const float radius = camera.Orthographic ? std::max(depth, camera.OrthographicSize * aspect) : depth;
    const Vector3 center = camera.Object()->Position() + camera.Object()->Forward() * depth;
    movingShadow_.Cover(center, radius, sun.Object()->Rotation(), size);
}

ScenePainter::Items ScenePainter::CollectSingles(std::span<ObjectRenderer* const> renderers, const Camera& camera,
                                                 const Frustum& view, Gl::ShadowDetail shadows) {
    // Something just out of sight can still throw its shadow into view.
    constexpr float ShadowReach = 3.0f;
    // Without shadows this may be an outdated projection, but the test of `shadows` below then
    // keeps it from being used.
    const Frustum shadowed(movingShadow_.ViewProjection());
    Items items;
    for (ObjectRenderer* renderer : renderers) {
        const Bounds box = renderer->WorldBounds();
        if (!camera.Layers.Contains(renderer->Object()->GetLayer()) || !view.Touches(box.Expanded(ShadowReach))) {
            continue;
        }
        const bool visible = view.Touches(box);
        // A renderer drawn by itself can still be in the scenery's shadow map, and must not cast a
        // second time here.
        const bool casts = shadows != Gl::ShadowDetail::None && renderer->CastShadows && shadowed.Touches(box) &&
                           !scenery_.CastsFor(*renderer);
        // Renderers that neither show nor cast are not asked for a shape; the empty one has no
        // submeshes to loop over.
        const Shape shape = visible || casts ? renderer->ShapeFor(camera) : Shape{};

        std::uint32_t firstIndex = 0;
        for (std::size_t subMesh = 0; subMesh < shape.SubMeshes.size(); ++subMesh) {
            const auto count = static_cast<std::uint32_t>(shape.SubMeshes[subMesh].size());
            if (const Material* material = renderer->DrawnMaterial(subMesh); material && count > 0) {
                const DrawItem item{{&device_.GeometryOf(shape), firstIndex, count, material, shape.Model}, box};
                if (visible) {
                    items.Visible.push_back(item);
                }
                if (casts && !IsTransparent(item)) {
                    items.Casters.push_back(item);
                }
            }
            // Submeshes lie back to back in the index buffer, so skipped ones count too. With
            // counts 6, 9 and 3 the third starts at 15 even if the second has no material.
            firstIndex += count;
        }
    }
    return items;
}

void ScenePainter::DrawItems(std::span<const DrawItem> items, const Lighting& lighting, int lightLimit) {
    for (const DrawItem& item : items) {
        const bool lit = item.Call.Material->GetShader()->Lit;
        // Lights are chosen for each item by its box, up to the limit of the quality level.
        device_.Draw(item.Call, lit ? lighting.Nearest(item.Box, lightLimit) : Gl::PointLights{});
    }
}

void ScenePainter::PublishDepth(const Gl::Target& target) {
    // The copy is kept between calls and replaced only when the size differs, so cameras of
    // different sizes replace it each time.
    if (depthCopy_.Size() != target.Size()) {
        depthCopy_ = Gl::Target(target.Size(), Gl::Target::Kind::Depth);
    }
    target.CopyDepthTo(depthCopy_);
    device_.Bind(Gl::Unit::CameraDepth, &depthCopy_.DepthPicture());
}

void ScenePainter::DrawLines(std::span<const Vertex> lines) {
    if (lines.empty()) {
        return;
    }
    std::vector<std::uint32_t> indices(lines.size());
    // The vertices already come in pairs, so the indices simply count up: two lines give 0, 1, 2,
    // 3.
    std::iota(indices.begin(), indices.end(), 0u);
    lineGeometry_.SetVertices(lines);
    lineGeometry_.SetIndices(indices);
    device_.Draw({.Geometry = &lineGeometry_,
                  .IndexCount = static_cast<std::uint32_t>(indices.size()),
                  .Material = &lineMaterial_,
                  .Primitive = Gl::Primitive::Lines});
}

} // namespace Valdrenne::Engine
