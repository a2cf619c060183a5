/*
 * Describes the tree's fields and, after loading, builds its nodes without an agent or an owner's
 * variables, then discards them.
 */
#include "engine/behaviour/BehaviourTree.h"

#include "engine/behaviour/TreeBuilder.h"

namespace Valdrenne::Engine {

void BehaviourTree::Describe(TypeBuilder<BehaviourTree>& type) {
    type.Field("Agent", &BehaviourTree::Agent);
    type.Field("Variables", &BehaviourTree::Variables);
    type.Field("Root", &BehaviourTree::Root);
}

void BehaviourTree::OnLoaded() {
    TreeBuilder(*this, {}, nullptr).Build();
}

} // namespace Valdrenne::Engine
