// One sticker choice of the panel: the item has snapped when its StickerProperties say so.
#pragma once
#include "modes/thread/prop_drag_from_panel.h"

class StickerMovementBracelet : public PropDragFromPanel {
  protected:
    bool PropHasSnapped() const override;
};
