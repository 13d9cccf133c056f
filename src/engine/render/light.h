// A light on an object. Directional lights shine along the object's forward axis; the renderer
// uses the first enabled one (or a soft default sun) plus the scene-wide ambient light.
#pragma once
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

enum class LightType { Directional };

class Light : public Behaviour {
  public:
    LightType type = LightType::Directional;
    Vec4 color{1.0f, 0.957f, 0.839f, 1.0f};
    float intensity = 1.0f;

    // Light that reaches every surface whatever way it faces, for the whole scene.
    static inline Vec4 ambientColor{0.36f, 0.37f, 0.42f, 1.0f};
    static constexpr Vec4 kDefaultAmbient{0.36f, 0.37f, 0.42f, 1.0f};

    // The travel direction of the light in the world.
    Vec3 direction() const { return transform().forward(); }

    // The first active, enabled directional light in creation order, or null.
    static Light* Sun();
};

}  // namespace engine
