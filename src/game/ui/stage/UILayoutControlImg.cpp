/*
 * Fades the objects of all registered instances through the static list that creation and
 * destruction maintain.
 */
#include "game/ui/stage/UILayoutControlImg.h"

#include "game/ui/Widgets.h"

namespace Valdrenne::Game {

void UILayoutControlImg::SetAlpha(float alpha) {
    for (const UILayoutControlImg* item : Items) {
        GameUtil::SetAlpha(item->Object(), alpha);
    }
}

} // namespace Valdrenne::Game
