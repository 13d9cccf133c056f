/*
 * Polls for a press each tick and casts a ray from it to decide whether the box was hit. The
 * trigger callbacks feed back into that path through stopInstantiate, which Update checks before
 * any ray is cast.
 */
#include "modes/beads/prop_instanciate.h"

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/mesh_renderer.h"
#include "flow/haptic_feedback.h"
#include "modes/thread/thread_objects.h"

void PropInstanciate::Update() {
    vibrationStatus = feedback::ReadVibrations();
    if (engine::Input::GetMouseButtonDown(0) && !stopInstantiate) DropBeadIfBoxTapped();
}

void PropInstanciate::DropBeadIfBoxTapped() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !propToInstanciate) return;
    castPoint = camera->ScreenPointToRay(engine::Input::mousePosition());
    if (!engine::Physics::Raycast(castPoint, hit)) return;
    // The ray takes no layer mask, so whatever it reports must carry the box's tag; a tap that
    // hits something else drops nothing.
    if (!thread_mode::HitTagged(hit, "InstantiateBox")) return;
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::Selection);
    engine::Transform* thread = parentThread ? &parentThread->transform() : nullptr;
    engine::GameObject* bead = engine::Instantiate(propToInstanciate, transform().position(),
                                                   propToInstanciate.rotation, thread);
    if (auto* renderer = bead->GetComponentInChildren<engine::MeshRenderer>(true))
        renderer->material()->setColor(color);
    if (effect) effect->Play();
}

void PropInstanciate::OnTriggerStay(engine::Collider& other) {
    if (other.gameObject().CompareTag("Beads")) stopInstantiate = true;
}

void PropInstanciate::OnTriggerExit(engine::Collider&) {
    // Whatever leaves clears the flag, bead or not; a bead still inside sets it again at its next
    // OnTriggerStay.
    stopInstantiate = false;
}

void PropInstanciate::ChangeColor() {
    if (propMaterial) propMaterial->setColor(color);
}
