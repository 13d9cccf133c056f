// The per-level picture files in the data folder, and showing one as a sprite.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/texture.h"

namespace engine {
class GameObject;
}

namespace pictures {

// "7showcase.png", "7share.png": the level number in decimal digits, no leading zeros.
std::string ShowcaseFile(std::int32_t level);
std::string ShareFile(std::int32_t level);
bool Exists(std::string_view name);

// Reads and decodes a stored picture; empty when missing or damaged (damage is logged).
engine::TexturePtr Load(std::string_view name);
// Puts a stored picture on the object's image, as a sprite of the whole picture pivoted in the
// middle; a missing or damaged picture leaves the image's scene look. Returns the texture.
engine::TexturePtr ShowOn(const engine::Ref<engine::GameObject>& imageObject,
                          std::string_view name);

}  // namespace pictures
