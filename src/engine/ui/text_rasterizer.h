// Turns text into pixels: DejaVu Sans for letters, Noto Color Emoji for emoji (its one bitmap
// size, scaled to the line), picked per run of code points; "\n" breaks lines. A font that cannot
// be opened is logged once and draws nothing, never a crash.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/texture.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };

class TextRasterizer {
  public:
    static constexpr const char* kLetterFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

    // Swaps the fonts (tests, other platforms); texts render again with the new ones.
    static void SetFontPaths(std::string letterFont, std::string emojiFont);
    // Rises whenever the fonts change, so cached pictures know they are stale.
    static std::uint64_t fontGeneration();

    // Distance between baselines at this pixel size; 0 without a letter font.
    static int LineHeight(int pixelSize);
    // Size of the rendered picture in pixels; zero when nothing would be drawn.
    static Vec2 Measure(std::string_view utf8, int pixelSize);
    // Draws the text into out (letters in rgb, emoji in their own colours, opaque; the caller's
    // quad carries the alpha), lines aligned within the widest. False, and out untouched, when
    // there is nothing to draw or no letter font.
    static bool Render(std::string_view utf8, int pixelSize, Vec3 rgb, HorizontalAlignment align,
                       Texture& out);
};

}  // namespace engine
