// Zoom, restart, spinners, frame-rate readout and the rocking toy.
#include "engine/game_object.h"
#include "engine/screen.h"
#include "engine/text.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "shared/fps.h"
#include "shared/player_manager.h"
#include "shared/rotate_beads.h"
#include "shared/rotate_burst.h"
#include "shared/rotate_scoobie.h"
#include "shared/screen_resolution.h"
#include "shared/shine_ui.h"
#include "shared/top_ui_zoom_effect.h"
#include "shared/ui_manager.h"
#include "support/game_fixture.h"

using engine::GameObject;
using engine::Vec3;
using testing_support::GameFixture;

namespace {

class SmallBehavioursTest : public GameFixture {
  protected:
    // Awake and OnEnable have run by the time this returns, so fields a test sets on the result
    // are seen from the first Step onwards, not by those two calls.
    template <typename T>
    T* Make(const char* name = "Object") {
        T* b = nullptr;
        BuildScene([&] { b = GameObject::Create(name)->AddComponent<T>(); });
        return b;
    }
};

// After 44 ticks the zoom must still be short of 2, and after 46 it must equal 2 exactly. The
// extra tick allows for rounding in the summed frame times, while the exact comparison demands
// that the last step lands on toScale.
TEST_F(SmallBehavioursTest, ZoomReachesItsScaleExactlyIn45TicksAt60Fps) {
    auto* zoom = Make<TopUIZoomEffect>();
    zoom->transform().setLocalScale(Vec3(0.0f));
    zoom->toScale = Vec3(2.0f);
    Step(44);
    EXPECT_LT(zoom->transform().localScale().x, 2.0f);
    Step(2);
    EXPECT_EQ(zoom->transform().localScale(), Vec3(2.0f));
}

TEST_F(SmallBehavioursTest, ZoomAlreadyAtItsScaleStaysPut) {
    auto* zoom = Make<TopUIZoomEffect>();
    zoom->transform().setLocalScale(Vec3(1.5f));
    zoom->toScale = Vec3(1.5f);
    // Sixty ticks outlast a full 45-tick zoom, so a drift at the start, on the way or at the end
    // would show.
    Step(60);
    EXPECT_EQ(zoom->transform().localScale(), Vec3(1.5f));
}

// A top bar hidden halfway through its zoom (the view changes) must not stay part-grown.
TEST_F(SmallBehavioursTest, ZoomHiddenHalfwayLandsOnItsScale) {
    auto* zoom = Make<TopUIZoomEffect>();
    zoom->transform().setLocalScale(Vec3(0.2f));
    zoom->toScale = Vec3(1.0f);
    Step(20);
    ASSERT_LT(zoom->transform().localScale().x, 1.0f);
    // No Step follows before the check, so hiding the object must itself set the final scale. The
    // ticks after it is shown again prove that the zoom does not start over.
    zoom->gameObject().SetActive(false);
    EXPECT_EQ(zoom->transform().localScale(), Vec3(1.0f));
    zoom->gameObject().SetActive(true);
    Step(5);
    EXPECT_EQ(zoom->transform().localScale(), Vec3(1.0f));
}

TEST_F(SmallBehavioursTest, RestartReloadsTheCraftingSceneAfterASecondKeepingTheLevel) {
    RegisterGameScenes();
    LoadScene(scenes::kCrafting);
    SetPref(keys::CurrentLevel, 9);
    auto* ui = Make<UIManager>();
    Step();
    ui->Restart();
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::Selection), 1);
    // The load count is compared because the active scene index is the same before and after a
    // restart. With 0.9 s and then 0.2 s stepped, the reload has to fall between 0.9 and 1.1 s.
    const auto loads = engine().sceneLoads();
    StepSeconds(0.9f);
    EXPECT_EQ(engine().sceneLoads(), loads);
    StepSeconds(0.2f);
    EXPECT_EQ(engine().sceneLoads(), loads + 1);
    EXPECT_EQ(engine().activeSceneIndex(), scenes::kCrafting);
    EXPECT_EQ(Pref(keys::CurrentLevel), 9);
}

TEST_F(SmallBehavioursTest, RestartWithHapticsOffPlaysNothing) {
    // The stored flag is inverted: 1 turns vibrations off.
    SetPref(keys::Vibrations, 1);
    auto* ui = Make<UIManager>();
    Step();
    ui->Restart();
    EXPECT_TRUE(haptics().Records().empty());
}

// Three ticks at speed 2 turn the beads and the scoobie by 3 × 2 = 6 degrees. The burst turns by
// half its speed each tick, so it reaches 3.
TEST_F(SmallBehavioursTest, SpinnersTurnAFixedAnglePerTick) {
    auto* beads = Make<RotateBeads>();
    auto* scoobie = Make<RotateScoobie>();
    auto* burst = Make<RotateBurst>();
    beads->speed = scoobie->speed = burst->speed = 2.0f;
    for (float dt : {0.01f, 0.1f, 0.03f}) Step(1, dt);  // per tick, whatever the frame time
    EXPECT_NEAR(beads->transform().eulerAngles().x, 6.0f, 1e-3f);
    EXPECT_NEAR(scoobie->transform().eulerAngles().y, 6.0f, 1e-3f);
    EXPECT_NEAR(burst->transform().eulerAngles().z, 3.0f, 1e-3f);
}

TEST_F(SmallBehavioursTest, FpsReadoutPublishesEveryInterval) {
    // The readout counts wall-clock frames; this wall moves on with each tick's frame time.
    double wall = 0.0;
    float dt = 0.02f;
    // The clock reads a local variable by reference, so it has to be taken out again before this
    // test returns.
    engine::Time::SetRealClock([&] { return wall; });
    const auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            wall += dt;
            Step(1, dt);
        }
    };
    FPS* fps = nullptr;
    BuildScene([&] {
        GameObject* o = GameObject::Create("Fps");
        o->AddComponent<engine::Text>();
        fps = o->AddComponent<FPS>();
    });
    step(1);
    step(25);  // 0.5 s at 50 frames per second
    EXPECT_NEAR(fps->fps(), 50.0f, 0.01f);
    // The average starts at 0 and moves a tenth of the way to each published rate: 0.1 × 50 = 5. A
    // second publication would already have brought it to 9.5.
    EXPECT_NEAR(fps->FPSAverage(), 5.0f, 0.01f);
    EXPECT_EQ(fps->uguiText->text, "50.00 FPS (20.0 ms)");
    fps->ResetMedianAndAverage();
    EXPECT_EQ(fps->FPSMedian(), 0.0f);
    dt = 0.0f;
    step(10);  // ticks on one clock reading add no rate and no division by zero
    EXPECT_TRUE(std::isfinite(fps->accum));
    engine::Time::SetRealClock(nullptr);
}

// On each press the other pivot becomes the parent of both the body and the pivot used before, so
// turning that one pivot swings the whole toy. clickCount alternates between 1 and 0 to tell which
// side is next.
TEST_F(SmallBehavioursTest, RockingToySwitchesPivotsOnEachPress) {
    PlayerManager* toy = nullptr;
    BuildScene([&] {
        GameObject* main = GameObject::Create("Main");
        GameObject* left = GameObject::Create("Left");
        GameObject* right = GameObject::Create("Right");
        left->transform().setPosition(Vec3(-1, 0, 0));
        right->transform().setPosition(Vec3(1, 0, 0));
        toy = GameObject::Create("Body")->AddComponent<PlayerManager>();
        toy->mainP = main;
        toy->LeftP1 = left;
        toy->RightP1 = right;
    });
    Step();
    EXPECT_EQ(toy->transform().parent(), &toy->mainP->transform());
    toy->onButtonClick();
    Step(2);
    EXPECT_EQ(toy->clickCount, 1);
    EXPECT_EQ(toy->transform().parent(), &toy->RightP1->transform());
    EXPECT_EQ(toy->LeftP1->transform().parent(), &toy->RightP1->transform());
    const float before = toy->RightP1->transform().eulerAngles().z;
    Step(10);
    // The right pivot turns by one degree a tick with its angle rising, so ten ticks add 10.
    EXPECT_NEAR(toy->RightP1->transform().eulerAngles().z - before, 10.0f, 1e-3f);

    toy->onButtonClick();
    Step(2);
    EXPECT_EQ(toy->clickCount, 0);
    EXPECT_EQ(toy->transform().parent(), &toy->LeftP1->transform());
    EXPECT_EQ(toy->RightP1->transform().parent(), &toy->LeftP1->transform());
    const float leftBefore = toy->LeftP1->transform().eulerAngles().z;
    Step(1);
    // The left pivot turns the other way, and its angle may wrap below zero: from 0.5 to 359.5 the
    // difference is -359, which adding 360 brings back to 1.
    EXPECT_NEAR(std::fmod(leftBefore - toy->LeftP1->transform().eulerAngles().z + 360.0f, 360.0f),
                1.0f, 1e-3f);
}

}  // namespace

namespace {

class ShineAndResolutionTest : public testing_support::GameFixture {};

// The location rises by 0.5 a second: 0.5 after 1 s, then held at 1 from 2 s until the restart
// after 2.4 s. At 2.5 s the new sweep is about 0.1 s old, so the location is near 0.05.
TEST_F(ShineAndResolutionTest, ShineSweepsRestsAndRestarts) {
    ShineUI* shine = nullptr;
    auto material = std::make_shared<engine::Material>("Shine", engine::ShaderKind::Shine);
    BuildScene([&] {
        GameObject* o = GameObject::Create("Shine");
        o->AddComponent<engine::Image>()->material = material;
        shine = o->AddComponent<ShineUI>();
    });
    StepSeconds(1.0f, 0.05f);
    EXPECT_NEAR(material->GetFloat("_ShineLocation"), 0.5f, 0.03f);
    StepSeconds(1.1f, 0.05f);  // 2.1 s into the sweep
    EXPECT_EQ(material->GetFloat("_ShineLocation"), 1.0f);
    StepSeconds(0.4f, 0.05f);  // past 2.4 s: the sweep starts again
    EXPECT_LT(shine->deltaTime, 0.2f);
    EXPECT_LT(material->GetFloat("_ShineLocation"), 0.1f);
}

TEST_F(ShineAndResolutionTest, ResolutionShrinksOncePerLaunch) {
    // The display settings are static and outlast a fixture, so they are reset both before and
    // after the test.
    engine::Display::Reset();
    engine::Display::SetNativeResolution({1000, 2000, 60});
    BuildScene([] { GameObject::Create("Res")->AddComponent<ScreenResolution>(); });
    EXPECT_EQ(engine::Screen::width(), 800);
    EXPECT_EQ(engine::Screen::height(), 1600);
    BuildScene([] { GameObject::Create("Res2")->AddComponent<ScreenResolution>(); });
    // The second component must remove itself and leave the size alone; shrinking to 80 percent
    // again would give a width of 640.
    EXPECT_EQ(engine::FindObjectsOfType<ScreenResolution>().size(), 1u);
    EXPECT_EQ(engine::Screen::width(), 800) << "a second scene does not shrink again";
    engine::DestroyImmediate(&ScreenResolution::Instance->gameObject());
    engine::Display::Reset();
}

}  // namespace
