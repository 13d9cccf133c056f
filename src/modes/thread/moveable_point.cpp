/*
 * Switches off a nail-tagged collider when this end enters it and raises nailHit.
 */
#include "modes/thread/moveable_point.h"

#include "engine/physics/collider.h"

void MoveablePoint::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Nails")) return;
    other.setEnabled(false);
    nailHit = true;
}
