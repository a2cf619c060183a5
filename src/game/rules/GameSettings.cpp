/*
 * Gives the rest of the game one place to read tuning values. `OnLoaded` makes an asset the
 * current one and its destructor withdraws it; `Instance` falls back on a default-constructed
 * singleton in between.
 */
#include "game/rules/GameSettings.h"

#include "base/Singleton.h"
#include "engine/render/Texture.h"

namespace Valdrenne::Game {
namespace {

// Does not own the asset; the destructor clears it, so it never outlives its target.
GameSettings* loaded = nullptr;

} // namespace

void GameSettings::Describe(TypeBuilder<GameSettings>& type) {
    type.Field("FallowCameraUpdate", &GameSettings::FallowCameraUpdate);
    type.Field("FallowCameraTargetHeight", &GameSettings::FallowCameraTargetHeight);
    type.Field("FallowCameraTargetDir", &GameSettings::FallowCameraTargetDir);
    type.Field("FallowCameraTargetDist", &GameSettings::FallowCameraTargetDist);
    type.Field("FallowCameraSpeed", &GameSettings::FallowCameraSpeed);
    type.Field("HeroLightPos", &GameSettings::HeroLightPos);
    type.Field("HeroLightSpeed", &GameSettings::HeroLightSpeed);
    type.Field("LightLevelScale", &GameSettings::LightLevelScale);
    type.Field("MoveSpeedUp", &GameSettings::MoveSpeedUp);
    type.Field("MoveRotSpeedUp", &GameSettings::MoveRotSpeedUp);
    type.Field("SlopeLimit", &GameSettings::SlopeLimit);
    type.Field("SlopeSlide", &GameSettings::SlopeSlide);
    type.Field("SkillLineLock", &GameSettings::SkillLineLock);
    type.Field("SkillLineUnlock", &GameSettings::SkillLineUnlock);
    type.Field("ShakeAttackHit", &GameSettings::ShakeAttackHit);
    type.Field("LayoutControlSprite", &GameSettings::LayoutControlSprite);
    type.Field("LayoutControlColor", &GameSettings::LayoutControlColor);
}

// Call this anew instead of keeping the reference, since loading or releasing an asset changes
// which object it names.
GameSettings& GameSettings::Instance() {
    return loaded ? *loaded : Util::Singleton<GameSettings>::Instance();
}

GameSettings::~GameSettings() {
    // Only the current asset may clear the pointer. If A is loaded, then B, and A is released
    // afterwards, B stays current.
    if (loaded == this) {
        loaded = nullptr;
    }
}

void GameSettings::OnLoaded() {
    loaded = this;
}

} // namespace Valdrenne::Game
