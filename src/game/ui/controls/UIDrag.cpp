/*
 * Passes the pointer's Delta from each drag event to the DragFunc handler on the target, and
 * reports a handler that nothing there answers.
 */
#include "game/ui/controls/UIDrag.h"

namespace Valdrenne::Game {

void UIDrag::Describe(TypeBuilder<UIDrag>& type) {
    type.Field("Target", &UIDrag::Target);
    type.Field("DragFunc", &UIDrag::DragFunc);
}

void UIDrag::Validate(std::vector<std::string>& faults) const {
    Control::CheckHandlers(Target, {DragFunc}, faults);
}

void UIDrag::OnDrag(const Pointer& pointer) {
    Control::Send(Target, DragFunc, pointer.Delta);
}

} // namespace Valdrenne::Game
