// The plan steps played in the scoobie mode: scoobie, scoobie:double and scoobie:palette:A:B.
#pragma once

namespace autoplay {

void RegisterScoobieSteps();

// The charm or sticker panel, or the show-off on the days without them, is up: the hook step is
// over.
bool ScoobiePastTheHook();

}  // namespace autoplay
