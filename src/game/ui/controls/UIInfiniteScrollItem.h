#pragma once

#include "engine/ui/ListView.h"
#include "game/Prelude.h"

#include <any>

namespace Valdrenne::Game {

class UIInfiniteScrollItem;

/// What an entry of a `ListView` stands for.
struct UIInfiniteScrollData : ListData {
    /// The entry shown by the row that the object is in; null outside a row.
    static std::shared_ptr<UIInfiniteScrollData> Get(const SceneObject* object);
    static std::shared_ptr<UIInfiniteScrollData> Get(const UIInfiniteScrollItem* item);

    int ID = 0;
    std::any Obj;
};

/// A row of a `ListView` that has its page fill it.
class UIInfiniteScrollItem final : public ListRow {
public:
    static void Describe(TypeBuilder<UIInfiniteScrollItem>& type);
    void Validate(std::vector<std::string>& faults) const override;

    /// The row that the object is in.
    static UIInfiniteScrollItem* Get(const SceneObject* object);

    void UpdateData(const std::shared_ptr<ListData>& data) override;

    Ref<SceneObject> Target;
    std::string UpdateItem; ///< The handler, which takes this component.

    std::shared_ptr<UIInfiniteScrollData> Data;
};

} // namespace Valdrenne::Game
