// Where pictures go: render textures and the screen read back at their sizes, a lower
// rendering resolution, a window shrunk to one pixel, and running with the screen off.
#include <gtest/gtest.h>

#include "engine/test_log.h"
#include "render_fixture.h"

namespace render_test {
namespace {

const Vec4 kClear{0.1f, 0.2f, 0.6f, 1.0f};
const Vec4 kRed{1, 0, 0, 1};
const Vec4 kGreen{0, 1, 0, 1};

class RenderTargetTest : public RenderFixture {};

TEST_F(RenderTargetTest, PicturesReadBackAtTheirOwnSizes) {
    // Unequal, odd sides show up swapped dimensions and rows read with padding.
    auto odd = std::make_shared<engine::RenderTexture>(37, 23);
    AddCamera(odd, kRed);
    AddCamera(nullptr, kGreen);
    Frame();
    const engine::Texture picture = renderer().ReadPixels(*odd);
    EXPECT_EQ(picture.width(), 37);
    EXPECT_EQ(picture.height(), 23);
    // The last pixel, 36 of 37 across and 22 of 23 up, would be wrong if the picture were read
    // back short or shifted.
    EXPECT_TRUE(Near(picture.GetPixel(36, 22), kRed));
    const engine::Texture screen = renderer().ReadScreen();
    EXPECT_EQ(screen.width(), 540);
    EXPECT_EQ(screen.height(), 960);
    EXPECT_TRUE(Near(screen.GetPixel(539, 959), kGreen));

    // No camera has drawn into this texture. Its size is still honoured; its content is not
    // checked.
    const engine::Texture unused = renderer().ReadPixels(engine::RenderTexture(8, 4));
    EXPECT_EQ(unused.width(), 8);
    EXPECT_EQ(unused.height(), 4);
}

TEST_F(RenderTargetTest, ScreenWithoutACameraShowsTheEmptyScreenColour) {
    Frame();
    EXPECT_TRUE(
        Near(PixelAt(renderer().ReadScreen(), 0.5f, 0.5f), renderer().options().emptyScreenColor));
}

// A camera's rect takes its share of the target; the rest keeps what was there.
TEST_F(RenderTargetTest, CameraRectDrawsIntoItsPartOfTheTarget) {
    auto target = std::make_shared<engine::RenderTexture>(100, 100);
    AddCamera(target, kRed, 0.0f);
    engine::Camera* inset = AddCamera(target, kGreen, 1.0f);
    // The rect holds x, y, width and height as shares of the target, so on 100 x 100 it covers
    // pixels 50 to 99 both ways. The point (75, 75) is inside, while (25, 75) and (75, 25) each
    // miss it along one axis. Depth 1 draws the inset after the full camera.
    inset->rect = Vec4(0.5f, 0.5f, 0.5f, 0.5f);
    Frame();
    const engine::Texture picture = renderer().ReadPixels(*target);
    EXPECT_TRUE(Near(picture.GetPixel(75, 75), kGreen));
    EXPECT_TRUE(Near(picture.GetPixel(25, 75), kRed));
    EXPECT_TRUE(Near(picture.GetPixel(75, 25), kRed));
}

TEST_F(RenderTargetTest, LowerResolutionRendersSmallerAndShowsScaledUp) {
    // Both sides are 0.8 of the 540 x 960 window, so the picture keeps its proportions when scaled
    // up.
    engine::Display::SetResolution(432, 768, true);
    AddCamera(nullptr, kRed);
    Frame();
    EXPECT_EQ(engine::Screen::width(), 432);
    EXPECT_EQ(engine::Screen::height(), 768);
    const engine::Texture screen = renderer().ReadScreen();
    EXPECT_EQ(screen.width(), 432);
    EXPECT_TRUE(Near(screen.GetPixel(431, 767), kRed));
    const engine::Texture shown = renderer().ReadWindow();  // scaled up to fill the window
    EXPECT_EQ(shown.width(), 540);
    EXPECT_EQ(shown.height(), 960);
    EXPECT_TRUE(Near(shown.GetPixel(539, 959), kRed));
    // The display reports its native size, not the lower one in use for rendering.
    const engine::Resolution native = engine::Display::CurrentResolution();
    EXPECT_EQ(native.width, 540);
    EXPECT_EQ(native.height, 960);
    EXPECT_GT(native.refreshRate, 0);

    // One bad side refuses the pair as a whole: the width stays at 432 and the reason is logged.
    engine::Display::SetResolution(0, 768, false);  // refused: the last good one stays
    EXPECT_EQ(engine::Screen::width(), 432);
    EXPECT_TRUE(engine_test::Logged("display: refused resolution 0x768"));
    // Takes effect at once; the width is read without a frame in between.
    engine::Display::ClearResolution();
    EXPECT_EQ(engine::Screen::width(), 540);
}

TEST_F(RenderTargetTest, WindowShrunkToOnePixelStillRendersAFrame) {
    AddCamera(nullptr, kRed);
    AddMesh(Box(Vec3(1.0f)), Colored(kGreen));
    window().SetSize(1, 1);
    // The new size reaches the screen through the window's events, so they are pumped before the
    // frame is drawn.
    window().PumpEvents(engine());
    Frame();
    EXPECT_EQ(engine::Screen::width(), 1);
    EXPECT_EQ(engine::Screen::height(), 1);
    const engine::Texture screen = renderer().ReadScreen();
    EXPECT_EQ(screen.width(), 1);
    EXPECT_EQ(screen.height(), 1);
    // Growing back shows that buffers made for one pixel are not kept for the larger window.
    window().SetSize(540, 960);
    window().PumpEvents(engine());
    Frame();
    EXPECT_EQ(renderer().ReadScreen().width(), 540);
}

// Runs with the screen switched off through the options given to the base fixture.
class RenderNoScreenTest : public RenderFixture {
  protected:
    RenderNoScreenTest() : RenderFixture(engine::RenderOptions{.drawScreen = false}) {}
};

TEST_F(RenderNoScreenTest, SkipsScreenCamerasButStillRendersPictures) {
    auto target = std::make_shared<engine::RenderTexture>(16, 16);
    AddCamera(nullptr, kRed);
    AddCamera(target, kGreen);
    Frame();
    // Two cameras exist, but just the one with a texture counts as drawn.
    EXPECT_EQ(renderer().lastFrame().cameras, 1);
    EXPECT_TRUE(Near(PixelAt(renderer().ReadPixels(*target), 0.5f, 0.5f), kGreen));
    // What the screen holds is left open here; it must merely not show the skipped camera's red.
    EXPECT_FALSE(Near(PixelAt(renderer().ReadScreen(), 0.5f, 0.5f), kRed));
}

}  // namespace
}  // namespace render_test
