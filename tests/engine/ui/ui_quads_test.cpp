// What the interface hands the renderer: a layer per canvas in drawing order, quads in hierarchy
// order, world canvases in world positions, and the pieces of partly filled images.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::Canvas;
using engine::FillMethod;
using engine::Image;
using engine::Quad;
using engine::QuadLayer;
using engine::RenderMode;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// Images coloured by their red channel so a quad tells which image it came from.
Image* Tagged(Image* image, float tag) {
    // Only red varies between images, and returning the same pointer lets a call wrap ImageBox and
    // still serve as the parent of the next box.
    image->color = Vec4(tag, 1, 1, 1);
    return image;
}

// Flattens a layer to its red values in quad order, so one list comparison checks order and count
// together. The floats can be compared exactly because the tags are expected to come through
// unchanged.
std::vector<float> Tags(const QuadLayer& layer) {
    std::vector<float> tags;
    for (const Quad& q : layer.quads) tags.push_back(q.color.r);
    return tags;
}

using UiQuads = UiTest;

// The tags rise in the expected drawing order: a (0.1), its children a1 and a2 (0.2, 0.3), then
// a's sibling b (0.4). All of a's subtree has to come before b.
TEST_F(UiQuads, ParentsDrawBeforeChildrenAndSiblingsInOrder) {
    Canvas* c = MakeCanvas();
    Image* a = Tagged(ImageBox(c, "a", 0, 0, 100, 100), 0.1f);
    Tagged(ImageBox(a, "a1", 0, 0, 10, 10), 0.2f);
    Tagged(ImageBox(a, "a2", 0, 0, 10, 10), 0.3f);
    Tagged(ImageBox(c, "b", 0, 0, 100, 100), 0.4f);
    auto* hidden = Tagged(ImageBox(c, "hidden", 0, 0, 100, 100), 0.5f);
    // ElementsAre matches the whole list, so a quad from this inactive image would fail the test
    // as a fifth element, 0.5.
    hidden->gameObject().SetActive(false);

    const std::vector<QuadLayer> layers = Collect();
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_THAT(Tags(layers[0]), ::testing::ElementsAre(0.1f, 0.2f, 0.3f, 0.4f));
}

// The canvases are made in a different order from the one they draw in, so creation order cannot
// pass for drawing order. The camera canvas comes first although its sortingOrder of 7 is the
// highest; the two overlays follow, order 1 before order 3.
TEST_F(UiQuads, OneLayerPerCanvasInDrawingOrder) {
    engine::Camera* cam = MakeCamera("cam", {0, 0, -10});
    Tagged(ImageBox(MakeCanvas("overlayHigh", RenderMode::ScreenSpaceOverlay, 3), "i", 0, 0, 1, 1),
           0.1f);
    Tagged(ImageBox(MakeCanvas("overlayLow", RenderMode::ScreenSpaceOverlay, 1), "i", 0, 0, 1, 1),
           0.2f);
    Canvas* camCanvas = MakeCanvas("camera", RenderMode::ScreenSpaceCamera, 7);
    camCanvas->worldCamera = cam;
    Tagged(ImageBox(camCanvas, "i", 0, 0, 1, 1), 0.3f);
    MakeCanvas("empty");  // draws nothing, so it has no layer

    const std::vector<QuadLayer> layers = Collect();
    // Four canvases were made and three layers are expected. The assertion stops the test here
    // because the lines below index up to layers[2].
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0].quads[0].color.r, 0.3f);
    EXPECT_EQ(layers[0].camera.get(), cam);
    EXPECT_EQ(layers[0].sortingOrder, 7);
    EXPECT_EQ(layers[0].space, QuadLayer::Space::Screen);
    EXPECT_EQ(layers[1].quads[0].color.r, 0.2f);
    EXPECT_FALSE(layers[1].camera);
    EXPECT_EQ(layers[2].quads[0].color.r, 0.1f);
}

// A world canvas that names its camera is drawn by that camera alone.
TEST_F(UiQuads, AWorldCanvasWithItsOwnCameraKeepsIt) {
    engine::Camera* own = MakeCamera("own", {0, 0, -10});
    Canvas* world = MakeCanvas("world", RenderMode::WorldSpace);
    // Without this line the layer would be expected to carry no camera, as in
    // WorldCanvasQuadsAreInWorldPositions.
    world->worldCamera = own;
    engine::RectTransform* panel = engine::CreateUiObject("panel", &world->transform());
    panel->StretchToParent();
    panel->gameObject().AddComponent<Image>();
    const std::vector<QuadLayer> layers = Collect();
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].camera.get(), own);
}

// The canvas is 200 x 100 units at scale 0.01, so 2 x 1 in the world. Centred on (5, 1, 2) it
// spans x 4 to 6 and y 0.5 to 1.5 at z 2, which are the corners expected below.
TEST_F(UiQuads, WorldCanvasQuadsAreInWorldPositions) {
    // A main camera exists here, yet the layer is expected to name no camera: the canvas sets no
    // worldCamera, and the main camera must not be filled in for it.
    MakeCamera("cam", {0, 0, -10})->gameObject().tag = "MainCamera";
    Canvas* world = MakeCanvas("world", RenderMode::WorldSpace);
    world->gameObject().GetComponent<engine::RectTransform>()->sizeDelta = {200, 100};
    world->transform().setPosition({5, 1, 2});
    world->transform().setLocalScale({0.01f, 0.01f, 0.01f});
    engine::RectTransform* panel = engine::CreateUiObject("panel", &world->transform());
    // The panel takes its size from the canvas, so its quad shows the canvas's own position and
    // scale.
    panel->StretchToParent();
    panel->gameObject().AddComponent<Image>();

    const std::vector<QuadLayer> layers = Collect();
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].space, QuadLayer::Space::World);
    // Part of the scene: every camera that sees its layer draws it (picture cameras too).
    EXPECT_FALSE(layers[0].camera);
    EXPECT_EQ(layers[0].layer, world->gameObject().layer());
    // at() throws if the layer has no quads, where plain indexing would read past the end.
    const Quad& q = layers[0].quads.at(0);
    // Corners run bottom left, bottom right, top right, top left. ExpectUvsMatchPositions relies
    // on the same order.
    const Vec3 expected[4] = {{4, 0.5f, 2}, {6, 0.5f, 2}, {6, 1.5f, 2}, {4, 1.5f, 2}};
    for (int i = 0; i < 4; ++i) {
        // A tolerance is needed because 0.01 has no exact float value, so the scaled corners can
        // be off by rounding.
        EXPECT_NEAR(q.corners[i].x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(q.corners[i].y, expected[i].y, 1e-4f) << i;
        EXPECT_NEAR(q.corners[i].z, expected[i].z, 1e-4f) << i;
    }
}

// The sprite is 2:1 and the box 100 x 100, so the fitted picture is 100 wide and 50 high. Kept on
// the bottom edge it spans y 100 to 150; centred in the box it would have started at y 125.
TEST_F(UiQuads, PreserveAspectFitsTheSpriteAroundThePivot) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = std::make_shared<engine::Texture>(200, 100);
    Image* image = ImageBox(MakeCanvas(), "i", 100, 100, 100, 100);
    image->sprite = sprite;
    image->preserveAspect = true;

    const Quad q = Collect().at(0).quads.at(0);
    EXPECT_EQ(q.corners[0], Vec3(100, 100, 0)) << "pivot at the bottom keeps the bottom edge";
    // Corner 2 lies diagonally opposite corner 0, so the two checks together fix both the position
    // and the size.
    EXPECT_EQ(q.corners[2], Vec3(200, 150, 0));
    EXPECT_EQ(q.texture, sprite->texture);
}

TEST_F(UiQuads, SpriteRectPicksItsPartOfTheTexture) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = std::make_shared<engine::Texture>(64, 32);
    // The rect is x, y, width, height in texels. On a 64 x 32 texture, u runs from 16/64 = 0.25 to
    // (16 + 32)/64 = 0.75, and v from 8/32 = 0.25 to (8 + 16)/32 = 0.75. The quad's uv therefore
    // holds the low corner in x, y and the high corner in z, w.
    sprite->rect = {16, 8, 32, 16};
    ImageBox(MakeCanvas(), "i", 0, 0, 10, 10)->sprite = sprite;
    EXPECT_EQ(Collect().at(0).quads.at(0).uv, Vec4(0.25f, 0.25f, 0.75f, 0.75f));
}

// ---- fill amount

struct FillCase {
    // Also becomes the test's name suffix, so it must be unique in the suite and free of spaces
    // and punctuation.
    const char* name;
    FillMethod method;
    // The meaning depends on the method. In the cases below, 0 is left and 1 right for Horizontal,
    // 0 is bottom and 1 top for Vertical, and for Radial360 0 starts at the bottom and 2 at the
    // top.
    int origin;
    // Of the cases below, only the radial ones differ by it: a quarter from the bottom covers the
    // lower left when true and the lower right when false.
    bool clockwise;
    float amount;
    float area;   // share of the rect covered
    Vec4 bounds;  // covered bounds in rect fractions: x0, y0, x1, y1
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class UiImageFill : public UiTest, public ::testing::WithParamInterface<FillCase> {};

// Adds the cross products of neighbouring corners, which gives twice the signed area; the absolute
// value makes the winding direction irrelevant. For (0,0), (2,0), (2,1), (0,1) the terms are 0, 2,
// 2, 0, so the area is 2. A triangle with its last corner doubled works too, as the repeated point
// adds zero.
float ShoelaceArea(const Quad& q) {
    float twice = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const Vec3& a = q.corners[i];
        // The remainder wraps from corner 3 back to corner 0, which closes the outline.
        const Vec3& b = q.corners[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

// The uv each distinct corner reads must be where that corner lies on the sprite, or the
// picture would be skewed. A triangle's doubled last corner is only there to close it.
void ExpectUvsMatchPositions(const Quad& q, Vec2 origin, Vec2 size) {
    // Unpacks the two uv corners in the order of the positions. Corners 0 and 1 share v, and
    // corners 1 and 2 share u, so a piece can only pass if those edges run along the rect's axes.
    const Vec2 uv[4] = {{q.uv.x, q.uv.y}, {q.uv.z, q.uv.y}, {q.uv.z, q.uv.w}, {q.uv.x, q.uv.w}};
    // In a triangle, corner 3 sits on corner 2 but would read the uv of the top left, so comparing
    // it would fail for a correct piece.
    const int corners = q.corners[3] == q.corners[2] ? 3 : 4;
    for (int i = 0; i < corners; ++i) {
        const Vec2 at = (Vec2(q.corners[i]) - origin) / size;
        EXPECT_NEAR(uv[i].x, at.x, 1e-4f) << "corner " << i;
        EXPECT_NEAR(uv[i].y, at.y, 1e-4f) << "corner " << i;
    }
}

TEST_P(UiImageFill, FilledPartCoversItsShareWithTheSpriteUnskewed) {
    const FillCase& c = GetParam();
    // The offset origin and unequal sides make a forgotten offset or swapped axes show up in the
    // results.
    const Vec2 origin(100, 200), size(200, 100);
    Image* image = ImageBox(MakeCanvas(), "meter", origin.x, origin.y, size.x, size.y);
    image->sprite = std::make_shared<engine::Sprite>();
    image->sprite->texture = std::make_shared<engine::Texture>(8, 8);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;

    const std::vector<QuadLayer> layers = Collect();
    // Nothing filled means no quads and so no layer at all. The test has to return here, before it
    // indexes layers[0].
    if (c.area == 0.0f) {
        EXPECT_TRUE(layers.empty());
        return;
    }
    ASSERT_EQ(layers.size(), 1u);
    float area = 0.0f;
    // Both start far outside any real fraction, so the first corner replaces them.
    Vec2 low(1e9f), high(-1e9f);
    for (const Quad& q : layers[0].quads) {
        // Summing over the pieces exposes overlaps, which count twice, and gaps, which leave the
        // total short. The bounds below then tell where the covered part lies.
        area += ShoelaceArea(q);
        ExpectUvsMatchPositions(q, origin, size);
        for (const Vec3& corner : q.corners) {
            low = glm::min(low, (Vec2(corner) - origin) / size);
            high = glm::max(high, (Vec2(corner) - origin) / size);
        }
    }
    EXPECT_NEAR(area / (size.x * size.y), c.area, 1e-4f);
    EXPECT_NEAR(low.x, c.bounds.x, 1e-4f);
    EXPECT_NEAR(low.y, c.bounds.y, 1e-4f);
    EXPECT_NEAR(high.x, c.bounds.z, 1e-4f);
    EXPECT_NEAR(high.y, c.bounds.w, 1e-4f);
}

// A radial sweep of d degrees inside a quarter covers tan(d)/8 of the rect up to 45 degrees and
// (1 - cot(d)/2)/4 beyond (the rect is square in fill terms).
const float kTan36 = std::tan(glm::radians(36.0f));
const float kCot72 = 1.0f / std::tan(glm::radians(72.0f));

// A radial amount times 360 gives the sweep in degrees. 0.1 is 36 degrees, covering tan(36)/8,
// about 0.091, and reaching left to 0.5 - 0.363 = 0.137. 0.6 is 216 degrees: half the rect plus
// another 36 degree wedge, so about 0.591, reaching right to 0.863.
INSTANTIATE_TEST_SUITE_P(
    UiFillCases, UiImageFill,
    ::testing::Values(
        FillCase{"Empty", FillMethod::Horizontal, 0, true, 0.0f, 0.0f, {}},
        FillCase{"Full", FillMethod::Radial360, 0, true, 1.0f, 1.0f, {0, 0, 1, 1}},
        FillCase{"FromTheLeft", FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {0, 0, 0.3f, 1}},
        FillCase{"FromTheRight", FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {0.7f, 0, 1, 1}},
        FillCase{"FromTheBottom", FillMethod::Vertical, 0, true, 0.5f, 0.5f, {0, 0, 1, 0.5f}},
        FillCase{"FromTheTop", FillMethod::Vertical, 1, true, 0.25f, 0.25f, {0, 0.75f, 1, 1}},
        FillCase{
            "RadialEighth", FillMethod::Radial360, 0, true, 0.125f, 0.125f, {0, 0, 0.5f, 0.5f}},
        FillCase{"RadialUnderAnEighth",
                 FillMethod::Radial360,
                 0,
                 true,
                 0.1f,
                 kTan36 / 8,
                 {0.5f - 0.5f * kTan36, 0, 0.5f, 0.5f}},
        FillCase{"RadialPastAnEighth",
                 FillMethod::Radial360,
                 0,
                 true,
                 0.2f,
                 (1 - kCot72 / 2) / 4,
                 {0, 0, 0.5f, 0.5f}},
        FillCase{"RadialQuarterClockwise",
                 FillMethod::Radial360,
                 0,
                 true,
                 0.25f,
                 0.25f,
                 {0, 0, 0.5f, 0.5f}},
        FillCase{"RadialQuarterCounterClockwise",
                 FillMethod::Radial360,
                 0,
                 false,
                 0.25f,
                 0.25f,
                 {0.5f, 0, 1, 0.5f}},
        FillCase{
            "RadialHalfFromTheTop", FillMethod::Radial360, 2, true, 0.5f, 0.5f, {0.5f, 0, 1, 1}},
        FillCase{"RadialIntoTheThirdQuarter",
                 FillMethod::Radial360,
                 0,
                 true,
                 0.6f,
                 0.5f + kTan36 / 8,
                 {0, 0, 0.5f + 0.5f * kTan36, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui_test
