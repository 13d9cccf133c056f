// One charm choice of the panel: the item has snapped when its ChainProperties say so.
#pragma once
#include "modes/thread/prop_drag_from_panel.h"

class CharmMovementBracelet : public PropDragFromPanel {
  protected:
    bool PropHasSnapped() const override;
};
