/*
 * Builds models from JSON text and checks the surface that comes out: volumes, places of copies,
 * colours, and the messages for bad input. The expected values follow from simple geometry, as the
 * shapes have few sides. Volumes are taken from triangles, and taken again after a move to show
 * that no gap is left. Model files are read from a map in memory.
 */
#include "bake/model/Model.h"
#include "bake/model/ModelFile.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace Valdrenne::Bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Model Build(const std::string& text) {
    return BuildModel(Json::Parse(text));
}

Surface Part(const std::string& part) {
    return Build(R"({"Parts": [)" + part + "]}").Faces;
}

/// The surface as it is drawn.
Surface Triangulated(const Surface& surface) {
    Surface triangles;
    // Faces with more than three corners are split by their own Triangles(), so bent ones are
    // measured as they are split. Just the corners are carried over.
    for (const Face& face : surface) {
        for (const auto& [a, b, c] : face.Triangles()) {
            triangles.push_back({.Corners = {face.Corners[a], face.Corners[b], face.Corners[c]}});
        }
    }
    return triangles;
}

TEST(Model, SolidsAreClosedFaceOutwardAndHaveTheirVolume) {
    // Box 2 with Taper 0 is a pyramid, 4 * 2 / 3. A bevel of 0.5 along Y cuts four prisms of 0.25
    // off 8. A four-sided cylinder of radius 1 has a square base of area 2. The box with scale -1
    // still needs a positive volume, so mirroring must not turn its faces inward. The L shape
    // keeps its full 3 * 2, as the cut at Y 1.5 splits faces without removing anything.
    const std::pair<const char*, float> cases[] = {
        {R"({"Box": [1, 2, 3]})", 6},
        {R"({"Box": 2, "Taper": 0})", 8.0f / 3},
        {R"({"Box": 2, "Bevel": [0, 0.5, 0]})", 7},
        {R"({"Box": 2, "Bevel": 0.5})", 17.0f / 3},
        {R"({"Box": 1, "Scale": [-1, 1, 2], "Flip": "Y"})", 2},
        {R"({"Cylinder": [1, 2], "Sides": 4})", 4},
        {R"({"Cylinder": [1, 2], "Sides": 3, "Arc": [0, 270]})", 3},
        {R"({"Lathe": [[0, 3], [1, 0]], "Sides": 4})", 2},
        {R"({"Lathe": [[1, 0], [2, 0], [2, 1], [1, 1]], "Hollow": true, "Sides": 2, "Arc": [0, 180]})", 3},
        {R"({"Sphere": 1, "Sides": 4, "Rings": 2})", 4.0f / 3},
        {R"({"Torus": [2, 1], "Sides": 4})", 16},
        {R"({"Rock": 1, "Rough": 0})", 2.536f},
        {R"({"Extrude": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "Depth": 2, "Cut": {"Y": 1.5}})", 6},
        {R"({"Extrude": [[1, 1], [1, -1]], "Symmetric": true, "Depth": 1, "Dome": 3})", 8},
        {R"({"Extrude": [[1, 1], [1, -1]], "Symmetric": true, "Depth": 1, "Fold": 30})", 4},
        {R"({"Loft": [[0, 0, 0, 1, 0.5], [3, 0, 0, 1, 0.5]], "Sides": 4, "Smooth": 3})", 6},
        {R"({"Loft": [[0, 3, 0, 1], [1, 0, 0, 0]], "Sides": 4, "Level": true})", 4},
    };
    for (const auto& [part, volume] : cases) {
        SCOPED_TRACE(part);
        Surface surface = Triangulated(Part(part));
        EXPECT_NEAR(Volume(surface), volume, 0.002f);
        // Only a closed surface encloses the same volume wherever it stands.
        Transform(surface, Matrix4::Compose({3, 5, 7}, {}, Vector3::One));
        EXPECT_NEAR(Volume(surface), volume, 0.002f);
    }
}

TEST(Model, JitterIsSeededDiffersByCopyAndKeepsSolidsClosed) {
    const std::string part = R"({"Box": 1, "Bevel": 0.2, "Jitter": 0.05, "Repeat": {"Count": 2}, "Seed": )";
    Surface surface = Triangulated(Part(part + "1}"));
    const Vector3 first = surface.front().Corners[0].Position;
    EXPECT_EQ(Triangulated(Part(part + "1}")).front().Corners[0].Position, first);
    EXPECT_NE(Triangulated(Part(part + "2}")).front().Corners[0].Position, first);
    // Repeat has no step, so both copies stand in the same place, and the second half of the list
    // is the second copy. Without jitter of its own it would start at the same corner.
    EXPECT_NE(surface[surface.size() / 2].Corners[0].Position, first);

    const float volume = Volume(surface);
    Transform(surface, Matrix4::Compose({3, 5, 7}, {}, Vector3::One));
    // Corners shared by several faces must move together, or gaps would open and the volume would
    // change with the place.
    EXPECT_NEAR(Volume(surface), volume, 0.002f);
}

TEST(Model, PatternsPlaceTheirCopies) {
    // Ring puts copies at both ends of its arc: 0, 90 and 180 degrees. Repeat adds up its turns,
    // so the second step goes along x. Grid is centred, at z -1 and 1, and shifts its second row
    // by half of step 2.
    const std::pair<const char*, std::vector<Vector3>> cases[] = {
        {R"("Ring": {"Count": 3, "Radius": 2, "Arc": [0, 180]})", {{0, 0, 2}, {2, 0, 0}, {0, 0, -2}}},
        {R"("Repeat": {"Count": 3, "Step": [0, 0, 1], "Turn": [0, 90, 0]})", {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}},
        {R"("Grid": {"Count": [1, 1, 2], "Step": 2, "Stagger": 0.5}, "At": [0, 1, 0])", {{0, 1, -1}, {1, 1, 1}}},
        {R"("Places": [[1, 2, 3]], "Mirror": "X")", {{1, 2, 3}, {-1, 2, 3}}},
    };
    for (const auto& [pattern, centres] : cases) {
        SCOPED_TRACE(pattern);
        // The triangle's corners average to the origin, so a copy's centre is its placement.
        const Surface faces = Part(R"({"Face": [[0, 2, 0], [1, -1, 0], [-1, -1, 0]], )" + std::string(pattern) + "}");
        ASSERT_EQ(faces.size(), centres.size());
        for (std::size_t i = 0; i < faces.size(); ++i) {
            EXPECT_LT(Distance(faces[i].Centre(), centres[i]), 1e-4f);
        }
    }
}

TEST(Model, ShadeAndOcclusionDarkenAndDroppedFacesGo) {
    const Surface wall = Part(R"({"Box": 2, "Stand": true, "Shade": [0, 2, 0.5], "Drop": ["-Y", "+Z"]})");
    EXPECT_EQ(wall.size(), 4u);
    for (const Face& face : wall) {
        for (const Corner& corner : face.Corners) {
            // Stand puts the box on y 0, so its corners lie at 0 and 2, where the shade is 0.5 and
            // 1.
            EXPECT_FLOAT_EQ(corner.Color.x, corner.Position.y > 1 ? 1 : 0.5f);
        }
    }

    const Model stack = Build(R"({"Occlusion": [1, 1], "Parts": [{"Box": 1, "Places": [[0, 0, 0], [0, 1.1, 0]]}]})");
    for (const Face& face : stack.Faces) {
        // The gap runs from 0.5 to 0.6. The two faces along it must be dark and the others not.
        const bool inGap = std::abs(face.Centre().y - 0.55f) < 0.1f;
        EXPECT_EQ(face.Corners[0].Color.x < 0.5f, inGap);
    }
}

TEST(Model, AKitIsBuiltInThePaletteOfTheFileThatIncludesIt) {
    // Dark is worked out after Forge has replaced Stone, so it is half red and not half white. The
    // null drops a model that the kit would bring in.
    const std::map<std::string, std::string> files = {
        {"Model/_Kit.json", R"({"Palette": {"Stone": "#ffffff", "Dark": "Stone*0.5"}, "Color": "Dark",
            "Pieces": {"Block": {"Box": 1}},
            "Models": {"Wall": {"Parts": [{"Use": "Block"}], "Scale": 2}, "Unwanted": {}}})"},
        {"Model/Forge.json",
         R"({"Include": "Model/_Kit", "Palette": {"Stone": "#ff0000"}, "Models": {"Unwanted": null}})"},
        {"Model/Loop.json", R"({"Include": "Model/Loop"})"},
    };
    const auto read = [&](const std::string& file) { return files.at(file); };
    const std::vector<ModelDocument> documents = ReadModelFile("Model/Forge", read);
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents[0].Key, "Model/Forge/Wall");
    const Model wall = BuildModel(documents[0].Document);
    EXPECT_EQ(wall.Faces[0].Corners[0].Color, (Vector3{0.5f, 0, 0}));
    EXPECT_NEAR(Volume(wall.Faces), 8, 1e-4f);

    EXPECT_THAT([&] { ReadModelFile("Model/Loop", read); }, ThrowsMessage<JsonError>(HasSubstr("includes itself")));
}

TEST(Model, FaultsNameTheirField) {
    // Messages give the path to the field, through nested parts too. Sides, known to a cylinder,
    // is unknown on a box.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Parts": [{"Box": 1}, {"Parts": [{"Box": 1, "Sides": 3}]}]})", "Parts[1].Parts[0].Sides: unknown field"},
        {R"({"Parts": [{"Box": [1, 2]}]})", "Parts[0].Box: expected 3 numbers"},
        {R"({"Parts": [{"Box": 1, "Color": "Teal"}]})", "Parts[0].Color: unknown colour"},
        {R"({"Parts": [{"Box": 1, "Bone": "Tail"}]})", "Parts[0].Bone: unknown bone"},
        {R"({"Parts": [{"Box": 1, "Color": "A"}], "Palette": {"A": "B", "B": "A"}})", "defined by itself"},
        {R"({"Parts": [{"Use": "A"}], "Pieces": {"A": {"Use": "A"}}})", "Pieces.A: a piece uses itself"},
        {R"({"Bones": {"A": {"Parent": "B"}, "B": {"Parent": "A"}}})", "its own ancestor"},
        {R"({"Parts": []})", "Parts: the model has no faces"},
        {R"({"Parts": [{"Box": 1}], "Bones": {"A": {}}, "Clips": {"C": {"Length": 1, "Keys": [{"Time": 2}]}}})",
         "Clips.C.Keys[0].Time: expected a time within the clip"},
        {R"({"Parts": [{"Box": 1}], "Bones": {"A": {}}, "Clips": {"C": {"Like": "C"}}})", "Clips.C.Like"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Build(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

} // namespace
} // namespace Valdrenne::Bake
