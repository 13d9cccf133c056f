/*
 * Drives a material float from accumulated time to move a highlight.
 */
#include "shared/shine_ui.h"

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/image.h"

void ShineUI::Start() {
    if (auto* image = gameObject().GetComponent<engine::Image>()) mb = image->material;
}

void ShineUI::Update() {
    deltaTime += engine::Time::deltaTime();
    shineValue = deltaTime * 0.5f;
    // At 0.5 per second the value reaches 1.2 after 2.4 s; from 1.0 onwards the material is held
    // at 1.
    if (shineValue >= 1.2f) {
        deltaTime = 0.0f;
        return;
    }
    if (mb) mb->SetFloat("_ShineLocation", shineValue < 1.0f ? shineValue : 1.0f);
}
