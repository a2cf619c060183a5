#pragma once

#include "base/Files.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Window.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Valdrenne::Testing {

/// A flat-shaded box around the origin.
inline std::shared_ptr<Engine::Mesh> BoxMesh(Vector3 size, Color color = Color::White) {
    auto mesh = std::make_shared<Engine::Mesh>();
    std::vector<std::uint32_t>& indices = mesh->SubMeshes.emplace_back();
    for (int face = 0; face < 6; ++face) {
        Vector3 normal;
        Vector3 across;
        normal[face % 3] = face < 3 ? 1.0f : -1.0f;
        across[(face + 1) % 3] = 1.0f;
        const Vector3 along = Cross(normal, across);
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(4 * face + corner);
        }
        for (const Vector3 corner : {-across - along, across - along, across + along, along - across}) {
            mesh->Positions.push_back(Scale(normal + corner, size * 0.5f));
            mesh->Normals.push_back(normal);
            mesh->Colors.push_back(color);
        }
    }
    mesh->MarkChanged();
    return mesh;
}

/// Real offscreen GL, with a camera that looks straight down on 16 x 16 m around the origin. An error in the log,
/// such as a shader that does not compile, fails the test.
class Studio : public testing::Test {
protected:
    static constexpr int Side = 128;

    Studio() {
        // Shaders and materials need no baking, so they are read from their sources, above build/<preset>/assets.
        Engine::Assets::MountFolder((Files::AssetsFolder() / "../../../content").lexically_normal());
        camera->Orthographic = true;
        camera->OrthographicSize = 8.0f;
    }

    ~Studio() override {
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
        Engine::Screen::SetSize(Engine::Screen::DefaultSize);
        Engine::Screen::SetResolution(0, 0, false);
    }

    template <class T>
    static T* Add(Vector3 position = {}, Vector3 euler = {}) {
        Engine::SceneObject* object = Engine::CreateObject("Prop");
        object->SetPosition(position);
        object->SetRotation(Quaternion::Euler(euler));
        return object->AddComponent<T>();
    }

    static std::shared_ptr<Engine::Material> Load(const std::string& material) {
        return Engine::Assets::Load<Engine::Material>("Material/" + material);
    }

    static Engine::MeshRenderer* AddBox(Vector3 position, Vector3 size, Color color = Color::White,
                                        const std::string& material = "Lit") {
        auto* box = Add<Engine::MeshRenderer>(position);
        box->Mesh = BoxMesh(size, color);
        box->Materials = {Load(material)};
        return box;
    }

    void Shoot() { picture = renderer.CaptureFrame(); }

    /// The pixel of the last shot that shows a point of the world.
    Color At(Vector3 point) const {
        const Vector3 pixel = camera->WorldToScreenPoint(point);
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).ToColor();
    }

    LogCapture log;
    Engine::Window window{{.Size = {Side, Side}, .Offscreen = true}};
    Engine::Runtime runtime;
    Engine::Renderer& renderer = Engine::GetService<Engine::Renderer>();
    Engine::Camera* camera = Add<Engine::Camera>({0, 15, 0}, {90, 0, 0});
    Engine::Bitmap picture;
};

} // namespace Valdrenne::Testing
