/*
 * Reads the snap from hasHitThread; without a prop or its ChainProperties the answer is no.
 */
#include "modes/thread/charm_movement_bracelet.h"

#include "shared/chain_properties.h"

bool CharmMovementBracelet::PropHasSnapped() const {
    const auto* props = prop ? prop->GetComponentInChildren<ChainProperties>(true) : nullptr;
    return props && props->hasHitThread;
}
