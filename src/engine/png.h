// PNG files for pictures: 8-bit RGBA in and out. A Texture keeps its rows bottom-up, a PNG file
// top-down; both directions flip. Decoding refuses damaged input instead of failing on it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/texture.h"

namespace engine {

// Largest picture DecodePng accepts, so a forged header cannot make it allocate gigabytes. The
// game's own pictures are at most 4096 x 4096 (a few hundred pixels in practice); the sides get
// a margin for odd shapes.
inline constexpr int kMaxPngSide = 8192;
inline constexpr std::int64_t kMaxPngPixels = std::int64_t{4096} * 4096;
// Largest picture file worth reading: the largest picture above stored without any compression
// (4 bytes a pixel, one filter byte a row, deflate's framing) is about 64 MiB.
inline constexpr std::size_t kMaxPngFileBytes = std::size_t{96} << 20;

// Empty when the texture has no pixels.
std::vector<std::uint8_t> EncodePng(const Texture& texture);
// nullopt for anything that is not a whole, sane PNG: empty, truncated, damaged or too large.
std::optional<Texture> DecodePng(std::span<const std::uint8_t> bytes);

// Writes the picture to a temporary name beside path, then renames it, so a reader sees either
// the old file or the whole new one. False with a one-line reason in *error.
bool SavePng(const Texture& texture, const std::filesystem::path& path, std::string* error);

}  // namespace engine
