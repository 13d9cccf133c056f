// Internal to the renderer: draws the mesh renderers one camera sees, sub-mesh i with material
// i. Opaque pieces first as they come; blended ones (sprites, colours with alpha) after them,
// farthest first, without writing depth. Back faces are culled unless the material draws both
// sides, or the mesh is open or has no normals to say which side is outside. A mesh whose box
// lies wholly outside the camera's view is left out before any of its work reaches the driver,
// and one with a MeshLod draws its lighter mesh where it shows small.
#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/camera.h"
#include "engine/material.h"
#include "engine/mesh_renderer.h"
#include "engine/render/gl/gl_mesh_cache.h"
#include "engine/render/gl/gl_programs.h"
#include "engine/render/gl/gl_texture_cache.h"
#include "engine/render/gl/gl_view.h"

namespace engine {

class GlMeshPass {
  public:
    GlMeshPass(GlMeshCache& meshes, GlTextureCache& textures, GlPrograms& programs);

    void Draw(const Camera& camera, const GlView& view);
    int drawCalls() const { return drawCalls_; }
    void ResetCounters() { drawCalls_ = 0; }

  private:
    struct Piece {
        const GpuMesh* mesh = nullptr;
        GpuMesh::Range range;
        const Material* material = nullptr;
        Mat4 model{1.0f};
        float distance = 0.0f;  // from the eye, for blended pieces
        bool mirrored = false;  // a negative scale turns its faces inside out
    };
    void Collect(const Camera& camera, const GlView& view);
    const GpuMesh* LighterIfSmall(const MeshRenderer& renderer, const Camera& camera,
                                  const GlView& view, const Mat4& model, const GpuMesh* full);
    void DrawPieces(const std::vector<Piece>& pieces, const GlView& view);
    void DrawPiece(const Piece& piece, const ProgramUniforms& u);
    void SetFaces(const Piece& piece);
    const ProgramUniforms& UseProgram(ShaderKind kind, const GlView& view);

    GlMeshCache& meshes_;
    GlTextureCache& textures_;
    GlPrograms& programs_;
    Material missing_;  // stands in for a material a sub-mesh lacks
    std::optional<ShaderKind> current_;
    const ProgramUniforms* uniforms_ = nullptr;
    std::array<bool, 5> viewSet_{};
    bool viewMirrored_ = false;
    std::optional<bool> culling_;
    std::optional<unsigned> frontFace_;
    std::vector<Piece> opaque_;
    std::vector<Piece> blended_;
    int drawCalls_ = 0;
};

}  // namespace engine
