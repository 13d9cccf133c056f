/*
 * Reports whether the prop has hit the thread, taking a missing prop or component as no, and
 * passes the stop flag to RotateBendedScoobie.
 */
#include "modes/scoobie/sticker_movement_scoobie.h"

#include "engine/game_object.h"
#include "modes/scoobie/rotate_bended_scoobie.h"
#include "shared/sticker_properties.h"

bool StickerMovementScoobie::PropHasSnapped() const {
    const auto* props = prop ? prop->GetComponentInChildren<StickerProperties>(true) : nullptr;
    return props && props->hasHitThread;
}

void StickerMovementScoobie::SetRotationStopped(bool stopped) {
    if (RotateBendedScoobie::get) RotateBendedScoobie::get->stopRotation = stopped;
}
