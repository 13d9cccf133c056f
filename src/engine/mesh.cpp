#include "engine/mesh.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/vertex_transform.h"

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

// What the merged mesh will hold, so each of its arrays is allocated once.
struct CombineSizes {
    Channels channels;
    std::size_t vertices = 0;
    std::vector<std::size_t> indices;  // per group
};

CombineSizes SizesOf(const std::vector<std::vector<Mesh::CombineInstance>>& groups) {
    CombineSizes sizes;
    sizes.indices.assign(groups.size(), 0);
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (const auto& in : groups[g]) {
            if (!in.mesh) continue;
            sizes.channels.normals |= !in.mesh->normals.empty();
            sizes.channels.uv |= !in.mesh->uv.empty();
            sizes.channels.colors |= !in.mesh->colors.empty();
            sizes.vertices += in.mesh->vertices.size();
            sizes.indices[g] += in.mesh->GetTriangles(in.subMeshIndex).size();
        }
    return sizes;
}

// Appends fill(in) to out a block at a time through a buffer on the stack, so the new tail is
// written once instead of being zeroed first.
template <typename T, typename Fill>
void AppendFilled(std::vector<T>& out, std::span<const T> in, Fill fill) {
    std::array<T, 256> block;
    for (std::size_t i = 0; i < in.size(); i += block.size()) {
        const std::size_t k = std::min(block.size(), in.size() - i);
        fill(in.subspan(i, k), std::span<T>(block.data(), k));
        out.insert(out.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

// A source with fewer values than vertices is padded with fill; extra values are dropped.
template <typename T>
void AppendOrFill(std::vector<T>& out, const std::vector<T>& src, std::size_t n, const T& fill) {
    const std::size_t given = std::min(src.size(), n);
    out.insert(out.end(), src.begin(), src.begin() + static_cast<std::ptrdiff_t>(given));
    out.resize(out.size() + (n - given), fill);
}

void AppendMovedNormals(Mesh& out, const Mesh::CombineInstance& in, std::size_t n) {
    const std::vector<Vec3>& src = in.mesh->normals;
    const std::size_t given = std::min(src.size(), n);
    AppendFilled(out.normals, std::span(src.data(), given),
                 [&](std::span<const Vec3> from, std::span<Vec3> to) {
                     TransformNormals(in.transform, from, to);
                 });
    out.normals.resize(out.normals.size() + (n - given), Vec3(0, 1, 0));
}

// Appends one instance's vertices; returns the index offset of the appended block.
std::uint32_t AppendVertices(Mesh& out, const Mesh::CombineInstance& in, Channels ch) {
    const Mesh& src = *in.mesh;
    const auto offset = static_cast<std::uint32_t>(out.vertices.size());
    const std::size_t n = src.vertices.size();
    if (in.useTransform) {
        AppendFilled(out.vertices, std::span(src.vertices),
                     [&](std::span<const Vec3> from, std::span<Vec3> to) {
                         TransformPoints(in.transform, from, to);
                     });
        if (ch.normals) AppendMovedNormals(out, in, n);
    } else {
        out.vertices.insert(out.vertices.end(), src.vertices.begin(), src.vertices.end());
        if (ch.normals) AppendOrFill(out.normals, src.normals, n, Vec3(0, 1, 0));
    }
    if (ch.uv) AppendOrFill(out.uv, src.uv, n, Vec2(0.0f));
    if (ch.colors) AppendOrFill(out.colors, src.colors, n, Vec4(1.0f));
    return offset;
}

void AppendIndices(std::vector<std::uint32_t>& out, const std::vector<std::uint32_t>& src,
                   std::uint32_t offset) {
    AppendFilled(out, std::span(src),
                 [offset](std::span<const std::uint32_t> from, std::span<std::uint32_t> to) {
                     for (std::size_t i = 0; i < from.size(); ++i) to[i] = from[i] + offset;
                 });
}

}  // namespace

void Mesh::CombineGroups(const std::vector<std::vector<CombineInstance>>& groups) {
    Clear();
    open = std::any_of(groups.begin(), groups.end(), [](const auto& group) {
        return std::any_of(group.begin(), group.end(),
                           [](const CombineInstance& in) { return in.mesh && in.mesh->open; });
    });
    const CombineSizes sizes = SizesOf(groups);
    const Channels ch = sizes.channels;
    vertices.reserve(sizes.vertices);
    if (ch.normals) normals.reserve(sizes.vertices);
    if (ch.uv) uv.reserve(sizes.vertices);
    if (ch.colors) colors.reserve(sizes.vertices);
    subMeshes_.assign(groups.size(), {});
    for (std::size_t g = 0; g < groups.size(); ++g) {
        subMeshes_[g].reserve(sizes.indices[g]);
        for (const auto& in : groups[g]) {
            if (!in.mesh) continue;
            const std::uint32_t offset = AppendVertices(*this, in, ch);
            AppendIndices(subMeshes_[g], in.mesh->GetTriangles(in.subMeshIndex), offset);
        }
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
