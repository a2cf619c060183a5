/*
 * Builds a complete model from a document: the skeleton first, since the surface and the rig both
 * need it, then the faces, and then the clips, which are built against the rig. Scaling comes last
 * and covers faces, bones and clip positions together, so the steps before it work in the
 * document's own units.
 */
#include "bake/model/Model.h"

#include "bake/model/Parts.h"
#include "bake/model/Rig.h"

#include <algorithm>

namespace Valdrenne::Bake {
namespace {

void Scale(Model& model, float factor) {
    Transform(model.Faces, Matrix4::Compose({}, {}, Vector3::One * factor));
    model.Bones.Scale(factor);
    for (Clip& clip : model.Clips) {
        for (Clip::Track& track : clip.Tracks) {
            // Rotations and scales do not depend on the size of the model.
            if (track.What == Clip::Channel::Position) {
                std::ranges::for_each(track.Values, [&](Vector4& value) { value = value * factor; });
            }
        }
    }
}

} // namespace

Model BuildModel(const Json& document) {
    const Source source(document);
    source.Allow({"Scale", "Seed",  "Rigid",    "Palette",  "Pieces",    "Parts", "Bones",
                  "Limbs", "Poses", "Clips",    "Material", "Color",     "Edge",  "Vary",
                  "Bone",  "Top",   "Gradient", "Shade",    "Occlusion", "Drop",  "DropBelow"});
    Model model{.Bones = Skeleton(source["Bones"]), .Rigid = source["Rigid"].Flag()};
    model.Faces = BuildSurface(source, model.Bones);
    // Done before the test for emptiness, so that a model whose faces all lack triangles fails
    // too.
    std::erase_if(model.Faces, [](const Face& face) { return face.Triangles().empty(); });
    if (model.Faces.empty()) {
        source["Parts"].Fail("the model has no faces");
    }

    const Rig rig(model.Bones, source["Limbs"], source["Poses"]);
    for (const Source& clip : source["Clips"].Members()) {
        // An underscore keeps a clip out of the model, though BuildClip still receives the whole
        // section that holds it.
        if (!clip.Name().starts_with('_')) {
            model.Clips.push_back(BuildClip(source["Clips"], clip, rig));
        }
    }
    if (source["Scale"]) {
        Scale(model, source["Scale"].Positive());
    }
    return model;
}

} // namespace Valdrenne::Bake
