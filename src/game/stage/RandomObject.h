#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Keeps or hides its object by chance when the level loads.
class RandomObject final : public Component {
public:
    struct GroupState {
        std::string Group;
        bool State = false;
    };

    static void Describe(TypeBuilder<RandomObject>& type);

    /// Kept across the levels of a stage.
    static inline std::vector<GroupState> GroupStates;
    static void Clear() { GroupStates.clear(); }

    float Rate = 1;       ///< The chance that it stays.
    std::string Group;    ///< Objects of one group share the draw of the first.
    bool Inverse = false; ///< It stays exactly when the draw fails.

private:
    void OnCreate() override;
};

} // namespace Valdrenne::Game
