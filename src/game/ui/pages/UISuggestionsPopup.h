#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Sends the player's words to the server. They stay in the box until it has taken them.
class UISuggestionsPopup final : public Component {
public:
    static void Describe(TypeBuilder<UISuggestionsPopup>& type);

    void OnSend();
    void OnClose();

    Ref<SceneObject> Msg;

private:
    void OnCreate() override;
};

} // namespace Valdrenne::Game
