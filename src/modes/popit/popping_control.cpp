/*
 * A press that hits this bubble runs Pop once, which sets startmoving. While that holds, each
 * Update eases the magnet to its rest and keeps the pearl released, until delay passes two seconds
 * and Settle ends the phase. The hit field carries the touched point from PressedOnThisBubble to
 * Pop, so Pop may only follow a successful test.
 */
#include "modes/popit/popping_control.h"

#include "engine/camera.h"
#include "engine/deform/magnet_deformer.h"
#include "engine/input.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "flow/haptic_feedback.h"
#include "modes/popit/fidget_game_manager.h"

namespace {
void SetDeforming(engine::GameObject& bubble, bool on) {
    if (auto* deformer = bubble.GetComponent<engine::MagnetDeformer>()) deformer->setEnabled(on);
}
}  // namespace

void PoppingControl::Start() {
    vibrationStatus = feedback::ReadVibrations();
}

void PoppingControl::Update() {
    // With once tested first, a popped bubble casts no more rays.
    if (!once && engine::Input::GetMouseButtonDown(0) && PressedOnThisBubble()) Pop();
    if (!startmoving) return;
    // Covers 0.7 of the remaining distance per tick, whatever the tick's length: a gap of 1
    // shrinks to 0.3, then to 0.09.
    if (magnet)
        magnet->setLocalPosition(glm::mix(magnet->localPosition(), kMagnetRest, kMagnetShare));
    delay += engine::Time::deltaTime();
    DropPearl();
    if (delay > kSettleAfter) Settle();
}

// Only the nearest collider under the finger counts, so one press pops at most one bubble.
bool PoppingControl::PressedOnThisBubble() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    pointerDownMousePosition = engine::Input::mousePosition();
    castPoint = camera->ScreenPointToRay(pointerDownMousePosition);
    if (!engine::Physics::Raycast(castPoint, hit, engine::Physics::kInfinity, layer)) return false;
    // Compares addresses, so a ray that lands on another bubble or on the toy body leaves this one
    // unpopped.
    return hit.collider && &hit.collider->gameObject() == &gameObject();
}

void PoppingControl::Pop() {
    if (magnet) magnet->setPosition(hit.point + kMagnetLift);
    SetDeforming(gameObject(), true);
    startmoving = true;
    once = true;
    vibrationStatus = feedback::ReadVibrations();
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::Success);
    if (popSound) popSound->Play();
    // The once latch is already set, so a bubble adds at most one to the count that the director
    // compares with pearlPop.
    if (FidgetGameManager::get) FidgetGameManager::get->IncreaseCounter();
    // The knock comes last, so a bubble with no toy body assigned has still popped and been
    // counted when it leaves here.
    if (!fidget) return;
    if (auto* body = fidget->GetComponent<engine::Rigidbody>())
        body->AddForceAtPosition(kKnock, hit.point, engine::ForceMode::Impulse);
}

// Runs on each tick of the phase, so its steps have to bear repeating; the parent test skips a
// pearl that is already in the box.
void PoppingControl::DropPearl() {
    if (!pearl) return;
    if (auto* body = pearl->gameObject().GetComponent<engine::Rigidbody>()) {
        body->setIsKinematic(false);
        body->setUseGravity(true);
    }
    if (pearlBox && pearl->parent() != pearlBox.get()) pearl->SetParent(pearlBox.get(), true);
    if (auto* renderer = pearl->gameObject().GetComponent<engine::MeshRenderer>())
        renderer->setEnabled(true);
}

void PoppingControl::Settle() {
    // Cleared before the early return below, so the phase ends even when transfer or a mesh filter
    // is absent.
    startmoving = false;
    SetDeforming(gameObject(), false);
    auto* own = gameObject().GetComponent<engine::MeshFilter>();
    if (!transfer || !own) return;
    if (auto* target = transfer->GetComponent<engine::MeshFilter>())
        target->sharedMesh = own->sharedMesh;
}

engine::WireList PoppingControl::ExpectedWires() const {
    return {LOOMIQUE_WIRE(magnet), LOOMIQUE_WIRE(pearl),    LOOMIQUE_WIRE(pearlBox),
            LOOMIQUE_WIRE(fidget), LOOMIQUE_WIRE(transfer), LOOMIQUE_WIRE(popSound)};
}
