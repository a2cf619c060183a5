#pragma once

#include "engine/timeline/Timeline.h"
#include "game/stage/Interactive.h"

namespace Valdrenne::Game {

/// Describes something that the hero could do at a place. It has no reaction.
class InteractiveAction final : public Interactive {
public:
    enum class ActionType { Wait, SetItem, UnsetItem };

    static void Describe(TypeBuilder<InteractiveAction>& type) {
        type.Inherits<Interactive>();
        type.Field("Type", &InteractiveAction::Type);
        type.Field("CheckTime", &InteractiveAction::CheckTime);
        type.Field("PlayAction", &InteractiveAction::PlayAction);
        type.Field("ItemID", &InteractiveAction::ItemID);
        type.Field("StrID", &InteractiveAction::StrID);
    }

    ActionType Type = ActionType::Wait;
    float CheckTime = 1;
    std::shared_ptr<Timeline> PlayAction;
    int ItemID = 0;
    int StrID = 0;
};

} // namespace Valdrenne::Game
