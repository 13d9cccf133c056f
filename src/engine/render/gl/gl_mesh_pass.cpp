#include "engine/render/gl/gl_mesh_pass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/engine.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_lod.h"
#include "engine/mesh_renderer.h"
#include "engine/render/view_volume.h"

namespace engine {
namespace {

// Sub-mesh i takes material i; a missing one shows as the stand-in, so the gap is seen.
const Material* MaterialFor(const MeshRenderer& renderer, int subMesh, const Material& missing) {
    const auto& materials = renderer.sharedMaterials;
    if (subMesh < static_cast<int>(materials.size()) && materials[subMesh])
        return materials[subMesh].get();
    return &missing;
}

bool IsBlended(const Material& m) {
    // Sprite materials blend whatever their colour. For the others an alpha of 0.9995 still counts
    // as opaque, while 254/255, about 0.996, blends.
    return m.shader == ShaderKind::Sprite || m.color().a < 0.999f;
}

Vec3 EyePosition(const GlView& view, const Vec3& fallback) {
    return view.eye.w > 0.5f ? Vec3(view.eye) : fallback - Vec3(view.eye) * 1000.0f;
}

glm::mat3 NormalMatrix(const Mat4& model) {
    // The 3x3 part leaves out the translation, which must not move a direction.
    const glm::mat3 linear(model);
    // A zero scale has no inverse; its normals then keep the plain matrix.
    if (std::abs(glm::determinant(linear)) < 1e-12f) return linear;
    // The inverse transpose keeps normals perpendicular to their surface when the scale differs by
    // axis; the plain matrix would tilt them.
    return glm::inverseTranspose(linear);
}

int LongestAxis(const Bounds& b) {
    const Vec3 e = b.extents;
    // Ties go to the earlier axis: extents (2, 2, 1) give 0 and (1, 3, 3) give 1.
    if (e.x >= e.y && e.x >= e.z) return 0;
    return e.y >= e.z ? 1 : 2;
}

}  // namespace

GlMeshPass::GlMeshPass(GlMeshCache& meshes, GlTextureCache& textures, GlPrograms& programs)
    : meshes_(meshes), textures_(textures), programs_(programs), missing_("Missing") {
    missing_.setColor(Vec4(0.95f, 0.1f, 0.85f, 1.0f));
}

void GlMeshPass::Draw(const Camera& camera, const GlView& view) {
    Collect(camera, view);
    viewMirrored_ = glm::determinant(view.viewProjection) < 0.0f;
    culling_.reset();
    frontFace_.reset();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Grouped by shader, so the program changes a few times a pass rather than per piece, and
    // near to far within a group: hidden pixels then fail the depth test before they are shaded,
    // which on a software rasteriser is most of a frame's cost.
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const Piece& a, const Piece& b) {
        if (a.material->shader != b.material->shader)
            return a.material->shader < b.material->shader;
        return a.distance < b.distance;
    });
    DrawPieces(opaque_, view);
    std::stable_sort(blended_.begin(), blended_.end(),
                     [](const Piece& a, const Piece& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawPieces(blended_, view);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // the quads drawn next face either way
    glFrontFace(GL_CCW);
}

void GlMeshPass::Collect(const Camera& camera, const GlView& view) {
    opaque_.clear();
    blended_.clear();
    for (MeshRenderer* renderer : FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->enabled() || !camera.Sees(renderer->gameObject().layer())) continue;
        const MeshFilter* filter = renderer->gameObject().GetComponent<MeshFilter>();
        const GpuMesh* mesh = filter ? meshes_.Get(filter->sharedMesh) : nullptr;
        if (!mesh) continue;
        const Mat4 model = renderer->localToWorldMatrix();
        if (!BoxMayBeSeen(view.viewProjection * model, mesh->bounds)) continue;
        const Vec3 centre(model * Vec4(mesh->bounds.center, 1.0f));
        const float distance = glm::distance(EyePosition(view, centre), centre);
        const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
        mesh = LighterIfSmall(*renderer, camera, view, model, mesh);
        for (int i = 0; i < static_cast<int>(mesh->subMeshes.size()); ++i) {
            const Piece piece{mesh,  mesh->subMeshes[i], MaterialFor(*renderer, i, missing_),
                              model, distance,           mirrored};
            if (piece.range.count == 0) continue;
            (IsBlended(*piece.material) ? blended_ : opaque_).push_back(piece);
        }
    }
}

// The object's lighter mesh where its full one would show below the share of the view it names.
const GpuMesh* GlMeshPass::LighterIfSmall(const MeshRenderer& renderer, const Camera& camera,
                                          const GlView& view, const Mat4& model,
                                          const GpuMesh* full) {
    const MeshLod* lod = renderer.gameObject().GetComponent<MeshLod>();
    if (!lod || !lod->lighterMesh) return full;
    if (ScreenHeightShare(camera, Vec3(view.eye), model, full->bounds) >= lod->belowScreenHeight)
        return full;
    const GpuMesh* lighter = meshes_.Get(lod->lighterMesh);
    return lighter ? lighter : full;
}

void GlMeshPass::DrawPieces(const std::vector<Piece>& pieces, const GlView& view) {
    // Other code may have changed the current program or its uniforms since the last list, so
    // nothing is taken as still set.
    viewSet_.fill(false);
    current_.reset();
    for (const Piece& piece : pieces) DrawPiece(piece, UseProgram(piece.material->shader, view));
    glBindVertexArray(0);
}

// Programs keep their uniforms, so the camera's share is set once per program per pass.
const ProgramUniforms& GlMeshPass::UseProgram(ShaderKind kind, const GlView& view) {
    const auto index = static_cast<std::size_t>(kind);
    // uniforms_ is set together with current_, so it is valid whenever this test matches.
    if (current_ == kind) return *uniforms_;
    current_ = kind;
    uniforms_ = &programs_.Use(kind);
    const ProgramUniforms& u = *uniforms_;
    if (viewSet_[index]) return u;
    // The kind's number is the index, so it must stay below the size of viewSet_.
    viewSet_[index] = true;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform4fv(u.eye, 1, glm::value_ptr(view.eye));
    glUniform3fv(u.lightDirection, 1, glm::value_ptr(view.lightDirection));
    glUniform3fv(u.lightColor, 1, glm::value_ptr(view.lightColor));
    glUniform3fv(u.ambient, 1, glm::value_ptr(view.ambient));
    return u;
}

// The engine's front faces wind clockwise in its left-handed space, which the cameras carry onto
// the screen unmirrored; a mirroring model or view swaps the sides.
void GlMeshPass::SetFaces(const Piece& piece) {
    const bool cull = !piece.mesh->bothSides && !piece.material->drawsBothSides();
    if (culling_ != cull) {
        if (cull)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        culling_ = cull;
    }
    if (!cull) return;
    const unsigned front = piece.mirrored != viewMirrored_ ? GL_CCW : GL_CW;
    if (frontFace_ != front) {
        glFrontFace(front);
        frontFace_ = front;
    }
}

void GlMeshPass::DrawPiece(const Piece& piece, const ProgramUniforms& u) {
    const Material& m = *piece.material;
    SetFaces(piece);
    const glm::mat3 normal = NormalMatrix(piece.model);
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(piece.model));
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
    glUniform4fv(u.color, 1, glm::value_ptr(m.color()));
    if (m.shader == ShaderKind::Dissolve) {
        const Bounds& b = piece.mesh->bounds;
        glUniform1f(u.reveal, std::clamp(m.GetFloat("_Distance") / 30.0f, 0.0f, 1.0f));
        glUniform3fv(u.boundsMin, 1, glm::value_ptr(b.min()));
        glUniform3fv(u.boundsSize, 1, glm::value_ptr(b.extents * 2.0f));
        glUniform1i(u.axis, LongestAxis(b));
    }
    if (m.shader == ShaderKind::Shine) glUniform1f(u.shineLocation, m.GetFloat("_ShineLocation"));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(m.mainTexture()));
    glBindVertexArray(piece.mesh->vertexArray);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(piece.range.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(std::size_t{piece.range.first} * 4));
    ++drawCalls_;
}

}  // namespace engine
