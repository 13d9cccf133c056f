#include "app/game_systems.h"

#include <memory>

#include "engine/animation_system.h"
#include "engine/audio_system.h"
#include "engine/background_work.h"
#include "engine/effects/particle_quad_source.h"
#include "engine/heap_trim.h"
#include "engine/physics/physics_system.h"
#include "engine/ui/ui_system.h"

namespace app {

engine::RenderSystem& AddGameSystems(engine::Engine& engine, engine::Window* window,
                                     SystemOptions options) {
    engine.AddSystem(std::make_unique<engine::AnimationSystem>());
    engine.AddSystem(std::make_unique<engine::PhysicsSystem>());
    auto ui = std::make_unique<engine::UiSystem>();
    auto particles = std::make_unique<engine::ParticleQuadSource>();
    engine::UiSystem* uiLayers = ui.get();
    engine::ParticleQuadSource* particleLayers = particles.get();
    engine.AddSystem(std::move(ui));
    engine.AddSystem(std::move(particles));
    // Without a device the sources still play, silently.
    engine.AddSystem(std::make_unique<engine::AudioSystem>(
        engine::AudioSystemOptions{.openDevice = options.soundDevice}));
    auto renderer = std::make_unique<engine::RenderSystem>(
        window,
        engine::RenderOptions{.drawScreen = options.drawScreen, .present = options.present});
    engine::RenderSystem& render = *renderer;
    render.AddQuadSource(particleLayers);  // particles under the interface
    render.AddQuadSource(uiLayers);
    engine.AddSystem(std::move(renderer));
    engine.AddSystem(std::make_unique<engine::BackgroundWork>());  // pictures' encoding
    engine.AddSystem(std::make_unique<engine::HeapTrim>());        // after the renderer
    return render;
}

}  // namespace app
