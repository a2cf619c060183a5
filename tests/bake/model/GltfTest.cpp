/*
 * Turns a small animated model into GLB bytes, loads it through the asset system and checks the
 * mesh, materials, clip and events that come out. The fixture mounts a skinned and a rigid build
 * of the same model from a temporary folder. Tests pose an instance at the clip's middle and
 * measure where the block has gone.
 */
#include "bake/model/Gltf.h"

#include "bake/sheet/ContactSheet.h"
#include "engine/animation/AnimationClip.h"
#include "engine/model/Glb.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/Studio.h"
#include "support/TempFolder.h"

namespace Valdrenne::Bake {
namespace {

using namespace Engine;

/// A red block at +x on a turned bone, which a clip swings round to +z, and a glowing block on the root.
std::string Crane(const std::string& more = "") {
    // The text in more goes inside the outermost object after Clips, so it must begin with a
    // comma. At 1 second the arm's base has moved from x 1 to 1.5, and the block, 2 away from it,
    // has swung from +x to +z, which puts it at (1.5, 1, 2).
    return ToGlb(BuildModel(Json::Parse(R"({
        "Bones": {"Root": {}, "Arm": {"Parent": "Root", "At": [1, 1, 0], "Rotate": [0, 30, 0]}},
        "Parts": [{"Box": 0.4, "At": [3, 1, 0], "Color": "#c04020", "Bone": "Arm"},
                  {"Box": 0.2, "Material": "Material/Glow"}],
        "Clips": {"Swing": {"Length": 2, "Loop": true, "Events": {"Creak": 0.5}, "Keys": [
            {"Time": 0, "Arm": 0}, {"Time": 1, "Arm": {"Rotate": [0, -90, 0], "Move": [0.5, 0, 0]}}]}})" +
                                        more + "}")));
}

class Gltf : public Testing::Studio {
protected:
    Gltf() {
        folder_.Write("Test/Crane.glb", Crane());
        folder_.Write("Test/Rigid.glb", Crane(R"(, "Rigid": true)"));
        Assets::MountFolder(folder_.Path());
    }

    // Sets the bones straight from the curves at 1 second, with no animation player involved. A
    // curve that is not a rotation is taken as a position.
    static void Swing(SceneObject* crane) {
        for (const AnimationCurve& curve : Assets::Require<AnimationClip>("Test/Crane#Swing")->Curves) {
            const auto [x, y, z, w] = curve.Sample(1);
            if (curve.Channel == AnimationChannel::Rotation) {
                crane->FindInTree(curve.Target)->SetLocalRotation({x, y, z, w});
            } else {
                crane->FindInTree(curve.Target)->SetLocalPosition({x, y, z});
            }
        }
    }

private:
    Testing::TempFolder folder_;
};

TEST_F(Gltf, ASkinnedModelLoadsWithItsColoursFacesAndMotion) {
    SceneObject* crane = Instantiate(Assets::Require<Template>("Test/Crane"));
    const auto* skin = crane->FindChild("Body")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->Mesh, Assets::Require<Mesh>("Test/Crane#Body"));
    ASSERT_EQ(skin->Materials.size(), 2u);
    EXPECT_EQ(skin->Materials[1]->Key(), "Material/Lit");

    const auto clip = Assets::Require<AnimationClip>("Test/Crane#Swing");
    EXPECT_TRUE(clip->Loop);
    EXPECT_EQ(clip->Length, 2);
    ASSERT_EQ(clip->Events.size(), 1u);
    EXPECT_EQ(clip->Events[0].Name, "Creak");
    EXPECT_EQ(clip->Events[0].Time, 0.5f);

    Swing(crane);
    const Mesh& mesh = *skin->Mesh;
    // Submesh 1 goes with Materials[1] and is the red block: six faces of two triangles make 36
    // indices.
    const std::vector<std::uint32_t>& block = mesh.SubMeshes[1];
    ASSERT_EQ(block.size(), 36u);
    for (std::size_t i = 0; i < block.size(); i += 3) {
        const Vector3 corner = mesh.Positions[block[i]];
        const Vector3 front = Cross(mesh.Positions[block[i + 1]] - corner, mesh.Positions[block[i + 2]] - corner);
        // Positions are still in the rest pose, with the block's centre at (3, 1, 0). The normal
        // given by the winding has to point away from it.
        EXPECT_GT(Dot(front, corner - Vector3{3, 1, 0}), 0);
        EXPECT_GT(Dot(front.Normalized(), mesh.Normals[block[i]]), 0.999f);
        EXPECT_NEAR(mesh.Colors[block[i]].g, 0x40 / 255.0f, 0.001f);
        // A corner of a 0.4 cube is 0.2 * sqrt(3), about 0.346, from its centre.
        EXPECT_LT(Distance(skin->PosedVertex(block[i]).Position, {1.5f, 1, 2}), 0.35f);
    }
}

TEST_F(Gltf, ARigidModelHangsAMeshOnEachBone) {
    SceneObject* crane = Instantiate(Assets::Require<Template>("Test/Rigid"));
    const auto* arm = crane->FindInTree("Arm")->GetComponent<MeshRenderer>();
    ASSERT_NE(arm, nullptr);
    EXPECT_NE(crane->FindChild("Body")->GetComponent<MeshRenderer>(), nullptr);
    Swing(crane);
    EXPECT_LT(Distance(arm->WorldBounds().Center(), {1.5f, 1, 2}), 0.01f);
}

TEST(GltfFile, ADamagedFileIsRefusedOrStillSafeToDraw) {
    const std::string whole = Crane();
    EXPECT_EQ(whole, Crane());
    EXPECT_THROW(Glb::Decode(whole.substr(0, whole.size() / 2)), std::exception);
    EXPECT_THROW(Glb::Decode(""), std::exception);

    int refused = 0;
    for (std::size_t place = 0; place < whole.size(); place += 3) {
        std::string damaged = whole;
        // One byte is changed at a time. A digit can leave the JSON part readable but with a wrong
        // count or offset, so the decoder must either throw or return indices that lie within the
        // mesh.
        damaged[place] = '9';
        try {
            for (const Glb::Shape& shape : Glb::Decode(damaged).Shapes) {
                EXPECT_TRUE(shape.Mesh->HasValidIndices()) << place;
            }
        } catch (const std::exception&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

TEST_F(Gltf, AContactSheetShowsTheModelInEveryFrame) {
    const Bitmap sheet = DrawContactSheet({.Subject = "Test/Crane#Swing", .Times = {0, 1}});
    // The two times are drawn side by side, one in each half of the sheet. The 20 keeps near-black
    // pixels from counting as red.
    const auto redIn = [&](int column) {
        int count = 0;
        for (int y = sheet.Height * 2 / 3; y < sheet.Height; ++y) {
            for (int x = column * sheet.Width / 2; x < (column + 1) * sheet.Width / 2; ++x) {
                count += sheet.At(x, y).r > 2 * sheet.At(x, y).b + 20 ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GT(redIn(0), 100);
    EXPECT_GT(redIn(1), 100);
    // The model has no bone named Hook.
    EXPECT_THROW(DrawContactSheet({.Subject = "Test/Crane", .Mounts = {"Hook=Test/Rigid"}}), std::runtime_error);
}

} // namespace
} // namespace Valdrenne::Bake
