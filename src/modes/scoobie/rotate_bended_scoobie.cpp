/*
 * Turns the cord about its own up axis while the pointer drags across it. A press records the
 * starting x, and later updates turn by the distance moved since the last one that hit the cord.
 */
#include "modes/scoobie/rotate_bended_scoobie.h"

#include "engine/camera.h"
#include "engine/input.h"

void RotateBendedScoobie::Update() {
    if (stopRotation) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        mouseDown = true;
        // Without this a first drag from x = 400 would be measured from 0 and the cord would jump.
        lastMousePosX = engine::Input::mousePosition().x;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        mouseDown = false;
        currentMousePosX = 0.0f;
        lastMousePosX = 0.0f;
    } else if (mouseDown) {
        TurnWhileOnTheCord();
    }
}

void RotateBendedScoobie::TurnWhileOnTheCord() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vec3 pointer = engine::Input::mousePosition();
    castPoint = camera->ScreenPointToRay(pointer);
    // Off the cord the last position stays, so coming back turns by the whole way travelled.
    if (!engine::Physics::Raycast(castPoint, hit, engine::Physics::kInfinity, mask)) return;
    currentMousePosX = pointer.x;
    // Moving from 300 to 320 gives -20, so a drag to the right turns by -20 times speed.
    deltaMouseX = lastMousePosX - currentMousePosX;
    if (deltaMouseX != 0.0f)
        transform().RotateAround(transform().position(), transform().up(), speed * deltaMouseX);
    lastMousePosX = currentMousePosX;
}
