// Internal to the renderer: GPU copies of CPU textures, uploaded when a texture is first drawn
// and again whenever its version changes. Entries hold their texture weakly; a sweep frees the
// GPU copies of textures that are gone. A texture that does not keep its pixels loses its CPU
// copy after the upload and gets it back when the cache goes with the context still there.
#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/texture.h"

namespace engine {

class GlTextureCache {
  public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL texture name for the texture, current with its pixels and sampling; a plain white
    // texel for null or empty textures.
    std::uint32_t Get(const TexturePtr& texture);
    std::uint32_t white();
    void Sweep();
    std::size_t size() const { return entries_.size(); }
    // The context is gone with every GL object in it: forget the names without freeing them.
    void Abandon();

  private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        std::uint32_t name = 0;
        std::uint64_t version = 0;
        bool linear = true;
        bool repeat = false;
    };
    void Upload(const Texture& texture, Entry& entry);
    std::uint32_t Dropped(const Texture& texture);
    void ApplySampling(const Texture& texture, Entry& entry);

    std::unordered_map<const Texture*, Entry> entries_;
    std::uint32_t white_ = 0;
    std::set<std::string> droppedReported_;
};

}  // namespace engine
