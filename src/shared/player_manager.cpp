/*
 * Turns a body about one of two pivots by reparenting it, swapping pivots on each press. A press
 * starts SwitchPivot, which rebuilds the hierarchy after a short wait; Update then turns the pivot
 * that clickCount selects.
 */
#include "shared/player_manager.h"

void PlayerManager::Attach(const engine::Ref<engine::GameObject>& child,
                           const engine::Ref<engine::GameObject>& parent) {
    if (child && parent) child->transform().SetParent(&parent->transform(), true);
}

void PlayerManager::Start() {
    Attach(LeftP1, mainP);
    Attach(RightP1, mainP);
    Attach(&gameObject(), mainP);
}

void PlayerManager::onButtonClick() {
    StartCoroutine(SwitchPivot());
}

engine::Routine PlayerManager::SwitchPivot() {
    co_await engine::WaitForSeconds{0.01f};
    gamestart = false;
    // Both pivots return under mainP first, so that the old carrier is no longer the parent of the
    // new one when their roles are swapped below.
    Attach(LeftP1, mainP);
    Attach(RightP1, mainP);
    const engine::Ref<engine::GameObject> body(&gameObject());
    if (clickCount == 0) {
        clickCount = 1;
        Attach(body, RightP1);
        Attach(LeftP1, RightP1);
    } else {
        clickCount = 0;
        Attach(body, LeftP1);
        Attach(RightP1, LeftP1);
    }
    gamestart = true;
}

void PlayerManager::Update() {
    if (!gamestart) return;
    if (clickCount == 1) {
        if (RightP1) RightP1->transform().Rotate(engine::Vec3(0.0f, 0.0f, 1.0f));
    } else if (LeftP1) {
        LeftP1->transform().Rotate(engine::Vec3(0.0f, 0.0f, -1.0f));
    }
}
