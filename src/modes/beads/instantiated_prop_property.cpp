/*
 * Records a bead's contacts as a flag, which PropData polls, and a layer.
 */
#include "modes/beads/instantiated_prop_property.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

void InstantiatedPropProperty::OnTriggerEnter(engine::Collider& other) {
    // Not cleared here, so the bead still counts after leaving the entry.
    if (other.gameObject().CompareTag("InstantiateCube")) hasHitThread = true;
}

void InstantiatedPropProperty::OnCollisionEnter(engine::Collision& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("Beads"))
        gameObject().setLayer(kTouchedBeadLayer);
}
