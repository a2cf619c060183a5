#pragma once

#include "base/Format.h"
#include "base/Random.h"
#include "common/tables/Tables.h"
#include "engine/physics/Colliders.h"
#include "game/Types.h"
#include "game/actor/Actor.h"
#include "game/actor/weapon/Weapon.h"
#include "game/client/Client.h"
#include "support/Near.h"
#include "support/ParseAsset.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

namespace Valdrenne::Game {

/// A bare floor, and plain capsules to fight on it, so that the rules are tested apart from the game's content.
class Sparring : public Testing::SceneTest {
protected:
    using Values = std::map<std::string, int>;

    /// A strength at which a side effect all but always takes hold.
    static constexpr int Certain = 1000000000;

    Sparring() {
        Game::RegisterTypes();
        Random::SetSeed(1);
        // The fighters' ids start at 1 in every test, so rows that an earlier test in this process added would add up
        // with this one's.
        Tables::Instance().TableValue.Clear();
        for (const char* effect : {"Parry", "GuardBlock", "Stun", "Fire", "Cold", "Lightning", "Poison", "BuffAddHP",
                                   "BuffAddStamina", "BuffAddAttack", "BuffAddDefence"}) {
            Folder.Write(Format("Object/Effect{0}.json", effect), "{}");
        }
        Folder.Write("Object/Arrow.json", "{}");
        MountFiles();
    }

    /// Makes what has been written to `Folder` loadable by name.
    void MountFiles() {
        Assets::MountFolder(Folder.Path());
        App->AssetDatas = std::make_shared<AssetDatas>();
        App->AssetDatas->Collect();
    }

    /// An actor with 1000 HP, an attack of 100, a speed of 5 and a blade 2 long. `values` are added to those.
    Actor* Fighter(int team, Vector3 position, float yaw = 0, const Values& values = {}) {
        const int id = ++lastId_;
        for (const Values& rows : {Values{{"HP", 1000}, {"Attack", 100}, {"Stamina", 100}, {"Move", 50}}, values}) {
            for (const auto& [name, base] : rows) {
                AddValue("Monster", id, name, base);
            }
        }
        Actor* actor = Place(team, position, yaw);
        actor->MonsterStart(std::make_shared<TableMonster::Data>(TableMonster::Data{.ID = id}), 0);
        return actor;
    }

    /// The same body, not yet started.
    static Actor* Place(int team, Vector3 position, float yaw) {
        SceneObject* object = Spawn(R"({"Layer": "Character",
            "Components": {"TimelinePlayer": {}, "CharacterController": {}, "BehaviourTreeOwner": {},
                           "Actor": {"Body": "Body", "ShieldPoint": "Body", "Weapons": ["Blade"]}},
            "Children": [
                {"Name": "Hit", "Layer": "Hit", "Components": {"CapsuleCollider": {"Center": [0, 1, 0]}}},
                {"Name": "Body", "Position": [0, 1, 0], "Components": {"EffectTarget": {}}},
                {"Name": "Blade", "Position": [0, 1, 0], "Components": {"Weapon": {}, "AttackPoint": {"AttackSize": 2}}},
                {"Name": "HeadEffectPos", "Components": {"EffectTarget": {}}},
                {"Name": "BuffEffectPos"}]})");
        object->SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
        auto* actor = object->GetComponent<Actor>();
        actor->Team = team;
        return actor;
    }

    static void AddValue(std::string_view type, int id, std::string_view value, int base, int add = 0) {
        const Json row = Json::Object{
            {"Type", std::string(type)}, {"ID", id}, {"Value", std::string(value)}, {"Base", base}, {"Add", add}};
        Tables::Instance().TableValue.Load(Json(Json::Array{row}).ToText());
    }

    /// The text of a timeline with one action track.
    static std::string ActionText(float length, std::string_view clips = "", std::string_view markers = "") {
        return Format(R"({{"Type": "Timeline", "Length": {0}, "Tracks": [
            {{"Type": "ActorActionPlayableTrack", "Clips": [{1}], "Markers": [{2}]}}]}})",
                      length, clips, markers);
    }

    static std::shared_ptr<Timeline> Action(float length, std::string_view clips = "", std::string_view markers = "") {
        return Testing::ParseAsset<Timeline>(ActionText(length, clips, markers));
    }

    /// Hands `defender` a hit that travels along `direction`, and gives the HP that it lost.
    static float Strike(Actor* attacker, Actor* defender, Vector3 direction) {
        const float before = defender->HP;
        const ActorStatus status = attacker->Status;
        defender->OnHit(defender->Object()->GetComponent<Collider>(), attacker, &status, nullptr, {}, direction);
        return before - defender->HP;
    }

    void AddWall(Vector3 center, Vector3 size) {
        SceneObject* wall = CreateObject("Wall", Map);
        wall->SetLayer(Layer::Wall);
        wall->AddComponent<BoxCollider>([&](BoxCollider& box) {
            box.Center = center;
            box.Size = size;
        });
    }

    static std::ptrdiff_t CountObjects(std::string_view name, const SceneObject& root = Scene::Root()) {
        std::ptrdiff_t count = root.Name == name ? 1 : 0;
        for (const SceneObject* child : root.Children()) {
            count += CountObjects(name, *child);
        }
        return count;
    }

    Testing::TempFolder Folder;
    /// Disabled, so that it holds the player's data without starting the game.
    Client* App = CreateObject("Client")->AddComponent<Client>([](Client& client) { client.SetEnabled(false); });
    SceneObject* Map =
        Spawn(R"({"Layer": "Floor", "Components": {"BoxCollider": {"Center": [0, -0.5, 0], "Size": [60, 1, 60]}}})");

private:
    int lastId_ = 0;
};

} // namespace Valdrenne::Game
