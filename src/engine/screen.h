// The size of what the game draws into, in pixels. The window (or the offscreen surface) sets it.
#pragma once

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int width, int height);

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
};

}  // namespace engine
