/*
 * Builds a GL program from a Shader by putting generated GLSL in front of its two sources, then
 * linking them. The constructor looks up the uniform locations once, and the setters reuse them.
 * Since glUniform calls affect whichever program is current, Use has to come before any setter. A
 * failed link leaves the object empty, with every location still at -1.
 */
#include "engine/render/gl/Program.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>

namespace Valdrenne::Engine::Gl {
namespace {

// Vertex buffers must feed these same locations. Defining `varying` as out here and as in for the
// fragment stage lets both sources declare a shared value with the same line.
constexpr const char* Attributes = "layout(location = 0) in vec3 aPosition;\n"
                                   "layout(location = 1) in vec3 aNormal;\n"
                                   "layout(location = 2) in vec2 aUV;\n"
                                   "layout(location = 3) in vec4 aColor;\n"
                                   "#define varying out\n";
constexpr const char* Outputs = "out vec4 oColor;\n"
                                "#define varying in\n";

const char* TypeName(Shader::PropertyKind kind) {
    switch (kind) {
    case Shader::PropertyKind::Float: return "float";
    case Shader::PropertyKind::Vector: return "vec4";
    default: return "sampler2D";
    }
}

std::string Preamble(const Shader& shader, int lights, ShadowDetail shadows) {
    // GLSL wants #version ahead of everything else, so this text must stay at the very front.
    // SHADOWS becomes the enum's number, for example 3 for Soft.
    std::string text = Format("#version 300 es\nprecision highp float;\n#define LIGHTS {0}\n#define SHADOWS {1}\n",
                              lights, static_cast<int>(shadows));
    // Declares the properties here, so a shader's own source must not declare them again. Each
    // name goes in as it is and has to be a valid GLSL identifier.
    for (const Shader::Property& property : shader.Properties) {
        text += Format("uniform {0} {1};\n", TypeName(property.Kind), property.Name);
    }
    return text;
}

/// Returns the compiler's complaints.
std::string Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    char complaints[1024] = "";
    // Compile status is not tested here: a stage that failed makes the link fail, and the
    // constructor then logs this text.
    glGetShaderInfoLog(stage, sizeof complaints, nullptr, complaints);
    glAttachShader(program, stage);
    // Only flags the stage for deletion; GL keeps it while it is attached to the program.
    glDeleteShader(stage);
    return complaints;
}

} // namespace

Program::Program(const Shader& shader, int lights, ShadowDetail shadows) : lightCount_(lights) {
    const GLuint id = object_.Id();
    const std::string preamble = Preamble(shader, lights, shadows);
    std::string complaints = Attach(id, GL_VERTEX_SHADER, preamble + Attributes + shader.VertexSource);
    complaints += Attach(id, GL_FRAGMENT_SHADER, preamble + Outputs + shader.FragmentSource);
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) {
        FindUniforms(shader);
        return;
    }
    char linkerComplaints[1024] = "";
    glGetProgramInfoLog(id, sizeof linkerComplaints, nullptr, linkerComplaints);
    Log::Error(Format("The shader \"{0}\" does not compile: {1}", shader.Key(), complaints + linkerComplaints));
    // Move assignment swaps, so the temporary takes the failed program and releases it at the end
    // of this statement, leaving id 0 for IsValid.
    object_ = {};
}

void Program::FindUniforms(const Shader& shader) {
    const GLuint id = object_.Id();
    model_ = glGetUniformLocation(id, "uModel");
    normalMatrix_ = glGetUniformLocation(id, "uNormalMatrix");
    lightPositions_ = glGetUniformLocation(id, "uLightPositions");
    lightColors_ = glGetUniformLocation(id, "uLightColors");
    for (const Shader::Property& property : shader.Properties) {
        // Pushes -1 too when the compiler has dropped an unused property. That keeps the indices
        // in step with shader.Properties, and GL ignores a write to location -1.
        properties_.push_back(glGetUniformLocation(id, property.Name.c_str()));
    }

    // The sampler units are program state, so setting them once is enough, but the program must be
    // current first. It stays current afterwards.
    Use();
    glUniform1i(glGetUniformLocation(id, "uSceneryShadowMap"), static_cast<int>(Unit::SceneryShadow));
    glUniform1i(glGetUniformLocation(id, "uMovingShadowMap"), static_cast<int>(Unit::MovingShadow));
    glUniform1i(glGetUniformLocation(id, "uCameraDepth"), static_cast<int>(Unit::CameraDepth));
}

void Program::Use() const {
    glUseProgram(object_.Id());
}

void Program::SetModel(const Matrix4& model) const {
    glUniformMatrix4fv(model_, 1, GL_FALSE, model.Data());
    if (normalMatrix_ >= 0) {
        // Normals need the inverse transpose to stay perpendicular under uneven scaling; GL_TRUE
        // does the transposing. Shaders without the uniform are spared the inversion.
        glUniformMatrix4fv(normalMatrix_, 1, GL_TRUE, model.Inverse().Data());
    }
}

void Program::SetLights(const PointLights& lights) const {
    // Sends as many entries as the shader was compiled for, not lights.Count; the black leftovers
    // add no light. lightCount_ must therefore not exceed PointLights::Capacity.
    glUniform4fv(lightPositions_, lightCount_, &lights.Positions[0].x);
    glUniform4fv(lightColors_, lightCount_, &lights.Colors[0].x);
}

void Program::SetFloat(std::size_t index, float value) const {
    glUniform1f(properties_[index], value);
}

void Program::SetVector(std::size_t index, Vector4 value) const {
    glUniform4f(properties_[index], value.x, value.y, value.z, value.w);
}

void Program::SetUnit(std::size_t index, int unit) const {
    // A sampler uniform holds a unit number, not a texture id; the texture itself is attached to
    // that unit with Picture::Bind.
    glUniform1i(properties_[index], unit);
}

} // namespace Valdrenne::Engine::Gl
