// Shared meshes, textures, materials and sounds by key, so every scene that asks for "box" or
// "sound/pop" gets the one already made. Made on first request; kept until Clear (the app clears
// it at exit, after the engine is gone). Main thread only, except the makers of prepared textures,
// which run on a worker.
#pragma once
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio_clip.h"
#include "engine/material.h"
#include "engine/mesh.h"
#include "engine/texture.h"

namespace content {

class ContentCache {
  public:
    template <typename T>
    using Maker = std::function<std::shared_ptr<T>()>;

    // The item under key, made by make the first time; a null result is not kept.
    engine::MeshPtr Mesh(std::string_view key, const Maker<engine::Mesh>& make);
    engine::TexturePtr Texture(std::string_view key, const Maker<engine::Texture>& make);
    engine::MaterialPtr Material(std::string_view key, const Maker<engine::Material>& make);
    engine::AudioClipPtr Sound(std::string_view key, const Maker<const engine::AudioClip>& make);

    // Starts making these textures in order on a worker thread, so a scene that asks for one
    // later takes it from there (waiting if it is not done yet) instead of painting it in its
    // own frame. Keys already kept or already on their way are skipped. The makers must not
    // touch the cache.
    void PrepareTextures(std::vector<std::pair<std::string, Maker<engine::Texture>>> work);
    bool Preparing(std::string_view key) const { return preparing_.contains(key); }

    bool Contains(std::string_view key) const;
    std::size_t size() const;
    void Clear();

  private:
    template <typename T>
    using Shelf = std::map<std::string, std::shared_ptr<T>, std::less<>>;

    template <typename T>
    static std::shared_ptr<T> Get(Shelf<T>& shelf, std::string_view key, const Maker<T>& make);

    Shelf<engine::Mesh> meshes_;
    Shelf<engine::Texture> textures_;
    Shelf<engine::Material> materials_;
    Shelf<const engine::AudioClip> sounds_;
    std::map<std::string, std::shared_future<engine::TexturePtr>, std::less<>> preparing_;
    std::vector<std::future<void>> workers_;
};

// The process-wide cache.
ContentCache& Cache();

}  // namespace content
