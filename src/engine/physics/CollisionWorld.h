#pragma once

#include "engine/physics/BoundsTree.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Service.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Valdrenne::Engine {

/// The layers whose colliders are in a character's way: all but "Hit", which is for what weapons strike.
inline constexpr LayerMask SolidLayers = ~LayerMask(Layer::Hit);

/// Knows where the enabled colliders are, and reports to triggers in each physics step. A collider that changes is
/// only noted; its shapes are brought up to date by the next search. Game code asks through `Physics`.
class CollisionWorld final : public Service {
public:
    struct Piece {
        ConvexShape Shape;
        Bounds Box;
        Collider* Owner = nullptr;
        /// The serial of its owner, and its place among that one's pieces.
        std::pair<std::uint64_t, std::size_t> Order;
        // Of the owner, as it was placed, so that a search reads no other collider or object. A collider is placed
        // again before the next search whenever its object moves, which a new layer or parent also counts as.
        const SceneObject* Top = nullptr; ///< The top-level object above the owner's object, or that object itself.
        Layer OwnerLayer = Layer::Default;
        bool OfCharacter = false;
    };

    void MarkStale(Collider& collider);
    void Remove(Collider& collider);

    /// The pieces, triggers aside, that `region` may touch on its way along `motion`. Those of one collider are
    /// together, and older colliders come first. Valid until the world is next used.
    std::span<const Piece* const> FindSolids(const Bounds& region, Vector3 motion, LayerMask layers);

private:
    /// Scenery is kept apart from what moves, so that its tree stays balanced.
    /// `Targets` are the solids on the layer `Hit`, which walking never has to search.
    enum class Group { Still, Moving, Targets, Triggers };

    struct Entry : Piece {
        Group Home = Group::Still;
        BoundsTree::Leaf Leaf = nullptr;
    };

    /// A character inside a trigger.
    struct Visit {
        std::pair<std::uint64_t, std::uint64_t> Order; ///< The serials of the two.
        Ref<Collider> Character;
        Ref<Collider> Trigger;
    };

    void OnPhase(FramePhase phase) override;

    BoundsTree& Tree(Group group) { return trees_[static_cast<std::size_t>(group)]; }
    void Refresh();
    void Place(Collider& collider);
    void AddPiece(Collider& collider, const ConvexShape& shape, Group group, const SceneObject* top, Layer layer);
    void RemovePieces(Collider& collider);
    std::vector<Visit> FindVisits();
    static void Announce(const Visit& visit, void (TriggerListener::*hook)(Collider*));

    std::array<BoundsTree, 4> trees_;
    LayerMask movingLayers_; ///< All on which a solid has ever moved. A line of sight is thus spared the crowd.
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> freeEntries_;
    std::vector<Ref<Collider>> stale_;
    std::vector<Collider*> characters_;
    std::vector<Visit> visits_; ///< As of the last physics step, by `Order`.
    std::uint64_t lastSerial_ = 0;

    // Working memory.
    std::vector<ConvexShape> shapes_;
    std::vector<std::uint32_t> candidates_;
    std::vector<const Piece*> found_;
};

} // namespace Valdrenne::Engine
