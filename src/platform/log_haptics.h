// Desktop haptics: there is no motor, so each request becomes a debug log line.
#pragma once
#include <string_view>

#include "platform/haptics.h"
#include "platform/log.h"

namespace platform {

class LogHaptics final : public Haptics {
  public:
    explicit LogHaptics(Log& log) : log_(log) {}

    void Play(HapticType type) override;
    void PlayTransient(float intensity, float sharpness) override;
    void StopAll(bool withControllerRumble) override;
    void StopContinuous(bool withControllerRumble) override;

  private:
    Log& log_;
};

// "LightImpact" for HapticType::LightImpact; "Unknown" for values outside the nine kinds.
std::string_view HapticTypeName(HapticType type);

}  // namespace platform
