/*
 * Names, reads and shows the pictures kept per level in the platform's data folder. ShowOn gets
 * its texture through Load, which turns a failed read and a failed decode alike into a null
 * texture, so callers have one result to test.
 */
#include "shared/picture_files.h"

#include <memory>

#include "engine/game_object.h"
#include "engine/png.h"
#include "engine/ui/image.h"
#include "platform/services.h"

namespace pictures {

std::string ShowcaseFile(std::int32_t level) {
    return std::to_string(level) + "showcase.png";
}

std::string ShareFile(std::int32_t level) {
    return std::to_string(level) + "share.png";
}

bool Exists(std::string_view name) {
    return platform::Services::Get().dataFolder->Exists(name);
}

engine::TexturePtr Load(std::string_view name) {
    // The read is capped at kMaxPngFileBytes. No bytes means a quiet null, as for a level without
    // a picture; only a failed decode is logged.
    const auto bytes = platform::Services::Get().dataFolder->Read(name, engine::kMaxPngFileBytes);
    if (!bytes) return nullptr;
    auto decoded = engine::DecodePng(*bytes);
    if (!decoded) {
        platform::LogWarn("picture " + std::string(name) +
                          " is damaged; showing the frame as it is");
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture>(std::move(*decoded));
    texture->name = std::string(name);
    return texture;
}

engine::TexturePtr ShowOn(const engine::Ref<engine::GameObject>& imageObject,
                          std::string_view name) {
    engine::TexturePtr texture = Load(name);
    // Without an object to show it on, a loaded texture is still returned, with keepPixels left as
    // it was.
    if (!texture || !imageObject) return texture;
    texture->keepPixels = false;  // only shown; the file still holds the picture
    if (auto* image = imageObject->GetComponent<engine::Image>()) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->texture = texture;
        // The rect is in pixels: a 512 by 384 picture gives (0, 0, 512, 384).
        sprite->rect = engine::Vec4(0.0f, 0.0f, static_cast<float>(texture->width()),
                                    static_cast<float>(texture->height()));
        sprite->pivot = engine::Vec2(0.5f);
        image->sprite = sprite;
    }
    return texture;
}

}  // namespace pictures
