/*
 * Looks for StickerProperties on the carried item; with no item or no properties the answer is not
 * snapped.
 */
#include "modes/thread/sticker_movement_bracelet.h"

#include "shared/sticker_properties.h"

bool StickerMovementBracelet::PropHasSnapped() const {
    const auto* props = prop ? prop->GetComponentInChildren<StickerProperties>(true) : nullptr;
    return props && props->hasHitThread;
}
