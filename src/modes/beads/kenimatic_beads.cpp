/*
 * Makes entering beads kinematic once GamePlay2Manager::Gameplay2Step2 has set fixBeads.
 */
#include "modes/beads/kenimatic_beads.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

void KenimaticBeads::OnTriggerEnter(engine::Collider& other) {
    if (!fixBeads || !other.gameObject().CompareTag("Beads")) return;
    if (engine::Rigidbody* body = other.attachedRigidbody()) body->setIsKinematic(true);
}
