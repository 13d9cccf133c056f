// The window's side of things: pointer positions in screen pixels, finger ids, pause and quit,
// running on without a context, and the EGL backend.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/behaviour.h"
#include "engine/input.h"
#include "engine/test_log.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using engine::WindowEvent;
using Kind = engine::WindowEvent::Kind;

// The row is flipped in window units and then scaled: (window height - 1 - y) * screen height /
// window height. For the high-DPI case that is (959 - 200) * 2 = 1518, where scaling before the
// flip would give 1519. A y below the window is held at 0, but x is not limited: a zero-sized
// window counts as one pixel, so x 3 becomes 3 * 540 = 1620.
TEST(RenderWindowEventsTest, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
    struct Case {
        const char* name;
        Vec2 point, window, screen, expected;
    };
    const Case cases[] = {
        {"top left", {0, 0}, {540, 960}, {540, 960}, {0, 959}},
        {"bottom right", {539, 959}, {540, 960}, {540, 960}, {539, 0}},
        {"high-DPI drawable", {100, 200}, {540, 960}, {1080, 1920}, {200, 1518}},
        {"80% resolution", {270, 480}, {540, 960}, {432, 768}, {216, 383.2f}},
        {"below the window", {10, 2000}, {540, 960}, {540, 960}, {10, 0}},
        {"one-pixel window", {0, 0}, {1, 1}, {1, 1}, {0, 0}},
        {"zero-sized window", {3, 3}, {0, 0}, {540, 960}, {1620, 0}},
    };
    for (const Case& c : cases) {
        const Vec2 got = engine::WindowToScreenPoint(c.point, c.window, c.screen);
        // The 80% case multiplies by 0.8, which floats cannot hold exactly, so the results are
        // compared with a small tolerance.
        EXPECT_NEAR(got.x, c.expected.x, 0.01f) << c.name;
        EXPECT_NEAR(got.y, c.expected.y, 0.01f) << c.name;
    }
}

// An id belongs to a finger for as long as it is down. Releasing 9001 frees 0 while 42 keeps 1, so
// finger 7 gets 0 and finger 8 skips the id in use and gets 2. Pressing a finger that is already
// down returns the id it has, and an unknown finger is found as -1.
TEST(RenderWindowEventsTest, FingersTakeTheLowestFreeIdStartingWithThePrimary) {
    engine::FingerSlots fingers;
    EXPECT_EQ(fingers.Press(9001), 0);
    EXPECT_EQ(fingers.Press(42), 1);
    EXPECT_EQ(fingers.Press(9001), 0);  // already down
    fingers.Release(9001);
    EXPECT_EQ(fingers.Find(9001), -1);
    EXPECT_EQ(fingers.Find(42), 1);
    EXPECT_EQ(fingers.Press(7), 0);
    EXPECT_EQ(fingers.Press(8), 2);
}

// Records each call in order, so repeated calls would show as extra entries.
class PauseLog : public engine::Behaviour {
  public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

TEST(RenderWindowEventsTest, PauseAndResumeReachBehavioursOnlyOnAChange) {
    engine::Engine engine;
    auto* log = engine::GameObject::Create("log")->AddComponent<PauseLog>();
    engine::WindowEventSink sink;
    // The sink starts out as running, so the first pause counts as a change. The second pause and
    // the second resume repeat the current state and are dropped, which leaves three calls from
    // five events.
    for (Kind kind : {Kind::Pause, Kind::Pause, Kind::Resume, Kind::Resume, Kind::Pause})
        sink.Deliver(WindowEvent{kind}, engine);
    EXPECT_EQ(log->calls, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(engine.quitRequested());
    sink.Deliver(WindowEvent{Kind::Quit}, engine);
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(engine.quitCode(), 0);
}

TEST(RenderWindowEventsTest, PointerEventsReachInputOnTheNextTick) {
    engine::Engine engine;
    engine::WindowEventSink sink;
    // Events are delivered before the tick, which makes them the input of that frame. Finger 0 is
    // the primary one and also acts as mouse button 0.
    sink.Deliver(WindowEvent{Kind::PointerDown, Vec2(12, 34), 0}, engine);
    sink.Deliver(WindowEvent{Kind::PointerDown, Vec2(50, 60), 1}, engine);
    engine.Tick(0.02f);
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    // The mouse stays with finger 0, although finger 1 was pressed later at (50, 60).
    EXPECT_EQ(engine::Input::mousePosition(), Vec3(12, 34, 0));
    EXPECT_EQ(engine::Input::touchCount(), 2);
    sink.Deliver(WindowEvent{Kind::PointerUp, Vec2(12, 34), 0}, engine);
    engine.Tick(0.02f);
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
}

// A display that is not there: SDL's video fails, so a window that needs a context refuses with
// a reason, and one that does not runs on with the renderer idle.
class RenderNoDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* old = std::getenv("SDL_VIDEODRIVER");
        // The value is copied because the pointer from getenv may no longer hold once setenv
        // changes the variable.
        saved_ = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
        options.headless = false;
        options.backend = engine::GlBackend::Sdl;
    }
    void TearDown() override {
        // A variable that was not set before is removed again, not set to an empty string.
        if (saved_)
            setenv("SDL_VIDEODRIVER", saved_->c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        // The display and the screen size are global and outlive the window, so they go back to
        // the 540 x 960 that other tests count on.
        engine::Display::Reset();
        engine::Screen::SetSize(540, 960);
    }
    engine::WindowOptions options;

  private:
    std::optional<std::string> saved_;
};

TEST_F(RenderNoDisplayTest, RequiredContextFailsWithAOneLineReason) {
    std::string error;
    EXPECT_FALSE(engine::Window::Open(options, &error));
    // The message must say what is missing and how to run without it, and fit on one line.
    EXPECT_NE(error.find("no OpenGL 3.3 core context"), std::string::npos) << error;
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST_F(RenderNoDisplayTest, OptionalContextRunsOnWithAnIdleRenderer) {
    options.contextRequired = false;
    options.width = 300;
    options.height = 500;
    std::string error;
    auto window = engine::Window::Open(options, &error);
    ASSERT_TRUE(window) << error;
    EXPECT_FALSE(window->hasContext());
    EXPECT_TRUE(engine_test::Logged("window: rendering is off"));
    // The screen takes the requested size even though nothing can be drawn.
    EXPECT_EQ(engine::Screen::width(), 300);
    engine::Engine engine;
    auto renderer = std::make_unique<engine::RenderSystem>(window.get());
    // The engine takes ownership on the next line, so a plain pointer is kept for the checks. It
    // is valid while the engine lives.
    engine::RenderSystem* render = renderer.get();
    engine.AddSystem(std::move(renderer));
    AddCamera(std::make_shared<engine::RenderTexture>(8, 8), Vec4(1.0f));
    window->PumpEvents(engine);
    engine.Tick(0.02f);
    EXPECT_FALSE(render->drawing());
    // Without a context, reading back still gives pictures of the right size, so callers need no
    // special case.
    EXPECT_EQ(render->ReadScreen().width(), 300);
    EXPECT_EQ(render->ReadPixels(engine::RenderTexture(8, 8)).height(), 8);
}

TEST(RenderEglTest, SurfacelessContextRendersPictures) {
    engine::WindowOptions options;
    options.headless = true;
    options.backend = engine::GlBackend::EglSurfaceless;
    std::string error;
    auto window = engine::Window::Open(options, &error);
    // A machine without surfaceless EGL is no failure of the engine, so the test is skipped there.
    if (!window) GTEST_SKIP() << "no EGL context here: " << error;
    EXPECT_FALSE(window->hasWindowFramebuffer());
    {
        // The block destroys the engine, and with it the renderer, while the window and its
        // context still exist. The renderer was given a plain pointer to that window.
        engine::Engine engine;
        auto renderer = std::make_unique<engine::RenderSystem>(window.get());
        engine::RenderSystem* render = renderer.get();
        engine.AddSystem(std::move(renderer));
        auto target = std::make_shared<engine::RenderTexture>(32, 32);
        AddCamera(target, Vec4(0, 1, 0, 1));
        AddMesh(Box(Vec3(2.0f)), Colored(Vec4(1, 0, 0, 1), engine::ShaderKind::Unlit));
        AddCamera(nullptr, Vec4(0, 0, 1, 1));
        engine.Tick(0.02f);
        EXPECT_TRUE(Near(PixelAt(render->ReadPixels(*target), 0.5f, 0.5f), Vec4(1, 0, 0, 1)));
        // The screen can be read back although this window has no framebuffer of its own.
        EXPECT_TRUE(Near(PixelAt(render->ReadScreen(), 0.0f, 0.0f), Vec4(0, 0, 1, 1)));
    }
    engine::Display::Reset();
    engine::Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace render_test
