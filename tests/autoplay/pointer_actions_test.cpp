// The finger's helpers called the way steps call them: names and reasons built inside the
// co_await itself, where GCC 12 has destroyed temporaries twice.
#include "autoplay/pointer_actions.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "support/game_fixture.h"

namespace autoplay {
namespace {

// A condition for Until may own nothing (see Until); one holding a string does not compile.
template <typename Done>
constexpr bool UntilTakes = requires(Done done) {
    Until(done, 1.0, std::string());
};
const std::string kSomeName = "Door7";
static_assert(UntilTakes<bool (*)()>);
static_assert(UntilTakes<decltype([n = 1] { return n > 0; })>);
static_assert(UntilTakes<decltype([&name = kSomeName] { return !name.empty(); })>);
static_assert(!UntilTakes<decltype([name = kSomeName] { return !name.empty(); })>);

Script TapDoor(int n, const int* clicks) {
    co_await TapWhenShown(std::string("Door") + std::to_string(n), 0.5);
    co_await Until([clicks] { return *clicks == 1; }, 1.0,
                   std::string("door ") + std::to_string(n) + " never opened");
    co_return true;
}

class PointerActions : public testing_support::GameFixture {
  protected:
    // A button on an overlay canvas that counts its clicks.
    void AddButton(std::string name) {
        BuildScene([&] {
            auto* canvasObject = engine::GameObject::Create("Canvas");
            canvasObject->AddComponent<engine::RectTransform>();
            canvasObject->AddComponent<engine::Canvas>();
            engine::RectTransform* box =
                engine::CreateUiObject(std::move(name), &canvasObject->transform());
            box->anchorMin = box->anchorMax = box->pivot = engine::Vec2(0.0f);
            box->anchoredPosition = {100, 100};
            box->sizeDelta = {120, 60};
            box->gameObject().AddComponent<engine::Image>();
            box->gameObject().AddComponent<engine::Button>()->onClick = [this] { ++clicks_; };
        });
    }
    StepStatus Run(ScriptStep& step) {
        StepStatus status = StepStatus::Running;
        for (int i = 0; i < 600 && status == StepStatus::Running; ++i) {
            status = step.Tick();
            Step();
        }
        return status;
    }
    int clicks_ = 0;
};

TEST_F(PointerActions, NamesBuiltInsideTheAwaitFindAndTapTheButton) {
    AddButton("Door7");
    ScriptStep step([this] { return TapDoor(7, &clicks_); }, 60.0f);
    EXPECT_EQ(Run(step), StepStatus::Done) << step.Waiting();
    EXPECT_EQ(clicks_, 1);
}

TEST_F(PointerActions, AMissingButtonFailsNamingItByTheBuiltName) {
    AddButton("Door8");
    ScriptStep step([this] { return TapDoor(7, &clicks_); }, 60.0f);
    EXPECT_EQ(Run(step), StepStatus::Failed);
    EXPECT_EQ(step.Waiting(), "Door7 never showed");
    EXPECT_EQ(clicks_, 0);
}

}  // namespace
}  // namespace autoplay
