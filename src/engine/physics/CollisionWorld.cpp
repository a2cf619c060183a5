/*
 * Keeps the placed pieces of colliders in four bounds trees, finds solids near a path, and tells
 * triggers which characters came and went. Changes are queued by `MarkStale`; `Refresh` runs at
 * the start of each search and has `Place` update or replace the pieces. Pieces live in
 * `entries_`, and trees and colliders refer to them by index, since the vector may reallocate as
 * it grows. Each physics step compares the visits found now with those of the step before.
 */
#include "engine/physics/CollisionWorld.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/physics/Separation.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Valdrenne::Engine {
namespace {

/// How far a moving piece can go before its tree has to change.
constexpr float MoveSlack = 0.25f;

} // namespace

void CollisionWorld::MarkStale(Collider& collider) {
    // Serial 0 means none yet. A serial is given once and survives `Remove`, so a collider keeps
    // its rank in the order of results.
    if (collider.serial_ == 0) {
        collider.serial_ = ++lastSerial_;
    }
    collider.stale_ = true;
    stale_.emplace_back(&collider);
}

// The queue may still name the collider. Clearing the flag makes `Refresh` pass over it.
void CollisionWorld::Remove(Collider& collider) {
    RemovePieces(collider);
    collider.stale_ = false;
}

std::span<const CollisionWorld::Piece* const> CollisionWorld::FindSolids(const Bounds& region, Vector3 motion,
                                                                         LayerMask layers) {
    Refresh();
    candidates_.clear();
    Tree(Group::Still).Find(region, motion, candidates_);
    // Skips the tree of moving solids when none was ever placed there on the layers asked for.
    if ((layers.Bits & movingLayers_.Bits) != 0) {
        Tree(Group::Moving).Find(region, motion, candidates_);
    }
    if (layers.Contains(Layer::Hit)) {
        Tree(Group::Targets).Find(region, motion, candidates_);
    }

    found_.clear();
    for (const std::uint32_t index : candidates_) {
        const Entry& entry = entries_[index];
        // Tree hits may come from the slack around a piece. Without motion the exact box settles
        // it; with motion it can't, since `region` is only where the path starts.
        const bool onlySlackIsNear = motion == Vector3::Zero && !entry.Box.Intersects(region);
        if (!onlySlackIsNear && layers.Contains(entry.OwnerLayer)) {
            found_.push_back(&entry);
        }
    }
    // Sorting by serial, then place, puts the pieces of one collider side by side, which
    // `Cast::All` relies on to merge them.
    std::ranges::sort(found_, {}, [](const Piece* piece) { return piece->Order; });
    return found_;
}

void CollisionWorld::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Physics) {
        return;
    }
    // The new visits are stored before any listener runs. Both lists are sorted by `Order`, as the
    // set differences require: from {(1,5), (2,5)} to {(2,5), (3,5)}, character 1 leaves, 3
    // enters, and 2 causes no call.
    const std::vector<Visit> before = std::exchange(visits_, FindVisits());
    std::vector<Visit> ended;
    std::vector<Visit> begun;
    std::ranges::set_difference(before, visits_, std::back_inserter(ended), {}, &Visit::Order, &Visit::Order);
    std::ranges::set_difference(visits_, before, std::back_inserter(begun), {}, &Visit::Order, &Visit::Order);
    for (const Visit& visit : ended) {
        Announce(visit, &TriggerListener::OnTriggerLeave);
    }
    for (const Visit& visit : begun) {
        Announce(visit, &TriggerListener::OnTriggerEnter);
    }
}

void CollisionWorld::Refresh() {
    if (stale_.empty()) {
        return;
    }
    for (Collider* collider : stale_) {
        // A collider marked several times is queued several times, but the first turn clears its
        // flag, so it is placed once.
        if (collider && std::exchange(collider->stale_, false)) {
            Place(*collider);
        }
    }
    stale_.clear();
    for (BoundsTree& tree : trees_) {
        tree.Balance();
    }
}

void CollisionWorld::Place(Collider& collider) {
    shapes_.clear();
    collider.AppendShapes(collider.Pose(), shapes_);
    if (shapes_.empty() || !std::ranges::all_of(shapes_, IsUsable)) {
        // Reported once per collider, however often it is placed. Its old pieces go too, or
        // searches would still find it at its last good place.
        if (!std::exchange(collider.reportedBadShape_, true)) {
            Log::Error(Format("The collider of \"{0}\" is ignored: it has no surface, or its place is not a number.",
                              collider.Object()->Name));
        }
        RemovePieces(collider);
        return;
    }

    // Having pieces already means this is not the first placement, so the collider has moved or
    // changed. A crate starts in `Still` and goes to `Moving` on its second placement. This must
    // be read before `RemovePieces` empties the list.
    const bool moves = collider.IsCharacter() || !collider.pieces_.empty();
    const Layer layer = collider.Object()->GetLayer();
    const Group solidGroup = layer == Layer::Hit ? Group::Targets : moves ? Group::Moving : Group::Still;
    const Group group = collider.IsTrigger ? Group::Triggers : solidGroup;
    if (group == Group::Moving) {
        movingLayers_.Bits |= LayerMask(layer).Bits;
    }
    const SceneObject* top = collider.Object();
    while (top->Parent()) {
        top = top->Parent();
    }
    // With the same number of pieces in the same tree, entries and leaves are kept and only their
    // contents change. `shapes_` is not empty here, so neither is `pieces_` when the sizes match.
    if (collider.pieces_.size() == shapes_.size() && entries_[collider.pieces_.front()].Home == group) {
        for (std::size_t i = 0; i < shapes_.size(); ++i) {
            Entry& entry = entries_[collider.pieces_[i]];
            entry.Shape = shapes_[i];
            entry.Box = BoundsOf(entry.Shape);
            entry.Top = top;
            entry.OwnerLayer = layer;
            Tree(group).Move(entry.Leaf, entry.Box, MoveSlack);
        }
        return;
    }

    RemovePieces(collider);
    for (const ConvexShape& shape : shapes_) {
        AddPiece(collider, shape, group, top, layer);
    }
    if (collider.IsCharacter()) {
        characters_.push_back(&collider);
    }
}

void CollisionWorld::AddPiece(Collider& collider, const ConvexShape& shape, Group group, const SceneObject* top,
                              Layer layer) {
    if (freeEntries_.empty()) {
        freeEntries_.push_back(static_cast<std::uint32_t>(entries_.size()));
        entries_.emplace_back();
    }
    const std::uint32_t index = freeEntries_.back();
    freeEntries_.pop_back();

    // The size of `pieces_` before the push is the new piece's place: 0 for the first.
    const Piece piece{shape, BoundsOf(shape),       &collider, {collider.serial_, collider.pieces_.size()}, top,
                      layer, collider.IsCharacter()};
    entries_[index] = {piece, group, Tree(group).Insert(piece.Box, index)};
    collider.pieces_.push_back(index);
}

void CollisionWorld::RemovePieces(Collider& collider) {
    // Having pieces is the sign that a character is listed in `characters_`, so this must come
    // before they are cleared.
    if (collider.IsCharacter() && !collider.pieces_.empty()) {
        std::erase(characters_, &collider);
    }
    for (const std::uint32_t index : collider.pieces_) {
        // `Home` is the tree the piece was put in, which may differ from the group the collider
        // belongs to now.
        Tree(entries_[index].Home).Remove(entries_[index].Leaf);
        freeEntries_.push_back(index);
    }
    collider.pieces_.clear();
}

std::vector<CollisionWorld::Visit> CollisionWorld::FindVisits() {
    Refresh();
    std::vector<Visit> visits;
    for (Collider* character : characters_) {
        const Entry& body = entries_[character->pieces_.front()];
        candidates_.clear();
        Tree(Group::Triggers).Find(body.Box, {}, candidates_);
        for (const std::uint32_t index : candidates_) {
            const Entry& volume = entries_[index];
            // Merely touching, at distance 0, is no visit. Triggers on the character's own object
            // or below it don't count.
            if (Separate(std::get<CapsuleShape>(body.Shape), volume.Shape).Distance < 0 &&
                !volume.Owner->Object()->IsInside(character->Object())) {
                visits.push_back({{character->serial_, volume.Owner->serial_}, character, volume.Owner});
            }
        }
    }
    std::ranges::sort(visits, {}, &Visit::Order);
    // A trigger of many pieces, such as a mesh, can yield the same pair more than once. Sorting
    // first makes the duplicates neighbours, so that each pair is announced once.
    visits.erase(std::ranges::unique(visits, {}, &Visit::Order).begin(), visits.end());
    return visits;
}

void CollisionWorld::Announce(const Visit& visit, void (TriggerListener::*hook)(Collider*)) {
    if (!visit.Trigger) {
        return;
    }
    // Any listener may destroy the next one, the trigger or the character.
    const std::vector<Component*> present = visit.Trigger->Object()->GetComponents<Component>();
    const std::vector<Ref<Component>> components(present.begin(), present.end());
    for (Component* component : components) {
        auto* listener = dynamic_cast<TriggerListener*>(component);
        // Checked anew for each listener, as an earlier one may have destroyed the character or
        // disabled this component.
        if (listener && visit.Character && component->IsActiveAndEnabled()) {
            (listener->*hook)(visit.Character);
        }
    }
}

} // namespace Valdrenne::Engine
