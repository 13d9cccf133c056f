// The event system: which element takes a press, the order of the pointer callbacks, clicks, and
// the claim that keeps an interface press from the scene's pointer reads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ui_system.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::Canvas;
using engine::Image;
using engine::RenderMode;
using engine::Vec2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// ---- which element is top-most

struct TopMostCase {
    const char* name;
    // Builds the interface with the fixture; named boxes overlap at (200, 200) unless said.
    std::function<void(UiTest&, std::function<Image*(Canvas*, std::string)>)> build;
    const char* expected;  // the hit object's name, or "" for nothing
};

// Prints the name, as the builder held in the case has no readable form.
void PrintTo(const TopMostCase& c, std::ostream* os) {
    *os << c.name;
}

// The helpers are public because the builders in the case table are lambdas outside the class and
// call them through As.
class UiTopMost : public UiTest, public ::testing::WithParamInterface<TopMostCase> {
  public:
    // Gives the builders a short way to name a canvas and choose its mode and sorting order.
    Canvas* Make(std::string name, RenderMode mode = RenderMode::ScreenSpaceOverlay,
                 int order = 0) {
        return MakeCanvas(std::move(name), mode, order);
    }
    // Stands at z -10 and looks along +z towards the origin. Depth orders the cameras: a higher
    // one is drawn later and so lies on top.
    engine::Camera* Cam(float depth = 0.0f) {
        engine::Camera* cam = MakeCamera("cam", {0, 0, -10});
        cam->depth = depth;
        return cam;
    }
    // A camera canvas drawn by a camera of this depth.
    Canvas* OnCamera(std::string name, float depth, int order = 0) {
        // The sorting order is passed along as well, so that a case can set it against the
        // camera's depth.
        Canvas* c = Make(std::move(name), RenderMode::ScreenSpaceCamera, order);
        c->worldCamera = Cam(depth);
        return c;
    }
};

// Covers 150 to 250 on both axes, so every square made with it contains the test point (200, 200)
// and only the stacking decides the hit.
Image* Square(Canvas* canvas, std::string name) {
    return UiTest::ImageBox(canvas, std::move(name), 150, 150, 100, 100);
}

// The builder sets up the scene, then a single raycast is compared by name. No hit becomes an
// empty string before the object is read, so the case that expects nothing uses the same check.
TEST_P(UiTopMost, ThePressGoesToTheTopMostRaycastTarget) {
    GetParam().build(*this, Square);
    const engine::UiHit hit = ui().Raycast({200, 200});
    EXPECT_EQ(hit ? hit.object->name : std::string(), GetParam().expected);
}

// The cast holds because the builders are run only from the UiTopMost test body, which passes
// itself as the UiTest.
UiTopMost& As(UiTest& t) {
    return static_cast<UiTopMost&>(t);
}

INSTANTIATE_TEST_SUITE_P(
    UiTopMostCases, UiTopMost,
    ::testing::Values(
        TopMostCase{"LaterSiblingIsAbove",
                    [](UiTest& t, auto square) {
                        // Both squares share a canvas and a parent, so only the order of creation
                        // sets them apart.
                        Canvas* c = As(t).Make("c");
                        square(c, "first");
                        square(c, "second");
                    },
                    "second"},
        TopMostCase{"HigherSortingOrderIsAbove",
                    [](UiTest& t, auto square) {
                        // The higher order is made first, so a rule that simply favoured the
                        // newest canvas would pick the wrong one.
                        square(As(t).Make("high", RenderMode::ScreenSpaceOverlay, 5), "onHigh");
                        square(As(t).Make("low", RenderMode::ScreenSpaceOverlay, 1), "onLow");
                    },
                    "onHigh"},
        TopMostCase{"OverlayIsAboveACameraCanvas",
                    [](UiTest& t, auto square) {
                        // The overlay has order 0 and is made first, against order 99 on the
                        // camera canvas: the render mode is compared before the sorting order.
                        square(As(t).Make("overlay", RenderMode::ScreenSpaceOverlay, 0),
                               "onOverlay");
                        Canvas* camCanvas = As(t).Make("camera", RenderMode::ScreenSpaceCamera, 99);
                        camCanvas->worldCamera = As(t).Cam();
                        square(camCanvas, "onCamera");
                    },
                    "onOverlay"},
        TopMostCase{"LaterCameraIsAboveDespiteSortingOrder",
                    [](UiTest& t, auto square) {
                        // Depth 1 with order 0 must beat depth 0 with order 50, so the sorting
                        // order does not count between canvases of cameras with different depths.
                        square(As(t).OnCamera("late", 1.0f, 0), "onLate");
                        square(As(t).OnCamera("early", 0.0f, 50), "onEarly");
                    },
                    "onLate"},
        TopMostCase{"CanvasOfACameraThatIsOffIsIgnored",
                    [](UiTest& t, auto square) {
                        // Its depth of 1 would put this canvas on top if its camera were on, so
                        // the hit on the other one shows that the canvas was skipped.
                        Canvas* off = As(t).OnCamera("off", 1.0f);
                        square(off, "onOff");
                        off->worldCamera->setEnabled(false);
                        square(As(t).OnCamera("on", 0.0f), "onOn");
                    },
                    "onOn"},
        TopMostCase{"NoRaycastTargetPassesThrough",
                    [](UiTest& t, auto square) {
                        // The glass is the later sibling and would win, but without being a
                        // raycast target it lets the press through to the square below.
                        Canvas* c = As(t).Make("c");
                        square(c, "below");
                        square(c, "glass")->raycastTarget = false;
                    },
                    "below"},
        TopMostCase{"InactiveCanvasIsIgnored",
                    [](UiTest& t, auto square) {
                        // The canvas with order 9 would win while active. It is switched off after
                        // its square is added, so the square's own settings stay as they were.
                        square(As(t).Make("low", RenderMode::ScreenSpaceOverlay, 0), "onLow");
                        Canvas* high = As(t).Make("high", RenderMode::ScreenSpaceOverlay, 9);
                        square(high, "onHigh");
                        high->gameObject().SetActive(false);
                    },
                    "onLow"},
        TopMostCase{"DisabledImageIsIgnored",
                    [](UiTest& t, auto square) {
                        // The disabled square is the later sibling, so it would cover the other
                        // one if it still took part.
                        Canvas* c = As(t).Make("c");
                        square(c, "below");
                        square(c, "off")->setEnabled(false);
                    },
                    "below"},
        TopMostCase{
            "OutsideEveryRectHitsNothing",
            [](UiTest& t, auto) { UiTest::ImageBox(As(t).Make("c"), "far", 400, 400, 50, 50); },
            ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Nesting needs a parent element of its own, so it is spelled out here.
TEST_F(UiTopMost, ChildIsAboveItsParentAndALaterUncleAboveBoth) {
    // Hits go by drawing order, a parent first, then its whole subtree, then the next sibling. The
    // child lies at 150 to 250 on screen, above its parent, and the uncle at 190 to 210 lies above
    // both although it is less deeply nested. At (110, 110) only the parent is there.
    Canvas* c = MakeCanvas();
    Image* parent = ImageBox(c, "parent", 100, 100, 200, 200);
    ImageBox(parent, "child", 50, 50, 100, 100);
    EXPECT_EQ(ui().Raycast({200, 200}).object->name, "child");
    ImageBox(c, "uncle", 190, 190, 20, 20);
    EXPECT_EQ(ui().Raycast({200, 200}).object->name, "uncle");
    EXPECT_EQ(ui().Raycast({110, 110}).object->name, "parent");
}

// The canvas sits at the origin, ten units in front of the first camera, so the middle of the 540
// x 960 screen, (270, 480), looks straight at it.
TEST_F(UiTopMost, WorldCanvasIsHitThroughItsCamera) {
    engine::Camera* front = MakeCamera("front", {0, 0, -10});
    // Same place but turned half round, so the canvas is behind this camera.
    engine::Camera* away = MakeCamera("away", {0, 0, -10}, {0, 180, 0});
    Canvas* world = MakeCanvas("world", RenderMode::WorldSpace);
    world->worldCamera = front;
    // 100 units at a scale of 0.02 make the canvas 2 world units wide, which leaves the screen
    // corner at (20, 20) well outside it.
    world->gameObject().GetComponent<engine::RectTransform>()->sizeDelta = {100, 100};
    world->transform().setLocalScale({0.02f, 0.02f, 0.02f});  // two world units across
    engine::RectTransform* panel = engine::CreateUiObject("panel", &world->transform());
    panel->StretchToParent();
    panel->gameObject().AddComponent<Image>();

    const engine::UiHit centre = ui().Raycast({270, 480});
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre.object->name, "panel");
    // The hit names the camera it was found through, which for a world canvas is the one the
    // canvas was given.
    EXPECT_EQ(centre.camera.get(), front);
    EXPECT_FALSE(ui().Raycast({20, 20})) << "far off the canvas";

    world->worldCamera = away;  // switched at run time; the canvas is now behind it
    // A point behind a camera can still project onto the middle of the screen, so the hit has to
    // be refused for lying behind and not for lying outside.
    EXPECT_FALSE(ui().Raycast({270, 480}));
}

// ---- callbacks of a gesture

struct GestureCase {
    const char* name;
    std::vector<std::vector<engine::PointerEvent>> ticks;  // events queued before each tick
    // The expected log in order; empty means that the handler must hear nothing.
    std::vector<std::string> calls;
};

void PrintTo(const GestureCase& c, std::ostream* os) {
    *os << c.name;
}

// These three only build an event for the first finger and queue nothing. The case table is filled
// before a fixture or engine exists, so it can hold nothing but plain data.
engine::PointerEvent Down(Vec2 at) {
    return {engine::PointerEvent::Type::Down, at, 0};
}
engine::PointerEvent Move(Vec2 at) {
    return {engine::PointerEvent::Type::Move, at, 0};
}
engine::PointerEvent Up(Vec2 at) {
    return {engine::PointerEvent::Type::Up, at, 0};
}

class UiGestures : public UiTest, public ::testing::WithParamInterface<GestureCase> {};

// A handler on a panel with a label child: presses on the label reach the panel.
TEST_P(UiGestures, CallbacksFollowTheGesture) {
    // The panel spans 100 to 300 on screen. Its label has no handler of its own, so a press there
    // has to be passed up to the panel for the log to show it.
    Canvas* c = MakeCanvas();
    Image* panel = ImageBox(c, "panel", 100, 100, 200, 200);
    ImageBox(panel, "label", 0, 0, 100, 100);  // covers the panel's lower-left quarter
    Listen(panel, "panel");
    // Each inner list is queued as a whole before one tick. That lets a case put a press and its
    // release into the same tick or spread them over several.
    for (const auto& events : GetParam().ticks) {
        for (const engine::PointerEvent& e : events) engine::Input::Queue(e);
        Step();
    }
    EXPECT_EQ(log, GetParam().calls);
}

// A move of (2, 1) is too small to start a drag, while one of 20 pixels does. A release away from
// the last known position first sends the missing Drag, and EndDrag comes before Up. Who owns the
// gesture is settled at the press: moving off the panel keeps it, and moving onto the panel from
// empty space gains nothing.
INSTANTIATE_TEST_SUITE_P(
    UiGestureCases, UiGestures,
    ::testing::Values(
        GestureCase{"Tap", {{Down({250, 250})}, {Up({250, 250})}}, {"panel.Down", "panel.Up"}},
        GestureCase{
            "TapInOneTick", {{Down({250, 250}), Up({250, 250})}}, {"panel.Down", "panel.Up"}},
        GestureCase{"PressOnTheChildReachesTheHandler",
                    {{Down({120, 120})}, {Up({120, 120})}},
                    {"panel.Down", "panel.Up"}},
        GestureCase{"Drag",
                    {{Down({150, 150})}, {Move({170, 150})}, {Move({190, 160})}, {Up({190, 160})}},
                    {"panel.Down", "panel.Drag", "panel.Drag", "panel.EndDrag", "panel.Up"}},
        GestureCase{"DragOffTheElementStaysWithIt",
                    {{Down({150, 150})}, {Move({450, 800})}, {Up({450, 800})}},
                    {"panel.Down", "panel.Drag", "panel.EndDrag", "panel.Up"}},
        GestureCase{"ReleaseAwayFromTheLastMoveDragsThere",
                    {{Down({150, 150})}, {Up({200, 150})}},
                    {"panel.Down", "panel.Drag", "panel.EndDrag", "panel.Up"}},
        GestureCase{"JitterIsNoDrag",
                    {{Down({150, 150})}, {Move({152, 151})}, {Up({152, 151})}},
                    {"panel.Down", "panel.Up"}},
        GestureCase{
            "PressOnEmptySpace", {{Down({20, 20})}, {Move({150, 150})}, {Up({150, 150})}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks what the callbacks carry, not just their order. Five calls are expected: Down, Drag,
// Drag, EndDrag and Up, at indices 0 to 4.
TEST_F(UiGestures, EventDataCarriesPositionsAndThePressedObject) {
    Image* panel = ImageBox(MakeCanvas(), "panel", 100, 100, 200, 200);
    PointerLog* h = Listen(panel, "panel");
    Press({150, 150});
    MoveTo({170, 155});
    MoveTo({200, 165});
    Release({200, 165});

    ASSERT_EQ(h->seen.size(), 5u);
    // The second Drag is used because there the two distances differ. Delta counts from the
    // previous move, (200 - 170, 165 - 155) = (30, 10), while the way from the press would be (50,
    // 15).
    const engine::PointerEventData& drag = h->seen[2];
    EXPECT_EQ(drag.position, Vec2(200, 165));
    EXPECT_EQ(drag.delta, Vec2(30, 10));
    EXPECT_EQ(drag.pressPosition, Vec2(150, 150));
    EXPECT_EQ(drag.pointerPress.get(), &panel->gameObject());
    EXPECT_TRUE(drag.dragging);
    EXPECT_FALSE(drag.pressEventCamera) << "an overlay has no camera";
    // The drag has not cancelled the click: the Up, at index 4, still allows one.
    EXPECT_TRUE(h->seen[4].eligibleForClick);
}

// The two presses overlap in time, and lifting finger 1 must reach the left panel only while
// finger 2 goes on holding the right one.
TEST_F(UiGestures, FingersArePressedApart) {
    Canvas* canvas = MakeCanvas();
    Image* left = ImageBox(canvas, "left", 0, 0, 200, 200);
    Image* right = ImageBox(canvas, "right", 300, 0, 200, 200);
    Listen(left, "left");
    Listen(right, "right");
    Press({100, 100}, 1);
    Press({400, 100}, 2);
    Release({100, 100}, 1);
    Release({400, 100}, 2);
    EXPECT_THAT(log, ElementsAre("left.Down", "right.Down", "left.Up", "right.Up"));
}

// ---- buttons

struct ClickCase {
    const char* name;
    // Screen positions. The test also moves through the point halfway between them.
    Vec2 down, up;
    bool interactable;
    // How often onClick must run, 1 or 0.
    int clicks;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonClick : public UiTest, public ::testing::WithParamInterface<ClickCase> {};

// A click needs both the press and the release on the button. The pointer is also moved between
// them, so a drag that starts on the way must not spoil the click.
TEST_P(ButtonClick, ClicksOnlyWhenPressedAndReleasedOnIt) {
    const ClickCase& c = GetParam();
    Canvas* canvas = MakeCanvas();
    Image* image = ImageBox(canvas, "button", 100, 100, 100, 50);
    // The label lies above the button at x 110 to 190 and y 110 to 140 and takes the hit there, so
    // a press on it has to find its way to the button.
    ImageBox(image, "label", 10, 10, 80, 30);
    auto* button = image->gameObject().AddComponent<engine::Button>();
    // A second button without a callback, so the cases that start or end on it show that a click
    // is not credited to the wrong one.
    ImageBox(canvas, "other", 300, 100, 100, 50)->gameObject().AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick = [&] { ++clicks; };
    button->interactable = c.interactable;

    Press(c.down);
    // Where press and release are the same point this does not move the pointer at all.
    MoveTo((c.down + c.up) * 0.5f);
    Release(c.up);
    EXPECT_EQ(clicks, c.clicks);
}

// The button covers x 100 to 200 and y 100 to 150, so y 400 is outside it and x 350 is on the
// other button.
INSTANTIATE_TEST_SUITE_P(
    ButtonClickCases, ButtonClick,
    ::testing::Values(ClickCase{"DownAndUpOnIt", {150, 125}, {160, 120}, true, 1},
                      ClickCase{"OnItsLabel", {120, 120}, {120, 120}, true, 1},
                      ClickCase{"UpOutside", {150, 125}, {150, 400}, true, 0},
                      ClickCase{"DownOutside", {150, 400}, {150, 125}, true, 0},
                      ClickCase{"UpOnAnotherButton", {150, 125}, {350, 125}, true, 0},
                      ClickCase{"DownOnAnotherButton", {350, 125}, {150, 125}, true, 0},
                      ClickCase{"NotInteractable", {150, 125}, {150, 125}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The tint is multiplied into the quad channel by channel, 1 x 0.5 = 0.5 and 0.5 x 0.5 = 0.25,
// when the quads are collected. It is never written to the image's own colour, so a release needs
// nothing restored.
TEST_F(ButtonClick, PressedTintLastsWhileHeld) {
    Image* image = ImageBox(MakeCanvas(), "button", 100, 100, 100, 50);
    image->color = {1, 0.5f, 0.5f, 1};
    auto* button = image->gameObject().AddComponent<engine::Button>();
    button->pressedTint = engine::Vec4(0.5f, 0.5f, 0.5f, 1.0f);

    Press({150, 125});
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(Collect().at(0).quads.at(0).color, engine::Vec4(0.5f, 0.25f, 0.25f, 1.0f));
    Release({150, 125});
    EXPECT_EQ(Collect().at(0).quads.at(0).color, engine::Vec4(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(image->color, engine::Vec4(1, 0.5f, 0.5f, 1)) << "the game's colour is untouched";
}

// ---- the scene's pointer reads

// Records what the scene would see of the primary pointer during each Update.
class SceneReader : public engine::Behaviour {
  public:
    // One entry per Update with a fixed place for each read: D pressed now, H held, U released
    // now, o over the interface, and a dash where the read is false. A fresh press on empty space
    // reads "DH--".
    std::vector<std::string> ticks;
    // Whose gestures the reads may see. It is handed to the three button reads but not to
    // IsPointerOverUi, which takes no reach.
    engine::PointerReach reach = engine::PointerReach::Scene;
    // Reads the input during the tick itself, as game code would, so the test also covers the
    // order: the interface must have claimed the press before this runs.
    void Update() override {
        std::string s;
        s += engine::Input::GetMouseButtonDown(0, reach) ? "D" : "-";
        s += engine::Input::GetMouseButton(0, reach) ? "H" : "-";
        s += engine::Input::GetMouseButtonUp(0, reach) ? "U" : "-";
        s += engine::Input::IsPointerOverUi() ? "o" : "-";
        ticks.push_back(s);
    }
};

using UiInputClaim = UiTest;

// The claim belongs to the gesture and not to the place: it starts with the press on the button,
// lasts through the move off it and covers the release tick as well. Only then can a new press
// reach the scene.
TEST_F(UiInputClaim, APressOnTheInterfaceIsHiddenFromTheSceneUntilItsRelease) {
    ImageBox(MakeCanvas(), "button", 100, 100, 100, 50)
        ->gameObject()
        .AddComponent<engine::Button>();
    auto* scene = engine::GameObject::Create("scene")->AddComponent<SceneReader>();
    Step();  // the reader starts
    // Drops what was recorded while starting, so that each entry matches one of the pointer steps
    // below.
    scene->ticks.clear();

    Press({150, 125});
    MoveTo({400, 600});  // held off the button: still the interface's gesture
    Release({400, 600});
    Press({400, 600});  // the next press, on empty space, is the scene's
    Release({400, 600});
    // Three ticks of the claimed gesture show nothing but the "over the interface" mark. The
    // second gesture begins on empty space and reads as a normal press and release.
    EXPECT_THAT(scene->ticks, ElementsAre("---o", "---o", "---o", "DH--", "--U-"));
}

// A reader of the pointer "anywhere on the screen" sees the release that ends a drag begun on
// the interface, in the same tick as the interface does.
TEST_F(UiInputClaim, AnAnywhereReadSeesTheInterfacesGesturesToo) {
    // The panel fills the lowest 200 rows, so the drag begins on it at y 100 and ends far above it
    // at y 600.
    ImageBox(MakeCanvas(), "panel", 0, 0, 540, 200);
    auto* scene = engine::GameObject::Create("scene")->AddComponent<SceneReader>();
    auto* anywhere = engine::GameObject::Create("anywhere")->AddComponent<SceneReader>();
    anywhere->reach = engine::PointerReach::Anywhere;
    Step();
    scene->ticks.clear();
    anywhere->ticks.clear();

    Press({100, 100});
    MoveTo({300, 600});
    Release({300, 600});
    // Both readers run in the same ticks and differ only in their reach. The mark is set for both,
    // even once the pointer has left the panel, since the gesture is still the interface's.
    EXPECT_THAT(scene->ticks, ElementsAre("---o", "---o", "---o"));
    EXPECT_THAT(anywhere->ticks, ElementsAre("DH-o", "-H-o", "--Uo"));
}

// A press and release in the same tick leave no later tick in which the claim could catch up, so
// it must hold from the first read.
TEST_F(UiInputClaim, ATapWithinOneTickIsHiddenToo) {
    ImageBox(MakeCanvas(), "panel", 0, 0, 540, 960);
    auto* scene = engine::GameObject::Create("scene")->AddComponent<SceneReader>();
    Step();
    scene->ticks.clear();
    // Queued directly, because Press and Release would each run a tick of their own.
    Queue(engine::PointerEvent::Type::Down, {10, 10});
    Queue(engine::PointerEvent::Type::Up, {10, 10});
    // The second tick checks that no part of the tap reaches the scene late.
    Step(2);
    EXPECT_THAT(scene->ticks, ElementsAre("---o", "---o"));
}

// The panel covers the whole screen, so the scene sees the pointer only because the disabled
// canvas takes no part in the hit test.
TEST_F(UiInputClaim, NoInterfaceLeavesThePointerAlone) {
    auto* scene = engine::GameObject::Create("scene")->AddComponent<SceneReader>();
    Canvas* canvas = MakeCanvas();
    ImageBox(canvas, "panel", 0, 0, 540, 960);
    // Switched off before the first tick, so the interface never claims a press here.
    canvas->setEnabled(false);
    Step();
    scene->ticks.clear();
    Press({10, 10});
    Release({10, 10});
    EXPECT_THAT(scene->ticks, ElementsAre("DH--", "--U-"));
}

}  // namespace
}  // namespace ui_test
