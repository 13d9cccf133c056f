// Moves whole vertex arrays by one matrix, the way a mesh combine or a baked pose needs them,
// without going through a transform per vertex.
#pragma once
#include <span>

#include "engine/math.h"

namespace engine {

// out[i] = m applied to points[i] as a position (w = 1); out holds as many as points.
void TransformPoints(const Mat4& m, std::span<const Vec3> points, std::span<Vec3> out);
// out[i] = normals[i] turned by the inverse transpose of m and made unit length again, so
// non-uniform scale keeps normals at right angles to their faces; a zero normal stays zero.
void TransformNormals(const Mat4& m, std::span<const Vec3> normals, std::span<Vec3> out);

}  // namespace engine
