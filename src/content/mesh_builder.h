// Collects vertices and triangles for the procedural meshes. Triangles come out with clockwise
// front faces seen from outside (the left-handed rule: cross(b - a, c - a) points out), turned to
// agree with their vertices' normals, so every shape winds the same way whatever its
// parameterisation. Degenerate triangles (at the poles of a sphere) are dropped.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/mesh.h"

namespace content {

class MeshBuilder {
  public:
    std::uint32_t AddVertex(engine::Vec3 position, engine::Vec3 normal, engine::Vec2 uv);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Corners in order around the edge, either way round.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // Joins a block of rows x columns vertices, added row by row from first, into quads.
    void AddGrid(std::uint32_t first, int rows, int columns);
    // A fan from a centre vertex to a ring of count vertices from first; closed when asked.
    void AddFan(std::uint32_t centre, std::uint32_t first, int count, bool closed);

    std::uint32_t vertexCount() const { return static_cast<std::uint32_t>(positions_.size()); }
    engine::MeshPtr Build(std::string name) const;

  private:
    std::vector<engine::Vec3> positions_;
    std::vector<engine::Vec3> normals_;
    std::vector<engine::Vec2> uvs_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace content
