/*
 * Describes a mesh collider's shape to the physics system, falling back to the object's MeshFilter
 * when no mesh was set here; both setters store their value before calling ShapeChanged.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/mesh_filter.h"

namespace engine {

std::shared_ptr<const Mesh> MeshCollider::sharedMesh() const {
    if (mesh_) return mesh_;
    const auto* filter = gameObject().GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh : nullptr;
}

void MeshCollider::setSharedMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::setConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = ShapeKind::Mesh;
    s.mesh = sharedMesh();
    // Lets the description differ when the mesh keeps its pointer but its version moves.
    s.meshVersion = s.mesh ? s.mesh->version() : 0;
    s.convex = convex_;
    return s;
}

}  // namespace engine
