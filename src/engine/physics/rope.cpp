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
    if (!ShapeChanged()) return;  // the tube as it stands is still right: nothing to upload
    built_ = local_;
    builtRadius_ = radius;
    builtSides_ = sides;
    TubeMesh::Build(local_, radius, sides, *mesh_);
}

// A rope at rest still trembles in the solver by far less than a pixel; a thousandth of its
// thickness, measured from the tube last built so slow creep still shows, counts as still.
bool Rope::ShapeChanged() const {
    if (built_.size() != local_.size() || builtRadius_ != radius || builtSides_ != sides ||
        mesh_->vertices.size() != TubeMesh::VertexCount(local_.size(), sides) ||
        mesh_->IndexCount() == 0)
        return true;
    const float still = radius * 1e-3f;
    for (std::size_t i = 0; i < local_.size(); ++i)
        if (glm::distance(built_[i], local_[i]) > still) return true;
    return false;
}

}  // namespace engine
