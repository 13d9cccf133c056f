// Registers the game's five scenes under their build indices.
#pragma once

namespace engine {
class Engine;
}

namespace scenes {

void RegisterGameScenes(engine::Engine& engine);

// Seconds the splash shows before it hands over to the shop.
inline constexpr float kSplashSeconds = 1.5f;

}  // namespace scenes
