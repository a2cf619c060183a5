// Holds the fast operations against plain versions that search everything, on many small and nasty meshes.

#include "LumpyBall.h"
#include "RandomMesh.h"
#include "engine/render/Material.h"
#include "mesh/Clip.h"
#include "mesh/Clone.h"
#include "mesh/Edit.h"
#include "mesh/LevelOfDetail.h"
#include "mesh/Weld.h"

#include <gtest/gtest.h>

#include <deque>

namespace Valdrenne::Util::MeshTool {
namespace {

// Tests whose plain version is compared in more detail run a tenth of these rounds.
constexpr int Rounds = 3000;

// Moves corners only; the caller must take the old vertex out of the list. `from` is a copy, so
// the comparison stays right even if the caller passes one of the corners being overwritten.
void Repoint(Mesh& mesh, VertexPtr from, const VertexPtr& to) {
    for (const FacePtr& face : mesh.faces) {
        for (VertexPtr* corner : {&face->v0, &face->v1, &face->v2}) {
            *corner = *corner == from ? to : *corner;
        }
    }
}

void SlowMerge(Mesh& mesh) {
    std::vector<VertexPtr> merged;
    for (const VertexPtr& v : mesh.vertices) {
        for (const VertexPtr& w : mesh.vertices) {
            if (std::ranges::count(merged, v) == 0 && w != v && Distance(v->pos, w->pos) < 0.001f) {
                Repoint(mesh, w, v);
                merged.push_back(w);
            }
        }
    }
    // Removal waits until the loops are done, because they are still walking through this list.
    std::erase_if(mesh.vertices, [&](const VertexPtr& v) { return std::ranges::count(merged, v) > 0; });
}

// Groups form around the first waiting vertex: members must be close to it, not to each other. The
// last member stands for the group, and the new list follows the order in which groups were
// started.
void SlowWeld(Mesh& mesh, const std::function<bool(const Vertex&, const Vertex&)>& isClose) {
    std::vector<VertexPtr> waiting = std::exchange(mesh.vertices, {});
    while (!waiting.empty()) {
        std::vector<VertexPtr> group;
        // The first vertex is let in by identity, because isClose can refuse a vertex to itself,
        // as it does for a size of -1. Without that the group would be empty and the loop would
        // have nothing to remove.
        std::ranges::copy_if(waiting, std::back_inserter(group),
                             [&](const VertexPtr& v) { return v == waiting[0] || isClose(*waiting[0], *v); });
        for (const VertexPtr& member : group) {
            Repoint(mesh, member, group.back());
            std::erase(waiting, member);
        }
        mesh.vertices.push_back(group.back());
    }
}

// Collapses the shortest allowed edge again and again, searching all edges each time. The mesh is
// changed in place, and `bias` is the share of vertices to keep.
void SlowReduce(Mesh& mesh, float bias) {
    struct Side;
    // The ends run in the direction in which f0 goes round. f1 stays null until a second face with
    // the same edge is found, and null marks a border.
    struct Edge {
        Side *f0, *f1;
        VertexPtr v0, v1;
    };
    struct Side {
        FacePtr face;
        Edge* edges[3]{};
    };
    // Deques, because edges and sides point at each other and a deque does not move its elements
    // when it grows at the end.
    std::deque<Edge> storage;
    std::deque<Side> sides;
    std::vector<Edge*> edges;
    for (const FacePtr& face : mesh.faces) {
        Side& side = sides.emplace_back(face);
        const VertexPtr corners[] = {face->v0, face->v1, face->v2, face->v0};
        for (int i = 0; i < 3; ++i) {
            // A neighbour runs along the shared edge the opposite way, so a flipped or doubled
            // face gets an edge of its own. The first match is taken even if its f1 is already
            // set, in which case the later face replaces the earlier one.
            const auto twin =
                std::ranges::find_if(edges, [&](Edge* e) { return e->v0 == corners[i + 1] && e->v1 == corners[i]; });
            if (twin != edges.end()) {
                (side.edges[i] = *twin)->f1 = &side;
            } else {
                side.edges[i] = edges.emplace_back(&storage.emplace_back(&side, nullptr, corners[i], corners[i + 1]));
            }
        }
    }

    // A face with any open edge counts as border, and no edge of such a face is collapsed, which
    // keeps the rim in place.
    const auto onBorder = [](Side* s) { return !s || !s->edges[0]->f1 || !s->edges[1]->f1 || !s->edges[2]->f1; };
    // The product is cut to a whole number: 25 vertices at a bias of 0.5 give 12 collapses. An
    // edge from a vertex to itself uses up a turn without removing a vertex.
    for (int left = static_cast<int>((1 - bias) * static_cast<float>(mesh.vertices.size())); left > 0; --left) {
        Edge* oe = nullptr;
        float shortest = std::numeric_limits<float>::max();
        for (Edge* e : edges) {
            // The strict comparison gives a tie to the edge that comes first in the list, a rule
            // the fast version must share. Lengths that are infinite or not a number fail it, so
            // those edges never collapse.
            if (!onBorder(e->f0) && !onBorder(e->f1) && Distance(e->v0->pos, e->v1->pos) < shortest) {
                oe = e;
                shortest = Distance(e->v0->pos, e->v1->pos);
            }
        }
        if (!oe) {
            return;
        }
        // From here on v0 is the vertex that goes and v1 the one that stays, without moving. The
        // two faces f0 and f1 fold away.
        const Edge was = *oe;
        const auto edgeAt = [oe](Side* s, const VertexPtr& v) {
            const auto found =
                std::ranges::find_if(s->edges, [&](Edge* e) { return e != oe && (e->v0 == v || e->v1 == v); });
            return found == std::end(s->edges) ? nullptr : *found;
        };
        const auto across = [](Edge* e, Side* s) {
            return !e ? nullptr : e->f0 == s ? e->f1 : e->f1 == s ? e->f0 : nullptr;
        };
        Side* const folding[] = {was.f0, was.f1};
        // In each folding face the edge at v0 falls onto the edge at v1, so the first goes and the
        // second takes over the face beyond it. All of this is looked up before any link changes;
        // a degenerate face may give null.
        Edge* const gone[] = {edgeAt(was.f0, was.v0), edgeAt(was.f1, was.v0)};
        Edge* const kept[] = {edgeAt(was.f0, was.v1), edgeAt(was.f1, was.v1)};
        Side* const beyond[] = {across(gone[0], was.f0), across(gone[1], was.f1)};
        for (int i = 0; i < 2; ++i) {
            if (kept[i]) {
                kept[i]->f0 = kept[i]->f0 == folding[i] ? beyond[i] : kept[i]->f0;
                kept[i]->f1 = kept[i]->f1 == folding[i] ? beyond[i] : kept[i]->f1;
            }
        }
        for (int i = 0; i < 2; ++i) {
            if (kept[i] && beyond[i]) {
                // The face beyond must name the kept edge, or later border checks and collapses
                // would follow an edge that is gone.
                std::ranges::replace(beyond[i]->edges, gone[i], kept[i]);
            }
        }
        std::erase(edges, oe);
        for (Edge* e : edges) {
            e->v0 = e->v0 == was.v0 ? was.v1 : e->v0;
            e->v1 = e->v1 == was.v0 ? was.v1 : e->v1;
        }
        Repoint(mesh, was.v0, was.v1);
        for (int i = 0; i < 2; ++i) {
            // A null entry matches nothing here, so a missing edge needs no check.
            std::erase(edges, gone[i]);
            std::erase(mesh.faces, folding[i]->face);
        }
        // An edge from a vertex to itself folds its two faces away, and the faces around keep the vertex.
        if (was.v0 != was.v1) {
            std::erase(mesh.vertices, was.v0);
        }
    }
}

// One corner that is not finite makes the sum not finite too, which the split test uses to leave
// out such meshes.
double Area(const Mesh& mesh) {
    double area = 0.0;
    for (const FacePtr& face : mesh.faces) {
        area += Cross(face->v1->pos - face->v0->pos, face->v2->pos - face->v0->pos).Length() / 2.0;
    }
    return area;
}

TEST(MeshReference, LevelOfDetail) {
    RandomGenerator random(1);
    std::size_t removed = 0;
    for (int round = 0; round < Rounds; ++round) {
        const MeshPtr mesh = RandomMesh(random, 1.0f);
        const float bias = random.Range(0.0f, 0.9f);
        const MeshPtr fast = GetLODMeshData(mesh, bias);
        // Both this count and the fast call have to come before SlowReduce, which changes the mesh
        // itself.
        removed += mesh->vertices.size() - fast->vertices.size();
        SlowReduce(*mesh, bias);
        // The order of vertices and faces is compared too, not just which ones are left.
        ASSERT_EQ(Topology(*fast), Topology(*mesh)) << "round " << round;
    }
    // Guards against rounds that agree because nothing was reduced: on average more than three
    // vertices must go in each.
    EXPECT_GT(removed, Rounds * 3u);
}

// A closed irregular surface, unlike the lattice: every edge differs in length, and reducing it far folds it until
// edges run from a vertex to itself, so the order of collapse is tested where a queue of lengths can go wrong.
TEST(MeshReference, LevelOfDetailOnAnIrregularBall) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        for (const float bias : {0.5f, 0.1f, 0.0f}) {
            // Two splits give 162 vertices and three give 642, few enough for the full search. A
            // bias of 0 asks for as many collapses as there are vertices, so the work ends when no
            // edge may collapse.
            const MeshPtr ball = Editable(LumpyBall(seed == 3 ? 2 : 3, seed));
            for (int i = 0; i < std::ssize(ball->vertices); ++i) {
                // Topology names vertices by this number, so without it different results could
                // look alike.
                ball->vertices[i]->index = i;
            }
            const MeshPtr fast = GetLODMeshData(ball, bias);
            SlowReduce(*ball, bias);
            ASSERT_EQ(Topology(*fast), Topology(*ball)) << "seed " << seed << ", bias " << bias;
        }
    }
}

// What is left is copied as a deep copy copies: new vertices and bones, weights naming the new bones, the list's
// materials, and null for a face's material that is not in the list. The input is unchanged.
TEST(MeshReference, AReducedMeshIsADeepCopyOfWhatIsLeft) {
    const MeshPtr ball = Editable(LumpyBall(2, 4));
    const auto bone = std::make_shared<BoneIndex>(BoneIndex{.index = 7});
    const auto listed = std::make_shared<Engine::Material>();
    ball->bones = {bone};
    ball->materials = {listed};
    for (int i = 0; i < std::ssize(ball->vertices); ++i) {
        ball->vertices[i]->index = i;
        ball->vertices[i]->weights = std::vector<BoneWeight>{{bone, 0.5f}};
    }
    for (int i = 0; i < std::ssize(ball->faces); ++i) {
        // Every third face gets a material of its own that is not in the list and so must come
        // back as null.
        ball->faces[i]->mt = i % 3 == 0 ? std::make_shared<Engine::Material>() : listed;
    }
    const std::vector<int> before = Topology(*ball);

    const MeshPtr fast = GetLODMeshData(ball, 0.3f);
    // The plain version works on a clone because the ball is still needed as the untouched input.
    const MeshPtr slow = Clone(ball);
    SlowReduce(*slow, 0.3f);
    EXPECT_EQ(Topology(*ball), before);
    ASSERT_EQ(Topology(*fast), Topology(*slow));
    ASSERT_LT(fast->faces.size(), ball->faces.size() / 2);
    EXPECT_EQ(fast->materials, ball->materials);
    ASSERT_EQ(fast->bones.size(), 1u);
    EXPECT_NE(fast->bones[0], bone);
    EXPECT_EQ(fast->bones[0]->index, 7);
    for (const VertexPtr& vertex : fast->vertices) {
        // The number survives the copy, so it leads back to the source vertex, which must be
        // another object.
        EXPECT_NE(vertex, ball->vertices[vertex->index]);
        ASSERT_EQ(vertex->weights.size(), 1u);
        EXPECT_EQ(vertex->weights[0], (BoneWeight{fast->bones[0], 0.5f}));
    }
    for (std::size_t i = 0; i < fast->faces.size(); ++i) {
        EXPECT_EQ(fast->faces[i]->mt, slow->faces[i]->mt);
    }
    // Null and the listed material together must account for every face, and the next check proves
    // that some faces with an unlisted material were left.
    EXPECT_EQ(std::ranges::count(fast->faces, nullptr, &Face::mt) + std::ranges::count(fast->faces, listed, &Face::mt),
              std::ssize(fast->faces));
    EXPECT_GT(std::ranges::count(fast->faces, nullptr, &Face::mt), 0);
}

TEST(MeshReference, MergeAndWelds) {
    RandomGenerator random(2);
    // The lattice step is 0.1, so that size lies right on the limit, while 0.15 also reaches a
    // flat diagonal of about 0.141. At -1 no vertex is close even to itself and nothing welds. No
    // comparison with a NaN holds, so with that size all vertices become one.
    const float sizes[] = {0.0f, 0.1f, 0.15f, 0.3f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (int round = 0; round < Rounds; ++round) {
        // A step of 0.001 puts neighbours at the merge limit; a step of 0.0006 puts them inside it
        // and next neighbours outside.
        const MeshPtr merged = RandomMesh(random, round % 2 == 0 ? 0.001f : 0.0006f);
        const MeshPtr slowMerged = Clone(merged);
        MergeVertex(merged);
        SlowMerge(*slowMerged);
        ASSERT_EQ(Topology(*merged), Topology(*slowMerged)) << "round " << round;

        const MeshPtr mesh = RandomMesh(random, 0.1f);
        const float size = sizes[round % std::size(sizes)];
        // Far from the origin, so that neighbours fall into different cells of the grid.
        const float shift = random.Range(0.0f, 50.0f);
        for (const VertexPtr& vertex : mesh->vertices) {
            vertex->pos += Vector3::One * shift;
        }
        // 0 welds by x and z, 1 by position, and 2 by position and UV.
        const int kind = random.Range(0, 3);
        const MeshPtr welded = kind == 0 ? WeldVertexXZ(mesh, size) : WeldVertex(mesh, size, kind == 2);
        SlowWeld(*mesh, [&](const Vertex& a, const Vertex& b) {
            const Vector3 gap = a.pos - b.pos;
            // Written as "not greater" so that a gap that is not a number counts as close; "less
            // or equal" would turn it round.
            return !(Vector3{gap.x, kind == 0 ? 0 : gap.y, gap.z}.Length() > size) &&
                   !(kind == 2 && Distance(a.uv, b.uv) > size);
        });
        ASSERT_EQ(Topology(*welded), Topology(*mesh)) << "round " << round;
    }
}

TEST(MeshReference, InwardNormals) {
    RandomGenerator random(3);
    for (int round = 0; round < Rounds / 10; ++round) {
        const MeshPtr mesh = RandomMesh(random, 1.0f);
        CalcMeshNormal(mesh);
        for (const VertexPtr& vertex : mesh->vertices) {
            Vector3 sum;
            float count = 0;
            for (const FacePtr& f : mesh->faces) {
                if (f->v0 == vertex || f->v1 == vertex || f->v2 == vertex) {
                    // This order of edges gives the opposite direction to the cross product in
                    // Area. Each face is normalized first, so large and small ones weigh the same,
                    // and a face that names the vertex twice still counts once.
                    sum += Cross(f->v0->pos - f->v1->pos, f->v2->pos - f->v1->pos).Normalized();
                    ++count;
                }
            }
            const Vector3 expected = count > 0 ? (sum / count).Normalized() : Vector3::Zero;
            // A NaN is not equal to itself, so two results that are both not finite count as
            // agreeing.
            ASSERT_TRUE(vertex->normal == expected || (!IsFinite(expected) && !IsFinite(vertex->normal)));
        }
    }
}

// The lattice puts many corners exactly on the planes.
TEST(MeshReference, SplitKeepsTheAreaAndListsWhatAddFaceWould) {
    RandomGenerator random(4);
    // These keep y at 0 or above, x at 1 or below, and one side of a slanted plane through the
    // origin.
    const std::vector<Plane> planes = {{Vector3::Up, 0}, {Vector3::Left, 1}, Plane::FromNormalAndPoint({1, 2, 3}, {})};
    for (int round = 0; round < Rounds / 10; ++round) {
        const MeshPtr mesh = RandomMesh(random, 1.0f);
        MeshPtr inner;
        MeshPtr outer;
        Split(mesh, planes, inner, outer);
        for (const MeshPtr& part : {inner, outer}) {
            const auto relisted = std::make_shared<Mesh>();
            for (const FacePtr& face : part->faces) {
                AddFace(relisted, face);
            }
            // Compares the vertex objects and their order, so a part may list no unused vertex and
            // none twice.
            ASSERT_EQ(relisted->vertices, part->vertices);
        }
        if (std::isfinite(Area(*mesh))) {
            // Whatever is cut must land in exactly one of the two parts, so the areas add up.
            ASSERT_NEAR(Area(*inner) + Area(*outer), Area(*mesh), 1e-3);
            for (const VertexPtr& vertex : inner->vertices) {
                // The small allowance is for rounding at vertices made on a plane.
                ASSERT_TRUE(
                    std::ranges::all_of(planes, [&](Plane p) { return p.SignedDistance(vertex->pos) > -1e-4f; }));
            }
        }
    }
}

} // namespace
} // namespace Valdrenne::Util::MeshTool
