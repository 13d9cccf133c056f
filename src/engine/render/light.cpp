/*
 * Finds the scene's sun by visiting the world's behaviours; after the first match the remaining
 * visits return at once.
 */
#include "engine/render/light.h"

#include "engine/engine.h"

namespace engine {

Light* Light::Sun() {
    Light* sun = nullptr;
    CurrentWorld().ForEachBehaviour([&](Behaviour& b) {
        if (sun || !b.isActiveAndEnabled()) return;
        if (auto* light = dynamic_cast<Light*>(&b); light && light->type == LightType::Directional)
            sun = light;
    });
    return sun;
}

}  // namespace engine
