/*
 * Trigger callbacks record which tagged rope points are inside, and Update counts time while the
 * conditions for a two-knot level hold, then swaps the UI.
 */
#include "modes/thread/check_roap_nailed.h"

#include "engine/physics/collider.h"
#include "engine/time.h"
#include "modes/thread/g1_level_manager.h"
#include "modes/thread/thread_objects.h"

void CheckRoapNailed::Mark(engine::Collider& other, bool inside) {
    const engine::GameObject& o = other.gameObject();
    if (o.CompareTag("RopeFixedPoint")) rope1 = inside;
    if (o.CompareTag("RopeFixedPoint2")) rope2 = inside;
    if (o.CompareTag("RopeFixedPoint3")) rope3 = inside;
}

void CheckRoapNailed::Update() {
    is2KnotThread = G1LevelManager::Mix2Knots;
    is3KnotThread = G1LevelManager::Mix3Knots;
    // Here rope1 and rope3 form the pair; rope2 is not asked for. This class only reads counter
    // and isnotDragging.
    if (!(G1LevelManager::Mix2Knots && rope1 && rope3 && counter >= 2 && isnotDragging)) return;
    delay += engine::Time::deltaTime();  // never reset: time inside adds up
    if (delay > kSettleSeconds) {
        thread_mode::Show(nextG1S1toS2, true);
        thread_mode::Show(bottomUIG1S1, false);
    }
}
