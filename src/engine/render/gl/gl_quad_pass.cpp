/*
 * Draws layers of quads by writing all corners of a layer into one vertex buffer and issuing one
 * call per run of neighbours that share a texture and a material. Screen and world layers differ
 * only in their projection and depth test; both go through DrawLayer, which uploads the layer and
 * then cuts it into batches. Quads are never reordered, because they blend over one another. The
 * constructor creates the GL objects, so it needs a current context.
 */
#include "engine/render/gl/gl_quad_pass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/gl_vertex_layout.h"

namespace engine {
namespace {

TexturePtr TextureOf(const Quad& quad) {
    // The quad's own texture wins over its material's; with neither the result is null.
    if (quad.texture || !quad.material) return quad.texture;
    return quad.material->mainTexture();
}

ShaderKind ProgramFor(const Quad& quad) {
    if (!quad.material) return ShaderKind::Sprite;
    if (quad.material->shader == ShaderKind::Shine) return ShaderKind::Shine;
    if (quad.material->shader == ShaderKind::Unlit) return ShaderKind::Unlit;
    // Other kinds, such as Lit and Dissolve, fall back to Sprite: quads carry no normals, and
    // DrawBatch sets no light or bounds.
    return ShaderKind::Sprite;
}

bool SameBatch(const Quad& a, const Quad& b) {
    // Materials are compared by identity, so two separate ones with equal settings still split a
    // batch. The program follows from the material and needs no test of its own.
    return a.material == b.material && TextureOf(a) == TextureOf(b);
}

void SetAttribute(GLuint location, GLint components, std::size_t offset, GLsizei stride) {
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
    glEnableVertexAttribArray(location);
}

}  // namespace

GlQuadPass::GlQuadPass(GlTextureCache& textures, GlPrograms& programs)
    : textures_(textures), programs_(programs) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array remembers the attribute pointers and the index buffer set below, so drawing
    // only has to bind it. Later uploads refill the same buffers, which keeps these settings
    // valid.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    constexpr GLsizei stride = sizeof(Vertex);
    SetAttribute(kPositionLocation, 3, offsetof(Vertex, position), stride);
    SetAttribute(kUvLocation, 2, offsetof(Vertex, uv), stride);
    SetAttribute(kColorLocation, 4, offsetof(Vertex, color), stride);
    SetAttribute(kLocalLocation, 2, offsetof(Vertex, local), stride);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindVertexArray(0);
}

GlQuadPass::~GlQuadPass() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlQuadPass::Abandon() {
    // GL ignores zero names, so the destructor's deletes then free nothing. Only the constructor
    // makes these objects, so drawing again takes a new pass.
    vertexArray_ = vertexBuffer_ = indexBuffer_ = 0;
}

void GlQuadPass::DrawScreenLayers(std::span<const QuadLayer* const> layers, glm::vec4 rect) {
    if (layers.empty()) return;
    // Maps the rectangle to the full viewport: for (0, 0, 540, 960), x = 0 goes to -1 and x = 540
    // to +1, with y growing upwards. Corners with z outside -1..1 are clipped.
    const Mat4 pixels = glm::ortho(rect.x, rect.x + rect.z, rect.y, rect.y + rect.w, -1.0f, 1.0f);
    glDisable(GL_DEPTH_TEST);
    for (const QuadLayer* layer : layers) DrawLayer(*layer, pixels);
}

void GlQuadPass::DrawWorldLayers(std::span<const QuadLayer* const> layers, const GlView& view) {
    if (layers.empty()) return;
    glEnable(GL_DEPTH_TEST);
    for (const QuadLayer* layer : layers) DrawLayer(*layer, view.viewProjection);
}

// Blended over the scene without writing depth, so overlapping quads do not hide each other.
void GlQuadPass::DrawLayer(const QuadLayer& layer, const Mat4& viewProjection) {
    if (layer.quads.empty()) return;
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // This comes before the vertex array is bound, because growing the indices ends by unbinding
    // it.
    Upload(layer.quads);
    glBindVertexArray(vertexArray_);
    std::size_t start = 0;
    // Runs one step past the end so that the last run is drawn too. For textures A, A, B, i = 2
    // draws quads 0 and 1, and i = 3 draws quad 2.
    for (std::size_t i = 1; i <= layer.quads.size(); ++i) {
        if (i < layer.quads.size() && SameBatch(layer.quads[start], layer.quads[i])) continue;
        DrawBatch(layer.quads[start], start, i - start, viewProjection);
        start = i;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlQuadPass::Upload(const std::vector<Quad>& quads) {
    // Each corner's place within its quad, in the same order as the quad's corners and the uv list
    // below.
    static constexpr Vec2 kLocal[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    vertices_.clear();
    for (const Quad& q : quads) {
        // The rectangle holds two opposite corners: (0, 0, 0.5, 1) expands to (0, 0), (0.5, 0),
        // (0.5, 1), (0, 1).
        const Vec2 uv[4] = {{q.uv.x, q.uv.y}, {q.uv.z, q.uv.y}, {q.uv.z, q.uv.w}, {q.uv.x, q.uv.w}};
        for (int c = 0; c < 4; ++c) vertices_.push_back({q.corners[c], uv[c], q.color, kLocal[c]});
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Orphaning the old storage lets the driver keep drawing from it while this fills.
    const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
    EnsureIndices(quads.size());
}

// Two triangles per quad, the same pattern for every quad, grown as needed.
void GlQuadPass::EnsureIndices(std::size_t quadCount) {
    if (quadCount <= indexedQuads_) return;
    // At least doubles, so slowly growing layers do not rebuild it every time: with 100 quads
    // indexed, a request for 101 makes 200.
    indexedQuads_ = std::max(quadCount, indexedQuads_ * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(indexedQuads_ * 6);
    // Corners 0 and 2 are shared by both triangles; quad 1 gets 4, 5, 6 and 4, 6, 7.
    for (std::uint32_t q = 0; q < indexedQuads_; ++q)
        for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + corner);
    // The element buffer binding belongs to the vertex array, so binding the buffer without it
    // would alter whichever array was bound.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void GlQuadPass::DrawBatch(const Quad& first, std::size_t start, std::size_t count,
                           const Mat4& viewProjection) {
    const ProgramUniforms& u = programs_.Use(ProgramFor(first));
    const Mat4 identity(1.0f);
    const glm::mat3 normal(1.0f);
    // Corners are already in the space the projection expects, so the model matrix is identity. It
    // is still set, since the program may hold another draw's value.
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(identity));
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const Vec4 tint = first.material ? first.material->color() : Vec4(1.0f);
    glUniform4fv(u.color, 1, glm::value_ptr(tint));
    if (first.material) glUniform1f(u.shineLocation, first.material->GetFloat("_ShineLocation"));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(TextureOf(first)));
    // Six indices of four bytes per quad: a batch starting at quad 2 begins at byte 48.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(start * 6 * sizeof(std::uint32_t)));
    ++drawCalls_;
}

}  // namespace engine
