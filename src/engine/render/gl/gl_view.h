// Internal to the renderer: what every draw of one camera (or of the overlay) shares.
#pragma once
#include "engine/math.h"

namespace engine {

struct GlView {
    Mat4 viewProjection{1.0f};
    Vec4 eye{0.0f, 0.0f, 0.0f, 1.0f};  // w = 1: camera position; w = 0: direction to the camera
    Vec3 lightDirection{0.0f, 0.0f, 1.0f};  // the way the light travels
    Vec3 lightColor{1.0f};                  // colour times intensity
    Vec3 ambient{0.0f};
};

}  // namespace engine
