// The slider: its value rules, and pressing and dragging along its track.
#include "engine/ui/slider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::RectTransform;
using engine::Slider;
using engine::Vec2;
using ::testing::ElementsAre;

// A slider whose track runs from x 100 to 300 at y 100 to 120, with a fill and a 20-wide handle.
class SliderTest : public UiTest {
  public:
    // Builds the parts the slider drives: a body image at x 100 to 300, a fill directly under the
    // body, and a handle inside an area stretched over the body.
    SliderTest() {
        RectTransform* body = Box(MakeCanvas(), "slider", 100, 100, 200, 20);
        body->gameObject().AddComponent<engine::Image>();
        slider = body->gameObject().AddComponent<Slider>();
        RectTransform* fillArea = engine::CreateUiObject("fill", &body->transform());
        // The fill takes no press, so pressing the filled part lands on the body image behind it.
        fillArea->gameObject().AddComponent<engine::Image>()->raycastTarget = false;
        fillArea->sizeDelta = Vec2(0.0f);
        RectTransform* slideArea = engine::CreateUiObject("area", &body->transform());
        slideArea->StretchToParent();
        RectTransform* handle = engine::CreateUiObject("handle", &slideArea->transform());
        // With both x anchors at the same point this gives a 20-wide handle around it: at value
        // 0.5 it spans x 190 to 210.
        handle->sizeDelta = {20, 0};
        handle->gameObject().AddComponent<engine::Image>();
        slider->fillRect = fillArea;
        slider->handleRect = handle;
        slider->onValueChanged = [this](float v) { changes.push_back(v); };
    }

    Slider* slider = nullptr;
    std::vector<float> changes;
};

using SliderValue = SliderTest;

// 4.4 is told once though it is set twice, 25 is clamped to 10, 6.6 rounds to 7, and the silent 2
// adds no entry but still changes the value. The normalized value is then (2 - 0) / (10 - 0) =
// 0.2.
TEST_F(SliderValue, ClampsRoundsAndTellsOnlyOfChanges) {
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->setValue(4.4f);
    slider->setValue(4.4f);
    slider->setValue(25);
    slider->wholeNumbers = true;
    slider->setValue(6.6f);
    slider->SetValueWithoutNotify(2);
    EXPECT_THAT(changes, ElementsAre(4.4f, 10.0f, 7.0f));
    EXPECT_EQ(slider->value(), 2.0f);
    EXPECT_NEAR(slider->normalizedValue(), 0.2f, 1e-6f);
}

// A quarter of the 200-wide track puts the handle at 100 + 50 = 150. Right to left, the fill
// starts at 1 - 0.25 = 0.75 and the handle sits at 300 - 50 = 250.
TEST_F(SliderValue, FillAndHandleFollowTheValue) {
    slider->setValue(0.25f);
    EXPECT_EQ(slider->fillRect->anchorMax.x, 0.25f);
    EXPECT_EQ(slider->handleRect->anchorMin.x, 0.25f);
    EXPECT_NEAR(slider->handleRect->ScreenCenter().x, 150.0f, 1e-3f);
    slider->direction = engine::SliderDirection::RightToLeft;
    // The direction is a plain field, so the anchors are read only after a tick has passed.
    Step();
    EXPECT_EQ(slider->fillRect->anchorMin.x, 0.75f);
    EXPECT_NEAR(slider->handleRect->ScreenCenter().x, 250.0f, 1e-3f);
}

using SliderDrag = SliderTest;

// On a range of 0 to 10, x 120 gives 1, x 250 gives 7.5 and rounds to 8, and x 400 clamps to 10.
// The release at the same point reports no fourth value.
TEST_F(SliderDrag, PressingAndDraggingSetTheValueAlongTheTrack) {
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    Press({120, 110});   // a tenth along
    MoveTo({250, 110});  // three quarters
    MoveTo({400, 300});  // past the end, off the slider
    Release({400, 300});
    EXPECT_THAT(changes, ElementsAre(1.0f, 8.0f, 10.0f));
}

TEST_F(SliderDrag, PressingTheHandleKeepsTheGrip) {
    slider->setValue(0.5f);  // handle centred at x 200
    // Drops the entry made by setValue, so that what follows comes from the pointer alone.
    changes.clear();
    Press({205, 110});  // on the handle, right of its centre
    EXPECT_TRUE(changes.empty()) << "the handle does not jump";
    // The press was 5 right of the centre and that offset is kept: the centre goes to 245 - 5 =
    // 240, and (240 - 100) / 200 = 0.7.
    MoveTo({245, 110});
    EXPECT_NEAR(slider->value(), 0.7f, 1e-5f);
}

TEST_F(SliderDrag, NotInteractableIgnoresThePointer) {
    slider->interactable = false;
    Press({250, 110});
    MoveTo({280, 110});
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace ui_test
