// The plan steps played in the pop-it scene: popit, popit:cool and popit:double.
#pragma once

namespace autoplay {

void RegisterPopitSteps();

}  // namespace autoplay
