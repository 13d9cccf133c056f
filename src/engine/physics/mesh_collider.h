// A collider made of a mesh's triangles. Non-convex meshes only stand still (a rigidbody uses
// their convex hull); a convex one is the hull of the vertices.
#pragma once
#include "engine/physics/collider.h"

namespace engine {

class MeshCollider : public Collider {
  public:
    // When none is set, the mesh of the object's MeshFilter.
    std::shared_ptr<const Mesh> sharedMesh() const;
    void setSharedMesh(std::shared_ptr<const Mesh> mesh);
    bool convex() const { return convex_; }
    void setConvex(bool convex);

    ColliderShape shape() const override;

  private:
    std::shared_ptr<const Mesh> mesh_;
    bool convex_ = false;
};

}  // namespace engine
