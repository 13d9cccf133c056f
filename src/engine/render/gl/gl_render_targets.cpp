/*
 * Builds framebuffers with colour and optional depth storage, keeps them for reuse and hands them
 * out as a plain name and size. Render texture targets sit in a map keyed by address, with a weak
 * owner to tell whether the entry still belongs to that texture; the two screen-sized pictures are
 * single slots remade on a size change. Building binds the new framebuffer and leaves it bound,
 * while a reused one is returned without binding, so callers must bind the target themselves.
 */
#include "engine/render/gl/gl_render_targets.h"

#include <epoxy/gl.h>

#include <string>

#include "platform/services.h"

namespace engine {
namespace {

// Rounds up to the next format: 1 to 16 bits give 16, 17 to 31 give 24, and 32 or more give 32.
GLenum DepthFormat(int bits) {
    if (bits >= 32) return GL_DEPTH_COMPONENT32;
    return bits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
}

// Attaches to whichever framebuffer is bound, so the caller binds its own first.
GLuint MakeDepthBuffer(int bits, glm::ivec2 size) {
    GLuint depth = 0;
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, DepthFormat(bits), size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return depth;
}

GLuint MakeColorTexture(glm::ivec2 size) {
    GLuint color = 0;
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 exists, and GL's default minifying filter expects mipmaps; without this the
    // texture would be incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    return color;
}

GLuint MakeColorRenderbuffer(glm::ivec2 size) {
    GLuint color = 0;
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    return color;
}

bool Complete(const char* what, glm::ivec2 size) {
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) return true;
    platform::LogError(std::string("render: ") + what + " " + std::to_string(size.x) + "x" +
                       std::to_string(size.y) + " is not drawable (status " +
                       std::to_string(status) + ")");
    return false;
}

// The result is a copy that owns nothing: its framebuffer name goes stale once the buffers are
// freed or remade.
std::optional<GlTarget> AsTarget(const auto& buffers) {
    if (!buffers.complete) return std::nullopt;
    return GlTarget{buffers.framebuffer, buffers.size};
}

}  // namespace

GlRenderTargets::~GlRenderTargets() {
    for (auto& [key, entry] : textures_) FreeTexture(entry.buffers);
    FreeScreen(screen_);
    FreeScreen(output_);
}

GlRenderTargets::Buffers GlRenderTargets::MakeTextureTarget(const RenderTexture& texture) {
    Buffers b;
    // GL calls an attachment of zero width or height incomplete, so 0x720 becomes 1x720.
    b.size = glm::max(glm::ivec2(texture.width(), texture.height()), glm::ivec2(1));
    glGenFramebuffers(1, &b.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, b.framebuffer);
    b.color = MakeColorTexture(b.size);
    if (texture.depthBits() > 0) b.depth = MakeDepthBuffer(texture.depthBits(), b.size);
    b.complete = Complete("render texture", b.size);
    return b;
}

GlRenderTargets::Buffers GlRenderTargets::MakeScreenTarget(glm::ivec2 size, bool depth) {
    Buffers b;
    b.size = glm::max(size, glm::ivec2(1));
    glGenFramebuffers(1, &b.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, b.framebuffer);
    b.color = MakeColorRenderbuffer(b.size);
    if (depth) b.depth = MakeDepthBuffer(24, b.size);
    b.complete = Complete("screen buffer", b.size);
    return b;
}

// Textures and renderbuffers have separate name spaces, so colour must be deleted as the kind it
// was made. GL ignores the name 0, which covers a target without depth, and the reset makes a
// second call harmless.
void GlRenderTargets::FreeTexture(Buffers& b) {
    glDeleteFramebuffers(1, &b.framebuffer);
    glDeleteTextures(1, &b.color);
    glDeleteRenderbuffers(1, &b.depth);
    b = Buffers{};
}

void GlRenderTargets::FreeScreen(Buffers& b) {
    glDeleteFramebuffers(1, &b.framebuffer);
    glDeleteRenderbuffers(1, &b.color);
    glDeleteRenderbuffers(1, &b.depth);
    b = Buffers{};
}

std::optional<GlTarget> GlRenderTargets::ForTexture(const RenderTexturePtr& texture) {
    if (!texture) return std::nullopt;
    // A first request inserts an empty entry whose owner locks to null, so it takes the same
    // branch as a reused address. Refused buffers stay in the entry too: later calls return empty
    // without retrying or logging again.
    Entry& entry = textures_[texture.get()];
    // A new render texture may live where a freed one did: its buffers are remade.
    if (entry.owner.lock() != texture) {
        if (entry.buffers.framebuffer) FreeTexture(entry.buffers);
        entry.owner = texture;
        entry.buffers = MakeTextureTarget(*texture);
        // This is the framebuffer's name, not the colour texture's, and it is set even when the
        // target is incomplete.
        texture->gpuHandle = entry.buffers.framebuffer;
    }
    return AsTarget(entry.buffers);
}

// Never creates anything; an entry left by a dead texture at the same address counts as not found.
std::optional<GlTarget> GlRenderTargets::Find(const RenderTexture& texture) const {
    const auto it = textures_.find(&texture);
    if (it == textures_.end() || it->second.owner.lock().get() != &texture) return std::nullopt;
    return AsTarget(it->second.buffers);
}

std::optional<GlTarget> GlRenderTargets::Resized(Buffers& b, glm::ivec2 size, bool depth) {
    // Clamped before the comparison, since the stored size is clamped too; otherwise a zero-sized
    // request would never match and would remake the buffers on each call.
    size = glm::max(size, glm::ivec2(1));
    if (b.framebuffer && b.size == size) return AsTarget(b);
    FreeScreen(b);
    b = MakeScreenTarget(size, depth);
    return AsTarget(b);
}

std::optional<GlTarget> GlRenderTargets::Screen(glm::ivec2 size) {
    return Resized(screen_, size, true);
}

std::optional<GlTarget> GlRenderTargets::Output(glm::ivec2 size) {
    return Resized(output_, size, false);  // only blitted into and read
}

std::optional<GlTarget> GlRenderTargets::screen() const {
    return AsTarget(screen_);
}

void GlRenderTargets::Sweep() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (!it->second.owner.expired()) {
            ++it;
            continue;
        }
        FreeTexture(it->second.buffers);
        // Erasing yields the next entry, so the loop steps forward itself only for entries it
        // keeps.
        it = textures_.erase(it);
    }
}

// Forgets the names without asking GL to delete them, unlike Sweep.
void GlRenderTargets::Abandon() {
    textures_.clear();
    screen_ = output_ = Buffers{};
}

Texture ReadFramebuffer(std::uint32_t framebuffer, glm::ivec2 size) {
    Texture out;
    // GL writes width x height x 4 bytes with no length check, 1,228,800 for 640x480, so the
    // pixels need their room beforehand.
    out.Resize(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels().data());
    return out;
}

}  // namespace engine
