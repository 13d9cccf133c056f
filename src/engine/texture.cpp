#include "engine/texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Rounds half away from zero, as std::lround does, without its call: a float under 256 plus a
// half is exact in a double. Pictures paint this once per channel of every pixel.
std::uint8_t ToByte(float v) {
    const float scaled = std::clamp(v, 0.0f, 1.0f) * 255.0f;
    if (!(scaled >= 0.0f)) return 0;  // not a number
    return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(scaled) + 0.5));
}
}  // namespace

Texture::Texture(int width, int height, Vec4 fill) {
    Resize(width, height);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, fill);
}

void Texture::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    onGpuOnly_ = false;
    MarkChanged();
}

void Texture::ReleasePixels() {
    if (width_ == 0 || height_ == 0) return;
    std::vector<std::uint8_t>().swap(pixels_);  // clear() would keep the storage
    onGpuOnly_ = true;
}

void Texture::RestorePixels(std::vector<std::uint8_t> pixels) {
    if (!onGpuOnly_ || pixels.size() != static_cast<std::size_t>(width_) * height_ * 4) return;
    pixels_ = std::move(pixels);
    onGpuOnly_ = false;
}

void Texture::SetPixel(int x, int y, Vec4 c) {
    if (onGpuOnly_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    pixels_[i] = ToByte(c.r);
    pixels_[i + 1] = ToByte(c.g);
    pixels_[i + 2] = ToByte(c.b);
    pixels_[i + 3] = ToByte(c.a);
}

Vec4 Texture::GetPixel(int x, int y) const {
    if (onGpuOnly_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Vec4(0.0f);
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return Vec4(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]) / 255.0f;
}

}  // namespace engine
