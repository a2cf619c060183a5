#include "engine/physics/BoundsTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Valdrenne::Engine {
namespace {

/// Searches reach this much further, so that rounding never hides a box that is only touched.
constexpr float SearchMargin = 1e-3f;
/// Groups of this many leaves are paired exhaustively when balancing, which takes cubic time.
constexpr int PairingLimit = 16;
/// How many moves disorder the tree about as much as one new leaf.
constexpr int MovesPerInsert = 12;

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

btDbvtVolume ToBullet(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.Min), ToBullet(bounds.Max));
}

struct Collector final : btDbvt::ICollide {
    explicit Collector(std::vector<std::uint32_t>& items) : Items(items) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { Items.push_back(static_cast<std::uint32_t>(leaf->dataAsInt)); }

    std::vector<std::uint32_t>& Items;
};

} // namespace

struct BoundsTree::State {
    btDbvt Tree;
    btNodeStack Stack; ///< Kept between searches, which then allocate nothing.
    int InsertsSinceBalance = 0;
    int MovesSinceBalance = 0; ///< Those that took a leaf beyond its slack.
};

BoundsTree::BoundsTree() : state_(std::make_unique<State>()) {}

BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf BoundsTree::Insert(const Bounds& bounds, std::uint32_t item) {
    const Leaf leaf = state_->Tree.insert(ToBullet(bounds), nullptr);
    leaf->dataAsInt = static_cast<int>(item);
    ++state_->InsertsSinceBalance;
    return leaf;
}

void BoundsTree::Remove(Leaf leaf) {
    state_->Tree.remove(leaf);
}

void BoundsTree::Move(Leaf leaf, const Bounds& bounds, float slack) {
    btDbvtVolume volume = ToBullet(bounds);
    state_->MovesSinceBalance += state_->Tree.update(leaf, volume, slack) ? 1 : 0;
}

void BoundsTree::Balance() {
    const int changes = state_->InsertsSinceBalance + state_->MovesSinceBalance / MovesPerInsert;
    if (changes > PairingLimit && changes * 3 > state_->Tree.m_leaves) {
        state_->Tree.optimizeTopDown(PairingLimit);
        state_->InsertsSinceBalance = 0;
        state_->MovesSinceBalance = 0;
    }
}

void BoundsTree::Find(const Bounds& bounds, Vector3 motion, std::vector<std::uint32_t>& items) const {
    const btDbvt& tree = state_->Tree;
    const btVector3 center = ToBullet(bounds.Center());
    const btVector3 reach = ToBullet(bounds.Extents() + Vector3::One * SearchMargin);
    Collector collector(items);
    if (motion == Vector3::Zero) {
        tree.collideTVNoStackAlloc(tree.m_root, btDbvtVolume::FromCE(center, reach), state_->Stack, collector);
        return;
    }

    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        inverse[axis] = btFabs(motion[axis]) < SIMD_EPSILON ? BT_LARGE_FLOAT : 1 / motion[axis];
        signs[axis] = inverse[axis] < 0;
    }
    tree.rayTestInternal(tree.m_root, center, center + ToBullet(motion), inverse, signs, 1, -reach, reach,
                         state_->Stack, collector);
}

} // namespace Valdrenne::Engine
