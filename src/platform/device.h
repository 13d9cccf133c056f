// Facts about the device the game runs on.
#pragma once
#include <string>

namespace platform {

enum class PlatformKind { Desktop, Android, IPhone };

struct Resolution {
    int width = 0;
    int height = 0;
};

class Device {
public:
    virtual ~Device() = default;
    virtual std::string Model() const = 0;
    virtual PlatformKind Kind() const = 0;
    virtual Resolution ScreenResolution() const = 0;
};

}  // namespace platform
