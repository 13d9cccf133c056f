/*
 * Switches the two sets of marks at each update to suit the item being carried, which it reads
 * from the shared PropDragFromPanel::carrying.
 */
#include "modes/thread/holder_glow.h"

#include "engine/game_object.h"
#include "modes/thread/prop_drag_from_panel.h"
#include "modes/thread/sticker_movement_bracelet.h"

namespace {
void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& glows, bool shown) {
    for (const auto& glow : glows)
        if (glow && glow->activeSelf() != shown) glow->SetActive(shown);
}
}  // namespace

void HolderGlow::Update() {
    const PropDragFromPanel* drag = PropDragFromPanel::carrying.get();
    const bool carried = drag && drag->prop;
    // Whatever is not a StickerMovementBracelet counts as a charm, so a new kind of choice would
    // light the charm marks.
    const bool sticker = carried && dynamic_cast<const StickerMovementBracelet*>(drag) != nullptr;
    ShowAll(charmGlows, carried && !sticker);
    ShowAll(stickerGlows, sticker);
}
