// Textures that do not keep their pixels: the CPU copy goes once the GPU has it, the texture still
// draws, reads of it are refused, and it gets its pixels back when its renderer goes.
#include <gtest/gtest.h>

#include "engine/test_log.h"
#include "render_fixture.h"

namespace render_test {
namespace {

const Vec4 kPink{1.0f, 0.4f, 0.6f, 1.0f};
const Vec4 kTeal{0.0f, 0.6f, 0.5f, 1.0f};

class RenderTexturePixelsTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        renderer().AddQuadSource(&source_);
    }
    void TearDown() override {
        if (!IsSkipped()) renderer().RemoveQuadSource(&source_);
        RenderFixture::TearDown();
    }

    // The texture over the whole screen.
    void Show(const engine::TexturePtr& texture) {
        engine::QuadLayer layer;
        layer.quads.push_back(ScreenQuad({0, 0}, {540, 960}, Vec4(1.0f)));
        layer.quads.back().texture = texture;
        source_.layers = {layer};
    }
    Vec4 Middle() { return PixelAt(renderer().ReadScreen(), 0.5f, 0.5f); }

    static engine::TexturePtr Painted(Vec4 color, bool keep) {
        auto texture = std::make_shared<engine::Texture>(8, 8, color);
        texture->name = "painted";
        texture->keepPixels = keep;
        return texture;
    }

    LayerSource source_;
};

TEST_F(RenderTexturePixelsTest, OnlyATextureThatDoesNotKeepItsPixelsLosesThemAndStillDraws) {
    for (const bool keep : {true, false}) {
        const engine::TexturePtr texture = Painted(kPink, keep);
        Show(texture);
        Frame();
        EXPECT_EQ(texture->pixelsOnGpuOnly(), !keep) << "keep " << keep;
        EXPECT_EQ(texture->pixels().empty(), !keep) << "keep " << keep;
        Frame(2);
        EXPECT_TRUE(Near(Middle(), kPink)) << "keep " << keep;
    }
}

TEST_F(RenderTexturePixelsTest, ReadsAndPaintsOfPixelsOnTheGpuOnlyAreRefused) {
    const engine::TexturePtr texture = Painted(kPink, false);
    Show(texture);
    Frame();
    ASSERT_TRUE(texture->pixelsOnGpuOnly());
    EXPECT_EQ(texture->GetPixel(3, 3), Vec4(0.0f));
    texture->SetPixel(3, 3, kTeal);  // nothing to paint into, and no crash
    EXPECT_TRUE(texture->pixels().empty());
    Frame();
    EXPECT_TRUE(Near(Middle(), kPink)) << "the GPU copy still draws";

    // A change with no pixels to send is refused out loud; painting anew brings them back.
    texture->MarkChanged();
    Frame();
    EXPECT_TRUE(Near(Middle(), Vec4(1.0f)));
    EXPECT_TRUE(engine_test::Logged("'painted' has no pixels left to upload"));
    texture->Resize(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, kTeal);
    Frame();
    EXPECT_TRUE(Near(Middle(), kTeal));
    EXPECT_TRUE(texture->pixelsOnGpuOnly());
}

TEST_F(RenderTexturePixelsTest, PixelsComeBackWhenTheRendererGoesAndDrawInTheNextOne) {
    const engine::TexturePtr texture = Painted(kPink, false);
    texture->SetPixel(2, 5, kTeal);
    const std::vector<std::uint8_t> painted = texture->pixels();
    const std::uint64_t version = texture->version();
    Show(texture);
    Frame();
    ASSERT_TRUE(texture->pixelsOnGpuOnly());

    TearDown();  // the engine and its renderer go; the window and its context stay
    SetUp();
    EXPECT_FALSE(texture->pixelsOnGpuOnly());
    EXPECT_EQ(texture->pixels(), painted);
    EXPECT_EQ(texture->version(), version) << "giving the pixels back is not a change";
    Show(texture);
    Frame();
    EXPECT_TRUE(Near(Middle(), kPink));
    EXPECT_TRUE(texture->pixelsOnGpuOnly());
}

}  // namespace
}  // namespace render_test
