/*
 * Turns CPU textures into GL texture names on demand. Get looks up the entry by the texture's
 * address, uploads the pixels if the recorded version differs, then brings filter and wrap into
 * line. Its helpers act on whichever texture is bound, so Get binds before calling them. Apart
 * from Abandon, the work here needs the GL context current.
 */
#include "engine/render/gl/gl_texture_cache.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

// Only mip level 0 is ever uploaded, so the minifying filter must be one without mipmaps; GL's
// default would leave the texture incomplete.
void SetSampling(bool linear, bool repeat) {
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// GL reads width * height * 4 bytes from the buffer, so a size mismatch must not reach the upload:
// a 2 by 2 texture needs exactly 16.
bool HasPixels(const Texture& t) {
    return t.width() > 0 && t.height() > 0 &&
           t.pixels().size() == static_cast<std::size_t>(t.width()) * t.height() * 4;
}

}  // namespace

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.name);
    if (white_) glDeleteTextures(1, &white_);
}

std::uint32_t GlTextureCache::white() {
    if (white_) return white_;
    const std::uint8_t texel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    SetSampling(false, true);
    return white_;
}

std::uint32_t GlTextureCache::Get(const TexturePtr& texture) {
    if (!texture || !HasPixels(*texture)) return white();
    Entry& entry = entries_[texture.get()];
    // A new texture may live where a freed one did; its entry is then stale.
    if (entry.owner.lock() != texture) {
        entry.owner = texture;
        // The GL name is kept and reused. Version 0 forces the upload below as long as the new
        // texture's own version is not 0.
        entry.version = 0;
    }
    if (!entry.name) glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    if (entry.version != texture->version()) Upload(*texture, entry);
    ApplySampling(*texture, entry);
    return entry.name;
}

void GlTextureCache::Upload(const Texture& texture, Entry& entry) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.pixels().data());
    entry.version = texture.version();
    SetSampling(texture.linearFilter, texture.repeat);
    entry.linear = texture.linearFilter;
    entry.repeat = texture.repeat;
}

void GlTextureCache::ApplySampling(const Texture& texture, Entry& entry) {
    if (entry.linear == texture.linearFilter && entry.repeat == texture.repeat) return;
    SetSampling(texture.linearFilter, texture.repeat);
    entry.linear = texture.linearFilter;
    entry.repeat = texture.repeat;
}

void GlTextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.owner.expired()) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.name);
        it = entries_.erase(it);
    }
}

void GlTextureCache::Abandon() {
    entries_.clear();
    white_ = 0;
}

}  // namespace engine
