// The monkey: `monkey:SEED:N` sends N seeded random pointer events (taps, drags, long presses, on
// the interface and off it) to whatever is shown, and so wanders through the scenes. The same
// seed gives the same events. A watchdog ends the run when no frame completes for 5 s.
#pragma once

namespace autoplay {

void RegisterMonkeySteps();

}  // namespace autoplay
