#pragma once

#include "common/tables/StageTables.h"
#include "game/stage/Interactive.h"

namespace Valdrenne::Game {

/// A pickup. Once taken, it stays in the scene inactive.
class DropItem final : public Interactive {
public:
    static void Describe(TypeBuilder<DropItem>& type);

    /// Each makes one pickup that lands within `range`, or none when its template or item is missing.
    static void Drop(Vector3 pos, const TableReward::Row& reward, float range);
    static void Drop(Vector3 pos, int itemid, float range);

    Common::RewardType RewardType = Common::RewardType::None;
    int RewardValue = 0; ///< The base amount, the size of a potion, or the item's id.
    int RewardCount = 0; ///< Gold and gems: a random extra below this.
    Ref<SceneObject> Effect;

    float Range() const override { return 3; }

private:
    void OnInteract() override;
};

} // namespace Valdrenne::Game
