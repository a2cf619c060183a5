#pragma once

#include "game/ui/stage/UIBanner.h"

namespace Valdrenne::Game {

/// A short notice during play, such as a shrine's boost. A new one replaces the last.
class UIStageMsg final : public UIBanner {
public:
    static void Show(std::string_view text);
};

} // namespace Valdrenne::Game
