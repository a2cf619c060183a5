#pragma once

#include "engine/assets/Asset.h"

#include <map>
#include <string>

namespace Valdrenne::Engine {

using TreeVariables = std::map<std::string, Json, std::less<>>;

/// The text of a behaviour tree, from which each owner builds its own nodes. docs/motion.md gives the format.
class BehaviourTree final : public Asset {
public:
    static void Describe(TypeBuilder<BehaviourTree>& type);

    std::string Agent; ///< The type of the component, on the owner's object, that the tree acts for.
    TreeVariables Variables;
    Json Root;

    /// Builds the tree once, so that a mistake in it fails the load.
    void OnLoaded() override;
};

} // namespace Valdrenne::Engine
