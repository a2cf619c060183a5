#pragma once

#include "game/ui/controls/Control.h"

namespace Valdrenne::Game {

class UISelectorItem;

/// A group of items of which one, that with its value, is selected.
class UISelector final : public Component {
public:
    static void Describe(TypeBuilder<UISelector>& type);
    void Validate(std::vector<std::string>& faults) const override;

    int Value() const { return value_; }
    /// Redraws the items and sends `Select`, changed or not.
    void SetValue(int value);

    void Add(UISelectorItem* item);
    void Remove(UISelectorItem* item);
    void UpdateUI();
    void UpdateSelect();

    Ref<SceneObject> Target;
    std::string Select; ///< The handler, which takes the value.
    int Default = 0;

    std::vector<Ref<UISelectorItem>> Items; ///< An item joins when it is first active.

private:
    void OnCreate() override { value_ = Default; }
    void OnFirstFrame() override { UpdateUI(); }
    void OnEnable() override { EnableItems(true); }
    void OnDisable() override { EnableItems(false); }

    void EnableItems(bool enable);

    int value_ = -1;
};

/// Shows whether its value is the selected one. With neither `On` nor `Off`, its whole object shows or hides.
class UISelectorItem : public Component {
public:
    static void Describe(TypeBuilder<UISelectorItem>& type);

    virtual void UpdateSelect(int current);

    Ref<UISelector> Selector;
    int Value = 0;
    Ref<SceneObject> On;
    Ref<SceneObject> Off;
    Ref<SceneObject> Selected;
    Ref<SceneObject> SelectObject; ///< Stored only.

protected:
    void OnCreate() override;

private:
    void OnDestroyed() override;
};

} // namespace Valdrenne::Game
