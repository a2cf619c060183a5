/*
 * Stores a flag and shows the On or Off object to match, starting from Default when created.
 */
#include "game/ui/controls/UICheck.h"

namespace Valdrenne::Game {

void UICheck::Describe(TypeBuilder<UICheck>& type) {
    type.Field("Default", &UICheck::Default);
    type.Field("On", &UICheck::On);
    type.Field("Off", &UICheck::Off);
}

void UICheck::SetCheck(bool check) {
    check_ = check;
    Control::Switch(On, Off, check);
}

} // namespace Valdrenne::Game
