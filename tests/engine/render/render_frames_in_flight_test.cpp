// The renderer never lets the driver run more than a couple of frames behind the game.
#include <gtest/gtest.h>

#include "engine/render/gl/gl_frames_in_flight.h"
#include "engine/render/window.h"

namespace render_test {
namespace {

TEST(RenderFramesInFlightTest, OldFramesAreFinishedBeforeMoreAreQueued) {
    engine::WindowOptions options;
    options.headless = true;
    std::string error;
    auto window = engine::Window::Open(options, &error);
    if (!window || !window->hasContext()) GTEST_SKIP() << "no GL context here: " << error;
    window->MakeCurrent();
    engine::GlFramesInFlight frames(2);
    for (int frame = 0; frame < 6; ++frame) {
        frames.EndFrame();
        EXPECT_LE(frames.inFlight(), 2u) << "frame " << frame;
    }
    EXPECT_EQ(frames.inFlight(), 2u);  // the newest two are left to the driver, not waited for
}

}  // namespace
}  // namespace render_test
