#pragma once

#include "game/ui/pages/LobbyPage.h"

namespace Valdrenne::Game {

/// The choice of language, which takes effect at once.
class UILanguage final : public LobbyPage {
public:
    static void Describe(TypeBuilder<UILanguage>& type);

    void OnItem(SceneObject* row);

    Ref<SceneObject> List;
    Ref<SceneObject> ListItem;
    int SelectLangID = 0;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void MarkRows();
};

} // namespace Valdrenne::Game
