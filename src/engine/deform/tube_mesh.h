// A round tube along a path (ropes, cords, wires): each path point gets a ring of
// sides + 1 vertices (the last repeats the first, so the texture wraps), framed by parallel
// transport so the tube does not twist where the path bends. Each ring stands square to the
// bisector of the two segments meeting at its point. u runs around a ring, v along the length,
// from 0 to 1 by distance.
#pragma once
#include <vector>

#include "engine/math.h"
#include "engine/mesh.h"

namespace engine {

class TubeMesh {
  public:
    static std::size_t VertexCount(std::size_t pathPoints, int sides);
    // An open tube with a ring for every path point, rewritten in place for a path that moves;
    // triangles are only rebuilt when the counts change. The mesh is marked open.
    static void Build(const std::vector<Vec3>& path, float radius, int sides, Mesh& mesh);
    // A tube closed by a flat cap at each end. Points closer than a hair to the previous one are
    // skipped; fewer than two distinct points give an empty mesh.
    static MeshPtr Capped(const std::vector<Vec3>& points, float radius, int sides);
};

}  // namespace engine
