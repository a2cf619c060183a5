#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Shape.h"
#include "engine/render/gl/Cache.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Target.h"

#include <map>

namespace Valdrenne::Engine::Gl {

struct DrawCall {
    const Gl::Geometry* Geometry = nullptr;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
    const Engine::Material* Material = nullptr;
    Matrix4 Model = Matrix4::Identity;
    const Texture* MainTexture = nullptr; ///< Stands in for the material's "_MainTex".
    Gl::Primitive Primitive = Gl::Primitive::Triangles;
};

/// The GL context as the renderer uses it: uploads what is drawn when it is first needed, and issues the draws.
class Device {
public:
    Device();

    /// The shape's sub-meshes follow each other in the index buffer.
    const Geometry& GeometryOf(const Shape& shape);
    const Target& TargetOf(const RenderTexture& texture);
    /// Frees what belonged to objects that are gone.
    void Sweep();

    /// Holds for the draws that follow.
    void SetView(const ViewUniforms& view, ShadowDetail shadows = ShadowDetail::None);
    /// Null binds plain white, which as a depth is the far plane.
    void Bind(Unit unit, const Picture* picture);

    void Draw(const DrawCall& call, const PointLights& lights = {});
    /// Covers the bound target, showing `picture` as "_MainTex" if one is given.
    void DrawQuad(const Material& material, const Picture* picture = nullptr);

    RenderStats Stats;

private:
    using Variants = std::map<std::pair<int, ShadowDetail>, Program>;

    const Picture& PictureOf(const Texture* texture);
    const Program& ProgramOf(const Shader& shader, int lightCount);
    void Submit(const DrawCall& call, const PointLights& lights, const Picture* mainPicture);
    void SetProperties(const Program& program, const Material& material, const Picture* mainPicture);

    Cache<Geometry> geometries_;
    Cache<Picture> pictures_;
    Cache<Target> targets_;
    Cache<Variants> programs_;
    Object viewBuffer_{Object::Kind::Buffer};
    ShadowDetail shadows_ = ShadowDetail::None;
    Texture white_{Bitmap::Filled(1, 1, {255, 255, 255, 255})};
    Geometry quad_;
};

} // namespace Valdrenne::Engine::Gl
