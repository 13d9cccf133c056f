/*
 * Eases a meter toward the collected share of pearls and draws it. Update takes the count from
 * MiniGameUIManager, moves fillAmount, and tests the chime marks against that eased value, so a
 * chime sounds when the bar gets there and not at the pick-up.
 */
#include "modes/runner/progress_bar.h"

#include "engine/math.h"
#include "engine/time.h"
#include "modes/runner/mini_game_ui_manager.h"

void ProgressBar::Start() {
    if (handle) edgeRect = handle->gameObject().GetComponent<engine::RectTransform>();
}

void ProgressBar::Update() {
    if (MiniGameUIManager::get) pearlCollected = MiniGameUIManager::get->pearlCollected;
    // A share in real numbers: whole-number division would hold the meter at 0 until 39.
    const float target = static_cast<float>(pearlCollected) / kFullAt;
    // Closes a part of the remaining gap: a frame of 0.02 s covers 0.02 * 5 = 0.1 of it. The clamp
    // keeps a long frame from overshooting.
    fillAmount = engine::Lerp(fillAmount, target,
                              engine::Clamp01(engine::Time::deltaTime() * kEasePerSecond));
    Chime(kChime1, once1);
    Chime(kChime2, once2);
    Chime(kChime3, once3);
    // More than 39 pearls push the value past 1; bar and handle then stay as last drawn.
    if (fillAmount <= 1.0f) ShowFill();
}

void ProgressBar::Chime(float mark, bool& once) {
    if (once || !(fillAmount > mark)) return;
    once = true;
    if (tingSound) tingSound->Play();
}

void ProgressBar::ShowFill() {
    if (fill) fill->fillAmount = fillAmount;
    if (!edgeRect) return;
    edgeRect->anchorMin.x = fillAmount;
    edgeRect->anchorMax.x = fillAmount;
    edgeRect->anchoredPosition.x = 0.0f;
}
