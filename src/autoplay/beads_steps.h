// The plan steps played in the beads mode: beads, beads:double, beads:dispenser (the thread
// filled from the dispenser) and beads:palette:SLOT:SWATCH, and the beads mode's part of
// unlock:hook|charm:NAME.
#pragma once
#include <string>

#include "autoplay/script.h"
#include "autoplay/unlock_by_video.h"

namespace autoplay {

void RegisterBeadsSteps();

// Plays the beads mode forward until the panel that shows the item is open, then presses its lock
// and watches the video. The beads mode has no stickers.
Script UnlockInBeads(UnlockKind kind, std::string name);

}  // namespace autoplay
