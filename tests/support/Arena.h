/*
 * Builds a playable scene in its constructor and then lets a test drive it by hand. The client and
 * its tables come up first, then the player's data, then the scene with its navigation mesh. The
 * static helpers place and remove actors there, and the run methods advance the manual clock
 * before each frame, so that clock moves only through them.
 */
#pragma once

#include "base/Clock.h"
#include "base/Config.h"
#include "base/Files.h"
#include "base/Random.h"
#include "common/records/GameValue.h"
#include "engine/behaviour/BehaviourTreeOwner.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Application.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/Types.h"
#include "game/actor/Actor.h"
#include "game/client/Client.h"
#include "support/TempFolder.h"

namespace Valdrenne::Game {

/// The scene "Arena" with the baked actors and tables, on a clock of its own. The player is a newcomer.
class Arena {
public:
    enum MonsterID { Swordsman = 1001, ShieldBearer, Archer, Beast, Caster, Warden = 2001, Lich };

    Arena() {
        Config::Current() = Config::LoadInstalled();
        Application::SetDataFolder(data_.Path());
        Game::RegisterTypes();
        Assets::MountFolder(Files::AssetsFolder());
        Scene::LoadNow("Start");
        // With the client disabled, the steps needed from it are called by hand, starting with the
        // tables that the loops below read.
        Client::Instance->SetEnabled(false);
        Client::Instance->LoadTables();
        // The client holds the player's data filled in below, so it has to outlive the switch from
        // "Start" to "Arena".
        Scene::KeepAcrossScenes(Client::Instance->Object());

        GameData& player = Client::Instance->GameData;
        player.Items = {{.UID = 1, .ID = GameValue::DefWeapon, .Slot = SlotID::Weapon},
                        {.UID = 2, .ID = GameValue::DefShield, .Slot = SlotID::Shield}};
        // The items above name only their IDs and slots; their values are copied from the matching
        // table rows.
        for (ItemData& item : player.Items) {
            for (const auto& row : Tables::Instance().TableValue.FindAll(GameValue::ValueTypeItem, item.ID)) {
                item.Values.push_back({row->Value, row->Base, row->Add});
            }
        }
        player.Skills = {{.ID = GameValue::DefSkillID, .Slot = SlotID::Attack1, .Lock = 0}};
        for (const auto& row : Tables::Instance().TableStatus.Datas()) {
            player.Status.push_back({.ID = row->ID});
        }

        Scene::LoadNow("Arena");
        SceneObject* ground = Scene::Find("Ground");
        ground->AddComponent<NavMeshSurface>()->Mesh = std::make_shared<NavMesh>(Navigation::Bake(*ground));
        // Seeded after the setup, so draws made while loading do not shift the sequence that a
        // test sees.
        Random::SetSeed(1);
    }

    static Actor* AddHero(Vector3 position = {}, float yaw = 0) {
        Actor* hero = Place("Hero01", position, yaw);
        hero->Team = Hitable::TeamHero;
        hero->IsMy = true;
        hero->HeroStart();
        return hero;
    }

    // The table row for `id` supplies the model to place, and goes on to `MonsterStart` with the
    // level. The default yaw turns a monster to face the opposite way from a hero's default.
    static Actor* AddMonster(int id, Vector3 position, float yaw = 180, int level = 1) {
        const TableMonster::Row row = Tables::Instance().TableMonster.Get(id);
        Actor* monster = Place(row->Model, position, yaw);
        monster->Team = Hitable::TeamMonster;
        monster->IsEnemy = true;
        monster->MonsterStart(row, level);
        return monster;
    }

    /// A monster that outlasts any test, and does only what it is told.
    static Actor* AddDummy(int id, Vector3 position, float yaw = 180) {
        Actor* dummy = AddMonster(id, position, yaw);
        // Set after `AddMonster` has started the monster, so the start cannot overwrite it.
        dummy->HP = 10'000;
        DestroyImmediate(dummy->AITree);
        return dummy;
    }

    static void SetSkill(SlotID slot, int id) {
        std::vector<SkillData>& skills = Client::Instance->GameData.Skills;
        // Drops both the slot's old skill and the same skill in another slot, so moving a skill
        // leaves its former slot empty.
        std::erase_if(skills, [&](const SkillData& skill) { return skill.Slot == slot || skill.ID == id; });
        skills.push_back({.ID = id, .Slot = slot, .Lock = 0});
    }

    static void RemoveActors() {
        // Walks a copy, so the loop stays valid if destroying an actor changes `Actor::Actors`.
        for (const Actor* actor : std::vector(Actor::Actors)) {
            DestroyImmediate(actor->Object());
        }
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(1.0 / FrameRate);
            runtime_.RunFrame();
        }
    }

    // Rounds to the nearest whole frame: at 60 frames a second, 0.125 s is 7.5 frames and runs 8.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * FrameRate))); }

    /// Whether `done` came true in time.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // The condition is tested before each frame, so one that already holds costs no frame. At
        // 60 frames a second, 0.5 s allows 30 frames.
        for (int frame = 0; !done() && frame < seconds * FrameRate; ++frame) {
            RunFrames(1);
        }
        return done();
    }

    double FrameRate = 60;

private:
    static Actor* Place(std::string_view name, Vector3 position, float yaw) {
        return Instantiate(Client::LoadAsset<Template>("Actor", name), position, Quaternion::Euler(0, yaw, 0))
            ->GetComponent<Actor>();
    }

    // Declared before the runtime, so the folder and the clock are still there while the runtime
    // is destroyed.
    Testing::TempFolder data_;
    ManualClock clock_;
    Runtime runtime_;
};

} // namespace Valdrenne::Game
