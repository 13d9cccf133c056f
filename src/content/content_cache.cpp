/*
 * Looks items up by key on one shelf per kind and makes the missing ones through a shared lookup.
 * Textures have a second path: PrepareTextures leaves a future per key, one worker fulfils a batch
 * in order, and Texture moves the finished result onto its shelf when asked. The shelves and the
 * future map are touched only on the calling thread; the worker's own loop uses just its job list.
 */
#include "content/content_cache.h"

#include <system_error>

namespace content {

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
    // A null prepared result is not shelved, so Get below runs make on this thread instead.
    if (auto it = preparing_.find(key); it != preparing_.end()) {
        engine::TexturePtr made = it->second.get();
        preparing_.erase(it);
        if (made) textures_.emplace(std::string(key), std::move(made));
    }
    return Get(textures_, key, make);
}

void ContentCache::PrepareTextures(
    std::vector<std::pair<std::string, Maker<engine::Texture>>> work) {
    struct Job {
        Maker<engine::Texture> make;
        std::promise<engine::TexturePtr> made;
    };
    auto jobs = std::make_shared<std::vector<Job>>();
    for (auto& [key, make] : work) {
        // A key listed twice in work is made once: its first entry is already in preparing_.
        if (!make || textures_.contains(key) || preparing_.contains(key)) continue;
        Job& job = jobs->emplace_back(Job{std::move(make), {}});
        preparing_.emplace(key, job.made.get_future().share());
    }
    if (jobs->empty()) return;
    // The captured shared pointer keeps the promises alive until the worker has filled them.
    auto run = [jobs] {
        for (Job& job : *jobs) job.made.set_value(job.make());
    };
    try {
        workers_.push_back(std::async(std::launch::async, run));
    } catch (const std::system_error&) {
        run();  // no thread to be had: made here and now
    }
}

engine::MaterialPtr ContentCache::Material(std::string_view key,
                                           const Maker<engine::Material>& make) {
    return Get(materials_, key, make);
}

engine::AudioClipPtr ContentCache::Sound(std::string_view key,
                                         const Maker<const engine::AudioClip>& make) {
    return Get(sounds_, key, make);
}

// A prepared texture counts only once Texture has collected it.
bool ContentCache::Contains(std::string_view key) const {
    return meshes_.contains(key) || textures_.contains(key) || materials_.contains(key) ||
           sounds_.contains(key);
}

std::size_t ContentCache::size() const {
    return meshes_.size() + textures_.size() + materials_.size() + sounds_.size();
}

void ContentCache::Clear() {
    // Waiting first means no worker is still running a maker when the shelves empty.
    for (std::future<void>& worker : workers_) worker.wait();
    workers_.clear();
    preparing_.clear();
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
