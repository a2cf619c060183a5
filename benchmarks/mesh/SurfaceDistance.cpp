/*
 * Measures how far a set of points lies from a triangle surface, as the mean and the largest
 * distance over the points. PointsToSurface builds one Grid over both and asks it for each point's
 * distance in turn. The grid searches the cells around a point in growing shells and hands the
 * triangles listed there to SquaredDistanceToTriangle, stopping once nothing farther out can be
 * nearer. The measure runs one way: a part of the surface far from all the points leaves no trace
 * in the result.
 */
#include "SurfaceDistance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace Valdrenne::Bench {
namespace {

/// Doubles throughout, so that the measure itself adds no rounding worth speaking of.
struct Point {
    double x, y, z;

    // Being implicit, it lets Search pass float corners straight to SquaredDistanceToTriangle,
    // widened before any subtraction there.
    Point(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    Point(double px, double py, double pz) : x(px), y(py), z(pz) {}
    Point operator-(Point o) const { return {x - o.x, y - o.y, z - o.z}; }
    Point operator+(Point o) const { return {x + o.x, y + o.y, z + o.z}; }
    Point operator*(double f) const { return {x * f, y * f, z * f}; }
};

double Dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Beyond an end of the segment the end itself counts: from (3,1,0) to (0,0,0)-(2,0,0), t is 6/4,
// cut to 1, and the result is 2. When a and b coincide, t stays 0, which avoids a division by
// zero.
double SquaredDistanceToSegment(Point p, Point a, Point b) {
    const Point ab = b - a;
    const double length = Dot(ab, ab);
    const double t = length > 0.0 ? std::clamp(Dot(p - a, ab) / length, 0.0, 1.0) : 0.0;
    const Point gap = p - (a + ab * t);
    return Dot(gap, gap);
}

/// The nearest point of the triangle by the regions of its corners, edges and face; a triangle without area is
/// measured by its edges.
double SquaredDistanceToTriangle(Point p, Point a, Point b, Point c) {
    const Point ab = b - a;
    const Point ac = c - a;
    const Point ap = p - a;
    const double d1 = Dot(ab, ap);
    const double d2 = Dot(ac, ap);
    const Point bp = p - b;
    const double d3 = Dot(ab, bp);
    const double d4 = Dot(ac, bp);
    const Point cp = p - c;
    const double d5 = Dot(ab, cp);
    const double d6 = Dot(ac, cp);
    // Unscaled weights of a, b and c for the point of the plane nearest to p; their sum is the
    // squared length of the cross product of ab and ac. For (0,0,0), (1,0,0), (0,1,0) and p =
    // (0.25,0.25,1) they are 0.5, 0.25 and 0.25.
    const double va = d3 * d6 - d5 * d4;
    const double vb = d5 * d2 - d1 * d6;
    const double vc = d1 * d4 - d3 * d2;
    const double whole = va + vb + vc;
    // The negated comparison also sends a NaN sum to the edges.
    if (!(whole > 0.0) || !std::isfinite(whole)) {
        return std::min(
            {SquaredDistanceToSegment(p, a, b), SquaredDistanceToSegment(p, b, c), SquaredDistanceToSegment(p, c, a)});
    }
    Point nearest = a;
    if (d1 <= 0.0 && d2 <= 0.0) {
        nearest = a;
    } else if (d3 >= 0.0 && d4 <= d3) {
        nearest = b;
    } else if (d6 >= 0.0 && d5 <= d6) {
        nearest = c;
    } else if (vc <= 0.0 && d1 >= 0.0 && d3 <= 0.0) {
        // d1 - d3 is the squared length of ab, so the quotient is the fraction along that edge.
        // The divisors for the other two edges are squared lengths too.
        nearest = a + ab * (d1 / (d1 - d3));
    } else if (vb <= 0.0 && d2 >= 0.0 && d6 <= 0.0) {
        nearest = a + ac * (d2 / (d2 - d6));
    } else if (va <= 0.0 && d4 - d3 >= 0.0 && d5 - d6 >= 0.0) {
        nearest = b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    } else {
        nearest = a + ab * (vb / whole) + ac * (vc / whole);
    }
    const Point gap = p - nearest;
    return Dot(gap, gap);
}

/// Each triangle listed in every cell that its box touches.
class Grid {
public:
    Grid(std::span<const Vector3> points, std::span<const Vector3> positions, std::span<const std::uint32_t> indices)
        : positions_(positions), indices_(indices), seen_(indices.size() / 3, 0) {
        // The box takes in the points as well as the triangles, so a point far off the surface
        // still starts from the cell it lies in, which the stopping rule in Distance relies on.
        low_ = high_ = points.empty() ? Vector3::Zero : points[0];
        for (const Vector3 p : points) {
            low_ = Min(low_, p);
            high_ = Max(high_, p);
        }
        double side = 0.0;
        for (std::size_t t = 0; t < Triangles(); ++t) {
            const auto [low, high] = BoxOf(t);
            low_ = Min(low_, low);
            high_ = Max(high_, high);
            const Vector3 size = high - low;
            side += std::max({size.x, size.y, size.z});
        }
        // About two triangles across a cell, and never so many cells that the grid outweighs the mesh.
        cell_ = std::max(2.0 * side / std::max<double>(1.0, static_cast<double>(Triangles())), 1e-6);
        const Vector3 extent = high_ - low_;
        for (;;) {
            for (int axis = 0; axis < 3; ++axis) {
                // The extra cell takes coordinates on the upper bound: an extent of 1 with cells
                // of 0.25 gives 5, and 1 / 0.25 lands in cell 4.
                cells_[axis] = static_cast<int>(std::ceil(Axis(extent, axis) / cell_)) + 1;
            }
            if (static_cast<double>(cells_[0]) * cells_[1] * cells_[2] <= 8.0 * static_cast<double>(Triangles()) + 64) {
                break;
            }
            // Growth comes to an end: once a cell is as large as the extent, each axis has at most
            // 2 cells, and 8 in all is within the limit.
            cell_ *= 1.25;
        }

        first_.assign(static_cast<std::size_t>(cells_[0]) * cells_[1] * cells_[2] + 1, 0);
        // Counts are stored one place late, so the running sum turns them into starts: cells with
        // 2, 0 and 3 triangles give 0, 2, 2, 5. The last entry lets Search read the end of the
        // last cell too.
        ForEachCellOf([this](std::size_t cell, std::uint32_t) { ++first_[cell + 1]; });
        for (std::size_t i = 1; i < first_.size(); ++i) {
            first_[i] += first_[i - 1];
        }
        listed_.resize(first_.back());
        // This copy holds the moving write positions, so `first_` keeps the starts while the
        // second pass fills the lists.
        std::vector<std::uint32_t> filled(first_.begin(), first_.end() - 1);
        ForEachCellOf([&](std::size_t cell, std::uint32_t t) { listed_[filled[cell]++] = t; });
    }

    double Distance(Vector3 point) {
        // A new stamp makes all marks in `seen_` stale at once, without clearing them. The first
        // search uses 1, so the initial 0 means untried.
        ++stamp_;
        std::array<int, 3> at{};
        for (int axis = 0; axis < 3; ++axis) {
            at[axis] = CellOf(Axis(point, axis), axis);
        }
        const int widest = std::max({cells_[0], cells_[1], cells_[2]});
        double best = std::numeric_limits<double>::infinity();
        for (int ring = 0; ring <= widest; ++ring) {
            for (int x = at[0] - ring; x <= at[0] + ring; ++x) {
                for (int y = at[1] - ring; y <= at[1] + ring; ++y) {
                    for (int z = at[2] - ring; z <= at[2] + ring; ++z) {
                        // The loops cover the whole cube, but its inside was searched by earlier
                        // rings; at ring 1, 26 of the 27 cells are new.
                        const bool onRing =
                            std::max({std::abs(x - at[0]), std::abs(y - at[1]), std::abs(z - at[2])}) == ring;
                        if (onRing && x >= 0 && y >= 0 && z >= 0 && x < cells_[0] && y < cells_[1] && z < cells_[2]) {
                            best = std::min(best, Search(Index(x, y, z), point));
                        }
                    }
                }
            }
            // Whatever has not been tried lies wholly outside the cells within `ring` of the point's own.
            const double reach = ring * cell_;
            // Both sides are squared. With cells of 0.2, a hit at 0.15 in ring 0 does not end the
            // search, as a neighbouring cell may hold something nearer; after ring 1, 0.0225 is
            // below 0.04 and it ends.
            if (best <= reach * reach) {
                break;
            }
        }
        return std::sqrt(best);
    }

private:
    static float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

    std::size_t Triangles() const { return indices_.size() / 3; }

    std::pair<Vector3, Vector3> BoxOf(std::size_t t) const {
        const Vector3 a = positions_[indices_[t * 3]];
        const Vector3 b = positions_[indices_[t * 3 + 1]];
        const Vector3 c = positions_[indices_[t * 3 + 2]];
        return {Min(Min(a, b), c), Max(Max(a, b), c)};
    }

    int CellOf(float coordinate, int axis) const {
        const double place = (coordinate - Axis(low_, axis)) / cell_;
        return std::clamp(static_cast<int>(place), 0, cells_[axis] - 1);
    }

    std::size_t Index(int x, int y, int z) const {
        // x runs fastest: in a grid of 4 by 3 by 2 cells, (1, 2, 1) gives (1 * 3 + 2) * 4 + 1 =
        // 21.
        return (static_cast<std::size_t>(z) * cells_[1] + y) * cells_[0] + x;
    }

    template <class Visit>
    void ForEachCellOf(Visit visit) const {
        for (std::size_t t = 0; t < Triangles(); ++t) {
            const auto [low, high] = BoxOf(t);
            for (int z = CellOf(low.z, 2); z <= CellOf(high.z, 2); ++z) {
                for (int y = CellOf(low.y, 1); y <= CellOf(high.y, 1); ++y) {
                    for (int x = CellOf(low.x, 0); x <= CellOf(high.x, 0); ++x) {
                        visit(Index(x, y, z), static_cast<std::uint32_t>(t));
                    }
                }
            }
        }
    }

    double Search(std::size_t cell, Vector3 point) {
        double best = std::numeric_limits<double>::infinity();
        for (std::uint32_t i = first_[cell]; i < first_[cell + 1]; ++i) {
            const std::uint32_t t = listed_[i];
            // Marks and tests in one step, so a triangle listed in several cells is measured once
            // per search. Skipping it later loses nothing, since Distance keeps the best so far.
            if (std::exchange(seen_[t], stamp_) != stamp_) {
                best = std::min(best, SquaredDistanceToTriangle(point, positions_[indices_[t * 3]],
                                                                positions_[indices_[t * 3 + 1]],
                                                                positions_[indices_[t * 3 + 2]]));
            }
        }
        return best;
    }

    // Views of the caller's arrays, which must outlive the grid.
    std::span<const Vector3> positions_;
    std::span<const std::uint32_t> indices_;
    Vector3 low_, high_;
    double cell_ = 1.0;
    std::array<int, 3> cells_{};
    std::vector<std::uint32_t> first_; ///< Where each cell's triangles begin in `listed_`.
    std::vector<std::uint32_t> listed_;
    std::vector<std::uint32_t> seen_; ///< The last search that tried each triangle.
    std::uint32_t stamp_ = 0;
};

} // namespace

Distances PointsToSurface(std::span<const Vector3> points, std::span<const Vector3> positions,
                          std::span<const std::uint32_t> indices) {
    Distances distances;
    // Without a triangle or a point there is nothing to measure, and infinity keeps an empty
    // surface from passing for a perfect match.
    if (indices.size() < 3 || points.empty()) {
        distances.Mean = distances.Largest = std::numeric_limits<double>::infinity();
        return distances;
    }
    Grid grid(points, positions, indices);
    double sum = 0.0;
    for (const Vector3 point : points) {
        const double distance = grid.Distance(point);
        sum += distance;
        distances.Largest = std::max(distances.Largest, distance);
    }
    distances.Mean = sum / static_cast<double>(points.size());
    return distances;
}

} // namespace Valdrenne::Bench
