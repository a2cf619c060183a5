/*
 * Derives the offset from the clock on each frame and passes it to the material as `_Scroll`;
 * nothing is accumulated, so changing `Scroll` midway makes the texture jump.
 */
#include "game/ui/controls/UIScrollUV.h"

#include "engine/render/Material.h"
#include "engine/scene/GameTime.h"

namespace Valdrenne::Game {

void UIScrollUV::Describe(TypeBuilder<UIScrollUV>& type) {
    type.Field("Scroll", &UIScrollUV::Scroll);
}

void UIScrollUV::OnCreate() {
    Image = Object()->GetComponent<Graphic>();
}

void UIScrollUV::OnFrame() {
    if (Image && Image->Material) {
        Move = Scroll * GameTime::Now();
        Image->Material->SetVector("_Scroll", {Move.x, Move.y, 0, 0});
    }
}

} // namespace Valdrenne::Game
