/*
 * Reads the snap from the ChainProperties found under prop, where a missing prop or component
 * counts as not snapped, and forwards the hold to RotateBendedScoobie.
 */
#include "modes/scoobie/chain_movement_scoobie.h"

#include "engine/game_object.h"
#include "modes/scoobie/rotate_bended_scoobie.h"
#include "shared/chain_properties.h"

bool ChainMovementScoobie::PropHasSnapped() const {
    const auto* props = prop ? prop->GetComponentInChildren<ChainProperties>(true) : nullptr;
    return props && props->hasHitThread;
}

void ChainMovementScoobie::SetRotationStopped(bool stopped) {
    if (RotateBendedScoobie::get) RotateBendedScoobie::get->stopRotation = stopped;
}
