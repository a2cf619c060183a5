#pragma once

#include "base/math/Color.h"
#include "base/reflect/Type.h"
#include "engine/assets/Asset.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>

namespace Valdrenne::Engine {

/// A shader with values for its properties. A property without a value has the shader's default, and a value that
/// the shader does not know is kept for another shader.
class Material final : public Asset {
public:
    static void Describe(TypeBuilder<Material>& type);

    Material() = default;
    explicit Material(std::shared_ptr<Engine::Shader> shader);

    const std::shared_ptr<Engine::Shader>& GetShader() const { return shader_; }
    void SetShader(std::shared_ptr<Engine::Shader> shader);

    /// Zero, or null, for a property that neither the material nor its shader knows.
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name = "_Color") const { return ToColor(GetVector(name)); }
    std::shared_ptr<Texture> GetTexture(std::string_view name = "_MainTex") const;

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vector4 value);
    void SetColor(std::string_view name, Color value) { SetVector(name, ToVector4(value)); }
    void SetColor(Color value) { SetColor("_Color", value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    std::shared_ptr<Material> Copy() const;
    /// Whether the two draw exactly alike.
    bool LooksLike(const Material& other) const;
    const Revision& GetRevision() const { return revision_; }

private:
    std::shared_ptr<Engine::Shader> shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> vectors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    Revision revision_;
};

using MaterialList = std::vector<std::shared_ptr<Material>>;

} // namespace Valdrenne::Engine
