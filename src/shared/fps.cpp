#include "shared/fps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/time.h"

void FPS::Start() {
    uguiText = gameObject().GetComponent<engine::Text>();
    timeleft = updateInterval;
}

void FPS::Update() {
    // The wall clock's frame time: game time lies under a fixed step or a time scale of 0.
    const float dt = engine::Time::realDeltaTime();
    timeleft -= dt;
    if (dt > 0.0f) accum += 1.0f / dt;  // two ticks on one clock reading add no rate
    ++frames;
    if (timeleft <= 0.0f) Publish();
}

void FPS::Publish() {
    currentFPS = frames > 0 ? accum / static_cast<float>(frames) : 0.0f;
    average += (std::abs(currentFPS) - average) * 0.1f;
    const float gap = currentFPS - median;
    const float sign = gap >= 0.0f ? 1.0f : -1.0f;
    // Moves the median towards the new reading by at most average * medianLearnrate, and never
    // past it: an average of 60 at 0.05 allows a step of 3.
    median += sign * std::min(average * medianLearnrate, std::abs(gap));
    const float shown = showMedian ? median : currentFPS;
    if (uguiText) {
        char line[64];
        std::snprintf(line, sizeof line, "%.2f FPS (%.1f ms)", shown,
                      shown != 0.0f ? 1000.0f / shown : 0.0f);
        uguiText->text = line;
    }
    accum = 0.0f;
    frames = 0;
    timeleft = updateInterval;
}

void FPS::ResetMedianAndAverage() {
    median = 0.0f;
    average = 0.0f;
}
