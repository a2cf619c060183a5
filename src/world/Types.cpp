/*
 * Keeps one list of generator components that serves both for registering them and for removing
 * them from a tree, so a type added to the list is covered by both.
 */
#include "world/Types.h"

#include "world/DungeonGen.h"
#include "world/MapTheme.h"
#include "world/RoomGen.h"

namespace Valdrenne::World {
namespace {

template <class... Components>
struct ComponentList {
    static void Register() { (RegisterComponent<Components>(), ...); }
    // typeid compares the exact dynamic type, so a class derived from a listed one does not match.
    static bool Holds(const Component& component) { return ((typeid(component) == typeid(Components)) || ...); }
};

using Tools = ComponentList<DungeonGen, DungeonGenDoor, GenRate, MapTheme, RoomGen, RoomGenDoorPin, RoomGenTile>;

} // namespace

void RegisterTypes() {
    Tools::Register();
    RegisterAsset<DungeonGenDoorType>();
    RegisterAsset<DungeonGenPreset>();
    RegisterAsset<RoomGenPreset>();
}

void StripTools(SceneObject& root) {
    for (Component* component : root.GetComponentsInChildren<Component>(Inactive::Include)) {
        if (Tools::Holds(*component)) {
            DestroyImmediate(component);
        }
    }
}

} // namespace Valdrenne::World
