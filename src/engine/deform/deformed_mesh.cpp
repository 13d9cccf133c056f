/*
 * Keeps a deformer's source mesh apart from the copy that the filter shows. Bind must have
 * succeeded before Reset, which dereferences both meshes.
 */
#include "engine/deform/deformed_mesh.h"

#include "engine/mesh_filter.h"

namespace engine {

bool DeformedMesh::Bind(MeshFilter& filter) {
    if (!filter.sharedMesh) return false;
    if (filter.sharedMesh == output_) return true;
    original_ = filter.sharedMesh;
    output_ = std::make_shared<Mesh>(*original_);
    filter.sharedMesh = output_;
    return true;
}

Mesh& DeformedMesh::Reset() {
    // Only vertices and normals are restored; other changes to the copy would stay.
    output_->vertices = original_->vertices;
    output_->normals = original_->normals;
    return *output_;
}

}  // namespace engine
