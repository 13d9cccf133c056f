/*
 * Keeps GL buffers for each mesh, keyed by its address, and refills them when the mesh's version
 * no longer matches the one uploaded. Entries hold their mesh weakly, so they don't keep it alive,
 * and Sweep frees the GL objects of meshes that are gone. Calls that create, fill or free buffers
 * need the GL context current, the destructor included. After Abandon the map is empty, so the
 * destructor has nothing to delete.
 */
#include "engine/render/gl/gl_mesh_cache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "engine/render/gl/gl_vertex_layout.h"
#include "platform/services.h"

namespace engine {
namespace {

// Fills one attribute from an optional per-vertex array; a missing or mismatched array leaves
// the attribute off, so the shader reads its constant default instead.
template <typename T>
void UploadStream(GLuint buffer, GLuint location, const std::vector<T>& data, std::size_t vertices,
                  GLenum usage) {
    // The attribute pointer records whichever buffer is bound here, and the attribute state goes
    // into the vertex array the caller has bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (data.empty() || data.size() != vertices) {
        glBufferData(GL_ARRAY_BUFFER, 0, nullptr, usage);
        glDisableVertexAttribArray(location);
        return;
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(),
                 usage);
    // Elements must be plain packed floats: a 12-byte element gives 3 components.
    constexpr GLint kComponents = static_cast<GLint>(sizeof(T) / sizeof(float));
    glVertexAttribPointer(location, kComponents, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(location);
}

bool IndicesInRange(const std::vector<std::uint32_t>& indices, std::size_t vertices) {
    return std::all_of(indices.begin(), indices.end(),
                       [&](std::uint32_t i) { return i < vertices; });
}

void WarnMismatch(const Mesh& mesh, const char* what, std::size_t size) {
    // An empty array just means the mesh lacks that stream, so only a wrong length is logged.
    if (size == 0 || size == mesh.vertices.size()) return;
    platform::LogWarn("render: mesh '" + mesh.name + "' has " + std::to_string(size) + " " + what +
                      " for " + std::to_string(mesh.vertices.size()) + " vertices; ignoring them");
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [key, entry] : entries_) Free(entry);
}

void GlMeshCache::Free(Entry& entry) {
    glDeleteBuffers(kStreamCount, entry.buffers.data());
    glDeleteVertexArrays(1, &entry.gpu.vertexArray);
    // Zeroed names make a later Upload generate new objects instead of using deleted ones.
    entry.buffers = {};
    entry.gpu.vertexArray = 0;
}

const GpuMesh* GlMeshCache::Get(const MeshPtr& mesh) {
    if (!mesh || mesh->vertices.empty()) return nullptr;
    // Creates an empty entry on first sight; its owner locks to null, so it takes the same reset
    // path as a stale one.
    Entry& entry = entries_[mesh.get()];
    // A new mesh may live where a freed one did; its entry is then stale.
    if (entry.owner.lock() != mesh) {
        // Only the bookkeeping starts over; existing GL objects stay and are refilled for the new
        // mesh.
        entry.owner = mesh;
        entry.version = 0;
        entry.uploads = 0;
    }
    if (entry.version != mesh->version()) Upload(*mesh, entry);
    // Points into the cache entry, so don't hold it across Sweep or Abandon.
    return &entry.gpu;
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& entry) {
    // Objects are generated once; later uploads refill the same buffers.
    if (!entry.gpu.vertexArray) {
        glGenVertexArrays(1, &entry.gpu.vertexArray);
        glGenBuffers(kStreamCount, entry.buffers.data());
    }
    // A mesh rewritten again and again (a rope, a bending lace) is worth a dynamic buffer.
    const GLenum usage = ++entry.uploads > 2 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    const std::size_t n = mesh.vertices.size();
    // Must be bound before the streams and stay bound through UploadIndices, since it records both
    // the attributes and the index buffer.
    glBindVertexArray(entry.gpu.vertexArray);
    UploadStream(entry.buffers[kPositions], kPositionLocation, mesh.vertices, n, usage);
    UploadStream(entry.buffers[kNormals], kNormalLocation, mesh.normals, n, usage);
    UploadStream(entry.buffers[kUvs], kUvLocation, mesh.uv, n, usage);
    UploadStream(entry.buffers[kColors], kColorLocation, mesh.colors, n, usage);
    // The shine sweep reads "local" coordinates; on a mesh they are its uvs.
    if (mesh.uv.size() == n) {
        // Rebinding is needed because the colour upload left its own buffer bound.
        glBindBuffer(GL_ARRAY_BUFFER, entry.buffers[kUvs]);
        glVertexAttribPointer(kLocalLocation, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnableVertexAttribArray(kLocalLocation);
    } else {
        glDisableVertexAttribArray(kLocalLocation);
    }
    WarnMismatch(mesh, "normals", mesh.normals.size());
    WarnMismatch(mesh, "uvs", mesh.uv.size());
    WarnMismatch(mesh, "colours", mesh.colors.size());
    UploadIndices(mesh, entry, usage);
    glBindVertexArray(0);
    entry.gpu.bounds = mesh.bounds();
    // Without a normal for each vertex the mesh is marked two-sided, as an open one is.
    entry.gpu.bothSides = mesh.open || mesh.normals.size() != n;
    entry.version = mesh.version();
    ++uploads_;
}

// Sub-meshes with an index past the last vertex are refused: GL would read outside the buffers.
void GlMeshCache::UploadIndices(const Mesh& mesh, Entry& entry, unsigned usage) {
    std::vector<std::uint32_t> all;
    all.reserve(mesh.IndexCount());
    // Each sub-mesh gets a slot up front, so a refused one keeps a default entry and the rest keep
    // their numbers.
    entry.gpu.subMeshes.assign(static_cast<std::size_t>(mesh.subMeshCount()), {});
    for (int i = 0; i < mesh.subMeshCount(); ++i) {
        const std::vector<std::uint32_t>& indices = mesh.GetTriangles(i);
        if (!IndicesInRange(indices, mesh.vertices.size())) {
            platform::LogWarn("render: mesh '" + mesh.name + "' sub-mesh " + std::to_string(i) +
                              " indexes past its vertices; not drawn");
            continue;
        }
        // Drops a trailing partial triangle: 8 indices become 6.
        const std::uint32_t whole = static_cast<std::uint32_t>(indices.size() / 3 * 3);
        // All sub-meshes share one index buffer, and each records its start and count in indices,
        // not bytes. Sub-meshes of 8 and 6 indices give {0, 6} and {6, 6}.
        entry.gpu.subMeshes[static_cast<std::size_t>(i)] = {static_cast<std::uint32_t>(all.size()),
                                                            whole};
        all.insert(all.end(), indices.begin(), indices.begin() + whole);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.buffers[kIndices]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(all.size() * sizeof(std::uint32_t)), all.data(), usage);
}

void GlMeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.owner.expired()) {
            ++it;
            continue;
        }
        // The GL names live only in the entry, so they must be freed before it is erased. The key
        // may be a dead address and is not dereferenced.
        Free(it->second);
        it = entries_.erase(it);
    }
}

void GlMeshCache::Abandon() {
    entries_.clear();
}

}  // namespace engine
