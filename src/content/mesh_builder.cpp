/*
 * Gathers vertices first and then triangles that refer to them by index, and copies everything
 * into a mesh at the end.
 */
#include "content/mesh_builder.h"

#include <memory>

namespace content {

using engine::Vec3;

// The normal must not be zero, as it is normalised here and later decides the winding.
std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, engine::Vec2 uv) {
    positions_.push_back(position);
    normals_.push_back(glm::normalize(normal));
    uvs_.push_back(uv);
    return vertexCount() - 1;
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 face = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    const float scale =
        glm::length(positions_[b] - positions_[a]) + glm::length(positions_[c] - positions_[a]);
    // The limit grows with the squared edge lengths, so small but well-shaped triangles are kept.
    if (glm::length(face) <= 1e-6f * scale * scale) return;
    const Vec3 outward = normals_[a] + normals_[b] + normals_[c];
    // Swapping two corners turns a face that points against its vertices' normals.
    if (glm::dot(face, outward) >= 0.0f)
        indices_.insert(indices_.end(), {a, b, c});
    else
        indices_.insert(indices_.end(), {a, c, b});
}

void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshBuilder::AddGrid(std::uint32_t first, int rows, int columns) {
    const auto cols = static_cast<std::uint32_t>(columns);
    for (std::uint32_t r = 0; r + 1 < static_cast<std::uint32_t>(rows); ++r)
        for (std::uint32_t c = 0; c + 1 < cols; ++c) {
            // With 4 columns and first at 0, the first quad is 0, 1, 5, 4.
            const std::uint32_t i = first + r * cols + c;
            AddQuad(i, i + 1, i + cols + 1, i + cols);
        }
}

void MeshBuilder::AddFan(std::uint32_t centre, std::uint32_t first, int count, bool closed) {
    const auto n = static_cast<std::uint32_t>(count);
    for (std::uint32_t k = 0; k + 1 < n; ++k) AddTriangle(centre, first + k, first + k + 1);
    // With only two ring vertices the closing triangle would repeat the one already added.
    if (closed && n > 2) AddTriangle(centre, first + n - 1, first);
}

engine::MeshPtr MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = std::move(name);
    mesh->vertices = positions_;
    mesh->normals = normals_;
    mesh->uv = uvs_;
    mesh->SetTriangles(indices_, 0);
    mesh->MarkChanged();
    return mesh;
}

}  // namespace content
