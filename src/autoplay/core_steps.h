// The plan steps every build knows: launch, wait:SECONDS and quit.
#pragma once

namespace autoplay {

void RegisterCoreSteps();

}  // namespace autoplay
