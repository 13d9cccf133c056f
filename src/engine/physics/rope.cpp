/*
 * Supplies the rope's end points to the simulation and turns its nodes into a tube mesh. Nodes
 * come from the physics system once it has stepped the rope, otherwise from a straight line
 * between the ends. The mesh is rebuilt on enabling and in each LateUpdate, always after the line
 * is refreshed.
 */
#include "engine/physics/rope.h"

#include <algorithm>

#include "engine/deform/tube_mesh.h"
#include "engine/mesh_filter.h"
#include "engine/physics/physics_system.h"

namespace engine {

Vec3 Rope::startPosition() const {
    return startAnchor ? startAnchor->position() : startPoint;
}

Vec3 Rope::endPosition() const {
    return endAnchor ? endAnchor->position() : endPoint;
}

const std::vector<Vec3>& Rope::nodes() const {
    if (const auto* physics = PhysicsSystem::Current()) {
        const auto& simulated = physics->NodesOf(*this);
        // After segments goes from 16 to 20, 21 nodes are expected but 17 are stored, so the
        // straight line stands in until a step delivers the new count.
        if (static_cast<int>(simulated.size()) == nodeCount()) return simulated;
    }
    return straight_;
}

void Rope::Awake() {
    mesh_->name = "Rope";
    auto* filter = gameObject().GetComponent<MeshFilter>();
    if (!filter) filter = gameObject().AddComponent<MeshFilter>();
    filter->sharedMesh = mesh_;
}

void Rope::OnEnable() {
    StraightNodes();
    RebuildMesh();
    if (auto* physics = PhysicsSystem::Current()) physics->Add(*this);
}

void Rope::OnDisable() {
    if (auto* physics = PhysicsSystem::Current()) physics->Remove(*this);
}

void Rope::LateUpdate() {
    StraightNodes();
    RebuildMesh();
}

void Rope::StraightNodes() {
    // At least 2, so the division by count - 1 is never by zero.
    const int count = nodeCount();
    straight_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        straight_[i] = Lerp(startPosition(), endPosition(), static_cast<float>(i) / (count - 1));
}

void Rope::RebuildMesh() {
    const std::vector<Vec3>& world = nodes();
    local_.resize(world.size());
    const Mat4 toLocal = transform().worldToLocalMatrix();
    std::transform(world.begin(), world.end(), local_.begin(),
                   [&](const Vec3& p) { return Vec3(toLocal * Vec4(p, 1.0f)); });
    TubeMesh::Build(local_, radius, sides, *mesh_);
}

}  // namespace engine
