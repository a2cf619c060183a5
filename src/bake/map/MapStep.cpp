/*
 * Turns a floor template into a finished scene. Room contents are built inside the templates
 * first, then the layout is generated from them, cut down and themed. The navigation mesh is baked
 * from that result and put in place before the map is checked, because the checks walk on it. The
 * minimap comes next, and the scene is saved last. Publish writes the mesh and the minimap and
 * loads them back as assets, so that the saved scene can refer to them by key.
 */
#include "bake/map/MapStep.h"

#include "bake/core/Workbench.h"
#include "bake/map/MapCheck.h"
#include "bake/map/MapPicture.h"
#include "common/records/GameValue.h"
#include "common/tables/StageTables.h"
#include "engine/assets/AssetSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Window.h"
#include "game/camera/MinimapCamera.h"
#include "world/DungeonGen.h"
#include "world/MapTheme.h"
#include "world/RoomGen.h"
#include "world/Types.h"

namespace Valdrenne::Bake {

using namespace Engine;

namespace {

// Levels 4, 8, 12 and so on are boss floors.
constexpr int FloorsPerBoss = 4;
constexpr float MinimapMargin = 4.0f;

/// A file that the job has just made.
class FreshFile final : public AssetSource {
public:
    FreshFile(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

    std::vector<std::string> ListFiles() const override { return {name_}; }
    // Ignores the name it is asked for, since the source lists a single file.
    std::optional<std::string> ReadFile(const std::string&) const override { return bytes_; }

private:
    std::string name_;
    std::string bytes_;
};

/// Writes an asset and loads it again, which gives it the key that the scene refers to it by.
template <class T>
std::shared_ptr<T> Publish(Job& job, const std::string& key, const std::string& extension, std::string bytes) {
    // The job has to write first, because the next line moves the bytes away.
    job.Write(key + extension, bytes);
    Assets::Mount(std::make_shared<FreshFile>(key + extension, std::move(bytes)));
    return Assets::Require<T>(key);
}

// For components that the bake cannot do without. None or several is an exception that breaks off
// the bake, unlike the faults from CheckMap, after which it goes on.
template <class T>
T& Only(const SceneObject& map) {
    const std::vector<T*> found = map.GetComponentsInChildren<T>();
    if (found.size() != 1) {
        throw std::runtime_error("a map needs exactly one " + TypeOf<T>().Name());
    }
    return *found.front();
}

bool IsBossFloor(Job& job, std::string_view name) {
    std::vector<Common::TableMap::Data> floors;
    ReadJson(floors, Json::Parse(job.Read("tables/TableMap.json")));
    // A floor at level 8 that carries this map's name counts, as 8 % 4 is 0; one at level 6 does
    // not. The race stage is left out whatever its level, and a map that the table does not list
    // is no boss floor.
    return std::ranges::any_of(floors, [name](const Common::TableMap::Data& floor) {
        return floor.Map == name && floor.ID != Common::GameValue::StageIDRace && floor.Level % FloorsPerBoss == 0;
    });
}

/// Builds the rooms inside the loaded templates, anew for each map so that no two floors have the same stones.
void BuildTiles(const World::DungeonGen& dungeon) {
    for (const World::DungeonGen::Stage& stage : dungeon.Stages) {
        if (!stage.Preset) {
            continue;
        }
        for (const World::TemplateList* tiles : {&stage.Preset->Room, &stage.Preset->Corridor}) {
            for (const std::shared_ptr<Template>& tile : *tiles) {
                // An empty slot in a template list yields an empty list of rooms and is passed
                // over.
                for (auto* room :
                     tile ? tile->Root()->GetComponentsInChildren<World::RoomGen>() : std::vector<World::RoomGen*>()) {
                    // Added and not assigned, so rooms with different seeds of their own stay
                    // different. A room with seed 7 under a dungeon seed of 100 generates from
                    // 107.
                    room->Seed += dungeon.Seed;
                    room->Generate();
                    room->Lock = true;
                }
            }
        }
    }
}

/// Removes the looks that the generators switched off for good.
void DropUnusedLooks(const SceneObject& map) {
    // Gathers the looks first and destroys them afterwards, so that no object disappears while the
    // components are still being walked.
    std::vector<Ref<SceneObject>> looks;
    for (const auto* door : map.GetComponentsInChildren<World::DungeonGenDoor>()) {
        looks.insert(looks.end(), {door->Door, door->Wall});
    }
    for (const auto* piece : map.GetComponentsInChildren<World::RoomGenTile>()) {
        looks.insert(looks.end(), piece->Start.begin(), piece->Start.end());
    }
    for (SceneObject* look : looks) {
        // Asks for the object's own switch, so a look that is hidden merely because a parent is
        // off stays.
        if (look && !look->IsActiveSelf()) {
            DestroyImmediate(look);
        }
    }
}

std::string DrawMinimap(Game::MinimapCamera& minimap) {
    const Window window({.Offscreen = true});
    if (Camera* camera = minimap.Object()->GetComponent<Camera>()) {
        // The camera has to be fitted before Generate draws with it.
        FitAboveFloors(*camera, MinimapMargin);
    }
    minimap.Generate();
    if (!minimap.MiniMap) {
        throw std::runtime_error("the minimap has no camera");
    }
    return minimap.MiniMap->Pixels().EncodePng();
}

} // namespace

std::vector<std::string> PlanMaps(const Catalog& baked) {
    return baked.Match("Map/Floor/*.json");
}

void BakeMap(Job& job) {
    const Workbench workbench(job);
    SceneObject& map = *Instantiate(Assets::Require<Template>(job.Key()));
    const std::string name = map.Name;

    auto& dungeon = Only<World::DungeonGen>(map);
    // Has to come before dungeon.Generate, which lays out the tiles, so that they already have
    // their contents by then.
    BuildTiles(dungeon);
    // Without a whole layout the later steps would work on a broken map, so the bake stops here
    // and names the seed to change.
    if (!dungeon.Generate()) {
        throw std::runtime_error("the seed " + std::to_string(dungeon.Seed) + " gives no whole layout; try another");
    }
    DropUnusedLooks(map);
    Only<World::MapTheme>(map).Apply();

    auto& surface = Only<NavMeshSurface>(map);
    // Baked after the unused looks are gone and the theme is applied, so it matches the objects
    // that get saved. CheckMap needs it in place.
    surface.Mesh = Publish<NavMesh>(job, "Map/Paths/" + name, ".navmesh", Navigation::Bake(map));
    // Faults fail the job without stopping it, so the whole list gets reported and the scene and
    // minimap are still made for inspection.
    for (std::string& fault : CheckMap(map, IsBossFloor(job, name))) {
        job.Fail(std::move(fault));
    }

    auto& minimap = Only<Game::MinimapCamera>(map);
    // DrawMinimap leaves its drawing in the same member. The published texture replaces it, so the
    // scene holds an asset with a key and not a picture that exists just in memory.
    minimap.MiniMap = Publish<Texture>(job, "Map/Minimap/" + name, ".png", DrawMinimap(minimap));
    // Belongs after the last use of the generators and the minimap component, and before the save.
    World::StripTools(map);
    job.Write("Scene/" + name + ".json", Scene::Save().ToText());
}

} // namespace Valdrenne::Bake
