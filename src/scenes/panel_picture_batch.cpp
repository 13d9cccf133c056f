#include "scenes/panel_picture_batch.h"

#include <memory>
#include <utility>
#include <vector>

#include "content/content_cache.h"

namespace scenes::kit {
namespace {

// Enough pictures for a worker to be worth starting, few enough that several share a scene's.
constexpr std::size_t kPicturesPerWorker = 8;

using Maker = std::function<engine::TexturePtr()>;

struct Wanted {
    engine::SpritePtr sprite;
    std::string key;
    Maker make;
};

struct OpenBatches {
    int open = 0;
    std::vector<Wanted> wanted;
    std::vector<std::pair<std::string, Maker>> queued;
};

OpenBatches& Batches() {
    static OpenBatches batches;
    return batches;
}

void StartQueued(OpenBatches& b) {
    if (!b.queued.empty()) content::Cache().PrepareTextures(std::exchange(b.queued, {}));
}

}  // namespace

PanelPictureBatch::PanelPictureBatch() {
    ++Batches().open;
}

PanelPictureBatch::~PanelPictureBatch() {
    OpenBatches& b = Batches();
    if (--b.open > 0) return;
    StartQueued(b);
    for (Wanted& w : std::exchange(b.wanted, {}))
        w.sprite->texture = content::Cache().Texture(w.key, w.make);
}

engine::SpritePtr PanelPictureBatch::Sprite(const std::string& key, const Maker& make) {
    auto sprite = std::make_shared<engine::Sprite>();
    OpenBatches& b = Batches();
    if (b.open == 0 || content::Cache().Contains(key)) {
        sprite->texture = content::Cache().Texture(key, make);
        return sprite;
    }
    // A key already on its way is skipped when the queue starts.
    b.queued.emplace_back(key, make);
    if (b.queued.size() >= kPicturesPerWorker) StartQueued(b);
    b.wanted.push_back({sprite, key, make});
    return sprite;
}

}  // namespace scenes::kit
