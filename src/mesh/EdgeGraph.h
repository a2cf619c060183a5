#pragma once

#include "base/math/Vector3.h"

#include <array>
#include <cstdint>
#include <queue>
#include <vector>

namespace Valdrenne::Util::MeshTool {

/// Triangles joined by their edges, for collapsing the shortest interior edge again and again. Vertices, edges and
/// faces are named by index. On a mesh that is not a manifold, edges and faces can go on naming ones that have been
/// removed; those keep their last state, so that the outcome is well defined for any input.
///
/// Finding the shortest edge does not search all edges each time: candidates wait in order of length and are checked
/// when their turn comes. That gives the same edge as a full search only because of three rules, which every change
/// to the graph must keep:
/// 1. An edge's length changes only when one of its ends moves (`MoveEdges`), and that offers it again if the length
///    is not what its waiting candidate says.
/// 2. An edge never gains a face on a side that has none: `SetOtherFaceEdge` only replaces a face that is there, and
///    only the constructor fills an empty side. So an edge that has lost a face can be dropped for good.
/// 3. By rule 2, a face leaves the border only when one of its edges is replaced (`SetOtherEdge`). An edge that waits
///    on a face at the border is therefore parked under that face and offered again there, or when that face stops
///    being one of its own (`SetOtherFaceEdge`), and nowhere else.
/// So every edge that may yet be collapsed has a candidate of its present length waiting, or is parked.
/// Edge indices follow the order in which edges were first met, and removal keeps the others' order, so the index
/// breaks ties as "first in the list" would.
class EdgeGraph {
public:
    static constexpr int None = -1;
    using Triangle = std::array<int, 3>;

    EdgeGraph(std::vector<Vector3> positions, const std::vector<Triangle>& triangles);

    /// Merges the start of the shortest edge between two inner faces into its end; ties go to the oldest edge.
    /// False when there is no such edge.
    bool CollapseShortest();

    bool HasFace(int face) const { return !faceRemoved_[face]; }
    /// Whether the vertex has not been merged into another. These are the vertices that faces name through `Successor`:
    /// a collapse of an edge from a vertex to itself keeps the vertex.
    bool HasVertex(int vertex) const { return mergedInto_[vertex] == None; }
    /// The vertex that now stands where this one stood in the faces.
    int Successor(int vertex);

private:
    /// The states of an edge that is not parked. A waiting edge has a candidate of its present length in the queue,
    /// or may never be collapsed.
    static constexpr int Waiting = -1;
    static constexpr int Removed = -2;

    /// Directed as its first face winds.
    struct Edge {
        int v0, v1;
        int f0, f1; ///< `f1` is the last face found running the other way.
        /// `Waiting`, `Removed`, or the face that the edge is parked under.
        int state;
        /// Chains the edge into the lists of its two ends. A link is twice the edge's index plus which end it is.
        int nextLink[2];
    };

    struct FaceEdge {
        std::array<int, 3> edges;
    };

    /// One entry of a face's list of parked edges. An edge that has been offered again since keeps its entry, which
    /// its state then no longer matches.
    struct Parking {
        int edge;
        int next;
    };

    /// An edge's length above its index, so that plain comparison gives the order of collapse. A candidate whose
    /// length is no longer its edge's is out of date: a newer one was offered when the length changed, or
    /// will be when the edge is no longer parked.
    using Candidate = std::uint64_t;

    /// While the graph is built: the first edge from `from` to `to`, looked for among the edges at `end`, one of the
    /// two.
    int FirstEdge(int from, int to, int end) const;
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
    void Remove(int e);
    void Park(int e, int face);
    void MoveEdges(int from, int to, int folded0, int folded1);

    std::vector<Vector3> positions_;
    std::vector<Edge> edges_;
    /// By edge, apart from the rest, so that most candidates that are out of date are seen to be at a glance. NaN for
    /// a removed edge, whose length nothing needs.
    std::vector<float> lengths_;
    std::vector<FaceEdge> faces_;
    std::vector<int> firstLink_;
    std::vector<int> mergedInto_;
    std::vector<bool> faceRemoved_;

    // Candidates are never withdrawn, only found to be out of date when their turn comes.
    std::vector<Candidate> initial_; ///< Sorted, the shortest first: far cheaper to drain than a heap.
    std::size_t nextInitial_ = 0;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> offered_;
    std::vector<int> firstParking_; ///< By face: edges to offer again if that face leaves the border.
    std::vector<Parking> parkings_;
};

} // namespace Valdrenne::Util::MeshTool
