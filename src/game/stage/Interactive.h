#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

/// The base of stage objects that react when the hero's body comes within their range: once for each entry.
class Interactive : public Component {
public:
    static void Describe(TypeBuilder<Interactive>& type);

    /// The enabled ones.
    static inline std::vector<Ref<Interactive>> Interactives;

    bool Interact = true; ///< While false, the hero counts as out of range.
    bool CheckIn = false; ///< The hero was in range at the last check.

    /// Tests them all against the hero.
    static void Check();
    bool Check(Vector3 pos) const { return Interact && Distance(Object()->Position(), pos) < Range(); }

    virtual float Range() const { return 2; }

private:
    virtual void OnInteract() {}
    virtual void OnStart() {}
    virtual void OnEnd() {}

    void OnEnable() final;
    void OnDisable() final;
};

} // namespace Valdrenne::Game
