// Internal to the renderer: draws quad layers (the interface, particles, text) blended, in
// batches of quads that share a texture and a material.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/quad_batch.h"
#include "engine/render/gl/gl_programs.h"
#include "engine/render/gl/gl_texture_cache.h"
#include "engine/render/gl/gl_view.h"

namespace engine {

class GlQuadPass {
  public:
    GlQuadPass(GlTextureCache& textures, GlPrograms& programs);
    ~GlQuadPass();
    GlQuadPass(const GlQuadPass&) = delete;
    GlQuadPass& operator=(const GlQuadPass&) = delete;

    // Screen layers in pixels of the given rectangle (x, y, width, height), over what is there;
    // world layers through the view, behind nearer scene geometry.
    void DrawScreenLayers(std::span<const QuadLayer* const> layers, glm::vec4 pixelRect);
    void DrawWorldLayers(std::span<const QuadLayer* const> layers, const GlView& view);
    void Abandon();
    int drawCalls() const { return drawCalls_; }
    void ResetCounters() { drawCalls_ = 0; }

  private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
        Vec2 local;
    };
    void DrawLayer(const QuadLayer& layer, const Mat4& viewProjection);
    void Upload(const std::vector<Quad>& quads);
    void EnsureIndices(std::size_t quadCount);
    void DrawBatch(const Quad& first, std::size_t start, std::size_t count,
                   const Mat4& viewProjection);

    GlTextureCache& textures_;
    GlPrograms& programs_;
    std::uint32_t vertexArray_ = 0;
    std::uint32_t vertexBuffer_ = 0;
    std::uint32_t indexBuffer_ = 0;
    std::size_t indexedQuads_ = 0;
    std::vector<Vertex> vertices_;
    int drawCalls_ = 0;
};

}  // namespace engine
