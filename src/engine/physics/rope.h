// A rope between two ends, simulated as a Bullet soft body of segment links. Each end follows
// its anchor transform, or stays at a fixed world point when it has none. The rope keeps a tube
// mesh around its nodes in the object's MeshFilter (added if missing), in the object's local
// space, rewritten on the frames its shape changed; a rope at rest keeps its mesh as it is.
#pragma once
#include <algorithm>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/mesh.h"

namespace engine {

class Rope : public Behaviour {
  public:
    Ref<Transform> startAnchor;
    Vec3 startPoint{0.0f};  // world, while there is no start anchor
    Ref<Transform> endAnchor;
    Vec3 endPoint{0.0f, -1.0f, 0.0f};

    int segments = 16;
    float length = 0.0f;     // rest length; the distance between the ends when zero
    float mass = 0.1f;       // of the whole rope
    float stiffness = 1.0f;  // 0 stretchy to 1 stiff
    int iterations = 8;      // solver passes per step: more hold a long rope tighter
    float damping = 0.02f;
    bool collides = false;  // rests on standing convex colliders (boxes, spheres, capsules, hulls)

    float radius = 0.02f;
    int sides = 8;  // vertices around each ring of the tube

    Vec3 startPosition() const;
    Vec3 endPosition() const;
    int nodeCount() const { return std::max(segments, 1) + 1; }
    // World positions from start to end, as of the last physics step (a straight line before it).
    const std::vector<Vec3>& nodes() const;
    MeshPtr mesh() const { return mesh_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void StraightNodes();
    void RebuildMesh();
    bool ShapeChanged() const;

    std::vector<Vec3> straight_;
    std::vector<Vec3> local_;
    std::vector<Vec3> built_;  // the nodes the mesh was last built around
    float builtRadius_ = 0.0f;
    int builtSides_ = 0;
    MeshPtr mesh_ = std::make_shared<Mesh>();
};

}  // namespace engine
