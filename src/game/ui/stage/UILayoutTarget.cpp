/*
 * Carries the placement of movable controls between their rectangles and the settings, and sizes
 * or hides all of them together. Start notes the authored place in Def and applies the saved one;
 * Setup then notes the current place in Edit, which gives Default and Cancel their places to
 * return to. Placement is stored per object name, while size and visibility are single settings
 * shared by all controls. The pivot is not part of a stored layout.
 */
#include "game/ui/stage/UILayoutTarget.h"

#include "game/client/Client.h"
#include "util/ObjectFunc.h"

#include <algorithm>

namespace Valdrenne::Game {

void UILayoutTarget::Describe(TypeBuilder<UILayoutTarget>& type) {
    type.Field("Sprite", &UILayoutTarget::Sprite);
    type.Field("Color", &UILayoutTarget::Color);
}

std::vector<UILayoutTarget*> UILayoutTarget::All() {
    const Client* client = Client::Instance;
    return Util::ObjectFunc::GetComponentsInChildren<UILayoutTarget>(client ? client->UI.Get() : nullptr, true);
}

void UILayoutTarget::ShowAll(bool show) {
    for (const UILayoutTarget* control : All()) {
        control->Object()->SetActive(show);
    }
}

void UILayoutTarget::ResizeAll(float size) {
    for (const UILayoutTarget* control : All()) {
        control->Object()->SetLocalScale(Settings::CalcControlSize(size));
    }
}

void UILayoutTarget::ApplySettings() {
    if (const Client* client = Client::Instance) {
        ShowAll(client->Settings.ControlShow != 0);
        ResizeAll(client->Settings.ControlSize);
    }
}

void UILayoutTarget::GetLayout(Settings::Layout* layout) const {
    if (!layout || !Rect) {
        return;
    }
    const auto stored = [](Vector2 v) { return PVector3(v.x, v.y, 0); };
    layout->AnchorMin = stored(Rect->AnchorMin());
    layout->AnchorMax = stored(Rect->AnchorMax());
    layout->Position = stored(Rect->Position());
    layout->Size = stored(Rect->Size());
}

void UILayoutTarget::SetLayout(const Settings::Layout& layout) const {
    if (!Rect) {
        return;
    }
    Rect->SetAnchorMin({layout.AnchorMin.x, layout.AnchorMin.y});
    Rect->SetAnchorMax({layout.AnchorMax.x, layout.AnchorMax.y});
    Rect->SetPosition({layout.Position.x, layout.Position.y});
    Rect->SetSize({layout.Size.x, layout.Size.y});
}

void UILayoutTarget::Load() const {
    if (const Settings::Layout* saved = FindSaved()) {
        SetLayout(*saved);
    }
}

void UILayoutTarget::Save() const {
    if (!Client::Instance || !Rect) {
        return;
    }
    Settings::Layout* saved = FindSaved();
    if (!saved) {
        // GetLayout writes no name, so a new entry must get its name here, or FindSaved would miss
        // it and the next Save would add another.
        saved = &Client::Instance->Settings.Layouts.emplace_back();
        saved->Name = Object()->Name;
    }
    GetLayout(saved);
}

void UILayoutTarget::Setup() {
    // A control that the settings hide has had no first frame.
    Start();
    Load();
    GetLayout(&Edit);
}

void UILayoutTarget::Start() {
    if (!Rect) {
        // A null Rect marks the first call. Def must be read before Load moves the rectangle, or
        // Default would return to the saved place instead of the authored one.
        Rect = Object()->GetComponent<AnchoredRect>();
        GetLayout(&Def);
        Load();
    }
}

Settings::Layout* UILayoutTarget::FindSaved() const {
    if (!Client::Instance) {
        return nullptr;
    }
    std::vector<Settings::Layout>& layouts = Client::Instance->Settings.Layouts;
    const auto found = std::ranges::find(layouts, Object()->Name, &Settings::Layout::Name);
    // This points into the vector and holds only until Layouts grows, so callers use it at once
    // and do not keep it.
    return found != layouts.end() ? &*found : nullptr;
}

} // namespace Valdrenne::Game
