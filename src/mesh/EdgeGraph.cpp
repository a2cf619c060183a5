#include "mesh/EdgeGraph.h"

#include "mesh/IndexMap.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Valdrenne::Util::MeshTool {
namespace {

std::uint64_t Pack(std::uint32_t high, std::uint32_t low) {
    return std::uint64_t{high} << 32 | low;
}

} // namespace

EdgeGraph::EdgeGraph(std::vector<Vector3> positions, const std::vector<Triangle>& triangles)
    : positions_(std::move(positions)), faces_(triangles.size()), firstLink_(positions_.size(), None),
      mergedInto_(positions_.size(), None), faceRemoved_(triangles.size()) {
    IndexMap firstEdgeBetween(triangles.size() * 3);
    edges_.reserve(triangles.size() * 3 / 2);
    for (int face = 0; face < std::ssize(triangles); ++face) {
        for (int corner = 0; corner < 3; ++corner) {
            const int from = triangles[face][corner];
            const int to = triangles[face][(corner + 1) % 3];
            int& e = faces_[face].edges[corner];
            if ((e = firstEdgeBetween.Find(Pack(to, from))) != None) {
                edges_[e].f1 = face;
                continue;
            }
            e = static_cast<int>(edges_.size());
            firstEdgeBetween.Add(Pack(from, to), e);
            edges_.push_back({from,
                              to,
                              face,
                              None,
                              Distance(positions_[from], positions_[to]),
                              false,
                              {std::exchange(firstLink_[from], 2 * e), std::exchange(firstLink_[to], 2 * e + 1)}});
        }
    }

    for (int e = 0; e < std::ssize(edges_); ++e) {
        if (MayEverCollapse(e)) {
            initial_.push_back(CandidateFor(e));
        }
    }
    std::ranges::sort(initial_, std::greater());
}

bool EdgeGraph::CollapseShortest() {
    const int oe = TakeShortest();
    if (oe != None) {
        Collapse(oe);
    }
    return oe != None;
}

int EdgeGraph::Successor(int vertex) {
    int last = vertex;
    while (mergedInto_[last] != None) {
        last = mergedInto_[last];
    }
    while (vertex != last) {
        vertex = std::exchange(mergedInto_[vertex], last);
    }
    return last;
}

bool EdgeGraph::IsSideFace(int fe) const {
    return fe == None || std::ranges::any_of(faces_[fe].edges, [this](int e) { return edges_[e].f1 == None; });
}

int EdgeGraph::FindEdge(int fe, int v, int oe) const {
    for (const int e : faces_[fe].edges) {
        if (e != oe && (edges_[e].v0 == v || edges_[e].v1 == v)) {
            return e;
        }
    }
    return None;
}

int EdgeGraph::GetOtherFaceEdge(int e, int f) const {
    if (e == None) {
        return None;
    }
    return edges_[e].f0 == f ? edges_[e].f1 : edges_[e].f1 == f ? edges_[e].f0 : None;
}

// Only a side that holds `f` changes, so a side without a face stays without one (rule 2). `of` may be none, which
// can put faces on the border; their waiting edges find that out when their turn comes. The edge's own faces
// changed, so it is offered again.
void EdgeGraph::SetOtherFaceEdge(int e, int f, int of) {
    if (e == None) {
        return;
    }
    for (int* side : {&edges_[e].f0, &edges_[e].f1}) {
        if (*side == f) {
            *side = of;
        }
    }
    Offer(e);
}

// The one step after which a face can be off the border that was on it (rule 3), so the edges parked under the face
// are offered again here. They need not be parked again when it stays on the border: they are still.
void EdgeGraph::SetOtherEdge(int f, int e, int ne) {
    if (f == None || ne == None) {
        return;
    }
    std::ranges::replace(faces_[f].edges, e, ne);
    if (const auto [first, last] = blockedByFace_.equal_range(f); first != last && !IsSideFace(f)) {
        std::for_each(first, last, [this](const auto& blocked) { Offer(blocked.second); });
        blockedByFace_.erase(first, last);
    }
}

// False for good once it is false: a removed edge stays removed, a side without a face stays so (rule 2), and the
// length of an edge that cannot be measured changes only through `MoveEdges`, which asks again.
bool EdgeGraph::MayEverCollapse(int e) const {
    const Edge& edge = edges_[e];
    return !edge.removed && edge.f0 != None && edge.f1 != None && edge.dist < std::numeric_limits<float>::max();
}

// The bits of floats that are not negative sort as the floats do.
EdgeGraph::Candidate EdgeGraph::CandidateFor(int e) const {
    return Pack(std::bit_cast<std::uint32_t>(edges_[e].dist), e);
}

void EdgeGraph::Offer(int e) {
    if (MayEverCollapse(e)) {
        offered_.push(CandidateFor(e));
    }
}

int EdgeGraph::TakeShortest() {
    while (!initial_.empty() || !offered_.empty()) {
        const bool takeInitial = offered_.empty() || (!initial_.empty() && initial_.back() < offered_.top());
        const Candidate candidate = takeInitial ? initial_.back() : offered_.top();
        takeInitial ? initial_.pop_back() : offered_.pop();

        const auto e = static_cast<int>(candidate & 0xFFFFFFFF);
        if (!MayEverCollapse(e) || CandidateFor(e) != candidate) {
            continue;
        }
        // The edge waits until the face that bars it leaves the border (rule 3), or until its own faces change,
        // which offers it anew. With both faces on the border it waits on the first, then on the second.
        const int blocker = IsSideFace(edges_[e].f0) ? edges_[e].f0 : IsSideFace(edges_[e].f1) ? edges_[e].f1 : None;
        if (blocker == None) {
            return e;
        }
        blockedByFace_.emplace(blocker, e);
    }
    return None;
}

void EdgeGraph::Collapse(int oe) {
    const int a = edges_[oe].v0;
    const int b = edges_[oe].v1;
    const int f0 = edges_[oe].f0;
    const int f1 = edges_[oe].f1;

    // Each of the two faces folds shut: the face beyond its edge at a is joined to its edge at b.
    const int ea = FindEdge(f0, a, oe);
    const int eb = FindEdge(f0, b, oe);
    const int ec = FindEdge(f1, a, oe);
    const int ed = FindEdge(f1, b, oe);
    const int h = GetOtherFaceEdge(ea, f0);
    const int l = GetOtherFaceEdge(ec, f1);
    SetOtherFaceEdge(eb, f0, h);
    SetOtherFaceEdge(ed, f1, l);
    SetOtherEdge(h, ea, eb);
    SetOtherEdge(l, ec, ed);

    edges_[oe].removed = true;
    if (a != b) {
        MoveEdges(a, b);
        mergedInto_[a] = b;
    }
    for (const int folded : {ea, ec}) {
        if (folded != None) {
            edges_[folded].removed = true;
        }
    }
    faceRemoved_[f0] = true;
    faceRemoved_[f1] = true;
    // Once a mesh has folded, an edge can run from a vertex to itself. Its collapse takes its two faces away, but
    // the vertex stays: other faces still name it.
}

// Removed edges are left behind, as they are no longer in the list whose ends a collapse moves; faces that still
// name one see it as it was. Every moved edge has a new length, so it is offered again (rule 1).
void EdgeGraph::MoveEdges(int from, int to) {
    for (int link = std::exchange(firstLink_[from], None); link != None;) {
        const int e = link / 2;
        const int end = link % 2;
        Edge& edge = edges_[e];
        const int next = edge.nextLink[end];
        if (!edge.removed) {
            (end == 0 ? edge.v0 : edge.v1) = to;
            edge.dist = Distance(positions_[edge.v0], positions_[edge.v1]);
            edge.nextLink[end] = std::exchange(firstLink_[to], link);
            Offer(e);
        }
        link = next;
    }
}

} // namespace Valdrenne::Util::MeshTool
