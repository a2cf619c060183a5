#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// The camera that looks down on a whole map. It draws the minimap once, when the map is made, and afterwards only
/// tells where a place lies on that picture.
class MinimapCamera final : public Component {
public:
    static void Describe(TypeBuilder<MinimapCamera>& type);

    std::shared_ptr<Texture> MiniMap;
    int Size = 256;                     ///< Of each side of the picture, in pixels.
    Valdrenne::Color Color{0, 0, 1, 1}; ///< Of every covered pixel.
    Ref<Engine::Camera> Camera;         ///< Defaults to the camera on this object.

    static MinimapCamera* Get();

    /// x and y run from 0 to 1 across the picture, and z is the depth. Zero without a camera.
    Vector3 GetPos(Vector3 pos) const;
    /// Makes `MiniMap`: the flat silhouette of all that the camera sees.
    void Generate();

private:
    void OnCreate() override { FindCamera(); }
    void OnFirstFrame() override;
    void FindCamera();
};

} // namespace Valdrenne::Game
