#pragma once

#include "engine/scene/SceneObject.h"
#include "game/ui/UIPopupManager.h"

namespace Valdrenne::Game {

/// Asks which attack slot a skill is to go on.
class UISkillUsePopup final : public Component {
public:
    static void Describe(TypeBuilder<UISkillUsePopup>& type);

    using Callback = std::function<void(bool chosen, int slot)>;

    class ThisPopup final : public UIPopup {
    public:
        void Show() override;
        /// Answers that nothing was chosen.
        void Hide() override { Answer(false, 0); }
        bool IsShow() const override;
        void Answer(bool chosen, int slot) const;

        int Target = 0; ///< The kind of slot that the skill takes.
        Callback CallbackFn;
        Ref<UISkillUsePopup> UI;
    };

    static void Show(int target, Callback callback);

    /// The row's tag holds its slot.
    void OnSlot(SceneObject* row);
    void OnClose();

    std::shared_ptr<ThisPopup> Popup;
};

} // namespace Valdrenne::Game
