#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetEvent.h"

namespace Valdrenne::Engine {

/// A value from 0 to 1, shown from left to right. With a handle the player can set it; without, it is a gauge.
class Slider final : public Widget, public PressHandler, public DragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    float Value() const { return value_; }
    /// Limited to 0..1. Raises `OnChanged` when that changes the value.
    void SetValue(float value);

    bool IsInteractive() const override { return Handle != nullptr; }
    void Validate(std::vector<std::string>& faults) const override { OnChanged.Validate(faults); }

    /// Spans the value's share of its parent. If it has a filled `Image`, the fill amount is set instead.
    Ref<SceneObject> Fill;
    /// Sits at the value's share of its parent's width.
    Ref<SceneObject> Handle;
    WidgetEvent<float> OnChanged;

private:
    void OnCreate() override { Show(); }
    void OnFieldChanged() override { Show(); }
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

    void Show() const;

    float value_ = 0;
};

} // namespace Valdrenne::Engine
