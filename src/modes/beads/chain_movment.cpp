/*
 * Follows one touch from press to release. The press casts a ray and creates the charm at the hit
 * point, each drag event moves it to a new hit point until its ChainProperties reports contact
 * with the thread, and the release keeps or destroys it. The prop reference links the three steps
 * and is empty between touches.
 */
#include "modes/beads/chain_movment.h"

#include "engine/camera.h"
#include "engine/mesh_renderer.h"
#include "flow/haptic_feedback.h"
#include "modes/beads/rotate_bended_thread.h"
#include "modes/thread/destroy_charms_stickers.h"
#include "modes/thread/thread_objects.h"
#include "shared/chain_properties.h"

namespace {
void SetRotationStopped(bool stopped) {
    if (RotateBendedThread::get) RotateBendedThread::get->stopRotation = stopped;
}
void SetDragging(bool dragging) {
    if (DestroyCharmsStickers::get) DestroyCharmsStickers::get->Dragging = dragging;
}
}  // namespace

void ChainMovment::Awake() {
    vibrationStatus = feedback::ReadVibrations();
}

void ChainMovment::Update() {
    vibrationStatus = feedback::ReadVibrations();
}

// Leaves its result in hit, which callers may use only when this returns true.
bool ChainMovment::CastThrough(engine::Vec2 screen) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    castPoint = camera->ScreenPointToRay(engine::Vec3(screen, 0.0f));
    return engine::Physics::Raycast(castPoint, hit, engine::Physics::kInfinity, mask);
}

// A missing charm, or one without ChainProperties, counts as not hanging.
bool ChainMovment::CharmHangs() const {
    const auto* props = prop ? prop->GetComponentInChildren<ChainProperties>(true) : nullptr;
    return props && props->hasHitThread;
}

// Only the renderers are switched, so the scroll's objects stay active.
void ChainMovment::ShowScrollModels(bool shown) {
    for (const auto& model : scrollModel)
        if (model)
            for (auto* r : model->GetComponentsInChildren<engine::MeshRenderer>(true))
                r->setEnabled(shown);
}

void ChainMovment::OnPointerDown(engine::PointerEventData& data) {
    // Done before the checks, so even a press that creates no charm holds the ring still until
    // release.
    SetRotationStopped(true);
    if (!prefab || !CastThrough(data.position)) return;
    prop = engine::Instantiate(prefab, hit.point, prefab.rotation);
    ShowScrollModels(false);
}

void ChainMovment::OnDrag(engine::PointerEventData& data) {
    SetDragging(true);
    if (!prop) return;
    hitSnapPosition = CharmHangs();
    // Returning before the cast keeps the finger from pulling an attached charm away.
    if (hitSnapPosition) return;  // it stays on its box
    if (!CastThrough(data.position)) return;
    prop->transform().setPosition(hit.point);
    thread_mode::Show(avoidMultipleBeadsInstanciate, true);
}

void ChainMovment::OnPointerUp(engine::PointerEventData&) {
    SetDragging(false);
    ShowScrollModels(true);
    SetRotationStopped(false);
    if (prop) {
        thread_mode::Show(avoidMultipleBeadsInstanciate, false);
        // Asked afresh, because hitSnapPosition is only as recent as the last drag event and a
        // press without a drag never sets it.
        if (CharmHangs())
            feedback::PlayHaptic(vibrationStatus, platform::HapticType::MediumImpact);
        else
            engine::Destroy(prop.get());
    }
    hitSnapPosition = false;
    // Dropping the reference leaves a kept charm in place and stops later drags from moving it.
    prop.reset();
}
