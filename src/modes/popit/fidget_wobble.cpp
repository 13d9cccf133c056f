/*
 * A held button blocks the return and a release restarts the wait. Past 0.3 seconds each tick
 * covers 0.3 of the remaining turn, leaving about 0.7 and then 0.49 of it.
 */
#include "modes/popit/fidget_wobble.h"

#include "engine/input.h"
#include "engine/time.h"

void FidgetWobble::Update() {
    if (engine::Input::GetMouseButtonDown(0)) mouseDown = true;
    if (engine::Input::GetMouseButtonUp(0)) {
        mouseDown = false;
        deltaTime = 0.0f;
    }
    if (mouseDown) return;
    deltaTime += engine::Time::deltaTime();
    if (deltaTime > kRestAfter)
        transform().setLocalRotation(
            engine::Nlerp(transform().localRotation(), initRot, kReturnShare));
}
