#pragma once

// Game code is written in the vocabulary of the engine and of the shared records, so it uses both unqualified.
namespace Valdrenne::Common {}
namespace Valdrenne::Engine {}

namespace Valdrenne::Game {
using namespace Common;
using namespace Engine;
} // namespace Valdrenne::Game
