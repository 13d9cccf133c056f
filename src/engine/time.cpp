/*
 * Advances the shared clocks once per BeginTick; SetFixedPhase only swaps which step deltaTime()
 * reads.
 */
#include "engine/time.h"

#include <algorithm>

namespace engine {

void Time::Reset() {
    timeScale = 1.0f;
    deltaTime_ = frameDelta_ = unscaledDeltaTime_ = 0.0f;
    time_ = unscaledTime_ = fixedTime_ = 0.0;
    frameCount_ = 0;
}

void Time::BeginTick(float unscaledDelta) {
    unscaledDeltaTime_ = std::max(0.0f, unscaledDelta);
    // Capped before scaling: a 1 s stall at timeScale 2 adds 2/3 s, not 1/3.
    frameDelta_ = std::min(unscaledDeltaTime_, maximumDeltaTime) * std::max(0.0f, timeScale);
    deltaTime_ = frameDelta_;
    time_ += frameDelta_;
    unscaledTime_ += unscaledDeltaTime_;
    ++frameCount_;
}

void Time::SetFixedPhase(bool inFixed) { deltaTime_ = inFixed ? fixedDeltaTime : frameDelta_; }

}  // namespace engine
