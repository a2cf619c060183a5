#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <vector>

namespace Valdrenne::Game {

/// Marks the pictures of the controls on the screen, so that all can be faded together.
class UILayoutControlImg final : public Component {
public:
    static inline std::vector<Ref<UILayoutControlImg>> Items;

    static void SetAlpha(float alpha);

private:
    void OnCreate() override { Items.emplace_back(this); }
    void OnDestroyed() override { std::erase(Items, this); }
};

} // namespace Valdrenne::Game
