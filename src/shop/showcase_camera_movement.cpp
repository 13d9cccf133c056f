/*
 * A press records the camera and pointer positions, and each frame of the drag works out its goal
 * from that start, not from the previous frame.
 */
#include "shop/showcase_camera_movement.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/screen.h"

engine::Vec3 ShowcaseCameraMovement::PointerInViewport() const {
    const engine::Vec3 pointer = engine::Input::mousePosition();
    if (auto* camera = gameObject().GetComponent<engine::Camera>())
        return camera->ScreenToViewportPoint(pointer);
    return {pointer.x / engine::Screen::width(), pointer.y / engine::Screen::height(), 0.0f};
}

void ShowcaseCameraMovement::Update() {
    engine::Transform& t = transform();
    if (engine::Input::GetMouseButtonDown(0)) {
        bDragging = true;
        oldPos = engine::Vec3(t.position().x, kHeight, t.position().z);
        panOrigin = PointerInViewport();
    }
    if (bDragging) {
        const engine::Vec3 pointer = PointerInViewport();
        // The camera moves against the finger: a drag over a quarter of the width lowers x by 0.25
        // * 20 = 5.
        destination = engine::Vec3(oldPos.x - (pointer.x - panOrigin.x) * panSpeed, oldPos.y,
                                   oldPos.z - (pointer.z - panOrigin.z) * panSpeed);
        destination.x = std::clamp(destination.x, kLeftmostX, kRightmostX);
        // Covers a tenth of the remaining way per frame: 10 units become 9, then 8.1.
        t.setPosition(t.position() + (destination - t.position()) * 0.1f);
    }
    if (engine::Input::GetMouseButtonUp(0)) bDragging = false;
}
