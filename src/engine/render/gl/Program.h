#pragma once

#include "engine/render/gl/Object.h"
#include "engine/render/gl/Uniforms.h"

#include <vector>

namespace Valdrenne::Engine {
class Shader;
}

namespace Valdrenne::Engine::Gl {

/// A shader compiled for one number of lights and one kind of shadow. Both are constants in the GLSL, since a
/// software rasteriser pays for every branch whether it is taken or not.
class Program {
public:
    /// A shader that does not compile is logged, and gives a program that is not valid.
    Program(const Shader& shader, int lights, ShadowDetail shadows);

    bool IsValid() const { return object_.Id() != 0; }
    void Use() const;

    // These act on the program in use.
    void SetModel(const Matrix4& model) const;
    void SetLights(const PointLights& lights) const;
    /// `index` counts through the shader's properties.
    void SetFloat(std::size_t index, float value) const;
    void SetVector(std::size_t index, Vector4 value) const;
    void SetUnit(std::size_t index, int unit) const;

private:
    void FindUniforms(const Shader& shader);

    Object object_{Object::Kind::Program};
    int lightCount_;
    int model_ = -1;
    int normalMatrix_ = -1;
    int lightPositions_ = -1;
    int lightColors_ = -1;
    std::vector<int> properties_;
};

} // namespace Valdrenne::Engine::Gl
