/*
 * Holds named floats, colours and textures beside a shader, and answers a read from the material's
 * own value first and from the shader's default after that. Each setter advances the revision, so
 * a holder of an older revision number can tell that something changed. Values are kept by name
 * and not checked against the shader, which is why changing the shader leaves them in place.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace Valdrenne::Engine {
namespace {

/// A material holds a handful of values, so a scan is cheaper than making a key to look one up.
template <class Value>
const Value* Lookup(const std::map<std::string, Value>& values, std::string_view name) {
    const auto found = std::ranges::find_if(values, [name](const auto& entry) { return entry.first == name; });
    return found != values.end() ? &found->second : nullptr;
}

// A missing shader and a missing property both end in a zero vector, so the getters need no check
// of their own. A float property keeps its default in `x`.
Vector4 DefaultOf(const Shader* shader, std::string_view name) {
    const Shader::Property* property = shader ? shader->FindProperty(name) : nullptr;
    return property ? property->Default : Vector4{};
}

} // namespace

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("Shader", &Material::shader_);
    type.Field("Floats", &Material::floats_);
    type.Field("Colors", &Material::vectors_);
    type.Field("Textures", &Material::textures_);
}

Material::Material(std::shared_ptr<Engine::Shader> shader) : shader_(std::move(shader)) {}

void Material::SetShader(std::shared_ptr<Engine::Shader> shader) {
    shader_ = std::move(shader);
    revision_.Advance();
}

float Material::GetFloat(std::string_view name) const {
    const float* value = Lookup(floats_, name);
    return value ? *value : DefaultOf(shader_.get(), name).x;
}

Vector4 Material::GetVector(std::string_view name) const {
    const Color* value = Lookup(vectors_, name);
    // Vectors are stored as `Color`, so each one is converted here and in `SetVector`.
    return value ? ToVector4(*value) : DefaultOf(shader_.get(), name);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto* value = Lookup(textures_, name);
    return value ? *value : nullptr;
}

void Material::SetFloat(std::string_view name, float value) {
    floats_[std::string(name)] = value;
    revision_.Advance();
}

void Material::SetVector(std::string_view name, Vector4 value) {
    // Setting a name again replaces its value, and the revision advances even when the new value
    // equals the old.
    vectors_[std::string(name)] = ToColor(value);
    revision_.Advance();
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    textures_[std::string(name)] = std::move(texture);
    revision_.Advance();
}

// The maps are copied but the shader and the textures are shared, so setting a value on the copy
// leaves the original alone, while a change inside a texture shows in both.
std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>(shader_);
    copy->floats_ = floats_;
    copy->vectors_ = vectors_;
    copy->textures_ = textures_;
    return copy;
}

bool Material::LooksLike(const Material& other) const {
    if (shader_ != other.shader_) {
        return false;
    }
    // Compares what the getters return and not the maps. A material that sets "_Color" to the
    // shader's default therefore matches one that leaves it out, and values unknown to the shader
    // make no difference. Two materials without a shader are alike.
    return !shader_ || std::ranges::all_of(shader_->Properties, [&](const Shader::Property& property) {
        const std::string& name = property.Name;
        return GetFloat(name) == other.GetFloat(name) && GetVector(name) == other.GetVector(name) &&
               GetTexture(name) == other.GetTexture(name);
    });
}

} // namespace Valdrenne::Engine
