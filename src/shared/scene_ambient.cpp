/*
 * Sets the shared ambient colour on enable; disabling restores the default, not the previous
 * value.
 */
#include "shared/scene_ambient.h"

#include "engine/render/light.h"

void SceneAmbient::OnEnable() {
    engine::Light::ambientColor = color;
}

void SceneAmbient::OnDisable() {
    engine::Light::ambientColor = engine::Light::kDefaultAmbient;
}
