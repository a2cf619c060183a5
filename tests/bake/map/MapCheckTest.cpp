/*
 * Builds a small map from JSON, applies one change, bakes its navigation mesh and checks which
 * faults CheckMap reports. The unchanged map has none, so a reported fault comes from the change.
 */
#include "bake/map/MapCheck.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/Types.h"
#include "world/Types.h"

#include <gmock/gmock.h>

namespace Valdrenne::Bake {
namespace {

using namespace Engine;

/// A floor with a start, an exit and a locking room, an island beside it, and then `changes` as overrides.
std::vector<std::string> FaultsWith(std::string_view changes, bool needsBoss = false) {
    const Runtime runtime(Runtime::Mode::Authoring);
    Game::RegisterTypes();
    // The last case puts a DungeonGenDoor on the exit, which is one of World's types.
    World::RegisterTypes();
    // The floor's top is at y 0 and spans -10 to 10. The island spans x 14 to 20, so x 17 is
    // walkable but cut off. The lock's trigger, 40 wide, reaches over the island too.
    Json json = Json::Parse(R"({"Children": [
        {"Name": "Room", "Layer": "Floor", "Components": {"DungeonGenTile": {}, "BoxCollider": [
            {"Center": [0, -0.5, 0], "Size": [20, 1, 20]}, {"Center": [17, -0.5, 0], "Size": [6, 1, 6]}]}, "Children": [
            {"Name": "Lock", "Components": {"BoxCollider": {"Size": [40, 4, 16], "IsTrigger": true}, "TriggerRoom": {}}},
            {"Name": "Monsters", "Position": [5, 0, 0], "Components": {"SpawnPointRandom": {"SpawnRange": 3}}}]},
        {"Name": "Start", "Components": {"StartPoint": {}}},
        {"Name": "Exit", "Position": [0, 0, 8], "Components": {"DoorEnd": {}}}]})");
    json.Set("Overrides", Json::Parse(changes));
    SceneObject* map = Instantiate(Template(json, "Map").Root());
    // Baked after the overrides are in, so the mesh fits the changed map.
    map->AddComponent<NavMeshSurface>()->Mesh = std::make_shared<NavMesh>(Navigation::Bake(*map));
    return CheckMap(*map, needsBoss);
}

TEST(MapCheck, NamesWhatKeepsAMapFromBeingPlayed) {
    using testing::Contains;
    using testing::HasSubstr;
    EXPECT_THAT(FaultsWith("{}"), testing::IsEmpty());
    EXPECT_THAT(FaultsWith("{}", true), Contains(HasSubstr("no boss")));

    // A spawn range of 12 around x 5 reaches x 17, on the island, where the hero cannot go.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"Exit": {"Components": {"StartPoint": {}}}})", "2 start points"},
        {R"({"Exit": {"Active": false}})", "no exit"},
        {R"({"Exit": {"Position": [17, 0, 0]}})", "Map/Exit at 17, 0: the exit cannot be reached"},
        {R"({"Start": {"Position": [17, 0, 0]}})", "the room cannot be reached"},
        {R"({"@Monsters": {"Position": [17, 0, 0]}})", "the spawn point cannot be reached"},
        {R"({"@Monsters": {"Components": {"SpawnPointRandom": {"SpawnRange": 12}}}})", "out of the hero's reach"},
        {R"({"Exit": {"Components": {"DungeonGenDoor": {}}}})", "opens onto nothing"},
    };
    for (const auto& [changes, fault] : cases) {
        // Contains, since one change may raise several faults.
        EXPECT_THAT(FaultsWith(changes), Contains(HasSubstr(fault))) << changes;
    }
}

} // namespace
} // namespace Valdrenne::Bake
