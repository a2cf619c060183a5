#pragma once

#include "base/math/Vector3.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Valdrenne::Util {

/// Points sorted into groups, which are numbered in the order in which they began.
struct Groups {
    std::vector<int> OfPoint;
    std::vector<int> First; ///< Each group's lowest point index.
    std::vector<int> Last;  ///< Each group's highest point index.
};

/// A spatial hash of the points at which groups began. Its cells are much wider than the search radius, so that a
/// search seldom has more than one to look into.
class GroupGrid {
public:
    GroupGrid(std::size_t capacity, float radius)
        : reach_(std::max(radius * 1.001, MinReach)), cellsPerUnit_(1.0 / (reach_ * CellsInRadii)),
          newest_(std::bit_ceil(capacity + 2), None), shift_(64 - std::countr_zero(newest_.size())) {}

    void Add(int group, Vector3 point) {
        older_.resize(static_cast<std::size_t>(group) + 1, None);
        older_[group] = std::exchange(newest_[Bucket(Cell(point.x), Cell(point.y), Cell(point.z))], group);
    }

    /// Visits every group within the radius of the point, and some others.
    template <class Function>
    void ForEachNear(Vector3 point, Function visit) const {
        const std::int64_t low[] = {Cell(point.x - reach_), Cell(point.y - reach_), Cell(point.z - reach_)};
        const std::int64_t high[] = {Cell(point.x + reach_), Cell(point.y + reach_), Cell(point.z + reach_)};
        for (std::int64_t x = low[0]; x <= high[0]; ++x) {
            for (std::int64_t y = low[1]; y <= high[1]; ++y) {
                for (std::int64_t z = low[2]; z <= high[2]; ++z) {
                    for (int group = newest_[Bucket(x, y, z)]; group != None; group = older_[group]) {
                        visit(group);
                    }
                }
            }
        }
    }

private:
    static constexpr int None = -1;
    /// A little more than the radius is searched, since the callers measure distances in rounded floats.
    static constexpr double MinReach = 1e-9;
    /// Not a round number, so that points on a round grid do not all sit on the cells' borders.
    static constexpr double CellsInRadii = 19.37;

    std::int64_t Cell(double coordinate) const {
        return static_cast<std::int64_t>(std::clamp(coordinate * cellsPerUnit_, -0x1p62, 0x1p62));
    }

    std::size_t Bucket(std::uint64_t x, std::uint64_t y, std::uint64_t z) const {
        const std::uint64_t mixed = x * 0x9E3779B97F4A7C15 + y * 0xC2B2AE3D27D4EB4F + z * 0x165667B19E3779F9;
        return (mixed ^ mixed >> 32) * 0xD6E8FEB86659FD93 >> shift_;
    }

    double reach_;
    double cellsPerUnit_;
    std::vector<int> newest_; ///< For each bucket, the head of its chain of groups.
    std::vector<int> older_;
    int shift_;
};

/// Walks the points in order. Each joins the earliest group whose first point `isClose(first, point)` accepts, or
/// begins a new one. Finite points further apart than `radius` must not be close; for others anything goes.
template <class Predicate>
Groups GroupPoints(std::span<const Vector3> points, float radius, Predicate isClose) {
    const bool useGrid = std::isfinite(radius);
    GroupGrid grid(points.size(), useGrid ? radius : 0.0f);
    std::vector<int> offGrid;
    Groups groups;
    groups.OfPoint.reserve(points.size());

    for (int point = 0; point < std::ssize(points); ++point) {
        const int groupCount = static_cast<int>(groups.First.size());
        int earliest = groupCount;
        const auto consider = [&](int group) {
            if (group < earliest && isClose(groups.First[group], point)) {
                earliest = group;
            }
        };
        const bool onGrid = useGrid && IsFinite(points[point]);
        if (onGrid) {
            grid.ForEachNear(points[point], consider);
            std::ranges::for_each(offGrid, consider);
        } else {
            for (int group = 0; group < earliest; ++group) {
                consider(group);
            }
        }

        groups.OfPoint.push_back(earliest);
        if (earliest < groupCount) {
            groups.Last[earliest] = point;
            continue;
        }
        groups.First.push_back(point);
        groups.Last.push_back(point);
        if (onGrid) {
            grid.Add(earliest, points[point]);
        } else {
            offGrid.push_back(earliest);
        }
    }
    return groups;
}

} // namespace Valdrenne::Util
