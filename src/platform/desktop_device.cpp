// Desktop device facts.
#include "platform/desktop_device.h"

namespace platform {

DesktopDevice::DesktopDevice(const Settings& settings)
    : model_(settings.Get(setting::kDeviceModel)) {
    // Keeps Model() from returning an empty string when the setting is empty.
    if (model_.empty()) model_ = "Desktop";
}

// Gives 540 by 960 until SetScreenResolution is first called.
Resolution DesktopDevice::ScreenResolution() const {
    return {width_.load(), height_.load()};
}

void DesktopDevice::SetScreenResolution(Resolution resolution) {
    width_ = resolution.width;
    height_ = resolution.height;
}

}  // namespace platform
