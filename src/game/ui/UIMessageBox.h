/*
 * Splits a message box in two: a queued request, which holds the text and the callback, and the
 * component on the panel, which shows it and takes the button presses.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/ui/UIPopupManager.h"

namespace Valdrenne::Game {

/// A notice or a question. Boxes queue up, and outlast scene loads.
class UIMessageBox final : public Component {
public:
    enum class ShowType { OK = 0, YesNo = 1 };
    // These names double as sound names when an answer is given, so renaming one changes the sound
    // requested.
    enum class RetType { OK = 0, Yes = 1, No = 2 };

    using Callback = std::function<void(RetType)>;

    class ThisPopup final : public UIPopup {
    public:
        void Show() override;
        /// Answers OK, or No to a question.
        void Hide() override;
        bool IsShow() const override;
        void Answer(RetType answer) const;

        ShowType Type = ShowType::OK;
        std::string Msg;
        bool Sound = true;
        Callback CallbackFn;
        Ref<UIMessageBox> UI;
    };

    static void Describe(TypeBuilder<UIMessageBox>& type);

    static void Show(ShowType type, std::string_view text, Callback callback = {});
    static void Show(ShowType type, std::string_view text, bool sound, Callback callback);

    void OnOK() { Answer(RetType::OK); }
    void OnYes() { Answer(RetType::Yes); }
    void OnNo() { Answer(RetType::No); }

    // Null until a popup links itself in its Show, and again after the first answer; presses then
    // do nothing.
    std::shared_ptr<ThisPopup> Popup;

private:
    void OnFirstFrame() override;

    void Answer(RetType answer);
};

} // namespace Valdrenne::Game
