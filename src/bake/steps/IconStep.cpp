/*
 * Photographs models into icons with the game's own renderer, in an offscreen window. A studio of
 * light and one orthographic camera is set up once and shared by all icons of a source. Each model
 * is then placed at the origin, measured in a wide picture, framed by its outline, captured again,
 * shrunk and written. Transparency comes from comparing captures on two backgrounds.
 */
#include "bake/steps/IconStep.h"

#include "bake/core/Workbench.h"
#include "engine/platform/Window.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace Valdrenne::Bake {
namespace {

using namespace Engine;

constexpr int IconSide = 192;
constexpr int Oversampling = 3;
// 192 * 3 = 576 pixels a side are rendered, then shrunk to 192.
constexpr int Side = IconSide * Oversampling;
constexpr float Reach = 2;      ///< No model extends farther from its origin, in metres.
constexpr float Margin = 1.08f; ///< A factor on the model's extent.

// One entry of the source file; the field names are its JSON keys.
struct Pose {
    static void Describe(TypeBuilder<Pose>& type) {
        type.Field("Model", &Pose::Model);
        type.Field("Rotation", &Pose::Rotation);
    }

    std::shared_ptr<const Template> Model;
    Quaternion Rotation;
};

Camera& SetUpStudio() {
    SceneObject* studio = CreateObject("Studio");
    auto* air = studio->AddComponent<Atmosphere>();
    air->SkyColor = Color::FromBytes(0xA0, 0xA8, 0xC0);
    air->GroundColor = Color::FromBytes(0x58, 0x54, 0x60);
    studio->SetRotation(Quaternion::Euler(35, 30, 0));
    auto* light = studio->AddComponent<Light>();
    light->Directional = true;
    light->Color = Color::FromBytes(0xFF, 0xF2, 0xDC);

    // The lowest quality leaves edges hard, so that each pixel is either model or background.
    GetService<Renderer>().SetQuality(0);
    auto* camera = CreateObject("Camera")->AddComponent<Camera>();
    camera->Orthographic = true;
    return *camera;
}

void Aim(Camera& camera, Vector2 center, float halfSide) {
    // At z = -4 the camera stands clear of any model, which by `Reach` comes no nearer than z =
    // -2.
    camera.Object()->SetPosition({center.x, center.y, -2 * Reach});
    camera.OrthographicSize = halfSide;
}

/// What the camera sees, clear wherever the background shows.
Bitmap CutOut(Camera& camera) {
    camera.Background = Color::White;
    const Bitmap onWhite = GetService<Renderer>().Capture(camera, Side, Side);
    camera.Background = Color::Black;
    Bitmap picture = GetService<Renderer>().Capture(camera, Side, Side);
    for (std::size_t index = 0; index < picture.Pixels.size(); ++index) {
        // A pixel that is the same on white and on black is covered by the model; one that changes
        // shows the background. Nothing may move between the two captures, and a blended edge
        // would differ and count as background. The comparison is made before the alpha is
        // overwritten.
        picture.Pixels[index].a = picture.Pixels[index] == onWhite.Pixels[index] ? 255 : 0;
    }
    return picture;
}

/// A turned model's box is much larger than its outline, so the outline is measured in a first, wide picture.
void FitToOutline(Camera& camera) {
    Aim(camera, {}, Reach);
    const Bitmap wide = CutOut(camera);
    // The box starts inside out, so that the first point found sets both corners.
    Vector2 min{Reach, Reach};
    Vector2 max = -min;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            if (wide.At(x, y).a != 0) {
                // From the pixel's centre to metres: 576 pixels span 4 metres, so x = 0 gives
                // about -1.997 and x = 575 about 1.997. Row 0 is taken as the lowest.
                const Vector2 point = Vector2{x + 0.5f, y + 0.5f} * (2 * Reach / Side) - Vector2{Reach, Reach};
                min = Min(min, point);
                max = Max(max, point);
            }
        }
    }
    // The longer side decides, which keeps the picture square: an outline 1 metre wide and 0.8
    // high gives a half side of 1.08 * 1 / 2 = 0.54.
    Aim(camera, (min + max) / 2, Margin * std::max(max.x - min.x, max.y - min.y) / 2);
}

} // namespace

void BakeModelIcons(Job& job) {
    const Window window({.Offscreen = true});
    const Workbench workbench(job);
    std::map<std::string, Pose> icons;
    ReadJson(icons, Json::Parse(job.Read(job.Subject())), JsonReader::Mode::Strict);

    Camera& camera = SetUpStudio();
    for (const auto& [name, pose] : icons) {
        SceneObject* model = Instantiate(pose.Model, Vector3::Zero, pose.Rotation);
        if (!model) {
            throw std::runtime_error(name + " has no Model");
        }
        FitToOutline(camera);
        job.Write(job.Key() + "/" + name + ".png", CutOut(camera).Shrunk(Oversampling).EncodePng());
        // Gone at once, or it would stand in the next icon's picture.
        DestroyImmediate(model);
    }
}

} // namespace Valdrenne::Bake
