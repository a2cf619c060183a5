#pragma once

#include "game/ui/controls/Control.h"

namespace Valdrenne::Game {

/// Shows one of two objects. It takes no input.
class UICheck final : public Component {
public:
    static void Describe(TypeBuilder<UICheck>& type);

    bool Check() const { return check_; }
    void SetCheck(bool check);

    bool Default = false;
    Ref<SceneObject> On;
    Ref<SceneObject> Off;

private:
    void OnCreate() override { SetCheck(Default); }

    bool check_ = false;
};

} // namespace Valdrenne::Game
