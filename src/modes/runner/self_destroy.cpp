/*
 * Waits delay seconds in a coroutine begun by Start, then destroys the whole object.
 */
#include "modes/runner/self_destroy.h"

#include "engine/game_object.h"

void SelfDestroy::Start() {
    StartCoroutine(DestroyLater());
}

engine::Routine SelfDestroy::DestroyLater() {
    co_await engine::WaitForSeconds{delay};
    engine::Destroy(&gameObject());
}
