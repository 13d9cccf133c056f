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

struct Channels {
    bool normals = false, uv = false, colors = false;
};

// Appends one instance's vertices; returns the index offset of the appended block.
std::uint32_t AppendVertices(Mesh& out, const Mesh::CombineInstance& in, Channels ch) {
    const Mesh& src = *in.mesh;
    const auto offset = static_cast<std::uint32_t>(out.vertices.size());
    const std::size_t n = src.vertices.size();
    if (in.useTransform) {
        const Mat4 m = in.transform;
        const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
        for (const Vec3& v : src.vertices) out.vertices.push_back(Vec3(m * Vec4(v, 1.0f)));
        if (ch.normals)
            for (std::size_t i = 0; i < n; ++i) {
                const Vec3 t = i < src.normals.size() ? nm * src.normals[i] : Vec3(0, 1, 0);
                const float len = glm::length(t);
                out.normals.push_back(len > 0.0f ? t / len : t);
            }
    } else {
        out.vertices.insert(out.vertices.end(), src.vertices.begin(), src.vertices.end());
        if (ch.normals) {
            out.normals.insert(out.normals.end(), src.normals.begin(), src.normals.end());
            out.normals.resize(out.vertices.size(), Vec3(0, 1, 0));
        }
    }
    if (ch.uv) {
        out.uv.insert(out.uv.end(), src.uv.begin(), src.uv.end());
        out.uv.resize(out.vertices.size(), Vec2(0.0f));
    }
    if (ch.colors) {
        out.colors.insert(out.colors.end(), src.colors.begin(), src.colors.end());
        out.colors.resize(out.vertices.size(), Vec4(1.0f));
    }
    return offset;
}

}  // namespace

namespace {

Channels ChannelsOf(const std::vector<std::vector<Mesh::CombineInstance>>& groups,
                    std::size_t* vertexCount) {
    Channels ch;
    *vertexCount = 0;
    for (const auto& group : groups)
        for (const auto& in : group) {
            if (!in.mesh) continue;
            ch.normals |= !in.mesh->normals.empty();
            ch.uv |= !in.mesh->uv.empty();
            ch.colors |= !in.mesh->colors.empty();
            *vertexCount += in.mesh->vertices.size();
        }
    return ch;
}

}  // namespace

void Mesh::CombineGroups(const std::vector<std::vector<CombineInstance>>& groups) {
    Clear();
    std::size_t vertexCount = 0;
    const Channels ch = ChannelsOf(groups, &vertexCount);
    vertices.reserve(vertexCount);
    if (ch.normals) normals.reserve(vertexCount);
    if (ch.uv) uv.reserve(vertexCount);
    if (ch.colors) colors.reserve(vertexCount);
    subMeshes_.assign(groups.size(), {});
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (const auto& in : groups[g]) {
            if (!in.mesh) continue;
            const std::uint32_t offset = AppendVertices(*this, in, ch);
            for (std::uint32_t index : in.mesh->GetTriangles(in.subMeshIndex))
                subMeshes_[g].push_back(index + offset);
        }
    MarkChanged();
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes) {
    std::vector<std::vector<CombineInstance>> groups;
    if (mergeSubMeshes)
        groups.push_back(instances);
    else
        for (const auto& in : instances) groups.push_back({in});
    if (groups.empty()) groups.emplace_back();
    CombineGroups(groups);
}

}  // namespace engine
