/*
 * Sets the one pause flag on enabling and clears it on disabling, with a sound at either change.
 */
#include "game/ui/stage/UIPausePage.h"

#include "game/rules/GameSpeed.h"
#include "game/sound/UISound.h"

namespace Valdrenne::Game {

void UIPausePage::OnEnable() {
    UISound::Play("Open");
    GameSpeed::Instance().Pause = true;
}

void UIPausePage::OnDisable() {
    UISound::Play("Close");
    GameSpeed::Instance().Pause = false;
}

} // namespace Valdrenne::Game
