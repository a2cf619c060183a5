/*
 * Each frame sets the light to a blend of two random levels, and each time the timer runs out it
 * draws a new level to glide to.
 */
#include "game/stage/TorchLight.h"

#include "base/Random.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne::Game {

void TorchLight::Describe(TypeBuilder<TorchLight>& type) {
    type.Field("Light", &TorchLight::Light);
    type.Field("RangeIntensity", &TorchLight::RangeIntensity);
    type.Field("RangeTime", &TorchLight::RangeTime);
}

void TorchLight::OnCreate() {
    if (!Light) {
        Light = Object()->GetComponent<Engine::Light>();
    }
    if (Light) {
        // Read once, before OnFrame starts overwriting the light's own value, or each frame would
        // scale the last.
        Intensity = Light->Intensity;
    }
}

void TorchLight::OnFrame() {
    if (!Light) {
        return;
    }
    Light->Intensity = Intensity * Scale * Math::Lerp(Prev, Next, 1 - DelayTime.GetRemainTimeValue());
    if (!DelayTime.Delaying()) {
        DelayTime.Delay(Random::Range(RangeTime.x, RangeTime.y));
        // The old target becomes the new start, so the glide has no jump: Next 0.92 and a draw of
        // 0.97 give Prev 0.92, Next 0.97.
        Prev = std::exchange(Next, Random::Range(RangeIntensity.x, RangeIntensity.y));
    }
}

} // namespace Valdrenne::Game
