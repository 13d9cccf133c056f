// Frames left drawing on the GPU: never more than the renderer allows behind the newest, and the
// picture is always the newest frame's.
#include <gtest/gtest.h>

#include "render_fixture.h"

namespace render_test {
namespace {

class RenderFramesAheadTest : public RenderFixture, public testing::WithParamInterface<int> {
  protected:
    RenderFramesAheadTest() : RenderFixture(engine::RenderOptions{.framesAhead = GetParam()}) {}
};

// Layers of screen-sized quads blended over each other: far more to rasterize than to ask for,
// so an unchecked loop would run ahead of the drawing.
void FillWithHeavyLayers(LayerSource& source, Vec4 color) {
    source.layers.clear();
    for (int i = 0; i < 24; ++i) {
        engine::QuadLayer layer;
        layer.sortingOrder = i;
        layer.quads.assign(8, ScreenQuad({0, 0}, {540, 960}, color));
        source.layers.push_back(std::move(layer));
    }
}

TEST_P(RenderFramesAheadTest, QueueStaysWithinTheLimitAndThePictureIsTheNewestFrame) {
    const int ahead = GetParam();
    LayerSource source;
    renderer().AddQuadSource(&source);
    const Vec4 colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (int frame = 0; frame < 8; ++frame) {
        FillWithHeavyLayers(source, colors[frame % 3]);
        Frame();
        EXPECT_LE(renderer().lastFrame().framesQueued, ahead) << "frame " << frame;
    }
    EXPECT_TRUE(Near(PixelAt(renderer().ReadScreen(), 0.5f, 0.5f), colors[7 % 3]));
    renderer().RemoveQuadSource(&source);
}

INSTANTIATE_TEST_SUITE_P(Limits, RenderFramesAheadTest, testing::Values(0, 1, 2),
                         [](const auto& info) { return "Ahead" + std::to_string(info.param); });

}  // namespace
}  // namespace render_test
