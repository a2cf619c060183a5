#pragma once

#include "base/reflect/Type.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Fills its rectangle with a copy of a template in "UI/Element", unless `Element` is set already.
class UIElement final : public Component {
public:
    static void Describe(TypeBuilder<UIElement>& type);

    std::string Source;
    Ref<SceneObject> Element;

private:
    void OnCreate() override;
};

} // namespace Valdrenne::Game
