/*
 * Renders pictures of baked maps into an offscreen window. OpenMap loads the scene and brings it
 * into a state worth drawing, then the caller places the main camera and captures. Stage pictures
 * keep the map's own viewing angle and look at a named room, while a plan looks straight down on
 * the floors. The first kind runs inside a job and writes through it; the second sets up its own
 * runtime over an asset folder and writes a file directly.
 */
#include "bake/map/MapPicture.h"

#include "bake/core/Workbench.h"
#include "base/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/Types.h"
#include "game/stage/DirectionObject.h"

namespace Valdrenne::Bake {

using namespace Engine;

namespace {

// Where FitAboveFloors puts the camera. WriteMapPlan derives its fog range from it, so the two
// change together.
constexpr float PlanHeight = 50.0f;
constexpr int PlanSide = 1400;
constexpr int PictureWidth = 800;
constexpr int PictureHeight = 500;
// Stage pictures are drawn at 1600 by 1000 and shrunk to 800 by 500, which smooths their edges.
constexpr int Oversampling = 2;
constexpr int WarmUpSteps = 30; ///< In which particles live through their first second.

// One entry of the JSON list, keyed there by the picture's name. Distance is how far the camera
// stands from the point it looks at, 20 unless the entry says otherwise.
struct StagePicture {
    static void Describe(TypeBuilder<StagePicture>& type) {
        type.Field("Map", &StagePicture::Map);
        type.Field("Room", &StagePicture::Room);
        type.Field("Distance", &StagePicture::Distance);
    }

    std::string Map;
    std::string Room; ///< The name of the object to look at.
    float Distance = 20.0f;
};

/// Loads a map as the player would find it, and gives its camera.
Camera& OpenMap(const std::string& name) {
    // The camera is tested together with the scene because the function returns a reference to it,
    // which cannot be null.
    if (!Scene::LoadNow(name) || !Camera::Main()) {
        throw std::runtime_error("there is no map " + name);
    }
    // While authoring, no component sets itself up.
    for (Game::DirectionObject* side : Scene::FindComponents<Game::DirectionObject>()) {
        side->Object()->SetActive(side->FacesChosenDirection());
    }
    for (ParticleSystem* particles : Scene::FindComponents<ParticleSystem>()) {
        for (int step = 0; step < WarmUpSteps; ++step) {
            // Thirty steps of 1/30 make up the one second, so changing the number of steps alters
            // their size and not the time simulated.
            particles->Simulate(1.0f / WarmUpSteps);
        }
    }
    GetService<Renderer>().SetQuality(2);
    return *Camera::Main();
}

} // namespace

void FitAboveFloors(Camera& camera, float margin) {
    // Stays empty until the first floor, whose own bounds then start the box. A box begun
    // elsewhere would take in ground that is not there.
    std::optional<Bounds> floors;
    for (const MeshRenderer* renderer : Scene::FindComponents<MeshRenderer>()) {
        if (renderer->Object()->GetLayer() == Layer::Floor) {
            (floors ? *floors : floors.emplace(renderer->WorldBounds())).Encapsulate(renderer->WorldBounds());
        }
    }
    const Bounds box = floors.value_or(Bounds());
    camera.Object()->SetPositionAndRotation({box.Center().x, PlanHeight, box.Center().z}, Quaternion::Euler(90, 0, 0));
    camera.Orthographic = true;
    // The larger side decides, which suits a square picture. Extents of 20 by 30 with a margin of
    // 4 give 34.
    camera.OrthographicSize = std::max(box.Extents().x, box.Extents().z) + margin;
}

void BakeStagePictures(Job& job) {
    std::map<std::string, StagePicture> pictures;
    ReadJson(pictures, Json::Parse(job.Read(job.Subject())), JsonReader::Mode::Strict);

    // Declared before the workbench, so the window exists when the runtime is made and outlives
    // it.
    const Window window({.Offscreen = true});
    const Workbench workbench(job);
    for (const auto& [name, picture] : pictures) {
        Camera& camera = OpenMap(picture.Map);
        const SceneObject* room = Scene::Find(picture.Room);
        // A wrong room name ends the whole job, and the message gives the picture, the map and the
        // room to look for.
        if (!room) {
            throw std::runtime_error(name + ": " + picture.Map + " has no room " + picture.Room);
        }
        const Vector3 middle = room->Position() + Vector3::Up;
        // Steps back from the point along the camera's own view direction, so the point lands in
        // the centre of the picture and the camera's rotation stays as the map set it.
        camera.Object()->SetPosition(middle - camera.Object()->Forward() * picture.Distance);
        // The light goes 4 above the point looked at, thus 5 above the room's position. A map
        // without this object is drawn as it is.
        if (SceneObject* heroLight = Scene::Find("HeroLight")) {
            heroLight->SetPosition(middle + Vector3::Up * 4.0f);
        }
        const Bitmap large =
            GetService<Renderer>().Capture(camera, PictureWidth * Oversampling, PictureHeight * Oversampling);
        job.Write("Image/Map/" + name + ".png", large.Shrunk(Oversampling).EncodePng());
    }
}

void WriteMapPlan(const std::filesystem::path& assets, const std::string& map, const std::filesystem::path& file) {
    const Window window({.Offscreen = true});
    const Runtime runtime(Runtime::Mode::Authoring);
    Game::RegisterTypes();
    Assets::MountFolder(assets);

    Camera& camera = OpenMap(map);
    FitAboveFloors(camera, 4.0f);
    if (Atmosphere* atmosphere = Scene::FindComponent<Atmosphere>()) {
        // Gives a range of 100 to 150. Ground near height zero is about 50 below the camera, so it
        // lies in front of the fog.
        atmosphere->FogRange = {2 * PlanHeight, 3 * PlanHeight};
    }
    if (!Files::WriteAtomically(file, GetService<Renderer>().Capture(camera, PlanSide, PlanSide).EncodePng())) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace Valdrenne::Bake
