#pragma once

#include "engine/ui/Graphic.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Scrolls the texture of its graphic's material with game time.
class UIScrollUV final : public Component {
public:
    static void Describe(TypeBuilder<UIScrollUV>& type);

    Vector2 Scroll{1, 1}; ///< Texture sizes a second.

    Ref<Graphic> Image;
    Vector2 Move;

private:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace Valdrenne::Game
