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

// Largest picture DecodePng accepts, so a forged header cannot make it allocate gigabytes.
inline constexpr int kMaxPngSide = 16384;
inline constexpr std::int64_t kMaxPngPixels = std::int64_t{8192} * 8192;

// Empty when the texture has no pixels.
std::vector<std::uint8_t> EncodePng(const Texture& texture);
// nullopt for anything that is not a whole, sane PNG: empty, truncated, damaged or too large.
std::optional<Texture> DecodePng(std::span<const std::uint8_t> bytes);

// Writes the picture to a temporary name beside path, then renames it, so a reader sees either
// the old file or the whole new one. False with a one-line reason in *error.
bool SavePng(const Texture& texture, const std::filesystem::path& path, std::string* error);

}  // namespace engine
