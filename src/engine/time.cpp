/*
 * Each tick turns the loop's frame time into scaled and unscaled totals, and measures wall time
 * separately from a replaceable clock.
 */
#include "engine/time.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void Time::SetRealClock(RealClock clock) {
    realClock_ = clock ? std::move(clock) : RealClock(SteadySeconds);
    // A fresh baseline keeps the next difference from mixing readings of two clocks.
    lastRealTick_ = realClock_();
    realDeltaTime_ = 0.0f;
}

void Time::Reset() {
    SetRealClock(nullptr);
    timeScale = 1.0f;
    deltaTime_ = frameDelta_ = unscaledDeltaTime_ = 0.0f;
    time_ = unscaledTime_ = fixedTime_ = 0.0;
    frameCount_ = 0;
}

void Time::BeginTick(float unscaledDelta) {
    unscaledDeltaTime_ = std::max(0.0f, unscaledDelta);
    // The cap comes before the scale: a 0.5 s stall at timeScale 2 adds about 0.667 to time_, but
    // 0.5 to unscaledTime_.
    frameDelta_ = std::min(unscaledDeltaTime_, maximumDeltaTime) * std::max(0.0f, timeScale);
    deltaTime_ = frameDelta_;
    time_ += frameDelta_;
    unscaledTime_ += unscaledDeltaTime_;
    ++frameCount_;
    if (!realClock_) SetRealClock(nullptr);
    const double now = realClock_();
    realDeltaTime_ = static_cast<float>(std::max(0.0, now - lastRealTick_));
    lastRealTick_ = now;
}

void Time::SetFixedPhase(bool inFixed) {
    // frameDelta_ is kept apart so that leaving the fixed phase restores this tick's value.
    deltaTime_ = inFixed ? fixedDeltaTime : frameDelta_;
}

}  // namespace engine
