#pragma once

#include "base/reflect/Type.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

#include <any>

namespace Valdrenne::Game {

/// Tags a list's row with what it stands for, so that one handler can serve every row.
class UIListItem final : public Component {
public:
    using Condition = std::function<bool(const UIListItem&)>;

    static void Describe(TypeBuilder<UIListItem>& type);

    /// The object's tag, which is added when it has none.
    static UIListItem* Add(SceneObject* object);
    /// The tag of the object or of its nearest ancestor that has one.
    static UIListItem* Get(const SceneObject* object);
    /// All in the tree, active or not, in pre-order.
    static std::vector<UIListItem*> GetList(const SceneObject* object);
    static UIListItem* Find(const SceneObject* object, const Condition& condition);
    static std::vector<UIListItem*> FindAll(const SceneObject* object, const Condition& condition);

    /// `Obj` when it holds exactly a `T`, else an empty `T`.
    template <class T>
    T ObjAs() const {
        const T* value = std::any_cast<T>(&Obj);
        return value ? *value : T{};
    }

    int ID = 0;
    std::int64_t LongID = 0;
    std::string StrID;
    std::any Obj;
    Valdrenne::Color Color;
    std::shared_ptr<Engine::Texture> Texture;
};

} // namespace Valdrenne::Game
