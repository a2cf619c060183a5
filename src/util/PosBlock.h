#pragma once

#include <concepts>
#include <memory>
#include <vector>

namespace Valdrenne {

/// A square or a cube of space that splits into smaller ones on demand, down to leaves that each hold a `T`.
template <class T>
class PosBlock {
public:
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float Size = 1000.0f;   ///< Half of the edge.
    float BlockSize = 1.0f; ///< A block of this `Size` or less is a leaf.
    bool UseZ = false;      ///< Three dimensions and not two.
    std::vector<PosBlock> List;
    std::shared_ptr<T> Block;

    /// A root around the origin. `useZ` has to be a real bool, which tells this from the lookup of a point.
    static PosBlock Get(float size, float blockSize, std::same_as<bool> auto useZ) {
        return {.Size = size, .BlockSize = blockSize, .UseZ = useZ};
    }

    /// The boundary counts as inside.
    bool CheckIn(float x, float y, float z) const { return IsWithin(x, y, z, Size); }

    /// The leaf that holds a point, made with its payload if need be; null for a point outside. A point on a
    /// boundary goes to the lower side.
    PosBlock* Get(float x, float y, float z) {
        if (!CheckIn(x, y, z)) {
            return nullptr;
        }
        if (IsLeaf()) {
            if (!Block) {
                Block = std::make_shared<T>();
            }
            return this;
        }
        if (List.empty()) {
            Split();
        }
        for (PosBlock& child : List) {
            if (PosBlock* leaf = child.Get(x, y, z)) {
                return leaf;
            }
        }
        return nullptr;
    }

    /// Appends the payloads of the existing leaves whose centres are within `range` of a point.
    void Find(float x, float y, float z, float range, std::vector<std::shared_ptr<T>>& found) const {
        if (!IsWithin(x, y, z, Size + range)) {
            return;
        }
        if (!IsLeaf()) {
            for (const PosBlock& child : List) {
                child.Find(x, y, z, range, found);
            }
            return;
        }
        const float depth = UseZ ? z - Z : 0.0f;
        if (Block && (x - X) * (x - X) + (y - Y) * (y - Y) + depth * depth <= range * range) {
            found.push_back(Block);
        }
    }

private:
    /// Halving stops at nothing, even if `BlockSize` is negative.
    bool IsLeaf() const { return Size <= BlockSize || Size == 0.0f; }

    bool IsWithin(float x, float y, float z, float reach) const {
        const auto near = [reach](float value, float center) {
            return value >= center - reach && value <= center + reach;
        };
        return near(x, X) && near(y, Y) && (!UseZ || near(z, Z));
    }

    void Split() {
        const float half = Size * 0.5f;
        for (int corner = 0; corner < (UseZ ? 8 : 4); ++corner) {
            const auto side = [&](int bit) { return corner & bit ? half : -half; };
            List.push_back({X + side(1), Y + side(2), UseZ ? Z + side(4) : 0.0f, half, BlockSize, UseZ, {}, {}});
        }
    }
};

} // namespace Valdrenne
