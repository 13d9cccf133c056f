// Where pictures go: render textures and the screen read back at their sizes, a lower
// rendering resolution, a window shrunk to one pixel, and running with the screen off.
#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "engine/test_log.h"
#include "render_fixture.h"

namespace render_test {
namespace {

// Tests add cameras that aim at a render texture or, when the target is null, at the screen, run
// Frame(), then read pixels back and compare them with the cameras' clear colours. Apart from one
// test that adds a box mesh, the scenes here get nothing but cameras, so the colour at a point
// tells which camera cleared it last. Two further fixtures pass RenderOptions that turn off
// drawing to the screen or presenting, and a parameterised one counts the cameras drawn when a
// later one may cover an earlier. The size checks rely on a window of 540 by 960.
const Vec4 kClear{0.1f, 0.2f, 0.6f, 1.0f};
const Vec4 kRed{1, 0, 0, 1};
const Vec4 kGreen{0, 1, 0, 1};

class RenderTargetTest : public RenderFixture {};

TEST_F(RenderTargetTest, PicturesReadBackAtTheirOwnSizes) {
    // The sides are unequal, so a picture read back with width and height swapped would fail the
    // size checks.
    auto odd = std::make_shared<engine::RenderTexture>(37, 23);
    AddCamera(odd, kRed);
    AddCamera(nullptr, kGreen);
    Frame();
    const engine::Texture picture = renderer().ReadPixels(*odd);
    EXPECT_EQ(picture.width(), 37);
    EXPECT_EQ(picture.height(), 23);
    // (36, 22) is the last pixel on both axes, 37 - 1 and 23 - 1, so the clear has to reach the
    // far corner. (539, 959) does the same for the screen.
    EXPECT_TRUE(Near(picture.GetPixel(36, 22), kRed));
    const engine::Texture screen = renderer().ReadScreen();
    EXPECT_EQ(screen.width(), 540);
    EXPECT_EQ(screen.height(), 960);
    EXPECT_TRUE(Near(screen.GetPixel(539, 959), kGreen));

    // No camera aims at this texture and no frame runs after it is made, so the read has to work
    // on a target that has not been rendered to. The contents are left unchecked.
    const engine::Texture unused = renderer().ReadPixels(engine::RenderTexture(8, 4));
    EXPECT_EQ(unused.width(), 8);
    EXPECT_EQ(unused.height(), 4);
}

TEST_F(RenderTargetTest, ScreenWithoutACameraShowsTheEmptyScreenColour) {
    Frame();
    EXPECT_TRUE(
        Near(PixelAt(renderer().ReadScreen(), 0.5f, 0.5f), renderer().options().emptyScreenColor));
}

// A full-screen camera's clear stands in for the screen's own; once the camera leaves part of
// the screen or keeps what was there, that part shows the empty colour again, not the last frame.
TEST_F(RenderTargetTest, ScreenLeftUnclearedByItsFirstCameraShowsTheEmptyScreenColour) {
    const Vec4 empty = renderer().options().emptyScreenColor;
    engine::Camera* camera = AddCamera(nullptr, kGreen);
    Frame();
    EXPECT_TRUE(Near(PixelAt(renderer().ReadScreen(), 0.25f, 0.25f), kGreen));

    // The rect is x, y, width and height as shares of the target, so the camera now covers 0.5 to
    // 1 on both axes. The point at 0.25 falls outside and must lose last frame's green; 0.75 falls
    // inside.
    camera->rect = Vec4(0.5f, 0.5f, 0.5f, 0.5f);
    Frame();
    engine::Texture screen = renderer().ReadScreen();
    EXPECT_TRUE(Near(PixelAt(screen, 0.25f, 0.25f), empty));
    EXPECT_TRUE(Near(PixelAt(screen, 0.75f, 0.75f), kGreen));

    // One full-screen green frame comes first, because otherwise the point at 0.25 would already
    // hold the empty colour and the last check would prove nothing.
    camera->rect = Vec4(0.0f, 0.0f, 1.0f, 1.0f);
    Frame();
    camera->clearFlags = engine::CameraClearFlags::Depth;
    Frame();
    EXPECT_TRUE(Near(PixelAt(renderer().ReadScreen(), 0.25f, 0.25f), empty));
}

// A camera's rect takes its share of the target; the rest keeps what was there.
TEST_F(RenderTargetTest, CameraRectDrawsIntoItsPartOfTheTarget) {
    auto target = std::make_shared<engine::RenderTexture>(100, 100);
    // The last argument orders the cameras: red at 0 clears the whole texture, then green at 1
    // clears its quarter. In the other order red would wipe out the inset.
    AddCamera(target, kRed, 0.0f);
    engine::Camera* inset = AddCamera(target, kGreen, 1.0f);
    inset->rect = Vec4(0.5f, 0.5f, 0.5f, 0.5f);
    Frame();
    const engine::Texture picture = renderer().ReadPixels(*target);
    // The inset spans pixels 50 to 99 on both axes. The two red points each lie outside it on one
    // axis, so a rect applied to x alone or y alone would fail.
    EXPECT_TRUE(Near(picture.GetPixel(75, 75), kGreen));
    EXPECT_TRUE(Near(picture.GetPixel(25, 75), kRed));
    EXPECT_TRUE(Near(picture.GetPixel(75, 25), kRed));
}

TEST_F(RenderTargetTest, LowerResolutionRendersSmallerAndShowsScaledUp) {
    // This is 0.8 of the window on both sides (540 * 0.8 = 432, 960 * 0.8 = 768), so the picture
    // keeps its shape when it is scaled up.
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
    // The override changes what Screen reports but not this, which still gives the window's own
    // size.
    const engine::Resolution native = engine::Display::CurrentResolution();
    EXPECT_EQ(native.width, 540);
    EXPECT_EQ(native.height, 960);
    EXPECT_GT(native.refreshRate, 0);

    engine::Display::SetResolution(0, 768, false);  // refused: the last good one stays
    EXPECT_EQ(engine::Screen::width(), 432);
    EXPECT_TRUE(engine_test::Logged("display: refused resolution 0x768"));
    // Screen must return to the window's width at once, with no Frame() in between.
    engine::Display::ClearResolution();
    EXPECT_EQ(engine::Screen::width(), 540);
}

TEST_F(RenderTargetTest, WindowShrunkToOnePixelStillRendersAFrame) {
    AddCamera(nullptr, kRed);
    // The box gives the one-pixel frame something to draw besides the clear.
    AddMesh(Box(Vec3(1.0f)), Colored(kGreen));
    window().SetSize(1, 1);
    // Pumping comes between SetSize and Frame(), here and when growing back, so that the engine
    // has the new size before it renders.
    window().PumpEvents(engine());
    Frame();
    EXPECT_EQ(engine::Screen::width(), 1);
    EXPECT_EQ(engine::Screen::height(), 1);
    const engine::Texture screen = renderer().ReadScreen();
    EXPECT_EQ(screen.width(), 1);
    EXPECT_EQ(screen.height(), 1);
    // Growing back shows that nothing stays stuck at the one-pixel size.
    window().SetSize(540, 960);
    window().PumpEvents(engine());
    Frame();
    EXPECT_EQ(renderer().ReadScreen().width(), 540);
}

class RenderNoScreenTest : public RenderFixture {
  protected:
    RenderNoScreenTest() : RenderFixture(engine::RenderOptions{.drawScreen = false}) {}
};

TEST_F(RenderNoScreenTest, SkipsScreenCamerasButStillRendersPictures) {
    auto target = std::make_shared<engine::RenderTexture>(16, 16);
    AddCamera(nullptr, kRed);
    AddCamera(target, kGreen);
    Frame();
    EXPECT_EQ(renderer().lastFrame().cameras, 1);
    EXPECT_TRUE(Near(PixelAt(renderer().ReadPixels(*target), 0.5f, 0.5f), kGreen));
    // Red would fill the screen had its camera run, so any other colour proves the skip. Which
    // colour is there instead is left open.
    EXPECT_FALSE(Near(PixelAt(renderer().ReadScreen(), 0.5f, 0.5f), kRed));
}

// A screen camera wholly cleared over by a later one draws nothing, yet the picture is the same
// and its behaviours still hear that the camera's turn has passed.
class RenderNoPresentTest : public RenderFixture {
  protected:
    RenderNoPresentTest() : RenderFixture(engine::RenderOptions{.present = false}) {}
};

// Headless runs keep the picture to themselves; a capture still gets it at the window's size.
TEST_F(RenderNoPresentTest, TheWindowsPictureIsStillThereToCapture) {
    // A resolution below the window's makes the capture depend on the scaling step, even though
    // nothing is presented.
    engine::Display::SetResolution(432, 768, true);
    AddCamera(nullptr, kRed);
    Frame();
    const engine::Texture shown = renderer().ReadWindow();
    EXPECT_EQ(shown.width(), 540);
    EXPECT_EQ(shown.height(), 960);
    EXPECT_TRUE(Near(shown.GetPixel(539, 959), kRed));
    // With the opposite corner checked too, red has to span the window and not just a 432 by 768
    // part of it.
    EXPECT_TRUE(Near(shown.GetPixel(0, 0), kRed));
}

class PostRenderCounter : public engine::Behaviour {
  public:
    int calls = 0;
    void OnPostRender() override { ++calls; }
};

// The earlier camera clears its whole target to green; the later one takes its rect and clear
// flags from here. camerasDrawn is 1 when the earlier one may be skipped and 2 when both have to
// run.
struct CoverCase {
    const char* name;
    Vec4 laterRect;
    engine::CameraClearFlags laterClear;
    bool earlierInATexture;
    int camerasDrawn;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in messages
// instead of the struct's raw bytes.
void PrintTo(const CoverCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderCoverTest : public RenderFixture, public testing::WithParamInterface<CoverCase> {};

TEST_P(RenderCoverTest, CoveredScreenCameraIsSkippedWithoutChangingThePicture) {
    const CoverCase& c = GetParam();
    const Vec4 kBlue{0, 0, 1, 1};
    auto texture = std::make_shared<engine::RenderTexture>(32, 32, 16);
    engine::Camera* earlier = AddCamera(c.earlierInATexture ? texture : nullptr, kGreen, -1.0f);
    auto* counter = earlier->gameObject().AddComponent<PostRenderCounter>();
    engine::Camera* later = AddCamera(nullptr, kBlue, 1.0f);
    later->rect = c.laterRect;
    later->clearFlags = c.laterClear;
    Frame();
    EXPECT_EQ(renderer().lastFrame().cameras, c.camerasDrawn);
    // Exactly one call is due whether the camera was drawn or skipped, so a behaviour on it cannot
    // miss its turn.
    EXPECT_EQ(counter->calls, 1);
    const engine::Texture screen = renderer().ReadScreen();
    // This test adds no mesh, so a later camera that clears depth alone paints no colour and the
    // earlier green must survive.
    const bool laterClearsColour = c.laterClear == engine::CameraClearFlags::SolidColor;
    EXPECT_TRUE(Near(PixelAt(screen, 0.5f, 0.5f), laterClearsColour ? kBlue : kGreen));
    // z is the width share. At 0.5 the later camera ends halfway across, so x 0.95 lies beyond it.
    // In the texture case the earlier camera did not paint the screen, so there is no green to
    // look for.
    if (c.laterRect.z < 1.0f && !c.earlierInATexture) {
        EXPECT_TRUE(Near(PixelAt(screen, 0.95f, 0.5f), kGreen));  // outside the later camera
    }
    if (c.earlierInATexture) {
        EXPECT_TRUE(Near(PixelAt(renderer().ReadPixels(*texture), 0.5f, 0.5f), kGreen));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderCoverTest,
    testing::Values(
        CoverCase{
            "FullScreenClearCovers", {0, 0, 1, 1}, engine::CameraClearFlags::SolidColor, false, 1},
        CoverCase{
            "HalfScreenDoesNot", {0, 0, 0.5f, 1}, engine::CameraClearFlags::SolidColor, false, 2},
        CoverCase{"DepthOnlyClearDoesNot", {0, 0, 1, 1}, engine::CameraClearFlags::Depth, false, 2},
        CoverCase{"PictureInATextureIsNeverCovered",
                  {0, 0, 1, 1},
                  engine::CameraClearFlags::SolidColor,
                  true,
                  2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace render_test
