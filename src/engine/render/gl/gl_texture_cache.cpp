/*
 * Maps each CPU texture, by address, to a GL texture name that Get brings up to date and binds
 * before handing it out. Get compares versions to decide on an upload, then settles filter and
 * wrap; a texture it cannot upload is answered with one shared white texel. Calls that make, bind
 * or delete textures need the context current, and Abandon must come before destruction when the
 * context has died.
 */
#include "engine/render/gl/gl_texture_cache.h"

#include <epoxy/gl.h>

#include <vector>

#include "platform/services.h"

namespace engine {
namespace {

// Acts on whichever texture is bound. Neither filter uses mipmaps, so the single level uploaded
// here is enough; GL's default minifying filter would need the rest.
void SetSampling(bool linear, bool repeat) {
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Guards the upload from reading past the buffer: 16 x 16 texels need exactly 1024 bytes.
bool HasPixels(const Texture& t) {
    return t.width() > 0 && t.height() > 0 &&
           (t.pixelsOnGpuOnly() ||
            t.pixels().size() == static_cast<std::size_t>(t.width()) * t.height() * 4);
}

// A texture whose CPU copy was dropped gets it back from its GPU copy before that goes.
void GiveBackPixels(Texture& texture, std::uint32_t name) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(texture.width()) * texture.height() *
                                     4);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    texture.RestorePixels(std::move(pixels));
}

}  // namespace

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : entries_) {
        const TexturePtr owner = entry.owner.lock();
        // With differing versions the GPU copy shows older pixels, so it is not given back.
        if (owner && owner->pixelsOnGpuOnly() && entry.version == owner->version())
            GiveBackPixels(*owner, entry.name);
        glDeleteTextures(1, &entry.name);
    }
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
    // The first request makes an entry with name 0, filled in below.
    Entry& entry = entries_[texture.get()];
    // A new texture may live where a freed one did; its entry is then stale.
    if (entry.owner.lock() != texture) {
        entry.owner = texture;
        // Version 0 stands for nothing uploaded; the old GL name is kept and reused.
        entry.version = 0;
    }
    const bool current = entry.version == texture->version();
    if (!current && texture->pixelsOnGpuOnly()) return Dropped(*texture);
    if (!entry.name) glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    if (!current) {
        Upload(*texture, entry);
        // Must follow the upload, which reads these pixels.
        if (!texture->keepPixels) texture->ReleasePixels();
    }
    ApplySampling(*texture, entry);
    return entry.name;
}

// Its pixels went with another renderer's GPU copy, which could not give them back.
std::uint32_t GlTextureCache::Dropped(const Texture& texture) {
    // One warning per texture name, though Get may come here every frame.
    if (droppedReported_.insert(texture.name).second)
        platform::LogWarn("render: the texture '" + texture.name +
                          "' has no pixels left to upload; it draws white");
    return white();
}

void GlTextureCache::Upload(const Texture& texture, Entry& entry) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.pixels().data());
    entry.version = texture.version();
    // Set without comparing, since a new GL texture starts with GL's sampling, not with the
    // entry's defaults.
    SetSampling(texture.linearFilter, texture.repeat);
    entry.linear = texture.linearFilter;
    entry.repeat = texture.repeat;
}

void GlTextureCache::ApplySampling(const Texture& texture, Entry& entry) {
    // A changed filter or wrap needs no new upload.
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
        // An entry that was never uploaded holds 0, which GL ignores here.
        glDeleteTextures(1, &it->second.name);
        it = entries_.erase(it);
    }
}

void GlTextureCache::Abandon() {
    entries_.clear();
    // With no entries and a zero name, the destructor makes no GL call.
    white_ = 0;
}

}  // namespace engine
