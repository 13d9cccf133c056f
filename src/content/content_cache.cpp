/*
 * Keeps one map per kind of content, all served by the same find-or-make routine; the public
 * methods only choose the map.
 */
#include "content/content_cache.h"

namespace content {

// A null result, or a missing maker, is returned but not stored, so the next request for that key
// tries again.
template <typename T>
std::shared_ptr<T> ContentCache::Get(Shelf<T>& shelf, std::string_view key, const Maker<T>& make) {
    if (auto it = shelf.find(key); it != shelf.end()) return it->second;
    // Made before it is shelved: a maker may ask the cache for the parts it is built from.
    std::shared_ptr<T> made = make ? make() : nullptr;
    if (made) shelf.emplace(std::string(key), made);
    return made;
}

engine::MeshPtr ContentCache::Mesh(std::string_view key, const Maker<engine::Mesh>& make) {
    return Get(meshes_, key, make);
}

engine::TexturePtr ContentCache::Texture(std::string_view key, const Maker<engine::Texture>& make) {
    return Get(textures_, key, make);
}

engine::MaterialPtr ContentCache::Material(std::string_view key,
                                           const Maker<engine::Material>& make) {
    return Get(materials_, key, make);
}

engine::AudioClipPtr ContentCache::Sound(std::string_view key,
                                         const Maker<const engine::AudioClip>& make) {
    return Get(sounds_, key, make);
}

// Each kind has its own keys, so a mesh and a texture may share one; this is true if either
// exists.
bool ContentCache::Contains(std::string_view key) const {
    return meshes_.contains(key) || textures_.contains(key) || materials_.contains(key) ||
           sounds_.contains(key);
}

std::size_t ContentCache::size() const {
    return meshes_.size() + textures_.size() + materials_.size() + sounds_.size();
}

// Drops only the cache's own references; items still held elsewhere live on.
void ContentCache::Clear() {
    meshes_.clear();
    textures_.clear();
    materials_.clear();
    sounds_.clear();
}

ContentCache& Cache() {
    static ContentCache cache;
    return cache;
}

}  // namespace content
