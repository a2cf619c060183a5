#pragma once

#include "game/ui/pages/LobbyPage.h"

namespace Valdrenne::Game {

/// Sound and music, and the way to the language, the suggestion box, the store and out of the game.
class UISettings final : public LobbyPage {
public:
    static void Describe(TypeBuilder<UISettings>& type);

    void OnSound();
    void OnMusic();
    void OnLanguage();
    void OnSuggestions();
    void OnReview();
    void OnQuit();

    Ref<SceneObject> Sound;
    Ref<SceneObject> Music;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

} // namespace Valdrenne::Game
