/*
 * Keeps GPU copies of shapes, textures, render targets and shader variants, and turns draw calls
 * into GL state and draws. The copies are cached by the revision of their owner and refreshed when
 * asked for; Sweep drops those whose owner is gone. Draw and DrawQuad both end in Submit, which
 * picks the program, fills in its properties and issues the draw. SetView comes first, since it
 * supplies the view uniforms and the shadow detail by which lit variants are chosen.
 */
#include "engine/render/gl/Device.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Valdrenne::Engine::Gl {
namespace {

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void SetState(const Shader& shader, bool mirrored) {
    Switch(GL_BLEND, shader.Transparent);
    Switch(GL_DEPTH_TEST, shader.DepthTest);
    // Transparent surfaces are tested against depth but do not write it, so they cannot hide what
    // is drawn after them.
    glDepthMask(!shader.Transparent);
    Switch(GL_CULL_FACE, !shader.TwoSided);
    // Front faces wind clockwise. A mirrored model reverses the winding, and without this switch
    // culling would remove its front.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

/// Every variant costs a pause when it is first compiled, so there are few.
int CompiledLightCount(int lightCount) {
    constexpr int Fewest = 4;
    // Odd counts are rounded up to even ones, with a floor of 4: 3 gives 4, 5 and 6 both give 6.
    return std::max(lightCount + lightCount % 2, Fewest);
}

} // namespace

Device::Device() {
    // The colour is already multiplied by its alpha, so the source is added at full strength.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);

    std::vector<Vertex> corners;
    // The corners run clockwise from the lower left, as SetState expects of front faces.
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        corners.push_back({.Position = ToVector3(corner), .UV = corner});
    }
    quad_.SetVertices(corners);
    quad_.SetIndices(std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3});
}

// The shape must have a Source, which is dereferenced at once; an empty shape has none.
const Geometry& Device::GeometryOf(const Shape& shape) {
    auto& entry = geometries_[*shape.Source];
    if (entry.Revision != shape.Source->Number()) {
        entry.Revision = shape.Source->Number();
        std::vector<std::uint32_t> indices;
        for (const std::vector<std::uint32_t>& subMesh : shape.SubMeshes) {
            // With sub-meshes of 6 and 3 indices, the second one starts at index 6 of the joined
            // buffer.
            indices.insert(indices.end(), subMesh.begin(), subMesh.end());
        }
        entry.Held.SetVertices(shape.Vertices);
        entry.Held.SetIndices(indices);
    }
    return entry.Held;
}

const Target& Device::TargetOf(const RenderTexture& texture) {
    Target& target = targets_[texture.GetRevision()].Held;
    // Only the size decides whether the target is replaced, and a new one does not take over the
    // old contents.
    if (const PixelSize size{texture.Width(), texture.Height()}; target.Size() != size) {
        // This may come about in the middle of a pass, whose target has to stay bound.
        GLint framebuffer = 0;
        GLint viewport[4] = {};
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_VIEWPORT, viewport);
        target = Target(size, Target::Kind::Scene);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }
    return target;
}

const Picture& Device::PictureOf(const Texture* texture) {
    // This comes before the test for empty pixels: a render texture has none in memory and would
    // otherwise turn white.
    if (const auto* drawn = dynamic_cast<const RenderTexture*>(texture)) {
        return TargetOf(*drawn).ColorPicture();
    }
    if (!texture || texture->Pixels().Pixels.empty()) {
        texture = &white_;
    }
    auto& entry = pictures_[texture->GetRevision()];
    if (entry.Revision != texture->GetRevision().Number()) {
        if (const PixelSize size{texture->Width(), texture->Height()}; entry.Held.Size() != size) {
            entry.Held =
                Picture(size, texture->IsMipmapped() ? Picture::Format::MipmappedColor : Picture::Format::Color);
        }
        // Upload receives the revision of the copy, not the current one, to tell which rows are
        // newer; the number may be advanced only afterwards. A change of size comes from
        // SetPixels, which marks every row, so new storage is filled completely.
        entry.Held.Upload(*texture, entry.Revision);
        entry.Revision = texture->GetRevision().Number();
    }
    return entry.Held;
}

const Program& Device::ProgramOf(const Shader& shader, int lightCount) {
    // Unlit shaders ignore lights and shadows, so they get by with a single variant.
    const int lights = shader.Lit ? CompiledLightCount(lightCount) : 0;
    const ShadowDetail shadows = shader.Lit ? shadows_ : ShadowDetail::None;
    Variants& variants = programs_[shader.GetRevision()].Held;
    // Builds the program only if this pair is not there yet. One that turned out invalid stays as
    // well, so it is not compiled anew at each draw. The map's nodes do not move, which keeps the
    // returned reference good as variants are added.
    return variants.try_emplace({lights, shadows}, shader, lights, shadows).first->second;
}

void Device::Sweep() {
    geometries_.Sweep();
    pictures_.Sweep();
    targets_.Sweep();
    programs_.Sweep();
}

void Device::SetView(const ViewUniforms& view, ShadowDetail shadows) {
    shadows_ = shadows;
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer_.Id());
    glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
}

void Device::Bind(Unit unit, const Picture* picture) {
    (picture ? *picture : PictureOf(nullptr)).Bind(static_cast<int>(unit));
}

void Device::Draw(const DrawCall& call, const PointLights& lights) {
    Submit(call, lights, call.MainTexture ? &PictureOf(call.MainTexture) : nullptr);
}

// Replaces the current view and resets the shadow detail to None, so call SetView again before
// drawing anything else in the scene.
void Device::DrawQuad(const Material& material, const Picture* picture) {
    SetView({.ViewProjection = Matrix4::Orthographic(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 1.0f)});
    Submit({.Geometry = &quad_, .IndexCount = 6, .Material = &material}, {}, picture);
}

void Device::Submit(const DrawCall& call, const PointLights& lights, const Picture* mainPicture) {
    const Shader* shader = call.Material->GetShader().get();
    if (!shader || call.IndexCount == 0) {
        return;
    }
    const Program& program = ProgramOf(*shader, lights.Count);
    if (!program.IsValid()) {
        return;
    }
    // Uniforms are set on the program in use, so this has to precede the setters below.
    program.Use();
    SetProperties(program, *call.Material, mainPicture);
    program.SetModel(call.Model);
    program.SetLights(lights);
    // A negative determinant means mirroring: a scale of (-1, 1, 1) gives -1.
    SetState(*shader, call.Model.Determinant() < 0.0f);
    call.Geometry->Draw(call.Primitive, call.FirstIndex, call.IndexCount);

    ++Stats.DrawCalls;
    if (call.Primitive == Primitive::Triangles) {
        Stats.Triangles += static_cast<int>(call.IndexCount / 3);
    }
}

void Device::SetProperties(const Program& program, const Material& material, const Picture* mainPicture) {
    const std::vector<Shader::Property>& properties = material.GetShader()->Properties;
    // Only textures take up a unit, counted from the first one for materials; the units below stay
    // as Bind left them. Properties are addressed by their position `i` in the shader's list,
    // which therefore must keep its order once a program is built.
    int unit = static_cast<int>(Unit::FirstOfMaterial);
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const std::string& name = properties[i].Name;
        switch (properties[i].Kind) {
        case Shader::PropertyKind::Float: program.SetFloat(i, material.GetFloat(name)); break;
        case Shader::PropertyKind::Vector: program.SetVector(i, material.GetVector(name)); break;
        case Shader::PropertyKind::Texture:
            (mainPicture && name == "_MainTex" ? *mainPicture : PictureOf(material.GetTexture(name).get())).Bind(unit);
            program.SetUnit(i, unit++);
            break;
        }
    }
}

} // namespace Valdrenne::Engine::Gl
