#include "engine/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/vertex_transform.h"

namespace engine {

// Both corners are worked out before center and extents are overwritten. A box of zero size at x =
// 0 that takes in x = 4 ends with center 2 and extent 2.
void Bounds::Encapsulate(const Vec3& p) {
    Vec3 lo = glm::min(min(), p);
    Vec3 hi = glm::max(max(), p);
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

void Mesh::SetSubMeshCount(int count) {
    // A negative count is treated as 0; shrinking drops the index lists past the new end.
    subMeshes_.resize(static_cast<std::size_t>(std::max(count, 0)));
    MarkChanged();
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
    // Gives an out-of-range request an empty list that outlives the call, since the result is a
    // reference.
    static const std::vector<std::uint32_t> kNone;
    if (subMesh < 0 || subMesh >= subMeshCount()) return kNone;
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
    if (subMesh < 0) return;
    // Setting sub-mesh 3 on a mesh that has one makes four, with 1 and 2 left empty.
    if (subMesh >= subMeshCount()) subMeshes_.resize(static_cast<std::size_t>(subMesh) + 1);
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
    MarkChanged();
}

std::size_t Mesh::IndexCount() const {
    std::size_t n = 0;
    for (const auto& s : subMeshes_) n += s.size();
    return n;
}

// Sums the face normals around each vertex, then normalises. The cross product is left at full
// length, twice the triangle's area, so larger faces weigh more. One or two leftover indices at
// the end of a list are ignored.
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
    // A vertex with no usable triangle has a zero sum, which cannot be normalised, so it gets the
    // up vector.
    for (Vec3& n : normals) n = glm::length(n) > 0.0f ? glm::normalize(n) : Vec3(0, 1, 0);
    MarkChanged();
}

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    // Starts at the first vertex, not at the origin, which would stretch the box of a mesh lying
    // far from it.
    Bounds b{vertices.front(), Vec3(0.0f)};
    for (const Vec3& v : vertices) b.Encapsulate(v);
    return b;
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    // One empty sub-mesh remains, so sub-mesh 0 still exists after clearing.
    subMeshes_.assign(1, {});
    MarkChanged();
}

namespace {

struct Channels {
    bool normals = false, uv = false, colors = false;
};

// What the merged mesh will hold, so each of its arrays is allocated once.
struct CombineSizes {
    // A channel is on as soon as one source has it; sources without it are padded to keep the
    // arrays parallel.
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
            // An instance brings the source's whole vertex array, even if its sub-mesh uses only
            // part of it.
            sizes.vertices += in.mesh->vertices.size();
            sizes.indices[g] += in.mesh->GetTriangles(in.subMeshIndex).size();
        }
    return sizes;
}

// A source with fewer values than vertices is padded with fill; extra values are dropped.
template <typename T>
void AppendOrFill(std::vector<T>& out, const std::vector<T>& src, std::size_t n, const T& fill) {
    const std::size_t given = std::min(src.size(), n);
    out.insert(out.end(), src.begin(), src.begin() + static_cast<std::ptrdiff_t>(given));
    out.resize(out.size() + (n - given), fill);
}

// How a matrix turns normals. A move, or a turn with the same scale on every axis, keeps them at
// right angles to their faces and unit long, so they need no inverse transpose and no
// renormalising; a mirror is a turn too, only one that reverses the faces' winding.
struct NormalTurn {
    enum Kind { None, Rotate, Full } kind = Full;
    glm::mat3 rotation{1.0f};
};

NormalTurn NormalTurnOf(const Mat4& m) {
    const glm::mat3 linear(m);
    if (linear == glm::mat3(1.0f)) return {NormalTurn::None, linear};
    const float s2 = glm::dot(linear[0], linear[0]);
    const float tolerance = 1e-6f * s2;
    const bool sameScale = std::abs(glm::dot(linear[1], linear[1]) - s2) <= tolerance &&
                           std::abs(glm::dot(linear[2], linear[2]) - s2) <= tolerance;
    const bool square = std::abs(glm::dot(linear[0], linear[1])) <= tolerance &&
                        std::abs(glm::dot(linear[0], linear[2])) <= tolerance &&
                        std::abs(glm::dot(linear[1], linear[2])) <= tolerance;
    if (s2 > 0.0f && sameScale && square) return {NormalTurn::Rotate, linear / std::sqrt(s2)};
    return {};
}

void TurnAppendedNormals(std::span<Vec3> normals, const Mat4& m) {
    const NormalTurn turn = NormalTurnOf(m);
    if (turn.kind == NormalTurn::None) return;
    if (turn.kind == NormalTurn::Rotate)
        TransformPoints(Mat4(turn.rotation), normals, normals);  // no move: w = 1 adds zeros
    else
        TransformNormals(m, normals, normals);
}

// Appends one instance's vertices, copied first and then moved where they lie; returns the index
// offset of the appended block.
std::uint32_t AppendVertices(Mesh& out, const Mesh::CombineInstance& in, Channels ch) {
    const Mesh& src = *in.mesh;
    const std::size_t at = out.vertices.size(), n = src.vertices.size();
    out.vertices.insert(out.vertices.end(), src.vertices.begin(), src.vertices.end());
    const std::span<Vec3> placed(out.vertices.data() + at, n);
    if (in.useTransform) TransformPoints(in.transform, placed, placed);
    if (ch.normals) {
        AppendOrFill(out.normals, src.normals, n, Vec3(0, 1, 0));
        const std::size_t given = std::min(src.normals.size(), n);
        if (in.useTransform)
            TurnAppendedNormals(std::span(out.normals.data() + at, given), in.transform);
    }
    if (ch.uv) AppendOrFill(out.uv, src.uv, n, Vec2(0.0f));
    if (ch.colors) AppendOrFill(out.colors, src.colors, n, Vec4(1.0f));
    return static_cast<std::uint32_t>(at);
}

// Appends one instance's triangles after the vertices before them. A mirrored instance has its
// faces' winding reversed back, so back-face culling still keeps its outside.
void AppendIndices(std::vector<std::uint32_t>& out, const Mesh::CombineInstance& in,
                   std::uint32_t offset) {
    const std::vector<std::uint32_t>& src = in.mesh->GetTriangles(in.subMeshIndex);
    const std::size_t at = out.size();
    out.insert(out.end(), src.begin(), src.end());
    const std::span<std::uint32_t> placed(out.data() + at, src.size());
    OffsetIndices(placed, offset, placed);
    if (!in.useTransform || glm::determinant(glm::mat3(in.transform)) >= 0.0f) return;
    for (std::size_t i = 0; i + 2 < placed.size(); i += 3) std::swap(placed[i + 1], placed[i + 2]);
}

}  // namespace

void Mesh::CombineGroups(const std::vector<std::vector<CombineInstance>>& groups) {
    open = std::any_of(groups.begin(), groups.end(), [](const auto& group) {
        return std::any_of(group.begin(), group.end(),
                           [](const CombineInstance& in) { return in.mesh && in.mesh->open; });
    });
    const CombineSizes sizes = SizesOf(groups);
    const Channels ch = sizes.channels;
    // Emptied, not freed: a mesh combined again keeps its arrays' storage, and each array is
    // reserved once for all it will hold.
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    vertices.reserve(sizes.vertices);
    if (ch.normals) normals.reserve(sizes.vertices);
    if (ch.uv) uv.reserve(sizes.vertices);
    if (ch.colors) colors.reserve(sizes.vertices);
    subMeshes_.resize(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        subMeshes_[g].clear();
        subMeshes_[g].reserve(sizes.indices[g]);
        for (const auto& in : groups[g])
            if (in.mesh) AppendIndices(subMeshes_[g], in, AppendVertices(*this, in, ch));
    }
    MarkChanged();
}

// With mergeSubMeshes, three instances end up in one sub-mesh; without it, each gets its own,
// giving three.
void Mesh::CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes) {
    std::vector<std::vector<CombineInstance>> groups;
    if (mergeSubMeshes)
        groups.push_back(instances);
    else
        for (const auto& in : instances) groups.push_back({in});
    // With no instances and no merging there would be no groups; an empty one keeps the result at
    // one sub-mesh.
    if (groups.empty()) groups.emplace_back();
    CombineGroups(groups);
}

}  // namespace engine
