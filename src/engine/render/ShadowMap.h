#pragma once

#include "engine/render/DrawItem.h"

namespace Valdrenne::Engine {

/// The depth of shadow casters as the directional light sees them.
class ShadowMap {
public:
    /// Aims at a ball. The map moves in whole texels, so that shadows do not crawl when the ball does.
    void Cover(Vector3 center, float radius, Quaternion light, int size);
    /// Aims at all of the casters, with at most `size` texels a side.
    void Cover(std::span<const DrawItem> casters, Quaternion light, int size);

    const Matrix4& ViewProjection() const { return viewProjection_; }
    void Draw(Gl::Device& device, std::span<const DrawItem> casters, const Material& depthOnly);

    const Gl::Picture& Picture() const { return target_.DepthPicture(); }
    /// From the world to the texture coordinates and the depth to compare.
    Matrix4 WorldToMap() const;
    /// A texel's side in texture coordinates (x) and in the world (y).
    Vector2 Texel() const;

private:
    /// `box` is in the light's space.
    void Aim(const Bounds& box, Quaternion light, int size);

    Gl::Target target_;
    Matrix4 viewProjection_;
    int size_ = 1;
    float texel_ = 0.0f;
};

} // namespace Valdrenne::Engine
