// Internal to the renderer: GPU copies of CPU meshes (one vertex array per mesh, every sub-mesh
// in one index buffer), uploaded when a mesh is first drawn and again when its version changes.
// Entries hold their mesh weakly; a sweep frees the buffers of meshes that are gone.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/mesh.h"

namespace engine {

struct GpuMesh {
    struct Range {
        std::uint32_t first = 0;  // in indices
        std::uint32_t count = 0;  // zero: nothing to draw (empty, or refused at upload)
    };
    std::uint32_t vertexArray = 0;
    std::vector<Range> subMeshes;
    Bounds bounds;  // in the mesh's own space
    // Drawn from both sides: an open mesh, or one without normals (nothing tells which way it
    // winds).
    bool bothSides = true;
};

class GlMeshCache {
  public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The mesh on the GPU, current with its version; null for a null or empty mesh.
    const GpuMesh* Get(const MeshPtr& mesh);
    void Sweep();
    void Abandon();
    std::size_t size() const { return entries_.size(); }
    // Meshes sent to the GPU since the last ResetCounters (first uploads and changes alike).
    int uploads() const { return uploads_; }
    void ResetCounters() { uploads_ = 0; }

  private:
    enum Stream { kPositions, kNormals, kUvs, kColors, kIndices, kStreamCount };
    struct Entry {
        std::weak_ptr<const Mesh> owner;
        std::uint64_t version = 0;
        int uploads = 0;
        std::array<std::uint32_t, kStreamCount> buffers{};
        GpuMesh gpu;
    };
    void Upload(const Mesh& mesh, Entry& entry);
    void UploadIndices(const Mesh& mesh, Entry& entry, unsigned usage);
    static void Free(Entry& entry);

    std::unordered_map<const Mesh*, Entry> entries_;
    int uploads_ = 0;
};

}  // namespace engine
