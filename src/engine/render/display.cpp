/*
 * Keeps the window's own size and an optional custom size, and passes whichever applies to Screen.
 * The setters store their values first and then call ApplyToScreen, where a custom size wins over
 * the native one.
 */
#include "engine/render/display.h"

#include <algorithm>
#include <string>

#include "engine/screen.h"
#include "platform/services.h"

namespace engine {

void Display::SetResolution(int width, int height, bool fullscreen) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        platform::LogError("display: refused resolution " + std::to_string(width) + "x" +
                           std::to_string(height) + " (each side 1.." + std::to_string(kMaxSide) +
                           ")");
        return;
    }
    customWidth_ = width;
    customHeight_ = height;
    fullscreen_ = fullscreen;
    ApplyToScreen();
}

void Display::ClearResolution() {
    // Zero means no custom size: hasCustomResolution looks at the width alone.
    customWidth_ = customHeight_ = 0;
    ApplyToScreen();
}

Resolution Display::CurrentResolution() {
    return native_;
}

void Display::SetNativeResolution(Resolution native) {
    // A window reporting 0x0 becomes 1x1, so Screen is not given an empty size; an unknown refresh
    // rate becomes 60.
    native_.width = std::max(native.width, 1);
    native_.height = std::max(native.height, 1);
    native_.refreshRate = native.refreshRate > 0 ? native.refreshRate : 60;
    ApplyToScreen();
}

void Display::Reset() {
    native_ = Resolution{540, 960, 60};
    customWidth_ = customHeight_ = 0;
    fullscreen_ = false;
}

void Display::ApplyToScreen() {
    if (hasCustomResolution())
        Screen::SetSize(customWidth_, customHeight_);
    else
        Screen::SetSize(native_.width, native_.height);
}

}  // namespace engine
