#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace Valdrenne {

/// A marker with no behaviour.
class UtilMarket final : public Engine::Component {};

/// Opens an app's page in a store. The stores' addresses come from `Config`; without one, nothing opens.
namespace Util::Market {

void ShowGooglePlay(std::string_view packageName);
void ShowAppStore(std::string_view country, std::string_view appName, std::string_view appId);

} // namespace Util::Market

} // namespace Valdrenne
