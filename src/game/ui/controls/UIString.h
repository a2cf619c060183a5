#pragma once

#include "base/reflect/Type.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// Keeps its object's label at the text of a key, in the player's language.
class UIString final : public Component {
public:
    static void Describe(TypeBuilder<UIString>& type);

    /// Adds the component if the object has none.
    static void SetText(SceneObject* object, std::string_view key);
    static void SetText(const std::vector<SceneObject*>& objects, std::string_view key);
    /// After a change of language or of the string table.
    static void UpdateAll();

    static inline std::vector<UIString*> List; ///< Every live one.

    bool Default = false; ///< Keeps the authored text when the key has none.
    std::string StrID;

private:
    void OnCreate() override;
    void OnDestroyed() override { std::erase(List, this); }

    void UpdateUI() const;
};

} // namespace Valdrenne::Game
