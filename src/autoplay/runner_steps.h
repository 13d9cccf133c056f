// The plan steps played in the pearl runner: runner, runner:cool, runner:double, runner:fail and
// runner:fail:skip.
#pragma once

namespace autoplay {

void RegisterRunnerSteps();

}  // namespace autoplay
