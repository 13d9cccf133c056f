// A tube of rings around a path: each path point gets a ring of sides + 1 vertices (the last
// repeats the first, so the texture wraps), framed by parallel transport so the tube does not
// twist. Open ends, no caps.
#pragma once
#include <vector>

#include "engine/math.h"
#include "engine/mesh.h"

namespace engine {

class TubeMesh {
  public:
    static std::size_t VertexCount(std::size_t pathPoints, int sides);
    // Rewrites mesh in place; triangles are only rebuilt when the counts change.
    static void Build(const std::vector<Vec3>& path, float radius, int sides, Mesh& mesh);
};

}  // namespace engine
