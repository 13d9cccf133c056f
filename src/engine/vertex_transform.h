// Moves whole vertex arrays by one matrix, the way a mesh combine or a baked pose needs them,
// without going through a transform per vertex.
#pragma once
#include <cstdint>
#include <span>

#include "engine/math.h"

namespace engine {

// out[i] = m applied to points[i] as a position (w = 1); out holds as many as points. Each of
// these may write over its input (out the same span as the input).
void TransformPoints(const Mat4& m, std::span<const Vec3> points, std::span<Vec3> out);
// out[i] = normals[i] turned by the inverse transpose of m and made unit length again, so
// non-uniform scale keeps normals at right angles to their faces; a zero normal stays zero.
void TransformNormals(const Mat4& m, std::span<const Vec3> normals, std::span<Vec3> out);
// out[i] = indices[i] + offset, as a merged mesh's triangles point past the vertices before them.
void OffsetIndices(std::span<const std::uint32_t> indices, std::uint32_t offset,
                   std::span<std::uint32_t> out);

}  // namespace engine
