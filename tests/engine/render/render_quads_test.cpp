// Quad layers: the overlay over the scene, sorting order, layers bound to a camera, world
// layers culled by object layer, and the shine sweep.
#include <gtest/gtest.h>

#include "render_fixture.h"

namespace render_test {
namespace {

using engine::QuadLayer;

const Vec4 kClear{0.1f, 0.2f, 0.6f, 1.0f};
const Vec4 kRed{1, 0, 0, 1};
const Vec4 kGreen{0, 1, 0, 1};

// Hands the renderer one source of layers, which each test fills before it asks for a frame.
class RenderQuadsTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A skip inside the base SetUp only returns from that function, so this one must stop by
        // itself before it touches the renderer.
        if (IsSkipped()) return;
        renderer().AddQuadSource(&source);
    }

    // Returns the layer held in the source itself, so quads pushed through the reference are the
    // ones the renderer collects.
    QuadLayer& AddLayer(QuadLayer::Space space, int sortingOrder = 0) {
        QuadLayer& layer = source.layers.emplace_back();
        layer.space = space;
        layer.sortingOrder = sortingOrder;
        return layer;
    }
    // A quad over the middle third of the 540 x 960 screen.
    static engine::Quad MiddleQuad(Vec4 color) {
        return ScreenQuad(Vec2(180.0f, 320.0f), Vec2(360.0f, 640.0f), color);
    }

    LayerSource source;
};

TEST_F(RenderQuadsTest, OverlayLayerIsDrawnOverTheScene) {
    AddCamera(nullptr, kClear);
    // The box shows from about 0.17 to 0.37 of the height, its top under the quad.
    AddMesh(Box(Vec3(1.0f)), Colored(kGreen, engine::ShaderKind::Unlit), Vec3(0, -1.2f, 0));
    AddLayer(QuadLayer::Space::Screen).quads.push_back(MiddleQuad(kRed));
    Frame();
    const engine::Texture screen = renderer().ReadScreen();
    // The quad covers the height from 1/3 to 2/3. At 0.35 it overlaps the box, so red proves that
    // it was drawn on top; at 0.22 there is only the box, and at the corner neither.
    EXPECT_TRUE(Near(PixelAt(screen, 0.5f, 0.35f), kRed));
    EXPECT_TRUE(Near(PixelAt(screen, 0.5f, 0.22f), kGreen));
    EXPECT_TRUE(Near(PixelAt(screen, 0.02f, 0.02f), kClear));
}

TEST_F(RenderQuadsTest, HigherSortingOrderDrawsLaterWhateverTheOrderCollected) {
    // The layer with order 5 is added first. Drawn as collected, the green one would come last and
    // cover it; sorted, -1 goes before 5 and red stays on top.
    AddLayer(QuadLayer::Space::Screen, 5).quads.push_back(MiddleQuad(kRed));
    AddLayer(QuadLayer::Space::Screen, -1).quads.push_back(MiddleQuad(kGreen));
    Frame();
    EXPECT_TRUE(Near(PixelAt(renderer().ReadScreen(), 0.5f, 0.5f), kRed));
}

TEST_F(RenderQuadsTest, QuadsBlendByTheirAlpha) {
    AddCamera(nullptr, Vec4(0, 0, 0, 1));
    AddLayer(QuadLayer::Space::Screen).quads.push_back(MiddleQuad(Vec4(1, 1, 1, 0.5f)));
    Frame();
    // White at alpha 0.5 over black gives 0.5 * 1 + 0.5 * 0 = 0.5 in each colour channel. The
    // wider tolerance, about 0.016, leaves room for rounding to 8 bits.
    EXPECT_TRUE(Near(PixelAt(renderer().ReadScreen(), 0.5f, 0.5f), Vec4(0.5f, 0.5f, 0.5f, 1.0f),
                     4.0f / 255));
}

TEST_F(RenderQuadsTest, LayerBoundToACameraDrawsIntoThatCameraOnly) {
    // The texture has the size of the screen, so the quad's pixel corners fall on its middle third
    // as well.
    auto target = std::make_shared<engine::RenderTexture>(540, 960);
    engine::Camera* picture = AddCamera(target, kClear);
    AddCamera(nullptr, kClear);
    QuadLayer& layer = AddLayer(QuadLayer::Space::Screen);
    layer.camera = picture;
    layer.quads.push_back(MiddleQuad(kRed));
    Frame();
    EXPECT_TRUE(Near(PixelAt(renderer().ReadPixels(*target), 0.5f, 0.5f), kRed));
    EXPECT_TRUE(Near(PixelAt(renderer().ReadScreen(), 0.5f, 0.5f), kClear));
}

// Particles: world quads on an object layer, seen by the cameras whose mask holds that layer,
// and hidden behind nearer meshes.
TEST_F(RenderQuadsTest, WorldLayerFollowsCullingAndDepth) {
    auto target = std::make_shared<engine::RenderTexture>(64, 64);
    engine::Camera* camera = AddCamera(target, kClear);
    QuadLayer& layer = AddLayer(QuadLayer::Space::World);
    // Layer 9 answers to bit 9 of a camera's mask, the bit cleared further down.
    layer.layer = 9;
    engine::Quad quad;
    const Vec3 corners[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    std::copy(std::begin(corners), std::end(corners), quad.corners);
    quad.color = kRed;
    layer.quads.push_back(quad);

    Frame();
    EXPECT_TRUE(Near(PixelAt(renderer().ReadPixels(*target), 0.5f, 0.5f), kRed));
    // Every layer but 9 stays visible, so the quad's absence comes from its own bit.
    camera->cullingMask = ~(1u << 9);
    Frame();
    EXPECT_TRUE(Near(PixelAt(renderer().ReadPixels(*target), 0.5f, 0.5f), kClear));
    // The mask is restored first, otherwise the quad would be missing because of culling and the
    // depth test would go unchecked. The box at z -1.5 stands between the camera and the quad at z
    // 0.
    camera->cullingMask = ~0u;
    AddMesh(Box(Vec3(1.0f)), Colored(kGreen, engine::ShaderKind::Unlit), Vec3(0, 0, -1.5f));
    Frame();
    EXPECT_TRUE(Near(PixelAt(renderer().ReadPixels(*target), 0.5f, 0.5f), kGreen));
}

TEST_F(RenderQuadsTest, ShineBandCrossesTheMiddleHalfWayThroughTheSweep) {
    auto shine = std::make_shared<engine::Material>("shine", engine::ShaderKind::Shine);
    // The base red is 0.4, half of the 0.8 tested below, so a bright middle can come only from the
    // shine.
    engine::Quad quad = MiddleQuad(Vec4(0.4f, 0.2f, 0.1f, 1.0f));
    quad.material = shine;
    AddLayer(QuadLayer::Space::Screen).quads.push_back(quad);
    struct Case {
        float location;
        bool bright;
    };
    for (const Case& c : {Case{0.0f, false}, Case{0.5f, true}, Case{1.0f, false}}) {
        SCOPED_TRACE(c.location);
        // The quad shares this material, so a new value shows in the next frame without rebuilding
        // the layer.
        shine->SetFloat("_ShineLocation", c.location);
        Frame();
        const Vec4 middle = PixelAt(renderer().ReadScreen(), 0.5f, 0.5f);
        EXPECT_EQ(middle.r > 0.8f, c.bright) << middle.r;
    }
}

}  // namespace
}  // namespace render_test
