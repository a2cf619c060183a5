#pragma once

#include "base/math/Bounds.h"

#include <cstdint>
#include <memory>
#include <vector>

struct btDbvtNode;

namespace Valdrenne::Engine {

/// Numbered boxes that can be searched by place.
class BoundsTree {
public:
    using Leaf = btDbvtNode*;

    BoundsTree();
    ~BoundsTree();
    BoundsTree(const BoundsTree&) = delete;
    BoundsTree& operator=(const BoundsTree&) = delete;

    Leaf Insert(const Bounds& bounds, std::uint32_t item);
    void Remove(Leaf leaf);
    /// The leaf is given `slack` on every side, so that most small moves leave the tree as it is.
    void Move(Leaf leaf, const Bounds& bounds, float slack);

    /// Rebuilds the tree once it has grown by half or its boxes have wandered: either leaves it lopsided.
    void Balance();

    /// Appends the items that `bounds` touches on its way along `motion`, in no particular order.
    void Find(const Bounds& bounds, Vector3 motion, std::vector<std::uint32_t>& items) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace Valdrenne::Engine
