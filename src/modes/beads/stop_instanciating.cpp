/*
 * Trigger stays add up the time beads rest in the volume, an exit clears that time and counts one
 * passage, and Update acts once both limits are met. CombineBeadsThread stands apart from that
 * path: no trigger or tick here calls it.
 */
#include "modes/beads/stop_instanciating.h"

#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/time.h"
#include "modes/thread/thread_objects.h"
#include "shared/material_safe_mesh_combine.h"

void StopInstanciating::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Beads")) return;
    stopInstantiate = true;
    deltaTime += engine::Time::deltaTime();  // the physics step's duration
}

void StopInstanciating::OnTriggerExit(engine::Collider&) {
    stopInstantiate = false;
    deltaTime = 0.0f;
    ++beadsCounter;
    if (beadsCounter == kPassagesForRemovalHint) thread_mode::Show(removeBeadsInstruction, true);
}

void StopInstanciating::Update() {
    // Both conditions must hold: at 12 passages a rest of exactly 1.5 seconds still waits, and a
    // long rest after 11 passages does nothing.
    if (deltaTime <= kRestSeconds || beadsCounter < kPassagesForFull) return;
    if (!once) {
        thread_mode::Show(G2GotoStep2Button, true);
        once = true;
    }
    EnableThreadCollider();
}

void StopInstanciating::EnableThreadCollider() {
    if (!thread) return;
    if (auto* collider = thread->GetComponent<engine::MeshCollider>()) collider->setEnabled(true);
}

void StopInstanciating::CombineBeadsThread() {
    if (!thread) return;
    // The merge needs the beads' meshes, so it has to run before the loop destroys the children.
    Utility::MaterialSafeMeshCombine::MeshCombine(thread.get(), false, {});
    for (engine::Transform* child : thread->transform().children())
        engine::Destroy(&child->gameObject());
}
