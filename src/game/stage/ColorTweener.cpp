/*
 * Blends a renderer's main and emission colours back and forth between two pairs. The material is
 * fetched once, on the first frame; without a renderer it stays null and the frames do nothing.
 */
#include "game/stage/ColorTweener.h"

#include "engine/render/ObjectRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/SceneObject.h"

namespace Valdrenne::Game {

void ColorTweener::Describe(TypeBuilder<ColorTweener>& type) {
    type.Field("TweenTime", &ColorTweener::TweenTime);
    type.Field("Albedo1", &ColorTweener::Albedo1);
    type.Field("Albedo2", &ColorTweener::Albedo2);
    type.Field("Emission1", &ColorTweener::Emission1);
    type.Field("Emission2", &ColorTweener::Emission2);
}

void ColorTweener::OnFirstFrame() {
    if (auto* renderer = Object()->GetComponent<ObjectRenderer>()) {
        Material = renderer->OwnMaterial();
    }
}

void ColorTweener::OnFrame() {
    if (Material) {
        // With a TweenTime of 2 the blend is 0.5 after 0.25 seconds, 1 after 0.5 and 0 again after
        // 1. It follows the shared clock, so objects with the same TweenTime pulse in step.
        const float blend = Math::PingPong(GameTime::Now() * TweenTime, 1);
        Material->SetColor(Lerp(Albedo1, Albedo2, blend));
        Material->SetColor("_EmissionColor", Lerp(Emission1, Emission2, blend));
    }
}

} // namespace Valdrenne::Game
