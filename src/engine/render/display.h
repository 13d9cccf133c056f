// The output the game draws to: the window's own resolution, and an optional lower rendering
// resolution that is scaled up to fill it (a phone game renders at 80% to spare the battery).
// Screen::width and Screen::height always report the size the scene is rendered at.
#pragma once

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // hertz
};

class Display {
  public:
    // Renders the scene at width x height from now on, scaled to the window. The fullscreen wish
    // is kept for fullscreen(); the desktop window keeps its frame, since the game is a portrait
    // phone game shown in a window. Sizes outside 1..kMaxSide are refused with a log line.
    static void SetResolution(int width, int height, bool fullscreen);
    // Back to rendering at the window's own resolution.
    static void ClearResolution();
    // The window's own drawable resolution and refresh rate, whatever SetResolution asked for.
    static Resolution CurrentResolution();
    static bool fullscreen() { return fullscreen_; }
    static bool hasCustomResolution() { return customWidth_ > 0; }

    // Window backend: the drawable size or the refresh rate changed.
    static void SetNativeResolution(Resolution native);
    static void Reset();

    static constexpr int kMaxSide = 8192;

  private:
    static void ApplyToScreen();

    static inline Resolution native_{540, 960, 60};
    static inline int customWidth_ = 0;
    static inline int customHeight_ = 0;
    static inline bool fullscreen_ = false;
};

}  // namespace engine
