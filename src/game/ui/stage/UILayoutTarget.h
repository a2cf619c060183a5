#pragma once

#include "common/records/Settings.h"
#include "engine/render/Texture.h"
#include "engine/ui/AnchoredRect.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Marks a control on the screen that the player may move, resize and hide. Its place is kept in the device's
/// settings under its object's name.
class UILayoutTarget final : public Component {
public:
    static void Describe(TypeBuilder<UILayoutTarget>& type);

    std::shared_ptr<Texture> Sprite; ///< Of its handle in the editor.
    Valdrenne::Color Color = Valdrenne::Color::White;

    Ref<AnchoredRect> Rect;
    Settings::Layout Def;  ///< As authored.
    Settings::Layout Edit; ///< As it was when the editor opened.

    /// Every control of the interface, hidden ones too.
    static std::vector<UILayoutTarget*> All();
    static void ShowAll(bool show);
    /// `size` is a position of the size slider.
    static void ResizeAll(float size);
    /// Shows and sizes every control as the settings have it.
    static void ApplySettings();

    void GetLayout(Settings::Layout* layout) const;
    void SetLayout(const Settings::Layout& layout) const;
    void Load() const;
    /// Into the settings, but not yet into their file.
    void Save() const;

    /// Begins an edit.
    void Setup();
    void Default() const { SetLayout(Def); }
    void Cancel() const { SetLayout(Edit); }

private:
    void OnFirstFrame() override { Start(); }
    /// Notes the authored place and moves to the saved one. Only the first call counts.
    void Start();
    Settings::Layout* FindSaved() const;
};

} // namespace Valdrenne::Game
