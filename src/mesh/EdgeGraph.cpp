#include "mesh/EdgeGraph.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

namespace Valdrenne::Util::MeshTool {
namespace {

std::uint64_t Pack(std::uint32_t high, std::uint32_t low) {
    return std::uint64_t{high} << 32 | low;
}

/// Sorts candidates whose low halves are already in order by their high halves, in three passes of 11 bits. Each
/// pass is stable, so the low halves stay in order among equal high ones.
void SortByLength(std::vector<std::uint64_t>& candidates) {
    constexpr int DigitBits = 11;
    constexpr std::size_t Digits = std::size_t{1} << DigitBits;
    std::vector<std::uint64_t> sorted(candidates.size());
    for (int shift = 32; shift < 64; shift += DigitBits) {
        const auto digit = [shift](std::uint64_t candidate) { return candidate >> shift & (Digits - 1); };
        std::vector<std::size_t> starts(Digits + 1);
        for (const std::uint64_t candidate : candidates) {
            ++starts[digit(candidate) + 1];
        }
        for (std::size_t d = 1; d <= Digits; ++d) {
            starts[d] += starts[d - 1];
        }
        for (const std::uint64_t candidate : candidates) {
            sorted[starts[digit(candidate)]++] = candidate;
        }
        candidates.swap(sorted);
    }
}

} // namespace

EdgeGraph::EdgeGraph(std::vector<Vector3> positions, const std::vector<Triangle>& triangles)
    : positions_(std::move(positions)), faces_(triangles.size()), firstLink_(positions_.size(), None),
      mergedInto_(positions_.size(), None), faceRemoved_(triangles.size()), firstParking_(triangles.size(), None) {
    // The edge that runs the other way is found in the shorter of its two ends' lists, which is short on any mesh
    // but one where two vertices both have a great many edges.
    std::vector<int> links(positions_.size());
    edges_.reserve(triangles.size() * 3 / 2);
    lengths_.reserve(edges_.capacity());
    for (int face = 0; face < std::ssize(triangles); ++face) {
        for (int corner = 0; corner < 3; ++corner) {
            const int from = triangles[face][corner];
            const int to = triangles[face][(corner + 1) % 3];
            int& e = faces_[face].edges[corner];
            if ((e = FirstEdge(to, from, links[to] < links[from] ? to : from)) != None) {
                edges_[e].f1 = face;
                continue;
            }
            e = static_cast<int>(edges_.size());
            ++links[from];
            ++links[to];
            lengths_.push_back(Distance(positions_[from], positions_[to]));
            edges_.push_back({from,
                              to,
                              face,
                              None,
                              Waiting,
                              {std::exchange(firstLink_[from], 2 * e), std::exchange(firstLink_[to], 2 * e + 1)}});
        }
    }

    for (int e = 0; e < std::ssize(edges_); ++e) {
        if (MayEverCollapse(e)) {
            initial_.push_back(CandidateFor(e));
        }
    }
    SortByLength(initial_);
}

// The lists hold the newest edge first, so the last match is the first in the edge list.
int EdgeGraph::FirstEdge(int from, int to, int end) const {
    int first = None;
    for (int link = firstLink_[end]; link != None;) {
        const Edge& edge = edges_[link >> 1];
        if (edge.v0 == from && edge.v1 == to) {
            first = link >> 1;
        }
        link = edge.nextLink[link & 1];
    }
    return first;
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
// can put faces on the border; their waiting edges find that out when their turn comes. A waiting edge keeps its
// length and its candidate. One parked under `f` would no longer be barred by it and is offered again (rule 3);
// a collapse calls this only with one of its two inner faces, under which nothing is parked, but the rule holds.
void EdgeGraph::SetOtherFaceEdge(int e, int f, int of) {
    if (e == None) {
        return;
    }
    for (int* side : {&edges_[e].f0, &edges_[e].f1}) {
        if (*side == f) {
            *side = of;
        }
    }
    if (edges_[e].state == f) {
        Offer(e);
    }
}

// The one step after which a face can be off the border that was on it (rule 3), so the edges parked under the face
// are offered again here. They need not be parked again when it stays on the border: they are still.
void EdgeGraph::SetOtherEdge(int f, int e, int ne) {
    if (f == None || ne == None) {
        return;
    }
    std::ranges::replace(faces_[f].edges, e, ne);
    if (firstParking_[f] != None && !IsSideFace(f)) {
        for (int parking = std::exchange(firstParking_[f], None); parking != None; parking = parkings_[parking].next) {
            if (const int parked = parkings_[parking].edge; edges_[parked].state == f) {
                Offer(parked);
            }
        }
    }
}

// False for good once it is false: a removed edge stays removed, a side without a face stays so (rule 2), and the
// length of an edge that cannot be measured changes only through `MoveEdges`, which asks again.
bool EdgeGraph::MayEverCollapse(int e) const {
    const Edge& edge = edges_[e];
    return edge.state != Removed && edge.f0 != None && edge.f1 != None &&
           lengths_[e] < std::numeric_limits<float>::max();
}

// The bits of floats that are not negative sort as the floats do.
EdgeGraph::Candidate EdgeGraph::CandidateFor(int e) const {
    return Pack(std::bit_cast<std::uint32_t>(lengths_[e]), e);
}

// For an edge that may have no candidate of its present length waiting: a parked one, or one whose length changed.
void EdgeGraph::Offer(int e) {
    if (MayEverCollapse(e)) {
        edges_[e].state = Waiting;
        offered_.push(CandidateFor(e));
    }
}

void EdgeGraph::Remove(int e) {
    edges_[e].state = Removed;
    lengths_[e] = std::numeric_limits<float>::quiet_NaN();
}

void EdgeGraph::Park(int e, int face) {
    edges_[e].state = face;
    parkings_.push_back({e, std::exchange(firstParking_[face], static_cast<int>(parkings_.size()))});
}

int EdgeGraph::TakeShortest() {
    while (nextInitial_ < initial_.size() || !offered_.empty()) {
        const bool takeInitial =
            offered_.empty() || (nextInitial_ < initial_.size() && initial_[nextInitial_] < offered_.top());
        const Candidate candidate = takeInitial ? initial_[nextInitial_++] : offered_.top();
        if (!takeInitial) {
            offered_.pop();
        }

        const auto e = static_cast<int>(candidate & 0xFFFFFFFF);
        if (std::bit_cast<std::uint32_t>(lengths_[e]) != candidate >> 32 || !MayEverCollapse(e)) {
            continue;
        }
        // The edge waits until the face that bars it leaves the border (rule 3), or until its own faces change,
        // which offers it anew. With both faces on the border it waits on the first, then on the second.
        const int blocker = IsSideFace(edges_[e].f0) ? edges_[e].f0 : IsSideFace(edges_[e].f1) ? edges_[e].f1 : None;
        if (blocker == None) {
            return e;
        }
        Park(e, blocker);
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

    Remove(oe);
    if (a != b) {
        MoveEdges(a, b, ea, ec);
        mergedInto_[a] = b;
    }
    for (const int folded : {ea, ec}) {
        if (folded != None) {
            Remove(folded);
        }
    }
    faceRemoved_[f0] = true;
    faceRemoved_[f1] = true;
    // Once a mesh has folded, an edge can run from a vertex to itself. Its collapse takes its two faces away, but
    // the vertex stays: other faces still name it.
}

// Removed edges are left behind, as they are no longer in the list whose ends a collapse moves; faces that still
// name one see it as it was. The two edges that fold away with this collapse move too, for faces that still name
// them, but are neither measured nor offered. A waiting edge whose length changed is offered again (rule 1); a
// parked one is measured when it is offered.
void EdgeGraph::MoveEdges(int from, int to, int folded0, int folded1) {
    for (int link = std::exchange(firstLink_[from], None); link != None;) {
        const int e = link >> 1;
        const int end = link & 1;
        Edge& edge = edges_[e];
        const int next = edge.nextLink[end];
        if (edge.state != Removed) {
            (end == 0 ? edge.v0 : edge.v1) = to;
            if (e != folded0 && e != folded1) {
                const float was = std::exchange(lengths_[e], Distance(positions_[edge.v0], positions_[edge.v1]));
                edge.nextLink[end] = std::exchange(firstLink_[to], link);
                if (edge.state == Waiting &&
                    std::bit_cast<std::uint32_t>(was) != std::bit_cast<std::uint32_t>(lengths_[e])) {
                    Offer(e);
                }
            }
        }
        link = next;
    }
}

} // namespace Valdrenne::Util::MeshTool
