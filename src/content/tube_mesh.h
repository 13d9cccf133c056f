// A round tube along a polyline (threads, laces, wires), capped at both ends. Its rings are
// oriented by parallel transport, so the tube does not twist where the line bends.
#pragma once
#include <vector>

#include "engine/math.h"
#include "engine/mesh.h"

namespace content {

// sides: vertices around each ring (at least 3). u runs around the ring, v along the length.
// Points closer than a hair to the previous one are skipped; fewer than two distinct points give
// an empty mesh.
engine::MeshPtr MakeTubeAlong(const std::vector<engine::Vec3>& points, float radius = 0.05f,
                              int sides = 8);

}  // namespace content
