// The desktop's device facts: the model comes from the "device_model" setting so tablet and phone
// behaviour can be tried on a desktop; the resolution is whatever the window reports.
#pragma once
#include <atomic>
#include <string>

#include "platform/device.h"
#include "platform/settings.h"

namespace platform {

class DesktopDevice final : public Device {
  public:
    explicit DesktopDevice(const Settings& settings);

    std::string Model() const override { return model_; }
    PlatformKind Kind() const override { return PlatformKind::Desktop; }
    Resolution ScreenResolution() const override;
    // Called by the engine whenever the window's drawable size changes.
    void SetScreenResolution(Resolution resolution);

  private:
    std::string model_;
    std::atomic<int> width_{540};
    std::atomic<int> height_{960};
};

}  // namespace platform
