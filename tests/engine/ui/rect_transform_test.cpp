// Layout of rect transforms: anchors, pivot, offset and size in a canvas, nesting, the parent's
// scale, and anchored layouts holding when the window is resized.
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

// Rects are given by their lower-left corner, with y pointing up.
void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

// The size is the span between the anchors plus sizeDelta, so with equal anchors sizeDelta is the
// whole size. The pivot, as a fraction of the rect, lands at that same fraction between the
// anchors, moved by anchoredPosition.
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect canvasRect;  // on the 540 x 960 reference canvas
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class RectLayout : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

// In StretchWithMargins the anchors span 540 x 960, and adding (-20, -40) leaves 520 x 920. The
// pivot sits at (270, 480), so the corner is at 270 - 260 = 10 and 480 - 460 = 20. In TopRight the
// pivot is the top-right corner itself: 540 - 10 - 100 = 430 and 960 - 10 - 100 = 850.
TEST_P(RectLayout, AnchorsPivotAndOffsetPlaceTheRect) {
    const LayoutCase& c = GetParam();
    RectTransform* rt = engine::CreateUiObject("e", &MakeCanvas()->transform());
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.anchoredPosition;
    rt->sizeDelta = c.sizeDelta;

    ExpectRect(rt->canvasRect(), c.canvasRect);
    // rect() has its origin at the pivot, so the offset and anchors drop out: CentredOffset, 100 x
    // 50 with a middle pivot, starts at (-50, -25).
    const Rect own = rt->rect();
    EXPECT_NEAR(own.x, -c.canvasRect.width * c.pivot.x, 1e-3f) << "own rect sits around the pivot";
    EXPECT_NEAR(own.y, -c.canvasRect.height * c.pivot.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    RectLayouts, RectLayout,
    ::testing::Values(
        LayoutCase{"Centred",
                   {.5f, .5f},
                   {.5f, .5f},
                   {.5f, .5f},
                   {0, 0},
                   {100, 100},
                   {220, 430, 100, 100}},
        LayoutCase{"CentredOffset",
                   {.5f, .5f},
                   {.5f, .5f},
                   {.5f, .5f},
                   {30, -40},
                   {100, 50},
                   {250, 415, 100, 50}},
        LayoutCase{"PivotAtCorner",
                   {.5f, .5f},
                   {.5f, .5f},
                   {0, 0},
                   {0, 0},
                   {100, 100},
                   {270, 480, 100, 100}},
        LayoutCase{"BottomLeft", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {10, 20, 50, 60}},
        LayoutCase{
            "TopRight", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {430, 850, 100, 100}},
        LayoutCase{"StretchWithMargins",
                   {0, 0},
                   {1, 1},
                   {.5f, .5f},
                   {0, 0},
                   {-20, -40},
                   {10, 20, 520, 920}},
        LayoutCase{"BottomBar", {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 80}, {0, 0, 540, 80}},
        LayoutCase{"RightColumnHalfHigh",
                   {1, .25f},
                   {1, .75f},
                   {1, .5f},
                   {0, 0},
                   {60, 0},
                   {480, 240, 60, 480}}),
    [](const auto& info) { return std::string(info.param.name); });

using RectNesting = UiTest;

TEST_F(RectNesting, ChildrenLayOutInTheirParentsRect) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* panel = Box(canvas, "panel", 100, 200, 300, 400);
    RectTransform* inset = engine::CreateUiObject("inset", &panel->transform());
    inset->StretchToParent();
    inset->sizeDelta = {-20, -20};  // 10 all round
    RectTransform* badge = engine::CreateUiObject("badge", &inset->transform());
    // Anchors and pivot all at (1, 1) pin the badge's top-right corner to that of its parent.
    badge->anchorMin = badge->anchorMax = badge->pivot = Vec2(1.0f);
    badge->sizeDelta = {40, 30};

    // The panel covers 300 x 400 from (100, 200), so 20 less each way leaves 280 x 380 from (110,
    // 210).
    ExpectRect(inset->canvasRect(), {110, 210, 280, 380});
    // The inset's top-right corner is at (390, 590); taking off 40 and 30 gives (350, 560).
    // Measured against the panel instead, the badge would sit 10 further out.
    ExpectRect(badge->canvasRect(), {350, 560, 40, 30});
}

TEST_F(RectNesting, ParentScaleAndTurnCarryTheChildrenAboutItsPivot) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* panel = engine::CreateUiObject("panel", &canvas->transform());
    panel->sizeDelta = {200, 100};                             // centred at 270, 480
    RectTransform* child = Box(panel, "child", 0, 0, 50, 50);  // the panel's bottom-left corner

    panel->transform().setLocalScale({2, 2, 1});
    // Growth is about the pivot in the middle: 400 x 200 around (270, 480) starts at (70, 380).
    // The child's own scale is untouched, yet it doubles with the panel and keeps to its corner.
    ExpectRect(panel->canvasRect(), {70, 380, 400, 200});
    ExpectRect(child->canvasRect(), {70, 380, 100, 100});

    // Back to unit scale, so the numbers below come from the turn alone.
    panel->transform().setLocalScale({1, 1, 1});
    panel->transform().setLocalEulerAngles({0, 0, 90});  // a quarter turn counter-clockwise
    ExpectRect(panel->canvasRect(), {220, 380, 100, 200});
    // From the pivot, the child spans (-100, -50) to (-50, 0). A quarter turn maps (x, y) to (-y,
    // x), so it now spans x from 0 to 50 and y from -100 to -50, which puts its corner at (270,
    // 380).
    ExpectRect(child->canvasRect(), {270, 380, 50, 50});
}

TEST_F(RectNesting, ScreenPointsMapIntoTheElementAndBack) {
    RectTransform* box = Box(MakeCanvas(), "box", 100, 100, 200, 100);
    Vec2 local;
    // The expected local point is the distance from the box's corner at (100, 100): 150 - 100 = 50
    // and 120 - 100 = 20.
    ASSERT_TRUE(box->ScreenPointToLocalPoint({150, 120}, local));
    EXPECT_NEAR(local.x, 50, 1e-3f);
    EXPECT_NEAR(local.y, 20, 1e-3f);
    // The box reaches from (100, 100) to (300, 200). Both probes stay one unit off the edge, so
    // the test does not settle whether the edge itself counts as inside.
    EXPECT_TRUE(box->ContainsScreenPoint({299, 199}));
    EXPECT_FALSE(box->ContainsScreenPoint({301, 150}));
    const Vec2 centre = box->ScreenCenter();
    EXPECT_NEAR(centre.x, 200, 1e-3f);
    EXPECT_NEAR(centre.y, 150, 1e-3f);
}

struct ResizeCase {
    const char* name;
    int width, height;
    // The square root of the two ratios multiplied: Wide has 1080 / 540 = 2 and 960 / 960 = 1,
    // giving sqrt(2), where a plain average would give 1.5.
    float scale;  // canvas units to pixels, matching width and height halfway
};

void PrintTo(const ResizeCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasResize : public UiTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(CanvasResize, AnchoredLayoutsHoldAtAnySize) {
    const ResizeCase& c = GetParam();
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* corner = engine::CreateUiObject("corner", &canvas->transform());
    corner->anchorMin = corner->anchorMax = corner->pivot = Vec2(1.0f);
    corner->anchoredPosition = {-10, -20};
    corner->sizeDelta = {100, 50};
    RectTransform* full = engine::CreateUiObject("full", &canvas->transform());
    full->StretchToParent();

    // Resized after the layout is built, so the canvas and both elements have to follow a change
    // and not just start out right.
    engine::Screen::SetSize(c.width, c.height);

    // A relative tolerance, because the scales run from 2 down to 1/720; a fixed 1e-4 would be
    // about 7 percent of the smallest.
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, c.scale * 1e-4f);
    // Corner 0 is the lower left and corner 2 the upper right, in screen pixels.
    const auto fullCorners = full->GetScreenCorners();
    EXPECT_NEAR(fullCorners[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(fullCorners[0].y, 0.0f, 1e-3f);
    EXPECT_NEAR(fullCorners[2].x, c.width, 1e-3f) << "a stretched element covers the screen";
    EXPECT_NEAR(fullCorners[2].y, c.height, 1e-3f);
    const auto cornerCorners = corner->GetScreenCorners();
    // Offsets are in canvas units and grow with the scale: at Double the margins of 10 and 20
    // become 20 and 40 pixels, so the corner lies at (1060, 1880).
    EXPECT_NEAR(cornerCorners[2].x, c.width - 10 * c.scale, 1e-3f) << "keeps its corner margin";
    EXPECT_NEAR(cornerCorners[2].y, c.height - 20 * c.scale, 1e-3f);
    EXPECT_NEAR(cornerCorners[2].x - cornerCorners[0].x, 100 * c.scale, 1e-3f);
    EXPECT_NEAR(cornerCorners[2].y - cornerCorners[0].y, 50 * c.scale, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(CanvasSizes, CanvasResize,
                         ::testing::Values(ResizeCase{"Reference", 540, 960, 1.0f},
                                           ResizeCase{"Double", 1080, 1920, 2.0f},
                                           ResizeCase{"Wide", 1080, 960, std::sqrt(2.0f)},
                                           ResizeCase{"Tall", 540, 1920, std::sqrt(2.0f)},
                                           ResizeCase{"OnePixel", 1, 1,
                                                      1.0f / std::sqrt(540.0f * 960.0f)}),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST_F on the parameterized fixture, so it runs once and must not call GetParam().
TEST_F(CanvasResize, MatchingTheHeightIgnoresTheWidth) {
    engine::Canvas* canvas = MakeCanvas();
    canvas->matchWidthOrHeight = 1.0f;
    engine::Screen::SetSize(2000, 480);
    // At 1 the height alone decides: 480 / 960 = 0.5, however far 2000 is from 540.
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-5f);
    EXPECT_NEAR(canvas->size().y, 960.0f, 1e-2f);
    // The canvas takes up the spare width in its own units, 2000 / 0.5 = 4000, while its height
    // stays at the reference 960.
    EXPECT_NEAR(canvas->size().x, 4000.0f, 1e-2f);
}

}  // namespace
}  // namespace ui_test
