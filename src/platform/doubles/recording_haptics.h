// Test double: records every haptics request in order.
#pragma once
#include <vector>

#include "platform/haptics.h"

namespace platform {

struct HapticRecord {
    enum class Kind { Play, Transient, StopAll, StopContinuous };
    Kind kind = Kind::Play;
    HapticType type = HapticType::Selection;  // Play only
    float intensity = 0;                      // Transient only
    float sharpness = 0;                      // Transient only
    bool withControllerRumble = false;        // StopAll and StopContinuous only
};

class RecordingHaptics final : public Haptics {
  public:
    void Play(HapticType type) override;
    void PlayTransient(float intensity, float sharpness) override;
    void StopAll(bool withControllerRumble) override;
    void StopContinuous(bool withControllerRumble) override;

    const std::vector<HapticRecord>& Records() const { return records_; }
    // How many one-shot haptics of this type were played.
    int PlayCount(HapticType type) const;
    void Clear() { records_.clear(); }

  private:
    std::vector<HapticRecord> records_;
};

}  // namespace platform
