/*
 * Copies meshes so that references within the copy point to its own parts. Elements are matched by
 * place: something fifth in an original list is replaced by whatever is fifth in the copied list.
 * The whole-mesh Clone runs the steps in order of dependence, and both the single-element versions
 * and Find rest on the same lookup.
 */
#include "mesh/Clone.h"

#include "mesh/IndexMap.h"

namespace Valdrenne::Util::MeshTool {
namespace {

/// Finds, for any element of one list, the element at the same place in another.
template <class Pointer>
class Counterparts {
public:
    // The copies are held by reference, so that list must outlive this object and be filled before
    // a lookup.
    Counterparts(const std::vector<Pointer>& originals, const std::vector<Pointer>& copies)
        : places_(originals), copies_(copies) {}

    Pointer operator()(const Pointer& original) const {
        const int place = places_.Find(original);
        // The copied list may be shorter: with three copies, an original at place 3 gives null
        // instead of reading past the end.
        return place != IndexMap::None && place < std::ssize(copies_) ? copies_[place] : nullptr;
    }

private:
    IndexMap places_;
    const std::vector<Pointer>& copies_;
};

/// Copies each element that is there and lets `mend` change the copy.
template <class T, class Function>
std::vector<std::shared_ptr<T>> CopyEach(const std::vector<std::shared_ptr<T>>& originals, Function mend) {
    std::vector<std::shared_ptr<T>> copies;
    copies.reserve(originals.size());
    for (const std::shared_ptr<T>& original : originals) {
        // A missing element still takes up a null entry. Leaving it out would shift all later
        // places and break the lookup by place.
        if (copies.emplace_back(original ? std::make_shared<T>(*original) : nullptr)) {
            mend(*copies.back());
        }
    }
    return copies;
}

BoneWeights Rebind(const BoneWeights& weights, const Counterparts<BonePtr>& boneFor) {
    std::vector<BoneWeight> copies;
    for (const BoneWeight& weight : weights) {
        // A weight whose bone has no counterpart is kept with a null bone, so the number and order
        // of weights do not change.
        copies.push_back({boneFor(weight.bone), weight.weight});
    }
    return copies;
}

} // namespace

MeshPtr Clone(const MeshPtr& orig) {
    if (!orig) {
        return nullptr;
    }
    const auto copy = std::make_shared<Mesh>();
    copy->renderer = orig->renderer;
    copy->materials = Clone(orig->materials);
    copy->bones = Clone(orig->bones);
    // Vertices look up bones, and faces look up materials and vertices. Run earlier, these steps
    // would find empty lists and store nulls.
    copy->vertices = Clone(orig->vertices, *orig, *copy);
    copy->faces = Clone(orig->faces, *orig, *copy);
    return copy;
}

std::vector<MaterialPtr> Clone(const std::vector<MaterialPtr>& orig) {
    // Only the list is new; its pointers still lead to the same materials.
    return orig;
}

BonePtr Clone(const BonePtr& orig) {
    return Clone(std::vector{orig}).front();
}

std::vector<BonePtr> Clone(const std::vector<BonePtr>& orig) {
    return CopyEach(orig, [](BoneIndex&) {});
}

BoneWeight Clone(const BoneWeight& orig, const Mesh& origms, const Mesh& clonems) {
    return {Find(orig.bone, origms, clonems), orig.weight};
}

BoneWeights Clone(const BoneWeights& orig, const Mesh& origms, const Mesh& clonems) {
    return Rebind(orig, {origms.bones, clonems.bones});
}

VertexPtr Clone(const VertexPtr& orig, const Mesh& origms, const Mesh& clonems) {
    return Clone(std::vector{orig}, origms, clonems).front();
}

std::vector<VertexPtr> Clone(const std::vector<VertexPtr>& orig, const Mesh& origms, const Mesh& clonems) {
    // One map serves the whole list. The single-element versions build a new one on each call,
    // which is costly in a loop.
    const Counterparts boneFor(origms.bones, clonems.bones);
    return CopyEach(orig, [&](Vertex& vertex) { vertex.weights = Rebind(vertex.weights, boneFor); });
}

FacePtr Clone(const FacePtr& orig, const Mesh& origms, const Mesh& clonems) {
    return Clone(std::vector{orig}, origms, clonems).front();
}

std::vector<FacePtr> Clone(const std::vector<FacePtr>& orig, const Mesh& origms, const Mesh& clonems) {
    const Counterparts materialFor(origms.materials, clonems.materials);
    const Counterparts vertexFor(origms.vertices, clonems.vertices);
    return CopyEach(orig, [&](Face& face) {
        // The fresh copy still names the original's parts. All four lookups finish before the
        // assignment overwrites them.
        face = {materialFor(face.mt), vertexFor(face.v0), vertexFor(face.v1), vertexFor(face.v2)};
    });
}

MaterialPtr Find(const MaterialPtr& orig, const Mesh& origms, const Mesh& clonems) {
    return Counterparts(origms.materials, clonems.materials)(orig);
}

BonePtr Find(const BonePtr& orig, const Mesh& origms, const Mesh& clonems) {
    return Counterparts(origms.bones, clonems.bones)(orig);
}

VertexPtr Find(const VertexPtr& orig, const Mesh& origms, const Mesh& clonems) {
    return Counterparts(origms.vertices, clonems.vertices)(orig);
}

FacePtr Find(const FacePtr& orig, const Mesh& origms, const Mesh& clonems) {
    return Counterparts(origms.faces, clonems.faces)(orig);
}

} // namespace Valdrenne::Util::MeshTool
