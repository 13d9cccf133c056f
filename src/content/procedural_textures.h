// Small pictures made in code: fills and patterns for materials, soft shapes for sprites and
// particles, panels and buttons for the interface. Sizes are in pixels and clamped to 2..1024;
// rows go bottom first, as the engine stores them. Patterns that tile are marked to repeat.
#pragma once
#include <cstdint>

#include "engine/math.h"
#include "engine/texture.h"

namespace content {

engine::TexturePtr MakeSolid(engine::Vec4 color, int size = 64);
// Top colour on the top row, bottom colour on the bottom row, blended between.
engine::TexturePtr MakeGradient(engine::Vec4 top, engine::Vec4 bottom, int size = 128);
// Vertical stripes of a and b, a first from the left; diagonal ones lean up to the right and
// still tile when the count is even.
engine::TexturePtr MakeStripes(engine::Vec4 a, engine::Vec4 b, int stripes = 8,
                               bool diagonal = false, int size = 128);
// cells x cells squares, a in the bottom-left one.
engine::TexturePtr MakeChecker(engine::Vec4 a, engine::Vec4 b, int cells = 8, int size = 128);
// Tiling value noise between dark and light; the same seed makes the same picture.
engine::TexturePtr MakeNoise(std::uint32_t seed, engine::Vec4 dark = engine::Vec4(0, 0, 0, 1),
                             engine::Vec4 light = engine::Vec4(1.0f), int size = 128);
// Wavy grain running along u, for shelves, counters and floors.
engine::TexturePtr MakeWood(engine::Vec4 light, engine::Vec4 dark, std::uint32_t seed = 7,
                            int size = 256);
// A round sprite: opaque in the middle, fading to clear at the edge.
engine::TexturePtr MakeSoftDot(engine::Vec4 color = engine::Vec4(1.0f), int size = 64);
// An interface panel or button: a rounded rectangle filling the picture, clear outside its
// corners, with a border of its own colour. Radius and border in pixels.
engine::TexturePtr MakeRoundedRect(engine::Vec4 fill, engine::Vec4 border, int size = 128,
                                   float cornerRadius = 24.0f, float borderWidth = 6.0f);
// Soft rays from the centre with a bright core, behind rewards and new items.
engine::TexturePtr MakeStarBurst(engine::Vec4 color = engine::Vec4(1.0f), int rays = 12,
                                 int size = 256);

}  // namespace content
