/*
 * Turns a press on a panel choice into an item that follows the finger. OnPointerDown creates it
 * where the ray lands, OnDrag moves it until PropHasSnapped answers true, and OnPointerUp keeps or
 * destroys it.
 */
#include "modes/thread/prop_drag_from_panel.h"

#include "engine/camera.h"
#include "engine/mesh_renderer.h"
#include "engine/ui/pointer_event_data.h"
#include "flow/haptic_feedback.h"
#include "modes/thread/destroy_charms_stickers.h"
#include "modes/thread/rotate_bracelet.h"

namespace {
void SetDragging(bool dragging) {
    if (DestroyCharmsStickers::get) DestroyCharmsStickers::get->Dragging = dragging;
}
}  // namespace

void PropDragFromPanel::SetRotationStopped(bool stopped) {
    if (RotateBracelet::get) RotateBracelet::get->stopRotation = stopped;
}

void PropDragFromPanel::Update() {
    vibrationStatus = feedback::ReadVibrations();
}

bool PropDragFromPanel::CastThrough(engine::Vec2 screen) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    castPoint = camera->ScreenPointToRay(engine::Vec3(screen, 0.0f));
    return engine::Physics::Raycast(castPoint, hit, engine::Physics::kInfinity, mask);
}

void PropDragFromPanel::ShowPreviews(bool shown) {
    for (const auto& model : scrollModel)
        if (model)
            for (auto* r : model->GetComponentsInChildren<engine::MeshRenderer>(true))
                r->setEnabled(shown);
}

void PropDragFromPanel::OnPointerDown(engine::PointerEventData& data) {
    // Comes before the early return, so even a press that creates no item holds the ring still
    // until OnPointerUp frees it.
    SetRotationStopped(true);
    pointerDownMousePosition = engine::Vec3(data.position, 0.0f);
    if (!prefab || !CastThrough(data.position)) return;
    if (prop) engine::Destroy(prop.get());  // a second finger never leaves a stray item behind
    prop = engine::Instantiate(prefab, hit.point, prefab.rotation);
    ShowPreviews(false);
}

void PropDragFromPanel::OnDrag(engine::PointerEventData& data) {
    SetDragging(true);
    if (!prop) return;
    hitSnapPosition = PropHasSnapped();
    // Once snapped, the item no longer follows the finger, so further dragging cannot pull it off
    // its holder.
    if (hitSnapPosition) return;
    if (!CastThrough(data.position)) return;
    prop->transform().setPosition(hit.point);
    if (avoidMultipleBeadsInstanciate) avoidMultipleBeadsInstanciate->SetActive(true);
}

void PropDragFromPanel::OnPointerUp(engine::PointerEventData&) {
    SetDragging(false);
    ShowPreviews(true);
    SetRotationStopped(false);
    if (prop) {
        if (avoidMultipleBeadsInstanciate) avoidMultipleBeadsInstanciate->SetActive(false);
        // Asked afresh, because hitSnapPosition is only as recent as the last OnDrag; an item that
        // snapped after it would otherwise be destroyed.
        if (PropHasSnapped())
            feedback::PlayHaptic(vibrationStatus, platform::HapticType::MediumImpact);
        else
            engine::Destroy(prop.get());
        hitSnapPosition = false;
    }
    // The reference is dropped for a kept item too, or the next press would destroy it as a
    // leftover.
    prop.reset();
}
