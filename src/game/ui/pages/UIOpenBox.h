#pragma once

#include "base/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/ui/GamePage.h"

namespace Valdrenne::Game {

/// A page whose only control goes back.
class UIOpenBox final : public Component {
public:
    static void Describe(TypeBuilder<UIOpenBox>& type) { type.Method("OnBack", &UIOpenBox::OnBack); }

    void OnBack() { GamePage::Instance().BackPage(); }
};

} // namespace Valdrenne::Game
