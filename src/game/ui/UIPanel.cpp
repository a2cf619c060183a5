/*
 * Keeps the panels in one registry and makes, shows, orders and removes their instances. `Show`
 * creates the instance when it is first needed, then leaves the visible change to
 * `UIShowHidePanel`. `Create` hangs it under the client's UI root and uses `Holding` to find its
 * place among the siblings by layer.
 */
#include "game/ui/UIPanel.h"

#include "game/client/Client.h"
#include "game/ui/UIShowHidePanel.h"

namespace Valdrenne::Game {
namespace {

std::vector<std::unique_ptr<UIPanel>>& Registry() {
    // Built on the first call, so `AddPanel` can already run while namespace-scope references are
    // being initialised. The `unique_ptr`s keep a panel's address fixed when the vector grows.
    static std::vector<std::unique_ptr<UIPanel>> panels;
    return panels;
}

} // namespace

UIPanel& UIPanel::AddPanel(std::string name, bool hideToDestroy, bool doNotCloseAll, int layer) {
    UIPanel& panel = *Registry().emplace_back(new UIPanel);
    panel.Name = std::move(name);
    panel.HideToDestroy = hideToDestroy;
    panel.DoNotCloseAll = doNotCloseAll;
    panel.Layer = layer;
    return panel;
}

const std::vector<std::unique_ptr<UIPanel>>& UIPanel::Panels() {
    return Registry();
}

void UIPanel::CloseAll() {
    for (const auto& panel : Panels()) {
        if (!panel->DoNotCloseAll) {
            panel->Show(false);
        }
    }
}

UIPanel* UIPanel::Holding(const SceneObject& object) {
    const auto found =
        std::ranges::find_if(Panels(), [&](const auto& panel) { return panel->Obj && object.IsInside(panel->Obj); });
    return found != Panels().end() ? found->get() : nullptr;
}

void UIPanel::Show(bool show) {
    if (show && !Obj) {
        Create();
    }
    UIShowHidePanel::ShowPanel(Obj, show);
    if (!show && HideToDestroy) {
        // `Obj` is emptied before the instance goes, so the next `Show(true)` makes a fresh one.
        Destroy(std::exchange(Obj, nullptr).Get());
    }
}

bool UIPanel::IsAtRest() const {
    const auto transitions = Util::ObjectFunc::GetComponentsInChildren<UIShowHidePanel>(Obj);
    return std::ranges::all_of(transitions, [](const UIShowHidePanel* each) { return each->MoveTime >= 1; });
}

SceneObject* UIPanel::GetGameObject(std::string_view path) const {
    return Util::ObjectFunc::GetGameObjectInGameObject(Obj, path);
}

void UIPanel::Create() {
    SceneObject* root = Client::Instance ? Client::Instance->UI.Get() : nullptr;
    Obj = root ? Instantiate(Client::LoadAsset<Template>("UI", Name), root) : nullptr;
    if (!Obj) {
        return;
    }
    AnchoredRect::Of(*Obj).FillParent();
    Obj->SetLocalScale(Vector3::One);

    // The new instance goes before the first sibling of a higher layer: with layers 0, 0 and 4
    // there, layer 1 lands at index 2. Children that belong to no panel are passed over.
    const auto firstInFront = std::ranges::find_if(root->Children(), [this](const SceneObject* sibling) {
        const UIPanel* other = Holding(*sibling);
        return other && other->Layer > Layer;
    });
    Obj->SetSiblingIndex(static_cast<int>(firstInFront - root->Children().begin()));
}

} // namespace Valdrenne::Game
