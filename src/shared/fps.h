// A frame-rate readout on the text label of the same object. It counts real frames by the wall
// clock (Time::realDeltaTime), not game time, so it tells the truth under a fixed step or a
// paused game.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/text.h"

// Measures and shows a frame rate: accum, frames and timeleft belong to the running interval,
// while currentFPS, median and average carry over from one interval to the next.
class FPS : public engine::Behaviour {
  public:
    float updateInterval = 0.5f;
    bool showMedian = false;
    // Share of the running average by which the median may move per interval.
    float medianLearnrate = 0.05f;
    float accum = 0.0f;
    std::int32_t frames = 0;
    float timeleft = 0.0f;
    float currentFPS = 0.0f;
    float median = 0.0f;
    float average = 0.0f;
    engine::Ref<engine::Text> uguiText;

    float fps() const { return currentFPS; }
    float FPSMedian() const { return median; }
    float FPSAverage() const { return average; }
    void ResetMedianAndAverage();

    void Start() override;
    void Update() override;

  private:
    void Publish();
};
