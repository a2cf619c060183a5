/*
 * Draws one camera into a bitmap and writes it to disk as a PNG. The described fields choose the
 * camera, the size and the path, and `DoCapture` does the rest in one call: it settles the size,
 * refuses one that cannot be drawn, then renders, encodes and saves.
 */
#include "util/CameraScreenCapture.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

namespace Valdrenne {

void CameraScreenCapture::Describe(TypeBuilder<CameraScreenCapture>& type) {
    type.Field("CaptureCamera", &CameraScreenCapture::CaptureCamera);
    type.Field("UseAlpha", &CameraScreenCapture::UseAlpha);
    type.Field("UseSize", &CameraScreenCapture::UseSize);
    type.Field("Size", &CameraScreenCapture::Size);
    type.Field("Folder", &CameraScreenCapture::Folder);
    type.Field("File", &CameraScreenCapture::File);
    type.Field("Num", &CameraScreenCapture::Num);
    type.Field("AutoNum", &CameraScreenCapture::AutoNum);
    type.Method("DoCapture", &CameraScreenCapture::DoCapture);
}

void CameraScreenCapture::DoCapture() {
    Log::Info("DoCapture");
    if (!CaptureCamera) {
        return;
    }
    // Fractions are cut off, so 256.9 gives 256 pixels, while 0.9 gives 0 and is refused below.
    const int width = UseSize ? Math::TruncateToInt(Size.x) : CaptureCamera->PixelWidth();
    const int height = UseSize ? Math::TruncateToInt(Size.y) : CaptureCamera->PixelHeight();
    if (!Engine::Screen::HasContext() || std::min(width, height) < 1 ||
        std::max(width, height) > Engine::Bitmap::MaxSide) {
        Log::Error(Format("Cannot draw a capture of {0} x {1} pixels", width, height));
        return;
    }

    const Engine::Bitmap picture = Engine::GetService<Engine::Renderer>().Capture(*CaptureCamera, width, height);
    // `Num` moves on even if the write then fails. With the defaults and `AutoNum` set, the names
    // run Capture0.png, Capture1.png; without it, every capture goes to Capture.png.
    const std::string path = Folder + File + (AutoNum ? std::to_string(Num++) : "") + ".png";
    if (!Files::WriteAtomically(path, picture.EncodePng(UseAlpha))) {
        Log::Error(Format("Cannot write the capture {0}", path));
    }
    CaptureCamera->SetEnabled(true);
}

} // namespace Valdrenne
