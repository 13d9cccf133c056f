// Triangle meshes on the CPU: positions, normals, uvs, colours and sub-meshes with 32-bit
// indices. The renderer uploads a mesh when its version changes.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    void Encapsulate(const Vec3& p);
};

class Mesh {
  public:
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;  // empty or one per vertex
    std::vector<Vec2> uv;       // empty or one per vertex
    std::vector<Vec4> colors;   // empty or one per vertex
    // Its inside shows through holes or edges (a tube without caps): drawn from both sides
    // whatever its materials say. Closed shapes leave it off and have their back faces culled.
    bool open = false;

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    const std::vector<std::uint32_t>& GetTriangles(int subMesh) const;
    void SetTriangles(std::vector<std::uint32_t> indices, int subMesh);
    std::size_t IndexCount() const;

    void RecalculateNormals();
    Bounds bounds() const;
    void Clear();
    // Bumped by every change the renderer must see; call after editing the arrays directly.
    void MarkChanged() { ++version_; }
    std::uint64_t version() const { return version_; }

    // One source of a combine: a mesh, which sub-mesh (or all merged), and a matrix.
    struct CombineInstance {
        std::shared_ptr<const Mesh> mesh;
        int subMeshIndex = 0;
        Mat4 transform{1.0f};
        bool useTransform = true;
    };
    // mergeSubMeshes: every instance's triangles go into sub-mesh 0; otherwise instance i becomes
    // sub-mesh i. Normals are transformed with the inverse transpose, or only turned where the
    // matrix scales every axis alike; a mirroring matrix has its instance's winding reversed.
    void CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes);
    // Group g becomes sub-mesh g, its instances merged: the same as merging each group into a
    // mesh of its own and combining those, without the second copy.
    void CombineGroups(const std::vector<std::vector<CombineInstance>>& groups);

  private:
    std::vector<std::vector<std::uint32_t>> subMeshes_{1};
    std::uint64_t version_ = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
