// SDL2_ttf behind TextRasterizer. The letter font is opened once on first use and set to each
// pixel size as it is asked for; emoji come from the colour font's single bitmap strike and are
// scaled to the letters' height.
#include "engine/ui/text_rasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "platform/services.h"

namespace engine {
namespace {

constexpr int kEmojiPointSize = 109;  // Noto Color Emoji's one bitmap strike
constexpr int kMaxPixelSize = 1024;
constexpr float kMaxPictureSide = 8192.0f;  // beyond what a GL texture is sure to hold

// Lets unique_ptr close a face, so resetting or replacing a FontPtr is enough.
struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

// The process's open fonts; a failed open is remembered so it is neither retried each frame
// nor logged twice.
class FontCache {
  public:
    // The faces must be closed while SDL_ttf is still running. Left to the members' own
    // destructors, they would close after TTF_Quit.
    ~FontCache() {
        Close();
        if (started_) TTF_Quit();
    }

    // Close clears the tried flags, so the new paths get their own attempt. unopenable_ is kept,
    // so a path that failed earlier is not opened again. The raised generation is what makes
    // cached texts render anew.
    void SetPaths(std::string letters, std::string emoji) {
        Close();
        letterPath_ = std::move(letters);
        emojiPath_ = std::move(emoji);
        ++generation_;
    }
    std::uint64_t generation() const { return generation_; }

    // One face for every size: a face per size kept its own glyph and shaping caches, megabytes
    // in all. A new size empties the glyph cache, and the glyphs come out as a fresh face's would.
    TTF_Font* Letters(int pixelSize) {
        // The first call opens the face at the wanted size, so the resize below is skipped for it.
        if (!letters_ && !lettersTried_) {
            lettersTried_ = true;
            letters_ = Open(letterPath_, pixelSize);
            lettersSize_ = pixelSize;
        }
        // On a failed resize lettersSize_ keeps the old size, so the caller gets null rather than
        // a face of the wrong size, and a later call tries again. The cache owns the face, and
        // asking for another size changes it for everyone holding the pointer.
        if (letters_ && lettersSize_ != pixelSize &&
            TTF_SetFontSize(letters_.get(), pixelSize) == 0)
            lettersSize_ = pixelSize;
        return letters_ && lettersSize_ == pixelSize ? letters_.get() : nullptr;
    }

    TTF_Font* Emoji() {
        if (!emojiTried_) {
            emojiTried_ = true;
            emoji_ = Open(emojiPath_, kEmojiPointSize);
        }
        return emoji_.get();
    }

  private:
    // Clears both faces with their flags and size, since a flag left set would stop Letters or
    // Emoji from opening the next path.
    void Close() {
        letters_.reset();
        lettersTried_ = false;
        lettersSize_ = 0;
        emoji_.reset();
        emojiTried_ = false;
    }

    // Starts SDL_ttf on the first open. A failure is final for the process: startFailed_ stops
    // both the retry and a second log line.
    bool Start() {
        if (!started_ && !startFailed_) {
            started_ = TTF_Init() == 0;
            startFailed_ = !started_;
            if (startFailed_)
                platform::LogError(std::string("text: TTF_Init failed: ") + TTF_GetError());
        }
        return started_;
    }

    FontPtr Open(const std::string& path, int size) {
        if (!Start() || unopenable_.count(path)) return nullptr;
        FontPtr font(TTF_OpenFont(path.c_str(), size));
        if (!font) {
            unopenable_.insert(path);
            platform::LogError("text: cannot open font " + path + ": " + TTF_GetError());
        }
        return font;
    }

    std::string letterPath_ = TextRasterizer::kLetterFont;
    std::string emojiPath_ = TextRasterizer::kEmojiFont;
    FontPtr letters_;
    bool lettersTried_ = false;
    int lettersSize_ = 0;
    FontPtr emoji_;
    bool emojiTried_ = false;
    std::set<std::string> unopenable_;
    bool started_ = false;
    bool startFailed_ = false;
    std::uint64_t generation_ = 1;
};

// Built on first use and destroyed at program exit, which is when the fonts are closed.
FontCache& Fonts() {
    static FontCache cache;
    return cache;
}

// ---- code points and runs

// Continuation bytes after a lead byte of UTF-8; -1 for a byte that cannot lead.
int ContinuationBytes(unsigned char lead) {
    // Bytes 0x80 to 0xBF are continuation bytes themselves, so they cannot lead.
    if (lead < 0x80) return 0;
    if (lead < 0xC0) return -1;
    if (lead < 0xE0) return 1;
    if (lead < 0xF0) return 2;
    return lead < 0xF8 ? 3 : -1;
}

// Malformed bytes read as U+FFFD, one byte at a time, so a bad string still shows.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const int extra = ContinuationBytes(lead);
    // The index i + extra is the sequence's last byte, so this catches one cut off by the end of
    // the text before it is read. The caller must pass i below s.size().
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask strips the length bits from the lead. For E2 82 AC extra is 2, the mask is 0x0F and
    // c starts at 2; the loop then adds six bits a time, giving 0x82 and 0x20AC.
    char32_t c = extra == 0 ? lead : lead & (0x7F >> (extra + 1));
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80) {
            // Steps over the lead alone, so a good character right after a broken one is still
            // read.
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3F);
    }
    i += extra + 1;
    return c;
}

// Blocks whose characters show as colour emoji when the emoji font has them; the letter font
// draws some of them in black and white, which is not what a player expects.
bool InEmojiBlock(char32_t c) {
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) ||
           (c >= 0x2300 && c <= 0x23FF) || (c >= 0x2B00 && c <= 0x2BFF);
}

// Joiners, variation selectors, keycaps and tags belong to the character before them.
bool JoinsPrevious(char32_t c) {
    return c == 0x200D || c == 0xFE0F || c == 0xFE0E || c == 0x20E3 ||
           (c >= 0xE0020 && c <= 0xE007F);
}

bool IsEmoji(char32_t c, TTF_Font* letters, TTF_Font* emoji) {
    // Without an emoji font everything goes to the letter font, so no emoji run exists and later
    // code may use the emoji face of such a run unchecked. Outside the emoji blocks, the emoji
    // font serves only characters the letter font lacks.
    if (!emoji || !TTF_GlyphIsProvided32(emoji, c)) return false;
    return InEmojiBlock(c) || !TTF_GlyphIsProvided32(letters, c);
}

// A stretch of characters drawn with one font. It owns its bytes because SDL_ttf wants a
// null-terminated string, which a view into the line is not.
struct Run {
    bool emoji = false;
    std::string utf8;
};

// Cuts a line wherever the font changes: letters, an emoji, then letters again give three runs, in
// reading order.
std::vector<Run> SplitRuns(std::string_view line, TTF_Font* letters, TTF_Font* emoji) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t begin = i;
        const char32_t c = NextCodePoint(line, i);
        const std::string_view bytes = line.substr(begin, i - begin);
        if (JoinsPrevious(c)) {
            // Keeping the joiner in the emoji run holds a joined sequence together in one string.
            // After a letter, or at the start of a line, it is dropped.
            if (!runs.empty() && runs.back().emoji) runs.back().utf8 += bytes;
            continue;  // a letter font would draw a box for it
        }
        const bool isEmoji = IsEmoji(c, letters, emoji);
        if (runs.empty() || runs.back().emoji != isEmoji) runs.push_back(Run{isEmoji, {}});
        runs.back().utf8 += bytes;
    }
    return runs;
}

// An empty text gives one empty line, and a trailing "\n" adds an empty last line that counts
// towards the height. The views point into text, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        // Text with "\r\n" breaks would otherwise carry a stray character at each line's end.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

// ---- pixels

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // top row first, straight alpha

    // No bounds check: callers keep x and y inside the picture.
    std::uint8_t* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

// All zero bytes means fully transparent, which DrawOver relies on as its starting ground.
Pixels Blank(int width, int height) {
    return Pixels{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 0)};
}

// Takes over the surface and frees it even when the conversion fails, in which case the result is
// an empty picture of width 0.
Pixels FromSurface(SDL_Surface* rendered) {
    Pixels out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return out;
    out = Blank(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one by one because a surface's pitch can be wider than its pixels.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::copy(row, row + rgba->w * 4, out.at(0, y));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

// Box-filtered resize, weighting colour by alpha so transparent edges do not darken.
Pixels Scaled(const Pixels& src, int width, int height) {
    Pixels out = Blank(width, height);
    const float sx = float(src.width) / width, sy = float(src.height) / height;
    for (int y = 0; y < height; ++y) {
        // Shrinking 128 rows to 32 gives sy 4, so output row 5 averages source rows 20 to 23. When
        // enlarging, the max keeps the box at least one pixel wide, so it never comes out empty.
        const int y0 = int(y * sy), y1 = std::max(y0 + 1, int((y + 1) * sy));
        for (int x = 0; x < width; ++x) {
            const int x0 = int(x * sx), x1 = std::max(x0 + 1, int((x + 1) * sx));
            float sum[4] = {0, 0, 0, 0};
            for (int v = y0; v < std::min(y1, src.height); ++v)
                for (int u = x0; u < std::min(x1, src.width); ++u) {
                    const std::uint8_t* p = src.at(u, v);
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * float(p[3]);
                    sum[3] += p[3];
                }
            const float count = float((y1 - y0) * (x1 - x0));
            std::uint8_t* q = out.at(x, y);
            // With one opaque red pixel and one transparent black in the box, red stays 255 and
            // alpha becomes 128; a plain average would halve the red as well. A box with no alpha
            // is skipped, which avoids dividing by zero.
            for (int c = 0; c < 3 && sum[3] > 0.0f; ++c) q[c] = std::uint8_t(sum[c] / sum[3]);
            q[3] = std::uint8_t(std::lround(sum[3] / count));
        }
    }
    return out;
}

// Blends src over dst in straight alpha and clips whatever falls outside dst.
void DrawOver(Pixels& dst, const Pixels& src, int left, int top) {
    for (int y = 0; y < src.height; ++y) {
        if (top + y < 0 || top + y >= dst.height) continue;
        for (int x = 0; x < src.width; ++x) {
            if (left + x < 0 || left + x >= dst.width) continue;
            const std::uint8_t* s = src.at(x, y);
            std::uint8_t* d = dst.at(left + x, top + y);
            // On an empty ground keep is 0, so the source colour goes in unchanged. Half alpha
            // over an opaque pixel gives keep 0.5 and total 1, an even mix. The division by total
            // turns the weighted sum back into straight colour.
            const float a = s[3] / 255.0f, keep = d[3] / 255.0f * (1.0f - a), total = a + keep;
            if (total <= 0.0f) continue;
            for (int c = 0; c < 3; ++c) d[c] = std::uint8_t((s[c] * a + d[c] * keep) / total);
            d[3] = std::uint8_t(std::lround(total * 255.0f));
        }
    }
}

// ---- lines

struct LineFonts {
    // Both faces are borrowed from the cache, and emoji may be null.
    TTF_Font* letters = nullptr;
    TTF_Font* emoji = nullptr;
    int height = 0;  // letter font height; emoji are scaled to it

    // With letters 32 high and an emoji face 128 high the scale is 0.25. Call it only for emoji
    // runs, which exist only when the emoji face is open.
    float EmojiScale() const { return float(height) / float(std::max(1, TTF_FontHeight(emoji))); }
};

// The width a run should take when drawn, without rendering it. Emoji are measured at their strike
// size and scaled; a run that cannot be measured counts as 0.
int RunWidth(const LineFonts& fonts, const Run& run) {
    int w = 0, h = 0;
    TTF_Font* font = run.emoji ? fonts.emoji : fonts.letters;
    if (TTF_SizeUTF8(font, run.utf8.c_str(), &w, &h) != 0) return 0;
    return run.emoji ? int(std::lround(w * fonts.EmojiScale())) : w;
}

// Gives an empty picture on failure, so one bad run leaves the rest of the line standing. The
// letter colour is not passed on to emoji.
Pixels RenderRun(const LineFonts& fonts, const Run& run, SDL_Color letterColor) {
    if (!run.emoji) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(fonts.letters, run.utf8.c_str(), letterColor);
        return s ? FromSurface(s) : Pixels{};
    }
    SDL_Surface* s =
        TTF_RenderUTF8_Blended(fonts.emoji, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return {};
    const Pixels glyphs = FromSurface(s);
    // Width follows the font scale, while the height is set to the letters' height so the picture
    // fills the line. The floor of 1 keeps a tiny emoji from vanishing and Scaled from dividing by
    // zero.
    const int width = std::max(1, int(std::lround(glyphs.width * fonts.EmojiScale())));
    return glyphs.width > 0 ? Scaled(glyphs, width, fonts.height) : Pixels{};
}

// One line's pictures, left to right.
std::vector<Pixels> RenderLine(const LineFonts& fonts, std::string_view line, SDL_Color color) {
    std::vector<Pixels> pictures;
    for (const Run& run : SplitRuns(line, fonts.letters, fonts.emoji))
        pictures.push_back(RenderRun(fonts, run, color));
    return pictures;
}

int TotalWidth(const std::vector<Pixels>& pictures) {
    int width = 0;
    for (const Pixels& p : pictures) width += p.width;
    return width;
}

// Fails only without a letter font, since even an emoji-only text takes its height from it. Sizes
// are clamped, so a request for 3000 is measured and drawn at 1024.
bool OpenFonts(int pixelSize, LineFonts& fonts) {
    fonts.letters = Fonts().Letters(std::clamp(pixelSize, 1, kMaxPixelSize));
    if (!fonts.letters) return false;
    fonts.emoji = Fonts().Emoji();
    fonts.height = TTF_FontHeight(fonts.letters);
    return true;
}

// Clamps before scaling, because a colour part above 1 would otherwise wrap round in the byte.
std::uint8_t ToByte(float v) {
    return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Flips the rows, as Pixels starts at the top and the texture at the bottom: in a picture 3 high,
// row 0 lands in row 2. Resize must come before the copy, and MarkChanged after it.
void StoreBottomUp(const Pixels& picture, Texture& out) {
    out.Resize(picture.width, picture.height);
    const std::size_t row = std::size_t(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.at(0, y), row, &out.pixels()[(picture.height - 1 - y) * row]);
    out.MarkChanged();
}

}  // namespace

void TextRasterizer::SetFontPaths(std::string letterFont, std::string emojiFont) {
    Fonts().SetPaths(std::move(letterFont), std::move(emojiFont));
}

std::uint64_t TextRasterizer::fontGeneration() {
    return Fonts().generation();
}

int TextRasterizer::LineHeight(int pixelSize) {
    LineFonts fonts;
    return OpenFonts(pixelSize, fonts) ? TTF_FontLineSkip(fonts.letters) : 0;
}

Vec2 TextRasterizer::Measure(std::string_view utf8, int pixelSize) {
    LineFonts fonts;
    if (utf8.empty() || !OpenFonts(pixelSize, fonts)) return Vec2(0.0f);
    const std::vector<std::string_view> lines = SplitLines(utf8);
    int widest = 0;
    for (std::string_view line : lines) {
        int width = 0;
        for (const Run& run : SplitRuns(line, fonts.letters, fonts.emoji))
            width += RunWidth(fonts, run);
        widest = std::max(widest, width);
    }
    // Text made only of line breaks has no width and so counts as nothing to draw.
    if (widest == 0) return Vec2(0.0f);
    const int skip = TTF_FontLineSkip(fonts.letters);
    // The last line adds the font's height rather than a full skip: three lines with skip 38 and
    // height 37 come to 113.
    return Vec2(widest, skip * int(lines.size() - 1) + fonts.height);
}

bool TextRasterizer::Render(std::string_view utf8, int pixelSize, Vec3 rgb,
                            HorizontalAlignment align, Texture& out) {
    // Measuring first turns down an oversized text before any pixel memory is taken.
    const Vec2 need = Measure(utf8, pixelSize);
    if (need.x <= 0.0f) return false;
    if (need.x > kMaxPictureSide || need.y > kMaxPictureSide) {
        platform::LogWarn("text: too large to draw at " + std::to_string(pixelSize) + " px");
        return false;
    }
    LineFonts fonts;
    // The result needs no check: a width above 0 means Measure has just opened the letter font at
    // this same size.
    OpenFonts(pixelSize, fonts);
    const SDL_Color color{ToByte(rgb.r), ToByte(rgb.g), ToByte(rgb.b), 255};
    std::vector<std::vector<Pixels>> lines;
    int widest = 0;
    for (std::string_view line : SplitLines(utf8)) {
        lines.push_back(RenderLine(fonts, line, color));
        // The width is taken again from the rendered pictures, so the canvas and the alignment
        // match what is really drawn, even if a run failed or differs from its measure.
        widest = std::max(widest, TotalWidth(lines.back()));
    }
    if (widest == 0) return false;
    const int skip = TTF_FontLineSkip(fonts.letters);
    Pixels picture = Blank(widest, skip * int(lines.size() - 1) + fonts.height);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // In a picture 100 wide, a line of 60 leaves room 40 and starts at 0, 20 or 40 for left,
        // centre and right.
        const int room = widest - TotalWidth(lines[i]);
        int x = align == HorizontalAlignment::Left ? 0 : room;
        if (align == HorizontalAlignment::Center) x = room / 2;
        for (const Pixels& p : lines[i]) {
            DrawOver(picture, p, x, int(i) * skip);
            x += p.width;
        }
    }
    // The caller's texture is first touched here, after every early return, which keeps the
    // promise that a failure leaves it as it was.
    StoreBottomUp(picture, out);
    return true;
}

}  // namespace engine
