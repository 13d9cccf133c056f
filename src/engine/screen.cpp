/*
 * Keeps the drawing size at least one pixel each way.
 */
#include "engine/screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

}  // namespace engine
