// Frame time, game time and the time scale. Scaled time stands still at a time scale of 0.
#pragma once
#include <cstdint>
#include <functional>

namespace engine {

class Time {
  public:
    static inline float timeScale = 1.0f;
    static constexpr float fixedDeltaTime = 0.02f;
    // Longest stretch of scaled time one tick may simulate, so a stall does not run away.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;
    // Float frame times summed in double fall short of round totals by a hair (50 x 0.02f is
    // 0.99999998), so timers compare with this much give.
    static constexpr double timeSlack = 1e-6;

    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static std::uint64_t frameCount() { return frameCount_; }
    // Wall seconds between the starts of the last two ticks, whatever frame time the loop hands
    // in: a frame-rate readout stays true under a fixed step, a slow machine or a paused game.
    static float realDeltaTime() { return realDeltaTime_; }

    // The wall clock ticks read, in seconds; a steady clock unless a test puts its own in. Null
    // puts the steady clock back.
    using RealClock = std::function<double()>;
    static void SetRealClock(RealClock clock);

    // Engine only.
    static void Reset();
    static void BeginTick(float unscaledDelta);
    static void AdvanceFixed() { fixedTime_ += fixedDeltaTime; }
    // While physics steps run, deltaTime reads the fixed step.
    static void SetFixedPhase(bool inFixed);

  private:
    static inline float deltaTime_ = 0.0f;
    static inline float frameDelta_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline double fixedTime_ = 0.0;
    static inline std::uint64_t frameCount_ = 0;
    static inline float realDeltaTime_ = 0.0f;
    static inline double lastRealTick_ = 0.0;
    static inline RealClock realClock_;
};

}  // namespace engine
