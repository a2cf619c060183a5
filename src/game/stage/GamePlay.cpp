/*
 * Runs one level from its setup to its end. Play makes the object, and its first frame sets up the
 * stage, monsters, lights, hero and camera, raises StartGame and calls the stored callback. After
 * that, each frame updates the actors' heads and checks the interactive objects. A level ends
 * through the hero's death, the exit or giving up; these set the state with End, which refuses
 * once CanEnd is false, and StageEnd passes a win or loss to the client.
 */
#include "game/stage/GamePlay.h"

#include "base/Format.h"
#include "base/Logger.h"
#include "base/Random.h"
#include "base/math/Extentions.h"
#include "common/records/GameValue.h"
#include "game/actor/Actor.h"
#include "game/client/Client.h"
#include "game/rules/GameEvent.h"
#include "game/rules/GameSpeed.h"
#include "game/rules/GameUtil.h"
#include "game/stage/Interactive.h"
#include "game/stage/SpawnPointRandom.h"
#include "game/stage/StartPoint.h"
#include "game/ui/GamePage.h"
#include "game/ui/UIMessageBox.h"
#include "game/ui/stage/UITips.h"

namespace Valdrenne::Game {

namespace {

constexpr float StageHeadRange = 10; ///< Along the ground.

constexpr float MonsterDropRate = 0.9f;
constexpr float MonsterDropRange = 2;
constexpr int BossDropsMin = 10;
constexpr int BossDropsMax = 20; ///< Excluded.
constexpr float BossDropRange = 5;
constexpr float BossDeathSpeed = 0.1f;
constexpr float BossDeathSeconds = 3;

/// A copy of a template in "Actor" on the floor below `pos`.
Actor* PlaceActor(std::string_view name, Vector3 pos, Quaternion rot) {
    const SceneObject* object =
        Instantiate(Client::LoadAsset<Template>("Actor", name), GameUtil::GetFloorPos(pos), rot);
    return object ? object->GetComponent<Actor>() : nullptr;
}

/// Gives the next level's hero the HP that this one's had.
void CarryHP(float hp) {
    const Client* client = Client::Instance;
    // Looked up when this runs, because the GamePlay that asked for it belongs to the level left
    // behind.
    const GamePlay* play = GamePlay::Instance;
    if (client && client->CurStageData && client->CurStageData->Type == GameValue::StageTypeStage && play &&
        play->Hero) {
        play->Hero->HP = hp;
        play->Hero->UpdateStageHP(false);
    }
}

void TakeRaceReward(Client& client, int level) {
    // The ID of a race row is a level, so each level can have its own reward. Kinds other than
    // gems and gold give nothing here.
    const TableReward::Row reward = Tables::Instance().TableReward.Find(
        [level](const TableReward::Data& row) { return row.Type == GameValue::RewardTypeRace && row.ID == level; });
    if (reward && reward->Reward == RewardType::Gem) {
        client.TakeItem(GameValue::ItemIDGem, reward->Value);
    } else if (reward && reward->Reward == RewardType::Gold) {
        client.TakeItem(GameValue::ItemIDGold, reward->Value);
    }
}

} // namespace

void GamePlay::Play(std::function<void()> start) {
    Instance = CreateObject("GamePlay")->AddComponent<GamePlay>();
    // Set in time, as the callback is not used before OnFirstFrame.
    Instance->OnStart = std::move(start);
}

Vector3 GamePlay::HeroPos() const {
    return Hero ? Hero->Pos() : Vector3::Zero;
}

Vector3 GamePlay::HeroDir() const {
    return Hero ? Hero->Object()->Forward() : Vector3::Forward;
}

Vector3 GamePlay::HeroBodyPos() const {
    return Hero ? Hero->BodyPos() : Vector3::Zero;
}

float GamePlay::HeroHPGauge() const {
    return Hero ? Hero->HPPercent() : 0;
}

float GamePlay::HeroStaminaGauge() const {
    return Hero ? Hero->StaminaPercent() : 0;
}

// Pools the HP of all bosses: one with 30 of 100 and one with 50 of 100 give 0.4. With no boss the
// result is 0, which also avoids a division by zero.
float GamePlay::BossHPGauge() const {
    float hp = 0;
    float maxHP = 0;
    for (const Actor* actor : Actor::Actors) {
        if (actor && actor->IsBoss) {
            hp += actor->HP;
            maxHP += actor->MaxHP;
        }
    }
    return maxHP > 0 ? hp / maxHP : 0;
}

void GamePlay::OnFirstFrame() {
    StartStage();
    StartMonser();
    StartLights();
    StartHero();
    StartCamera();
    GameEvent::OnEvent.Raise(GameEvent::Event::StartGame);
    // Comes after StartHero, so the callback can already use Hero.
    if (OnStart) {
        OnStart();
    }
}

void GamePlay::OnFrame() {
    if (Hero) {
        const Vector3 hero = XZ(Hero->Pos());
        for (Actor* actor : Actor::Actors) {
            if (actor) {
                actor->ShowStageHead(Distance(XZ(actor->Pos()), hero) < StageHeadRange);
            }
        }
    }
    Interactive::Check();
}

void GamePlay::StartMonser() {
    const std::vector<SpawnPointRandom*> points = Scene::FindComponents<SpawnPointRandom>();
    if (!Client::Instance || points.empty()) {
        return;
    }
    for (int monster = 0; monster < Client::Instance->RandomMonsterCount; ++monster) {
        // Only raises a count; no monster is made here. A point can be drawn more than once, so
        // there may be more monsters than points.
        points[Random::Range(0, static_cast<int>(points.size()))]->SpawnCount += 1;
    }
}

void GamePlay::StartHero() {
    const Client* client = Client::Instance;
    const StartPoint* start = client && client->CurStageData ? StartPoint::Get(client->CurStageData->ID) : nullptr;
    if (!start) {
        return;
    }
    // Hero stays null if the template or its Actor is missing, and the getters above then answer
    // with defaults.
    Hero = PlaceActor("Hero01", start->Object()->Position(), start->Object()->Rotation());
    if (Hero) {
        Hero->Team = Hitable::TeamHero;
        // Die goes by this flag to tell the hero from the monsters.
        Hero->IsMy = true;
        Hero->HeroStart();
        StartHeroLight();
    }
}

void GamePlay::Spawn(int id, bool boss, Vector3 pos, Quaternion rot) {
    const TableMonster::Row row = Tables::Instance().TableMonster.Get(id);
    // An unknown id, or a model without an Actor, spawns nothing.
    Actor* monster = row ? PlaceActor(row->Model, pos, rot) : nullptr;
    if (!monster) {
        return;
    }
    monster->Team = Hitable::TeamMonster;
    monster->IsEnemy = true;
    monster->IsBoss = boss;
    const TableMap::Row& map = Client::Instance->CurMapData;
    monster->MonsterStart(row, map ? map->MonsterLevel : 0);
}

void GamePlay::Die(Actor* actor) {
    if (!actor) {
        return;
    }
    if (actor->IsMy) {
        GameEvent::OnEvent.Raise(GameEvent::Event::HeroDie);
        // If the level can no longer end, a late death reports no second result.
        if (End(LevelState::Ended)) {
            StageEnd(false);
        }
        return;
    }
    Client* client = Client::Instance;
    if (!client || !(actor->IsBoss || actor->IsEnemy)) {
        return;
    }
    client->AddKillMonster();
    // A boss looks up its drops by its own monster id and asks for 10 to 19 of them at a rate of
    // 1. Any other enemy uses the stage's id and asks for one at 0.9.
    if (actor->IsBoss) {
        if (actor->MonsterData) {
            DropItems(actor->Pos(), GameValue::RewardTypeMonster, actor->MonsterData->ID, 1,
                      Random::Range(BossDropsMin, BossDropsMax), BossDropRange);
        }
        // The gauge covers all bosses, so the slow motion waits until none of them has HP left.
        if (BossHPGauge() <= 0) {
            GameSpeed::Instance().Slow(BossDeathSpeed, BossDeathSeconds);
        }
    } else if (client->CurStageData) {
        DropItems(actor->Pos(), GameValue::RewardTypeMonster, client->CurStageData->ID, MonsterDropRate, 1,
                  MonsterDropRange);
    }
}

void GamePlay::EndStage() {
    if (!Hero || !Playing()) {
        return;
    }
    Hero->StopMove();
    Client* client = Client::Instance;
    if (!client || !client->CurStageData || !client->CurMapData) {
        return;
    }
    const TableStage::Row stage = client->CurStageData;
    const int level = client->CurMapData->Level;
    if (stage->Type == GameValue::StageTypeRace) {
        End(LevelState::Ended);
        TakeRaceReward(*client, level);
        StageEnd(true);
    } else if (stage->Type != GameValue::StageTypeStage) {
        // Nothing follows such a stage, so dying and giving up have to stay possible.
        SetPlaying(false);
    } else if (level >= stage->MapCount) {
        End(LevelState::Ended);
        StageEnd(true);
    } else if (client->HasStageLevel(level + 1)) {
        client->AddStageExp(true);
        // The HP is copied into the callback now, since this hero does not come along to the next
        // level.
        client->LoadStageNextLevel(0, [hp = Hero->HP] { CarryHP(hp); }, true);
        // The stage goes on, so the client gets no StageEnd here.
        End(LevelState::Leaving);
    } else {
        // The tables promise a floor they do not hold. Its floors were not all played, so the stage is not cleared;
        // the hero stays, and dying and giving up stay possible.
        Util::Logger::Error(Format("Stage {0} has no map for level {1}; its exit stays shut.", stage->ID, level + 1));
        SetPlaying(false);
    }
}

void GamePlay::OnGoOut() {
    if (!CanEnd()) {
        return;
    }
    UIMessageBox::Show(UIMessageBox::ShowType::YesNo, GameUtil::GetString("gooutmsg"),
                       [self = Ref(this)](UIMessageBox::RetType answer) {
                           if (self && answer == UIMessageBox::RetType::Yes) {
                               self->GiveUp();
                           }
                       });
}

void GamePlay::GiveUp() {
    // The pause and the page are cleared even if the level ended while the box was open; only the
    // report depends on End.
    GameSpeed::Instance().Pause = false;
    GamePage::Instance().BackPage();
    UITips::Hide();
    if (End(LevelState::GaveUp)) {
        StageEnd(false);
    }
}

void GamePlay::StageEnd(bool clear) {
    if (Client* client = Client::Instance) {
        client->StageEnd(clear);
    }
}

// Halting shuts the exit, as EndStage needs a playing level, but leaves Die and GiveUp able to end
// it. The check keeps a level that is over from being set back to playing.
void GamePlay::SetPlaying(bool playing) {
    if (CanEnd()) {
        state_ = playing ? LevelState::Playing : LevelState::Halted;
    }
}

// True means that this call ended the level. Die and GiveUp report to the client only then.
bool GamePlay::End(LevelState state) {
    if (!CanEnd()) {
        return false;
    }
    state_ = state;
    return true;
}

} // namespace Valdrenne::Game
