/*
 * Sends numbers to animated values, sliders, images and gauges. `SetValue` on an object prefers a
 * `UIAniValue` and otherwise tries the slider and the image, while the `SetAniValue` and
 * `SetSliderValue` forms for an object keep to one kind of component. The forms that take a
 * component ignore null, so the lookups need no check.
 */
#include "game/ui/Widgets.h"

#include "game/ui/controls/UIAniValue.h"
#include "game/ui/controls/UIGauge.h"
#include "util/ObjectFunc.h"

namespace Valdrenne::Game::GameUtil {

using namespace Util::ObjectFunc;

void SetValue(SceneObject* object, float value, bool animate) {
    if (auto* widget = GetComponentInGameObject<UIAniValue>(object)) {
        SetValue(widget, value, animate);
    } else {
        // Both are tried, since either may be missing. `animate` has no effect on this path.
        SetValue(GetComponentInGameObject<Slider>(object), value);
        SetValue(GetComponentInGameObject<Image>(object), value);
    }
}

void SetValue(UIAniValue* widget, float value, bool animate) {
    if (widget) {
        widget->Set(static_cast<double>(value), animate);
    }
}

void SetValue(Slider* slider, float value) {
    if (slider) {
        slider->SetValue(value);
    }
}

void SetValue(Image* image, float value) {
    if (image) {
        // 1.3 fills the image to 1 and -0.2 to 0, so `GetSliderValue` may return another number
        // than was set. A slider is handed its value unclamped.
        image->FillAmount = Math::Clamp01(value);
    }
}

void SetAniValue(SceneObject* object, float value, bool animate) {
    SetValue(GetComponentInGameObject<UIAniValue>(object), value, animate);
}

void SetAniValue(UIAniValue* widget, float value, bool animate) {
    SetValue(widget, value, animate);
}

void SetAniValueDelay(SceneObject* object, float seconds) {
    SetAniValueDelay(GetComponentInGameObject<UIAniValue>(object), seconds);
}

void SetAniValueDelay(UIAniValue* widget, float seconds) {
    if (widget) {
        widget->Delay(seconds);
    }
}

void SetSliderValue(SceneObject* object, float value) {
    SetValue(GetComponentInGameObject<Slider>(object), value);
}

void SetSliderValue(Slider* slider, float value) {
    SetValue(slider, value);
}

void SetSliderValue(Image* image, float value) {
    SetValue(image, value);
}

float GetSliderValue(const SceneObject* object) {
    return GetSliderValue(GetComponentInGameObject<Slider>(object));
}

float GetSliderValue(const Slider* slider) {
    return slider ? slider->Value() : 0;
}

float GetSliderValue(const Image* image) {
    return image ? image->FillAmount : 0;
}

void SetGauge(SceneObject* object, float value, bool animate) {
    auto* gauge = GetComponentInChildren<UIGauge>(object, /*includeInactive=*/true);
    if (gauge && animate) {
        gauge->SetAniValue(value);
    } else if (gauge) {
        gauge->SetValue(value);
    }
}

void SetGauge(SceneObject* object, float value, float target) {
    // The jump must come first, as the animation starts from it: `SetGauge(bar, 0.8f, 0.3f)` shows
    // 0.8 and moves to 0.3. The third argument has to be a `float`; a `double` fits this form and
    // the `bool` one equally well, and won't compile.
    SetGauge(object, value, false);
    SetGauge(object, target, true);
}

} // namespace Valdrenne::Game::GameUtil
