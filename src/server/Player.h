#pragma once

#include "common/records/GameData.h"

namespace Valdrenne::Server {

/// What the server keeps of one game: the record that the client sees, and its own bookkeeping.
struct Player {
    static void Describe(TypeBuilder<Player>& type) {
        type.Field("Data", &Player::Data);
        type.Field("LastItemUID", &Player::LastItemUID);
        type.Field("Run", &Player::Run);
    }

    Common::GameData Data;
    int LastItemUID = 0;
    /// The stage and level that were started last and have not been credited yet.
    std::optional<Common::StageData> Run;

    bool operator==(const Player&) const = default;
};

} // namespace Valdrenne::Server
