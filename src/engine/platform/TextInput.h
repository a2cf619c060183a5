#pragma once

#include "base/math/Rect.h"

#include <string>
#include <string_view>

/// The system's side of editing text. What is typed arrives as `TextEvent` and `CompositionEvent`.
namespace Valdrenne::Engine::TextInput {

/// Turns the input method on. It shows its candidates near `area`, in window pixels; call again when that moves.
void Begin(const Rect& area);
void End();

/// While true, keys are for typing and set off no game action.
bool IsActive();

} // namespace Valdrenne::Engine::TextInput

/// The system's clipboard; without a window, one of the program's own.
namespace Valdrenne::Engine::Clipboard {

std::string Text();
void SetText(std::string_view text);

} // namespace Valdrenne::Engine::Clipboard
