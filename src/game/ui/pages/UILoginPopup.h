#pragma once

#include "game/ui/controls/UISelector.h"

namespace Valdrenne::Game {

/// Lets the player choose among the ways of signing in that the platform has.
class UILoginPopup final : public Component {
public:
    enum class Option { Google = 1, Apple = 2, Guest = 3 };

    using Handler = std::function<void(Option)>;

    static void Describe(TypeBuilder<UILoginPopup>& type);

    /// Starts on `select`, or on the first option when that one is not offered. Needs a callback.
    static void Show(int select, Handler callback);
    static void Show(Option select, Handler callback) { Show(static_cast<int>(select), std::move(callback)); }

    void OnSelect(int sel) { Select = sel; }
    void OnLogin();

    Ref<UISelector> List;
    Ref<SceneObject> Google;
    Ref<SceneObject> Apple;
    Ref<SceneObject> Guest;
    int Select = 1; ///< An `Option`.
    Handler CallBack;

private:
    void OnFirstFrame() override;
};

} // namespace Valdrenne::Game
