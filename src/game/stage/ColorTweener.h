#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Pulses its renderer between two looks.
class ColorTweener final : public Component {
public:
    static void Describe(TypeBuilder<ColorTweener>& type);

    float TweenTime = 1; ///< Passes from one look to the other per second.
    Color Albedo1 = Color::White;
    Color Albedo2 = Color::Black;
    Color Emission1 = Color::White;
    Color Emission2 = Color::Black;
    std::shared_ptr<Engine::Material> Material;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

} // namespace Valdrenne::Game
