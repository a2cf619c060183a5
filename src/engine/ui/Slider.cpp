/*
 * Turns a pointer's place along the handle's parent into a value, then moves the fill and the
 * handle to match. Presses and drags share this path, so a press on the track makes the handle
 * jump there.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace Valdrenne::Engine {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Field("Value", &Slider::value_);
    type.Field("Fill", &Slider::Fill);
    type.Field("Handle", &Slider::Handle);
    type.Field("OnChanged", &Slider::OnChanged);
}

void Slider::SetValue(float value) {
    // NaN differs even from itself and would count as a change each time, so it becomes 0.
    value = std::isnan(value) ? 0 : Math::Clamp01(value);
    if (std::exchange(value_, value) != value) {
        Show();
        OnChanged.Raise(value);
    }
}

void Slider::OnDrag(const Pointer& pointer) {
    // `Handle` is set here, as without it the slider is not interactive and the router sends it
    // nothing.
    if (AnchoredRect* track = AnchoredRect::Of(*Handle).ParentRect()) {
        const Rect rect = track->LocalRect();
        SetValue(Math::InverseLerp(rect.x, rect.Max().x, track->ScreenToLocal(pointer.Position).x));
    }
}

void Slider::Show() const {
    if (Image* image = Fill ? Fill->GetComponent<Image>() : nullptr; image && image->Fill != FillMode::None) {
        image->FillAmount = value_;
    } else if (Fill) {
        AnchoredRect::Of(*Fill).SetHorizontalAnchors(0, value_);
    }
    if (Handle) {
        AnchoredRect::Of(*Handle).SetHorizontalAnchors(value_, value_);
    }
}

} // namespace Valdrenne::Engine
