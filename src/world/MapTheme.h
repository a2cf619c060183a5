#pragma once

#include "world/GenRate.h"

namespace Valdrenne::World {

/// Lets one set of rooms serve every stage: dresses what has been generated below its object for one of them.
class MapTheme final : public Component {
public:
    /// The folder of models that pieces and rooms are authored with.
    static constexpr std::string_view AuthoredKit = "Model/Crypt/";

    static void Describe(TypeBuilder<MapTheme>& type);

    std::string Kit{AuthoredKit}; ///< A folder with models of the same names and sizes.
    /// By the name of a component: fields to set on every one of them, such as the grade of the chests.
    std::map<std::string, Json> Everywhere;

    /// Also marks the kit's models as static scenery. Throws `JsonError` for a missing model or an unknown field.
    void Apply();
};

} // namespace Valdrenne::World
