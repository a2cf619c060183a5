#pragma once

#include "base/math/Vector3.h"

#include <array>
#include <cstdint>
#include <queue>
#include <unordered_map>
#include <vector>

namespace Valdrenne::Util::MeshTool {

/// Triangles joined by their edges, for collapsing the shortest interior edge again and again. Vertices, edges and
/// faces are named by index. On a mesh that is not a manifold, edges and faces can go on naming ones that have been
/// removed; those keep their last state, so that the outcome is well defined for any input.
class EdgeGraph {
public:
    static constexpr int None = -1;
    using Triangle = std::array<int, 3>;

    EdgeGraph(std::vector<Vector3> positions, const std::vector<Triangle>& triangles);

    /// Merges the start of the shortest edge between two inner faces into its end; ties go to the oldest edge.
    /// False when there is no such edge.
    bool CollapseShortest();

    bool HasFace(int face) const { return !faceRemoved_[face]; }
    bool HasVertex(int vertex) const { return !vertexRemoved_[vertex]; }
    /// The vertex that now stands where this one stood in the faces.
    int Successor(int vertex);

private:
    /// Directed as its first face winds.
    struct Edge {
        int v0, v1;
        int f0, f1; ///< `f1` is the last face found running the other way.
        float dist;
        bool removed = false;
        /// Chains the edge into the lists of its two ends. A link is twice the edge's index plus which end it is.
        int nextLink[2];
    };

    struct FaceEdge {
        std::array<int, 3> edges;
    };

    /// An edge's length above its index, so that plain comparison gives the order of collapse.
    using Candidate = std::uint64_t;

    bool IsSideFace(int fe) const;
    int FindEdge(int fe, int v, int oe) const;
    int GetOtherFaceEdge(int e, int f) const;
    void SetOtherFaceEdge(int e, int f, int of);
    void SetOtherEdge(int f, int e, int ne);

    bool MayEverCollapse(int e) const;
    Candidate CandidateFor(int e) const;
    void Offer(int e);
    int TakeShortest();
    void Collapse(int oe);
    void MoveEdges(int from, int to);

    std::vector<Vector3> positions_;
    std::vector<Edge> edges_;
    std::vector<FaceEdge> faces_;
    std::vector<int> firstLink_;
    std::vector<int> mergedInto_;
    std::vector<bool> faceRemoved_;
    std::vector<bool> vertexRemoved_;

    // Candidates are never withdrawn, only found to be out of date when their turn comes.
    std::vector<Candidate> initial_; ///< Sorted, the shortest last: far cheaper to drain than a heap.
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> offered_;
    std::unordered_multimap<int, int> blockedByFace_; ///< Edges to offer again if that face leaves the border.
};

} // namespace Valdrenne::Util::MeshTool
