#include "engine/mesh.h"

#include <algorithm>

namespace engine {

void Bounds::Encapsulate(const Vec3& p) {
    Vec3 lo = glm::min(min(), p);
    Vec3 hi = glm::max(max(), p);
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

void Mesh::SetSubMeshCount(int count) {
    subMeshes_.resize(static_cast<std::size_t>(std::max(count, 0)));
    MarkChanged();
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
    static const std::vector<std::uint32_t> kNone;
    if (subMesh < 0 || subMesh >= subMeshCount()) return kNone;
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
    if (subMesh < 0) return;
    if (subMesh >= subMeshCount()) subMeshes_.resize(static_cast<std::size_t>(subMesh) + 1);
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
    MarkChanged();
}

std::size_t Mesh::IndexCount() const {
    std::size_t n = 0;
    for (const auto& s : subMeshes_) n += s.size();
    return n;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0.0f));
    for (const auto& tris : subMeshes_)
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            const auto a = tris[i], b = tris[i + 1], c = tris[i + 2];
            if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
            // Clockwise front faces, as in a left-handed engine.
            const Vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    for (Vec3& n : normals) n = glm::length(n) > 0.0f ? glm::normalize(n) : Vec3(0, 1, 0);
    MarkChanged();
}

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    Bounds b{vertices.front(), Vec3(0.0f)};
    for (const Vec3& v : vertices) b.Encapsulate(v);
    return b;
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    subMeshes_.assign(1, {});
    MarkChanged();
}

namespace {

// Appends one instance's vertices; returns the index offset of the appended block.
std::uint32_t AppendVertices(Mesh& out, const Mesh::CombineInstance& in, bool anyNormals,
                             bool anyUv, bool anyColors) {
    const Mesh& src = *in.mesh;
    const auto offset = static_cast<std::uint32_t>(out.vertices.size());
    const Mat4 m = in.useTransform ? in.transform : Mat4(1.0f);
    const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
    for (std::size_t i = 0; i < src.vertices.size(); ++i) {
        out.vertices.push_back(Vec3(m * Vec4(src.vertices[i], 1.0f)));
        if (anyNormals) {
            const Vec3 n = i < src.normals.size() ? nm * src.normals[i] : Vec3(0, 1, 0);
            out.normals.push_back(glm::length(n) > 0.0f ? glm::normalize(n) : n);
        }
        if (anyUv) out.uv.push_back(i < src.uv.size() ? src.uv[i] : Vec2(0.0f));
        if (anyColors) out.colors.push_back(i < src.colors.size() ? src.colors[i] : Vec4(1.0f));
    }
    return offset;
}

}  // namespace

void Mesh::CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes) {
    Clear();
    bool anyNormals = false, anyUv = false, anyColors = false;
    for (const auto& in : instances) {
        if (!in.mesh) continue;
        anyNormals |= !in.mesh->normals.empty();
        anyUv |= !in.mesh->uv.empty();
        anyColors |= !in.mesh->colors.empty();
    }
    subMeshes_.assign(mergeSubMeshes ? 1 : std::max<std::size_t>(instances.size(), 1), {});
    for (std::size_t k = 0; k < instances.size(); ++k) {
        const auto& in = instances[k];
        if (!in.mesh) continue;
        const std::uint32_t offset = AppendVertices(*this, in, anyNormals, anyUv, anyColors);
        auto& target = subMeshes_[mergeSubMeshes ? 0 : k];
        for (std::uint32_t index : in.mesh->GetTriangles(in.subMeshIndex))
            target.push_back(index + offset);
    }
    MarkChanged();
}

}  // namespace engine
