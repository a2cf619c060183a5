/*
 * Photographs whatever stands in the scene, on a chequered floor under a sun of its own. Frame
 * stores the subject's bounds and lays the floor. Shoot and ShootAsInGame differ only in how they
 * choose distance and visible height, and leave camera, sun and rendering to Capture. Frame has to
 * come first, because the stored bounds give Capture its target.
 */
#include "bake/sheet/Stand.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace Valdrenne::Bake {
namespace {

using namespace Engine;

// Pictures are rendered this many times larger each way and then shrunk, which smooths edges: 520
// x 480 is drawn as 1040 x 960.
constexpr int Oversampling = 2;

std::shared_ptr<Mesh> Chequerboard(const Bounds& area) {
    constexpr float Square = 0.5f;
    constexpr int MostSquares = 60;
    const auto line = [&](float metres) {
        return std::clamp(static_cast<int>(std::lround(metres / Square)), -MostSquares, MostSquares);
    };
    auto mesh = std::make_shared<Mesh>();
    std::vector<std::uint32_t>& indices = mesh->SubMeshes.emplace_back();
    for (int x = line(area.Min.x); x < line(area.Max.x); ++x) {
        for (int z = line(area.Min.z); z < line(area.Max.z); ++z) {
            // Holds below zero too: there an odd sum leaves -1, which is still not 0.
            const float grey = (x + z) % 2 == 0 ? 0.3f : 0.26f;
            // Two triangles with six corners of their own, because shared corners could not give
            // neighbouring squares different greys.
            for (const auto& [dx, dz] : {std::pair{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}) {
                indices.push_back(static_cast<std::uint32_t>(mesh->Positions.size()));
                mesh->Positions.push_back(Vector3{static_cast<float>(x + dx), 0, static_cast<float>(z + dz)} * Square);
                mesh->Normals.push_back(Vector3::Up);
                mesh->Colors.push_back({grey, grey, grey * 1.1f, 1});
            }
        }
    }
    mesh->MarkChanged();
    return mesh;
}

} // namespace

// The root has to be made first, as the others hang under it and go with it in the destructor.
Stand::Stand()
    : root_(CreateObject("Stand")), floor_(CreateObject("Floor", root_)), sun_(CreateObject("Sun", root_)),
      camera_(CreateObject("Camera", root_)->AddComponent<Camera>()) {
    floor_->AddComponent<MeshRenderer>()->Materials = {Assets::Require<Material>("Material/Lit")};
    auto* light = sun_->AddComponent<Light>();
    light->Directional = true;
    light->Color = {1, 0.95f, 0.86f, 1};
    camera_->Background = {0.11f, 0.12f, 0.15f, 1};
}

Stand::~Stand() {
    DestroyImmediate(root_);
}

void Stand::Frame(const Bounds& subject) {
    constexpr float Gap = 0.01f;
    subject_ = subject;
    floor_->GetComponent<MeshRenderer>()->Mesh = Chequerboard(subject.Expanded(0.75f));
    // A model that is centred on its origin would lie half under a floor at 0. A foot that dips below it should show.
    const bool stands = subject.Min.y > -0.25f * subject.Max.y;
    // The gap keeps the floor from flickering through flat undersides. A model from -0.1 to 1.8
    // stands, with the floor at -0.01; one from -1 to 1 does not, and gets it at -1.01.
    floor_->SetPosition({0, (stands ? 0 : subject.Min.y) - Gap, 0});
}

Bitmap Stand::Shoot(Vector3 from, int width, int height) {
    constexpr float Margin = 1.1f;
    // The subject's box as the camera sees it: turned into the view's axes, with its position left
    // out.
    const Vector3 extents =
        Bounds::FromCenterAndSize({}, subject_.Size())
            .Transformed(Matrix4::Compose({}, Quaternion::LookRotation(-from, Vector3::Up).Inverse(), Vector3::One))
            .Extents();
    // Whichever of height and width needs more room decides. Extents of 2 across and 1 up in 520 x
    // 480 need 2 * 480 / 520 = 1.85, or 2.03 with the margin.
    const float halfHeight = Margin * std::max(extents.y, extents.x * static_cast<float>(height) / width);
    // Eight half heights away, the view is only some 14 degrees high and perspective hardly
    // distorts. The other bound keeps the camera a metre clear of a deep box.
    return Capture(from, std::max(8 * halfHeight, extents.z + 1), halfHeight, width, height);
}

Bitmap Stand::ShootAsInGame(int width, int height) {
    constexpr float Distance = 10.5f;
    constexpr float FieldOfView = 50;
    // Half the height seen at that distance, scaled to the picture: 4.9 m for 720 pixels, 3.26 m
    // for 480. The subject is not fitted, so a large one is cut off.
    const float halfHeight = Distance * std::tan(FieldOfView / 2 * Math::DegToRad) * static_cast<float>(height) / 720;
    return Capture({1, 1.2f, 1}, Distance, halfHeight, width, height);
}

Bitmap Stand::Capture(Vector3 from, float distance, float halfHeight, int width, int height) {
    camera_->Object()->SetPositionAndRotation(subject_.Center() + from.Normalized() * distance,
                                              Quaternion::LookRotation(-from, Vector3::Up));
    // Chosen so that the plane through the subject's centre shows exactly twice the half height.
    camera_->FieldOfView = 2 * std::atan(halfHeight / distance) * Math::RadToDeg;
    camera_->Far = 3 * distance;
    // The light comes over the viewer's left shoulder, whichever side is looked at.
    sun_->SetRotation(Quaternion::Euler({48, std::atan2(-from.x, -from.z) * Math::RadToDeg + 35, 0}));
    // Reaches from the camera past the far end of the subject, so that no shadow on it is cut off.
    sun_->GetComponent<Light>()->ShadowDistance = distance + subject_.Size().Length();
    return GetService<Renderer>().Capture(*camera_, width * Oversampling, height * Oversampling).Shrunk(Oversampling);
}

} // namespace Valdrenne::Bake
