/*
 * Ties the phases of the game to music and to the client's two volumes. The lobby sets both
 * volumes to 1 and fades its music in; the result screen sets the stage's to 0, and the next lobby
 * start restores it.
 */
#include "game/sound/GameSound.h"

#include "game/client/Client.h"
#include "game/sound/BGMSound.h"

namespace Valdrenne::Game {
namespace {

constexpr float FadeInSeconds = 1;
// Also the longest that a jingle lasts, since PlayJingle fades it out from its start.
constexpr float FadeOutSeconds = 2;

/// The fade-out takes the jingle too, so it has to be short.
void PlayJingle(std::string_view name) {
    BGMSound::Play(name, FadeInSeconds);
    BGMSound::FadeOutAll(FadeOutSeconds);
}

} // namespace

void GameSound::StartLobby() {
    if (Client::Instance) {
        Client::Instance->SetUIVolume(1);
        Client::Instance->SetStageVolume(1);
    }
    BGMSound::Play("Lobby", FadeInSeconds);
}

void GameSound::EndLobby() {
    BGMSound::FadeOutAll(FadeOutSeconds);
}

void GameSound::StageClear() {
    PlayJingle("StageClear");
}

void GameSound::GameOver() {
    PlayJingle("GameOver");
}

void GameSound::Result() {
    if (Client::Instance) {
        Client::Instance->SetStageVolume(0);
    }
}

} // namespace Valdrenne::Game
