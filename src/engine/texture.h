// A picture: 8-bit RGBA pixels on the CPU, rows bottom-up as GL reads them. The renderer uploads
// a texture when its version changes; a render target keeps its pixels on the GPU. A texture
// nobody reads back may let the renderer drop its CPU copy once uploaded (keepPixels false).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

class Texture {
  public:
    Texture() = default;
    Texture(int width, int height, Vec4 fill = Vec4(1.0f));

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }
    // width * height * 4 bytes, bottom row first.
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Fresh zeroed pixels, on the CPU again even where they had been dropped.
    void Resize(int width, int height);
    // Both refuse a texture whose pixels are on the GPU only: nothing is painted, and the read
    // is transparent black.
    void SetPixel(int x, int y, Vec4 color);
    Vec4 GetPixel(int x, int y) const;
    void MarkChanged() { ++version_; }
    std::uint64_t version() const { return version_; }

    bool linearFilter = true;
    bool repeat = false;
    // False: once the renderer has uploaded the pixels it frees this CPU copy. The texture still
    // draws at its size; pixels() is empty until it is painted anew, and a renderer that never
    // had the upload draws it plain white.
    bool keepPixels = true;
    bool pixelsOnGpuOnly() const { return onGpuOnly_; }
    // The renderer's side: frees the CPU copy after an upload, or gives it back, read from the
    // GPU, before the GPU copy goes. Neither is a change of the picture, so the version stays.
    void ReleasePixels();
    void RestorePixels(std::vector<std::uint8_t> pixels);

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
    bool onGpuOnly_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

// A GPU target a camera renders into (colour plus a depth buffer).
class RenderTexture {
  public:
    RenderTexture(int width, int height, int depthBits = 16)
        : width_(width), height_(height), depthBits_(depthBits) {}
    int width() const { return width_; }
    int height() const { return height_; }
    int depthBits() const { return depthBits_; }
    // The renderer's handle; 0 until first used.
    std::uint32_t gpuHandle = 0;

  private:
    int width_;
    int height_;
    int depthBits_;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

// A region of a texture drawn in the interface, with its pivot as a fraction of the rect.
struct Sprite {
    TexturePtr texture;
    Vec4 rect{0.0f};  // x, y, width, height in texels; zero size (the default): whole texture
    Vec2 pivot{0.5f, 0.5f};
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
