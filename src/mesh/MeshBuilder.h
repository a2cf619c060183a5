#pragma once

#include "mesh/Mesh.h"

#include <unordered_set>

namespace Valdrenne::Util {

/// Fills a new mesh as `MeshTool::AddFace` would, without searching it for every face.
class MeshBuilder {
public:
    void AddFace(const FacePtr& face) {
        AddOnce(mesh_->faces, face);
        AddOnce(mesh_->vertices, face->v0);
        AddOnce(mesh_->vertices, face->v1);
        AddOnce(mesh_->vertices, face->v2);
    }

    const MeshPtr& Result() const { return mesh_; }

private:
    template <class Pointer>
    void AddOnce(std::vector<Pointer>& list, const Pointer& element) {
        if (held_.insert(element.get()).second) {
            list.push_back(element);
        }
    }

    MeshPtr mesh_ = std::make_shared<Mesh>();
    std::unordered_set<const void*> held_;
};

} // namespace Valdrenne::Util
