// The procedural pictures: their sizes and the pixels that give each its look.
#include "content/procedural_textures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace content_test {
namespace {

using engine::Vec4;

// Makes each procedural texture and reads back single pixels where its pattern has a known colour.
// A table drives the checks on size, name and wrapping, while separate tests probe the patterns
// and the sprite shapes. Pixel (0, 0) is the bottom left. Pure red and pure blue keep the two
// inputs in separate channels, so a pixel shows how much of each went into it.
const Vec4 kRed(1, 0, 0, 1);
const Vec4 kBlue(0, 0, 1, 1);
// Tolerance of one 8-bit step, with a little added so that float rounding cannot fail a difference
// of exactly one step.
constexpr float kByte = 1.0f / 255.0f + 1e-6f;

void ExpectColor(const engine::Texture& t, int x, int y, Vec4 want) {
    const Vec4 got = t.GetPixel(x, y);
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(got[c], want[c], kByte)
            << t.name << " at " << x << "," << y << " channel " << c;
}

float Alpha(const engine::Texture& t, int x, int y) {
    return t.GetPixel(x, y).a;
}

struct SizeCase {
    std::string name;
    std::function<engine::TexturePtr()> make;
    int size;
    bool repeat;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

// Each name is used twice, as the test's suffix and as the name the texture itself must carry. The
// sizes are the makers' defaults, since no size is passed.
const SizeCase kSizes[] = {
    {"Solid", [] { return content::MakeSolid(kRed); }, 64, true},
    {"Gradient", [] { return content::MakeGradient(kRed, kBlue); }, 128, false},
    {"Stripes", [] { return content::MakeStripes(kRed, kBlue); }, 128, true},
    {"Checker", [] { return content::MakeChecker(kRed, kBlue); }, 128, true},
    {"Noise", [] { return content::MakeNoise(1); }, 128, true},
    {"Wood", [] { return content::MakeWood(kRed, kBlue); }, 256, true},
    {"SoftDot", [] { return content::MakeSoftDot(); }, 64, false},
    {"RoundedRect", [] { return content::MakeRoundedRect(kRed, kBlue); }, 128, false},
    {"StarBurst", [] { return content::MakeStarBurst(); }, 256, false},
};

class TextureSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(TextureSizeTest, IsSmallSquareAndNamed) {
    const engine::TexturePtr t = GetParam().make();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), GetParam().size);
    EXPECT_EQ(t->height(), GetParam().size);
    // Four bytes per pixel: a 64 by 64 texture holds 16384.
    EXPECT_EQ(t->pixels().size(), static_cast<std::size_t>(GetParam().size * GetParam().size * 4));
    EXPECT_EQ(t->repeat, GetParam().repeat);
    EXPECT_EQ(t->name, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Procedural, TextureSizeTest, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return info.param.name; });

TEST(TextureSizeLimitTest, SizesAreClampedToTwoThroughTenTwentyFour) {
    // Zero and negative sizes both come up to 2, and 5000 comes down to 1024.
    EXPECT_EQ(content::MakeSolid(kRed, 0)->width(), 2);
    EXPECT_EQ(content::MakeChecker(kRed, kBlue, 8, -3)->width(), 2);
    EXPECT_EQ(content::MakeGradient(kRed, kBlue, 5000)->height(), 1024);
}

TEST(PatternTest, GradientRunsFromBottomColourToTopColour) {
    const engine::TexturePtr t = content::MakeGradient(kRed, kBlue, 64);
    ExpectColor(*t, 10, 0, kBlue);
    ExpectColor(*t, 10, 63, kRed);
    // Row 63 is the last, so the blend is y / 63 rather than y / 64; row 32 is therefore 32/63
    // red.
    EXPECT_NEAR(t->GetPixel(10, 32).r, 32.0f / 63.0f, kByte);
}

TEST(PatternTest, StripesAndCheckersAlternateFromTheBottomLeft) {
    // Four stripes over 64 pixels are 16 wide each. They stand upright: x picks the colour, and
    // column 0 is red at both the bottom and the top.
    const engine::TexturePtr stripes = content::MakeStripes(kRed, kBlue, 4, false, 64);
    ExpectColor(*stripes, 0, 0, kRed);
    ExpectColor(*stripes, 0, 63, kRed);
    ExpectColor(*stripes, 16, 0, kBlue);
    ExpectColor(*stripes, 32, 40, kRed);

    // On the diagonal x + y picks the stripe, so (0, 16) and (8, 8) both sum to 16 and fall in the
    // second, blue one.
    const engine::TexturePtr diagonal = content::MakeStripes(kRed, kBlue, 4, true, 64);
    ExpectColor(*diagonal, 0, 0, kRed);
    ExpectColor(*diagonal, 0, 16, kBlue);
    ExpectColor(*diagonal, 8, 8, kBlue);

    // Cells are 16 pixels wide and the colour follows the parity of column plus row: (16, 16) is
    // cell (1, 1), an even sum, so red again.
    const engine::TexturePtr checker = content::MakeChecker(kRed, kBlue, 4, 64);
    ExpectColor(*checker, 0, 0, kRed);
    ExpectColor(*checker, 16, 0, kBlue);
    ExpectColor(*checker, 0, 16, kBlue);
    ExpectColor(*checker, 16, 16, kRed);
}

// Mean brightness step between horizontally neighbouring pixels, across the wrap or inside.
float MeanStep(const engine::Texture& t, bool acrossWrap) {
    // Inside, columns w / 2 and w / 2 + 1 are compared; across the wrap, the last column and the
    // first. Averaging over all rows keeps one rough row from deciding the result.
    float sum = 0.0f;
    const int w = t.width();
    for (int y = 0; y < t.height(); ++y)
        sum += acrossWrap ? std::abs(t.GetPixel(w - 1, y).r - t.GetPixel(0, y).r)
                          : std::abs(t.GetPixel(w / 2, y).r - t.GetPixel(w / 2 + 1, y).r);
    return sum / static_cast<float>(t.height());
}

TEST(PatternTest, NoiseIsSetBySeedVariesAndTiles) {
    const engine::TexturePtr a = content::MakeNoise(3);
    EXPECT_EQ(a->pixels(), content::MakeNoise(3)->pixels());
    EXPECT_NE(a->pixels(), content::MakeNoise(4)->pixels());
    // The limits start crossed over, so the first pixel read replaces them with real values.
    float lo = 1.0f, hi = 0.0f;
    for (int y = 0; y < a->height(); ++y)
        for (int x = 0; x < a->width(); ++x) {
            lo = std::min(lo, a->GetPixel(x, y).r);
            hi = std::max(hi, a->GetPixel(x, y).r);
        }
    EXPECT_GT(hi - lo, 0.3f);
    // A seam would show as a larger jump between the last and first columns than between inner
    // neighbours. If the inner mean is 0.02, the wrap may reach just under 0.05; the 0.01 leaves
    // room when the noise is very smooth.
    EXPECT_LT(MeanStep(*a, true), 2.0f * MeanStep(*a, false) + 0.01f);
}

TEST(PatternTest, WoodBlendsItsTwoColours) {
    const engine::TexturePtr wood = content::MakeWood(kRed, kBlue);
    // One column is walked from bottom to top, which must cross both light and dark grain. Neither
    // input has any green, so the blend must not have any either.
    float reddest = 0.0f, bluest = 0.0f;
    for (int y = 0; y < wood->height(); ++y) {
        reddest = std::max(reddest, wood->GetPixel(7, y).r);
        bluest = std::max(bluest, wood->GetPixel(7, y).b);
        EXPECT_EQ(wood->GetPixel(7, y).g, 0.0f);
    }
    EXPECT_GT(reddest, 0.6f);
    EXPECT_GT(bluest, 0.4f);
}

TEST(SpriteShapeTest, SoftDotIsOpaqueInTheMiddleAndClearAtTheEdge) {
    const engine::TexturePtr dot = content::MakeSoftDot(Vec4(1, 0.5f, 0, 1), 64);
    EXPECT_NEAR(Alpha(*dot, 32, 32), 1.0f, kByte);
    EXPECT_EQ(Alpha(*dot, 0, 32), 0.0f);
    EXPECT_EQ(Alpha(*dot, 0, 0), 0.0f);
    // Column 16 is 16 pixels from the middle and column 6 is 26, so alpha must fall on the way
    // out.
    EXPECT_GT(Alpha(*dot, 16, 32), Alpha(*dot, 6, 32));
    EXPECT_NEAR(dot->GetPixel(32, 32).g, 0.5f, kByte);
}

TEST(SpriteShapeTest, RoundedRectHasFillBorderAndClearCorners) {
    const Vec4 fill(1, 1, 1, 1), border(0.2f, 0.4f, 0.6f, 1);
    // The corner is rounded with radius 24 about (24, 24). Pixel (4, 4) is about 28 from there and
    // so is clear, though it lies inside the square. Rows 2 and 20 fall on either side of the 6
    // pixel border.
    const engine::TexturePtr panel = content::MakeRoundedRect(fill, border, 128, 24.0f, 6.0f);
    ExpectColor(*panel, 64, 64, fill);
    ExpectColor(*panel, 64, 2, border);
    ExpectColor(*panel, 1, 64, border);
    ExpectColor(*panel, 64, 20, fill);
    EXPECT_EQ(Alpha(*panel, 0, 0), 0.0f);
    EXPECT_EQ(Alpha(*panel, 127, 127), 0.0f);
    EXPECT_EQ(Alpha(*panel, 4, 4), 0.0f);
}

TEST(SpriteShapeTest, StarBurstShinesAlongItsRaysAndFadesOut) {
    const int rays = 8;
    const engine::TexturePtr star = content::MakeStarBurst(Vec4(1.0f), rays, 256);
    EXPECT_NEAR(Alpha(*star, 128, 128), 1.0f, kByte);
    EXPECT_EQ(Alpha(*star, 0, 0), 0.0f);
    // Rays are 2 * pi / 8 apart, so pi / 8 points midway between two of them. At radius 64 the
    // first probe is (192, 128), on a ray, and the second is (187, 152), in the gap at nearly the
    // same distance, so fading with distance cannot explain the difference.
    const float r = 64.0f, between = std::numbers::pi_v<float> / rays;
    const float onRay = Alpha(*star, 128 + static_cast<int>(r), 128);
    const float offRay = Alpha(*star, 128 + static_cast<int>(r * std::cos(between)),
                               128 + static_cast<int>(r * std::sin(between)));
    EXPECT_GT(onRay, 0.2f);
    EXPECT_LT(offRay, 0.05f);
}

}  // namespace
}  // namespace content_test
