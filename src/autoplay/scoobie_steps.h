// The plan steps played in the scoobie mode: scoobie, scoobie:double and scoobie:palette:A:B.
#pragma once

namespace autoplay {

void RegisterScoobieSteps();

}  // namespace autoplay
