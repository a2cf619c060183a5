/*
 * Tests the mesh tools on blocks, single triangles, a lumpy ball and a skinned model. A mesh has
 * two forms: an editable one, whose faces point at shared vertex objects, and the engine's packed
 * arrays with indices. GetMeshData leads from a renderer to the editable form and GetMesh leads
 * back, with cutting, welding, decals and reduction in between. Some tools change the mesh they
 * are given and others return a new one, which decides where a test needs a clone.
 */
#include "LumpyBall.h"
#include "base/Files.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "mesh/Clip.h"
#include "mesh/Clone.h"
#include "mesh/Edit.h"
#include "mesh/Exchange.h"
#include "mesh/Geometry.h"
#include "mesh/LevelOfDetail.h"
#include "mesh/Weld.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

#include <unordered_set>

namespace Valdrenne::Util::MeshTool {
namespace {

using Engine::SceneObject;
using MeshToolTest = Testing::SceneTest;

// A block has 24 vertices and 12 faces, so its valid indices end at 23. All its vertices are red.
MeshPtr Block(float size = 1.0f) {
    return GetBlockMesh({}, size, {1, 0, 0, 1}, nullptr);
}

TEST_F(MeshToolTest, TheTwoNormalComputationsFaceOppositeWays) {
    const MeshPtr built = Block();
    EXPECT_EQ(GetInfoString(CombineMeshs({built, Block()})), " Vertices 48 Faces 24");
    // Each computation overwrites the normals of its mesh, so each gets its own clone and the
    // block keeps the ones to compare with.
    const MeshPtr inward = Clone(built);
    const MeshPtr outward = Clone(built);
    CalcMeshNormals({inward});
    RecalcNormal(outward);
    for (std::size_t i = 0; i < built->vertices.size(); ++i) {
        EXPECT_EQ(inward->vertices[i]->normal, -built->vertices[i]->normal);
        EXPECT_EQ(outward->vertices[i]->normal, built->vertices[i]->normal);
    }
}

TEST_F(MeshToolTest, ACutBlendsCoordinatesAndWeights) {
    const auto a = std::make_shared<BoneIndex>();
    const auto b = std::make_shared<BoneIndex>();
    const auto corner = [](Vector3 pos, std::vector<BoneWeight> weights) {
        return std::make_shared<Vertex>(
            Vertex{.pos = pos, .normal = Vector3::Up, .uv = {pos.x, 0}, .weights = weights});
    };
    const auto mesh = std::make_shared<Mesh>();
    AddFace(mesh, std::make_shared<Face>(nullptr, corner({0, 0, 0}, {{a, 1}}),
                                         corner({1, 0, 0}, {{b, 0.5f}, {a, 0.5f}}), corner({1, 0, 1}, {})));

    MeshPtr cutAway;
    // The plane lies at x = 0.25, and the piece on its far side is the single triangle around the
    // first corner.
    Split(mesh, {{Vector3::Right, -0.25f}}, cutAway);
    ASSERT_EQ(cutAway->faces.size(), 1u);
    // This vertex lies a quarter of the way from the first corner to the second. Bone a gets 0.75
    // × 1 + 0.25 × 0.5 = 0.875 and bone b gets 0.25 × 0.5 = 0.125. The normal is not blended: it
    // comes out zero although both corners point up.
    const Vertex& made = *cutAway->faces[0]->v1;
    EXPECT_EQ(made.uv, (Vector2{0.25f, 0}));
    EXPECT_EQ(made.normal, Vector3::Zero);
    EXPECT_FALSE(made.color);
    EXPECT_EQ(std::vector(made.weights.begin(), made.weights.end()),
              (std::vector<BoneWeight>{{a, 0.875f}, {b, 0.125f}}));
}

TEST_F(MeshToolTest, ADecalCoversItsBoxOnAMovedTurnedAndScaledTarget) {
    SceneObject* wall = GetMeshGameObject(Block(), "Wall", false, 0);
    // The wall is a cube of 10 around (20, 0, 5), so one of its sides lies at z = 0, through the
    // middle of the decal's box.
    wall->SetPositionAndRotation({20, 0, 5}, Quaternion::Euler(0, 90, 0));
    wall->SetLocalScale({10, 10, 10});
    // A renderer without a mesh below the target must be passed over, not end the search or add a
    // result.
    Engine::CreateObject("No mesh", wall)->AddComponent<Engine::MeshRenderer>();
    SceneObject* decal = GetMeshGameObject(Block(), "Decal", false, 0);
    decal->SetPosition({21, 2, 0});
    decal->SetLocalScale({2, 3, 1});

    const std::vector<MeshPtr> cut = GetDecalMeshDatas({decal}, wall);
    ASSERT_EQ(cut.size(), 1u);
    float covered = 0;
    for (const FacePtr& face : cut[0]->faces) {
        // Half the length of the cross product is the triangle's area in texture space. A sum of 1
        // means that the faces fill the whole picture without overlap.
        covered += Cross(ToVector3(face->v1->uv - face->v0->uv), ToVector3(face->v2->uv - face->v0->uv)).Length() / 2;
    }
    EXPECT_NEAR(covered, 1.0f, 1e-4f);
    // The result is in the decal's own space, so it measures 1 by 1 and flat, whatever the scale
    // of 2 by 3.
    EXPECT_LT(Distance(GetMeshBound(cut[0]).Size(), Vector3{1, 1, 0}), 1e-4f);
}

// The engine draws a mesh without colours white; black and clear would hide it, or a decal cut from it.
TEST_F(MeshToolTest, AMeshWithoutColoursComesBackWithoutColours) {
    const auto plain = std::make_shared<Engine::Mesh>();
    plain->Positions = {{-2, -2, 0}, {2, -2, 0}, {0, 2, 0}};
    plain->SubMeshes = {{0, 1, 2}};
    SceneObject* wall = Engine::CreateObject("Wall");
    wall->AddComponent<Engine::MeshRenderer>([&](Engine::MeshRenderer& renderer) { renderer.Mesh = plain; });
    const MeshPtr imported = GetMeshData(wall->GetComponent<Engine::MeshRenderer>());
    ASSERT_NE(imported, nullptr);
    EXPECT_TRUE(GetMesh(imported)->Colors.empty());

    const MeshPtr decal = GetDecalMeshDatas({GetMeshGameObject(Block(), "Decal", false, 0)}, wall).at(0);
    ASSERT_FALSE(decal->faces.empty());
    EXPECT_TRUE(GetMesh(decal)->Colors.empty());

    const MeshPtr painted = Block();
    // One vertex without a colour among coloured ones is written as white, which keeps the colour
    // array in step with the positions.
    painted->vertices[0]->color.reset();
    EXPECT_EQ(GetMesh(painted)->Colors[0], Color::White);
    EXPECT_EQ(GetMesh(painted)->Colors[1], Color(1, 0, 0, 1));
}

TEST_F(MeshToolTest, TheHeroKeepsHisPoseThroughImportAndExport) {
    Engine::Assets::MountFolder(Files::AssetsFolder());
    SceneObject* hero = Engine::Instantiate(Engine::Assets::Load<Engine::Template>("Model/Hero01"));
    ASSERT_NE(hero, nullptr);
    auto* original = hero->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    // Exporting a clone tests that the copied bones and weights still lead to the hero's skeleton.
    const MeshPtr imported = Clone(GetMeshData(original));
    const auto* exported =
        GetSkinnedMeshGameObject(imported, hero, "Copy")->GetComponent<Engine::SkinnedMeshRenderer>();
    EXPECT_EQ(exported->Mesh->SubMeshes, original->Mesh->SubMeshes);
    // Makes sure there are colours at all; two empty arrays would also compare equal.
    ASSERT_EQ(original->Mesh->Colors.size(), original->Mesh->Positions.size());
    EXPECT_EQ(exported->Mesh->Colors, original->Mesh->Colors);

    hero->SetPosition({3, 0, 1});
    // The bones are turned after the export, so the imported vertices and the copy must both
    // follow the live skeleton and not a pose stored earlier.
    for (SceneObject* bone : original->Bones) {
        bone->SetLocalRotation(bone->LocalRotation() * Quaternion::Euler(10, 20, 5));
    }
    ASSERT_GT(imported->vertices.size(), 1000u);
    for (std::size_t i = 0; i < imported->vertices.size(); ++i) {
        // Vertices are compared by index, which works because import and export keep their order.
        const Vector3 posed = original->PosedVertex(i).Position;
        ASSERT_LT(Distance(AnimatedVertex(imported->vertices[i]), posed), 1e-4f);
        ASSERT_LT(Distance(exported->PosedVertex(i).Position, posed), 1e-4f);
    }
}

TEST_F(MeshToolTest, AnEngineMeshWeldsIntoOneSubMeshWithTheLastMembersData) {
    Engine::Mesh mesh;
    mesh.Positions = {{0, 0, 0}, {0.05f, 5, 0}, {1, 0, 0}};
    mesh.UVs = {{0, 0}, {1, 1}, {2, 2}};
    mesh.SubMeshes = {{0, 1, 2}, {2, 1, 0}};
    // The first two points are 0.05 apart when height is ignored, so they weld, and the later one
    // gives position and UV. Indices 0, 1, 2 become 0, 0, 1, and the second sub-mesh follows in
    // the same list. Triangles that collapse are kept.
    const auto welded = WeldVertexXZ(mesh, 0.1f);
    EXPECT_EQ(welded->Positions, (std::vector<Vector3>{{0.05f, 5, 0}, {1, 0, 0}}));
    EXPECT_EQ(welded->UVs, (std::vector<Vector2>{{1, 1}, {2, 2}}));
    EXPECT_TRUE(welded->Colors.empty());
    EXPECT_EQ(welded->SubMeshes, (std::vector<std::vector<std::uint32_t>>{{0, 0, 1, 1, 0, 0}}));

    // The first target within reach wins, not the nearest: the point at the origin moves to (0.09,
    // 7, 0) although the second target lies exactly on it.
    WeldVertexRepositionXZ(mesh.Positions, {{0.09f, 7, 0}, {0, 0, 0}}, 0.1f);
    EXPECT_EQ(mesh.Positions, (std::vector<Vector3>{{0.09f, 7, 0}, {0.09f, 7, 0}, {1, 0, 0}}));
}

TEST_F(MeshToolTest, AnIndexOutOfRangeGivesAnErrorLineAndNoMesh) {
    SceneObject* object = GetMeshGameObject(Block(), "Broken", false, 0);
    auto* renderer = object->GetComponent<Engine::MeshRenderer>();
    // 24 is one past the last vertex.
    renderer->Mesh->SubMeshes[0][4] = 24;
    const MeshPtr lacking = Block();
    // The faces still point at the removed vertex, which is how an editable mesh comes to have an
    // index out of range.
    lacking->vertices.pop_back();

    const Testing::LogCapture log;
    EXPECT_EQ(GetMeshData(renderer), nullptr);
    EXPECT_EQ(WeldVertex(*renderer->Mesh, 0.1f, true), nullptr);
    EXPECT_TRUE(GetPolys(*renderer->Mesh, object).empty());
    EXPECT_EQ(GetMesh(lacking), nullptr);
    EXPECT_EQ(WeldVertex(lacking, 0.1f, false), nullptr);
    EXPECT_EQ(GetLODMeshData(lacking, 0.5f), nullptr);
    // Six calls fail above, and each writes exactly one error line.
    EXPECT_EQ(log.Errors().size(), 6u);
    EXPECT_EQ(GetMeshBound(std::make_shared<Mesh>()), Bounds());
}

/// How many corners name a vertex that is not in the mesh's list.
std::size_t UnlistedCorners(const Mesh& mesh) {
    // Vertices are told apart by address, since two different ones may have equal contents.
    std::unordered_set<const Vertex*> listed;
    for (const VertexPtr& vertex : mesh.vertices) {
        listed.insert(vertex.get());
    }
    std::size_t unlisted = 0;
    for (const FacePtr& face : mesh.faces) {
        for (const Vertex* corner : {face->v0.get(), face->v1.get(), face->v2.get()}) {
            unlisted += listed.contains(corner) ? 0 : 1;
        }
    }
    return unlisted;
}

// Reducing a closed irregular surface to a tenth folds it in places until some edges run from a vertex to itself.
// Collapsing one of those must keep that vertex, which the faces around it still name. A grid never gets there.
TEST_F(MeshToolTest, AnIrregularBallReducedToATenthIsAWholeMesh) {
    const MeshPtr ball = Editable(LumpyBall(7, 1));
    // Seven splits give 20 × 4^7 faces.
    ASSERT_EQ(ball->faces.size(), 327'680u);
    const MeshPtr reduced = GetLODMeshData(ball, 0.1f);
    EXPECT_EQ(UnlistedCorners(*reduced), 0u);
    // The bias is the share of vertices to keep. Of 163,842 vertices 147,457 are to go, at up to
    // two faces each, which leaves about 32,800 faces, under the limit of 36,408.
    EXPECT_LT(reduced->faces.size(), ball->faces.size() / 9);
    // GetMesh gives null if a face names an unlisted vertex, so this checks the same rule by a
    // second way.
    const std::shared_ptr<Engine::Mesh> packed = GetMesh(reduced);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->SubMeshes[0].size(), reduced->faces.size() * 3);
    EXPECT_EQ(packed->Positions.size(), reduced->vertices.size());
    EXPECT_EQ(ball->faces.size(), 327'680u);
}

TEST_F(MeshToolTest, PointAndTriangleTestsHaveTheirTolerances) {
    float height = 0;
    // The point lies 1 of 2 along the first edge and 1 of 4 along the second, 3 above the plane.
    EXPECT_EQ(GetUV({0, 0, 0}, {0, 0, 2}, {4, 0, 0}, {1, 3, 1}, height), (Vector2{0.5f, 0.25f}));
    EXPECT_EQ(height, 3.0f);
    // A line that just touches the sphere counts as a hit. One that starts inside does not, and a
    // point exactly at the radius is outside.
    EXPECT_TRUE(TestLineSphere({}, 1, {-2, 1, 0}, {2, 1, 0}));
    EXPECT_FALSE(TestLineSphere({}, 1, {0.5f, 0, 0}, {2, 0, 0}));
    EXPECT_FALSE(TestSphere({}, 1, {1, 0, 0}));

    // The first triangle dips to -0.005 and has a short side of 0.01; the second dips to -0.02 and
    // has one of 0.009. The first passes both calls unchanged, while the second goes outside uncut
    // and is dropped as a zero triangle. The seventh point completes no triangle and is left out.
    const Polys polys = {{0, -0.005f, 0},     {0, -0.005f, 0.01f}, {1, 1, 0}, {0, -0.02f, 0},
                         {0, -0.02f, 0.009f}, {1, 1, 0},           {}};
    const Polys first(polys.begin(), polys.begin() + 3);
    Polys inside;
    Polys outside;
    InOut(polys, {Plane()}, inside, outside);
    EXPECT_EQ(inside, first);
    EXPECT_EQ(outside.size(), 3u);
    EXPECT_EQ(DeleteZeroPolys(polys), first);
}

} // namespace
} // namespace Valdrenne::Util::MeshTool
