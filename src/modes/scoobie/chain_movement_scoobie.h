// One charm choice of the scoobie panel: the item has snapped when its ChainProperties say so,
// and the bent cord holds still while the item is held.
#pragma once
#include "modes/thread/prop_drag_from_panel.h"

class ChainMovementScoobie : public PropDragFromPanel {
  protected:
    bool PropHasSnapped() const override;
    void SetRotationStopped(bool stopped) override;
};
