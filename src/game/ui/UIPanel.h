#pragma once

#include "game/Prelude.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game {

/// A screen: the template of its name in "UI", and at most one live copy of it under `Client::UI`.
class UIPanel {
public:
    /// A panel that lives for the rest of the run.
    static UIPanel& AddPanel(std::string name, bool hideToDestroy = true, bool doNotCloseAll = false, int layer = 0);
    /// In the order of their making.
    static const std::vector<std::unique_ptr<UIPanel>>& Panels();
    static void CloseAll();
    /// The panel whose instance is, or holds, the object; null when there is none.
    static UIPanel* Holding(const SceneObject& object);

    /// Showing makes the instance if need be. Without a template or a root to put it under, nothing shows.
    void Show(bool show);
    void ShowToggle() { Show(!IsShow()); }
    bool IsShow() const { return Obj && Obj->IsActiveSelf(); }
    /// False while any of its transitions is under way.
    bool IsAtRest() const;

    // Null without an instance.
    SceneObject* GetGameObject() const { return Obj; }
    SceneObject* GetGameObject(std::string_view path) const;

    template <class T>
    T* GetComponent() const {
        return Util::ObjectFunc::GetComponentInGameObject<T>(Obj);
    }

    template <class T>
    T* GetComponent(std::string_view path) const {
        return Util::ObjectFunc::GetComponentInGameObject<T>(Obj, path);
    }

    std::string Name;
    bool HideToDestroy = true;
    bool DoNotCloseAll = false;
    int Layer = 0; ///< A higher one is in front. Within a layer, the instance made last is.
    Ref<SceneObject> Obj;

private:
    UIPanel() = default;

    void Create();
};

} // namespace Valdrenne::Game
