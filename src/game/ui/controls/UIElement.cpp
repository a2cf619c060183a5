/*
 * Loads the template named by `Source` when the component is created, and stretches the copy over
 * its own object; an `Element` that is already set suppresses the load.
 */
#include "game/ui/controls/UIElement.h"

#include "engine/ui/AnchoredRect.h"
#include "game/client/Client.h"

namespace Valdrenne::Game {

void UIElement::Describe(TypeBuilder<UIElement>& type) {
    type.Field("Source", &UIElement::Source);
    type.Field("Element", &UIElement::Element);
}

void UIElement::OnCreate() {
    if (Element) {
        return;
    }
    Element = Instantiate(Client::LoadAsset<Template>("UI/Element", Source), Object());
    if (Element) {
        AnchoredRect::Of(*Element).FillParent();
    }
}

} // namespace Valdrenne::Game
