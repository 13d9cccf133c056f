// The plan steps played in the beads mode: beads, beads:double and beads:palette:SLOT:SWATCH.
#pragma once

namespace autoplay {

void RegisterBeadsSteps();

}  // namespace autoplay
