#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"
#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

/// What the pages over the lobby share: their sounds, and the way back.
class LobbyPage : public Component {
public:
    static void Describe(TypeBuilder<LobbyPage>& type) { type.Method("OnClose", &LobbyPage::OnClose); }

    void OnClose();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows the wait panel, and gives the handler for a request: it hides the panel, and passes on an answer that
/// succeeded. The page may have closed by then, and the player's record must be patched all the same.
template <class Function>
auto WaitForAnswer(Function onSuccess) {
    GameUtil::ShowWait(true);
    return [onSuccess](const auto& res) {
        GameUtil::ShowWait(false);
        if (res.Succeeded()) {
            onSuccess(res);
        }
    };
}

/// White for a price that the player can pay, else red.
Color PriceColor(bool affordable);

} // namespace Valdrenne::Game
