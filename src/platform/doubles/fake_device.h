// Test double: device facts the test sets.
#pragma once
#include <string>

#include "platform/device.h"

namespace platform {

// Holds three device facts in plain fields, which the setters replace and the getters return as
// copies. There is no lock, so set them before another thread starts reading.
class FakeDevice final : public Device {
  public:
    std::string Model() const override { return model_; }
    PlatformKind Kind() const override { return kind_; }
    Resolution ScreenResolution() const override { return resolution_; }

    void SetModel(std::string model) { model_ = std::move(model); }
    void SetKind(PlatformKind kind) { kind_ = kind; }
    void SetScreenResolution(Resolution resolution) { resolution_ = resolution; }

  private:
    std::string model_ = "Desktop";
    PlatformKind kind_ = PlatformKind::Desktop;
    Resolution resolution_{540, 960};
};

}  // namespace platform
