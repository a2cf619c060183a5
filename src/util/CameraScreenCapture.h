#pragma once

#include "engine/render/Camera.h"

namespace Valdrenne {

/// A developer's tool that saves what a camera sees as a PNG file.
class CameraScreenCapture final : public Engine::Component {
public:
    static void Describe(TypeBuilder<CameraScreenCapture>& type);

    Ref<Engine::Camera> CaptureCamera;
    bool UseAlpha = true;
    bool UseSize = true; ///< `Size` in place of the camera's own size in pixels.
    Vector2 Size{256.0f, 256.0f};
    std::string Folder = "D:\\"; ///< Put before `File` as it stands, so it ends with a separator.
    std::string File = "Capture";
    int Num = 0;
    bool AutoNum = false; ///< Appends `Num` to the name and counts it up.

    /// Leaves the camera enabled. A picture that cannot be made or saved is logged.
    void DoCapture();
};

} // namespace Valdrenne
