// A lighter stand-in for an object's mesh where it shows small: a far pearl a few pixels across
// looks the same with a tenth of the triangles, and a software rasteriser pays per triangle.
#pragma once
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/mesh.h"

namespace engine {

class MeshLod : public Component {
  public:
    // Drawn in place of the filter's mesh, sub-mesh i with material i as ever.
    MeshPtr lighterMesh;
    // The share of the view's height under which the lighter mesh is drawn.
    float belowScreenHeight = 0.0f;
};

// The share of the camera's view height that a box in an object's space covers: its largest
// side in the world, seen from eye (the camera's position) at the distance of its centre.
float ScreenHeightShare(const Camera& camera, const Vec3& eye, const Mat4& model,
                        const Bounds& local);

}  // namespace engine
