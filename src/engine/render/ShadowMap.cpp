/*
 * Fits an orthographic view along the light to a ball or to a group of casters, and draws their
 * depth into a square target. Both Cover overloads end in Aim, which stores the matrix, size and
 * texel that the other methods read, so Cover has to come before Draw.
 */
#include "engine/render/ShadowMap.h"

#include <algorithm>

namespace Valdrenne::Engine {
namespace {

/// Texels at each edge that stay empty, so that all beyond the map is lit.
constexpr int Border = 2;
/// Finer texels would only make shadows harder.
constexpr float FinestTexel = 0.05f;

} // namespace

void ShadowMap::Cover(Vector3 center, float radius, Quaternion light, int size) {
    // The ball spans only the texels inside the border: radius 10 and size 1004 give 20 / 1000 =
    // 0.02.
    const float texel = 2.0f * radius / static_cast<float>(size - 2 * Border);
    Vector3 middle = light.Inverse() * center;
    // Snapping happens in the light's space, where the texel grid is fixed as long as radius, size
    // and light stay the same. Depth has no grid, so z is left alone.
    middle.x = std::round(middle.x / texel) * texel;
    middle.y = std::round(middle.y / texel) * texel;
    Aim(Bounds::FromCenterAndSize(middle, Vector3{2.0f, 2.0f, 4.0f} * radius), light, size);
}

void ShadowMap::Cover(std::span<const DrawItem> casters, Quaternion light, int size) {
    const Matrix4 worldToLight = Matrix4::Rotate(light.Inverse());
    // Starting from the first caster keeps a default box from stretching the result.
    Bounds box = casters.empty() ? Bounds{} : casters.front().Box.Transformed(worldToLight);
    for (const DrawItem& caster : casters) {
        box.Encapsulate(caster.Box.Transformed(worldToLight));
    }
    const Vector3 extent = box.Expanded(1.0f).Size();
    const float side = std::max(extent.x, extent.y);
    // A side of 10 asks for about 200 texels. The lower limit of 8 keeps the size minus both
    // borders positive; `size` itself must not be below it, as std::clamp requires.
    size = std::clamp(Math::CeilToInt(side / FinestTexel), 4 * Border, size);
    Aim(Bounds::FromCenterAndSize(box.Center(), {side, side, extent.z}), light, size);
}

void ShadowMap::Aim(const Bounds& box, Quaternion light, int size) {
    viewProjection_ = Matrix4::Orthographic(box.Min.x, box.Max.x, box.Min.y, box.Max.y, box.Min.z, box.Max.z) *
                      Matrix4::Rotate(light.Inverse());
    size_ = size;
    texel_ = box.Size().x / static_cast<float>(size - 2 * Border);
}

void ShadowMap::Draw(Gl::Device& device, std::span<const DrawItem> casters, const Material& depthOnly) {
    if (const PixelSize size{size_, size_}; target_.Size() != size) {
        target_ = Gl::Target(size, Gl::Target::Kind::Shadow);
    }
    target_.ClearDepth();
    target_.Bind(Border);
    device.SetView({.ViewProjection = viewProjection_});
    for (const DrawItem& caster : casters) {
        Gl::DrawCall call = caster.Call;
        call.Material = &depthOnly;
        device.Draw(call);
    }
}

Matrix4 ShadowMap::WorldToMap() const {
    // Shrinks the mapping to the area inside the border: at size 100, clip space -1..1 becomes
    // 0.02..0.98.
    const float half = 0.5f - Border * Texel().x;
    return Matrix4::Compose(Vector3::One * 0.5f, {}, {half, half, 0.5f}) * viewProjection_;
}

Vector2 ShadowMap::Texel() const {
    return {1.0f / static_cast<float>(size_), texel_};
}

} // namespace Valdrenne::Engine
