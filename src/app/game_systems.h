// The engine systems a game run needs, in their running order: animation, physics, the
// interface, particles, sound, then drawing last, so every other system's step has run when the
// cameras draw.
#pragma once
#include "engine/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"

namespace app {

struct SystemOptions {
    bool soundDevice = true;  // a headless run has nobody to hear it
    bool drawScreen = true;   // false with --no-render: only picture cameras draw
    bool present = true;      // false headless: no window to show the picture in
};

engine::RenderSystem& AddGameSystems(engine::Engine& engine, engine::Window* window,
                                     SystemOptions options);

}  // namespace app
