// Text pictures: line breaks, colour emoji, a missing font, the cache, alignment in the rect and
// best fit.
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/test_log.h"
#include "engine/ui/text_rasterizer.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::Text;
using engine::TextAnchor;
using engine::TextRasterizer;
using engine::Texture;
using engine::Vec2;
using engine::Vec3;

// Rows (bottom first) that hold any ink.
bool RowsHaveInk(const Texture& t, int fromRow, int toRow) {
    // toRow is not included, so two halves of a picture can be checked without sharing a row, and
    // an empty range has no ink. The alpha threshold passes over faint edge pixels.
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < t.width(); ++x)
            if (t.GetPixel(x, y).a > 0.2f) return true;
    return false;
}

// Compares red with blue on mostly opaque pixels. White and grey have the two equal, while a
// yellow such as (1, 0.8, 0.2) differs by 0.8. Pure green would not count, since its red and blue
// match.
bool HasColourfulInk(const Texture& t) {
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const engine::Vec4 p = t.GetPixel(x, y);
            if (p.a > 0.5f && std::abs(p.r - p.b) > 0.3f) return true;
        }
    return false;
}

class TextRendering : public UiTest {
  public:
    // The font paths are static and outlast a test, so they are put back here, where GoogleTest
    // comes even after a failed assertion. Otherwise a test that points them at missing files
    // would spoil the ones after it.
    void TearDown() override {
        TextRasterizer::SetFontPaths(TextRasterizer::kLetterFont, TextRasterizer::kEmojiFont);
        UiTest::TearDown();
    }
    // Makes a new canvas on each call, with the box's lower left corner at (50, 50). Font size and
    // colour stay at their defaults, and several tests count on that size being 32 px at scale 1.
    Text* Label(std::string s, Vec2 size = {400, 200}) {
        auto* text =
            Box(MakeCanvas(), "label", 50, 50, size.x, size.y)->gameObject().AddComponent<Text>();
        text->text = std::move(s);
        return text;
    }
};

TEST_F(TextRendering, ALineBreakMakesTwoLines) {
    Text* one = Label("Ab");
    Text* two = Label("Ab\nCd");
    const engine::TexturePtr single = one->Rasterize(1.0f, {400, 200});
    const engine::TexturePtr lines = two->Rasterize(1.0f, {400, 200});
    ASSERT_TRUE(single && lines);

    const int skip = TextRasterizer::LineHeight(32);
    // A line break adds exactly one line height. Row 0 is the bottom, so the second line is looked
    // for in the lower half.
    EXPECT_EQ(lines->height(), single->height() + skip);
    EXPECT_TRUE(RowsHaveInk(*lines, 0, lines->height() / 2)) << "second line";
    EXPECT_TRUE(RowsHaveInk(*lines, lines->height() / 2, lines->height())) << "first line";
}

// Every size is drawn by one face set to it; a picture must not depend on the sizes drawn before.
TEST_F(TextRendering, APictureIsTheSameWhicheverSizesCameBefore) {
    const auto render = [](int pixelSize) {
        Texture picture;
        EXPECT_TRUE(TextRasterizer::Render("Hag 9%", pixelSize, Vec3(0.2f, 0.1f, 0.4f),
                                           engine::HorizontalAlignment::Left, picture));
        return picture;
    };
    // The test counts on setting the paths again to start from a face that no earlier size has
    // touched, even though the paths themselves are the same.
    const auto freshFace = [] {
        TextRasterizer::SetFontPaths(TextRasterizer::kLetterFont, TextRasterizer::kEmojiFont);
    };
    // Both orders are tried, since a larger size could leave something behind that a smaller one
    // does not, and the other way round.
    for (const auto& [size, other] : {std::pair{18, 47}, std::pair{47, 18}}) {
        freshFace();
        const Texture first = render(size);
        render(other);
        const Texture afterOther = render(size);
        EXPECT_EQ(afterOther.width(), first.width()) << size << " after " << other;
        EXPECT_EQ(afterOther.height(), first.height()) << size << " after " << other;
        EXPECT_EQ(afterOther.pixels(), first.pixels()) << size << " after " << other;
        // Guards the test itself: if both sizes gave the same picture, the comparisons above would
        // hold without proving anything.
        EXPECT_NE(render(other).height(), first.height()) << "the size changed";
    }
}

TEST_F(TextRendering, EmojiRenderInColourBesideLetters) {
    Text* letters = Label("Hi");
    Text* mixed = Label("Hi \xF0\x9F\x98\x80");  // a grinning face
    Text* emoji = Label("\xF0\x9F\x98\x80");
    const engine::TexturePtr lettersPicture = letters->Rasterize(1.0f, {400, 200});
    const engine::TexturePtr mixedPicture = mixed->Rasterize(1.0f, {400, 200});
    const engine::TexturePtr emojiPicture = emoji->Rasterize(1.0f, {400, 200});
    ASSERT_TRUE(lettersPicture && mixedPicture && emojiPicture);

    EXPECT_TRUE(HasColourfulInk(*emojiPicture));
    EXPECT_FALSE(HasColourfulInk(*lettersPicture)) << "white letters stay white";
    // The mixed picture must exceed the letters by more than half an emoji, which proves the emoji
    // takes up room without fixing the exact spacing.
    EXPECT_GT(mixedPicture->width(), lettersPicture->width() + emojiPicture->width() / 2);
    EXPECT_EQ(emojiPicture->height(), lettersPicture->height()) << "emoji are scaled to the line";
}

TEST_F(TextRendering, AMissingFontDrawsNothingAndDoesNotCrash) {
    TextRasterizer::SetFontPaths("/nonexistent/font.ttf", "/nonexistent/emoji.ttf");
    Text* text = Label("Hello \xF0\x9F\x98\x80");
    // Without a letter font there is no texture, so the label adds nothing to what Collect()
    // returns. Step(2) then takes whole ticks through the same state.
    EXPECT_FALSE(text->Rasterize(1.0f, {400, 200}));
    EXPECT_TRUE(Collect().empty());
    Step(2);
    // Measuring gives zero instead of failing, so a size can still be asked for while the font is
    // missing.
    EXPECT_EQ(TextRasterizer::Measure("Hello", 32), Vec2(0.0f));
    EXPECT_TRUE(engine_test::Logged("text: cannot open font /nonexistent/font.ttf"));

    // The two fonts fail independently: with the letter font back, the same string gives a picture
    // although its emoji cannot be drawn.
    TextRasterizer::SetFontPaths(TextRasterizer::kLetterFont, "/nonexistent/emoji.ttf");
    EXPECT_TRUE(text->Rasterize(1.0f, {400, 200})) << "letters still draw without the emoji font";
    EXPECT_TRUE(engine_test::Logged("text: cannot open font /nonexistent/emoji.ttf"));
}

TEST_F(TextRendering, TextTooLargeForATextureDrawsNothing) {
    // The string has no space or line break. At roughly 50 px a letter it would be about 250,000
    // pixels wide, far beyond the 16,384 that GPUs commonly allow for a texture side.
    Text* text = Label(std::string(5000, 'W'));
    text->fontSize = 64;
    EXPECT_FALSE(text->Rasterize(1.0f, {400, 200}));
    EXPECT_TRUE(engine_test::Logged("text: too large to draw at 64 px"));
}

TEST_F(TextRendering, ThePictureIsKeptUntilTextSizeOrColourChange) {
    Text* text = Label("Score");
    const engine::TexturePtr first = text->Rasterize(1.0f, {400, 200});
    ASSERT_TRUE(first);
    // A redraw reuses the same texture object, so the pointer cannot reveal it; the version can.
    std::uint64_t version = first->version();

    // Moves the remembered version on at each call, so an answer covers just the edits made since
    // the call before.
    auto changed = [&] {
        const engine::TexturePtr now = text->Rasterize(1.0f, {400, 200});
        const bool differs = now->version() != version;
        version = now->version();
        return differs;
    };
    EXPECT_FALSE(changed()) << "nothing changed";
    text->color.a = 0.3f;
    EXPECT_FALSE(changed()) << "a fade rides on the quad";
    text->text = "Score 1";
    EXPECT_TRUE(changed());
    text->fontSize = 40;
    EXPECT_TRUE(changed());
    // Alpha returns to 1 here as well, but the fade above showed that alpha causes no redraw, so
    // the new hue must be the cause.
    text->color = {1, 0, 0, 1};
    EXPECT_TRUE(changed());
    EXPECT_EQ(text->Rasterize(1.0f, {400, 200}).get(), first.get()) << "one texture, redrawn";
}

TEST_F(TextRendering, FadingShowsOnTheQuad) {
    Text* text = Label("Fade");
    text->color = {0.2f, 0.4f, 0.6f, 0.5f};
    const engine::Quad q = Collect().at(0).quads.at(0);
    // The hue is already painted into the picture, so the quad stays white and carries the alpha
    // alone. With the hue on both, it would be multiplied in twice and 0.2 would come out as 0.04.
    EXPECT_EQ(q.color, engine::Vec4(1, 1, 1, 0.5f));
}

struct AlignCase {
    const char* name;
    TextAnchor anchor;
    Vec2 share;  // where the picture sits in the rect's free room: 0 left/bottom, 1 right/top
};

void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << c.name;
}

class TextAlignment : public TextRendering, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, ThePictureSitsWhereTheAlignmentSays) {
    const AlignCase& c = GetParam();
    Text* text = Label("Hi", {300, 200});  // rect from (50, 50) to (350, 250)
    text->alignment = c.anchor;
    const engine::Quad q = Collect().at(0).quads.at(0);
    // Corners 0 and 2 are the lower left and upper right, so their difference is the picture's
    // size.
    const Vec2 size = Vec2(q.corners[2] - q.corners[0]);
    const Vec2 room = Vec2(300, 200) - size;
    // For a picture 100 wide, room.x is 200, so LowerRight starts at 50 + 200 * 1 = 250 and ends
    // at the rect's right edge, 350. MiddleCenter starts at 150.
    EXPECT_NEAR(q.corners[0].x, 50 + room.x * c.share.x, 1e-3f);
    EXPECT_NEAR(q.corners[0].y, 50 + room.y * c.share.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    TextAlignments, TextAlignment,
    ::testing::Values(AlignCase{"UpperLeft", TextAnchor::UpperLeft, {0, 1}},
                      AlignCase{"MiddleCenter", TextAnchor::MiddleCenter, {0.5f, 0.5f}},
                      AlignCase{"LowerRight", TextAnchor::LowerRight, {1, 0}},
                      AlignCase{"UpperCenter", TextAnchor::UpperCenter, {0.5f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextRendering, LinesAlignWithinTheirBlock) {
    Text* text = Label("Wide line\nx");
    text->alignment = TextAnchor::UpperRight;
    const engine::TexturePtr picture = text->Rasterize(1.0f, {400, 200});
    ASSERT_TRUE(picture);
    // The short second line (bottom rows) has ink only at the right end.
    const int lineRows = TextRasterizer::LineHeight(32) / 2;
    // Scanning half a line height from the bottom stays below the first line, whose ink does reach
    // the left side.
    bool inkLeft = false;
    for (int y = 0; y < lineRows; ++y)
        for (int x = 0; x < picture->width() / 2; ++x)
            inkLeft = inkLeft || picture->GetPixel(x, y).a > 0.2f;
    EXPECT_FALSE(inkLeft);
}

TEST_F(TextRendering, BestFitShrinksTheTextIntoItsRect) {
    Text* text = Label("A long line of text", {120, 40});
    // On one line, 19 characters in 120 pixels get about 6 each, so 40 px cannot fit and the size
    // has to shrink, though not below the minimum of 8.
    text->fontSize = 40;
    text->minFontSize = 8;
    text->bestFit = true;
    const engine::TexturePtr picture = text->Rasterize(1.0f, {120, 40});
    ASSERT_TRUE(picture);
    EXPECT_LT(text->renderedPixelSize(), 40);
    EXPECT_GE(text->renderedPixelSize(), 8);
    // The limit is checked on the finished picture, not just on the chosen font size.
    EXPECT_LE(picture->width(), 120);
    EXPECT_LE(picture->height(), 40);
}

TEST_F(TextRendering, TextScalesWithTheCanvas) {
    Text* text = Label("Hi");
    engine::Screen::SetSize(1080, 1920);
    // Collecting is what rasterises the text at the new scale, so it has to come before the size
    // is read. 64 is the default 32 times a canvas scale of 2.
    Collect();
    EXPECT_EQ(text->renderedPixelSize(), 64)
        << "rendered at the screen's density, so it stays sharp";
    // A one-pixel screen drives the canvas scale close to zero, and with it the pixel size of the
    // text; collecting must still get through.
    engine::Screen::SetSize(1, 1);
    EXPECT_NO_FATAL_FAILURE(Collect());
}

}  // namespace
}  // namespace ui_test
