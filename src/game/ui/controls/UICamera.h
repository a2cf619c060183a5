#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Shows what a camera sees, with a pixel for each unit of its rectangle.
class UICamera final : public Component {
public:
    static void Describe(TypeBuilder<UICamera>& type);

    void SetCamera(Camera* camera);

    Ref<RawImage> Image;
    Ref<Camera> Cam;

    Ref<AnchoredRect> Rect;
    std::shared_ptr<Engine::RenderTexture> RenderTexture;

private:
    void OnCreate() override;
    void OnFirstFrame() override { SetCamera(Cam); }
    void OnDestroyed() override { ReleaseTexture(); }

    void MakeTexture();
    void ReleaseTexture();
};

} // namespace Valdrenne::Game
