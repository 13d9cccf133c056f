// The runner's director and result interface: the day, the notices, the finish, win or fail by
// the count, the show-off timing with its pictures and completion, retry and skip, the meter.
#include "engine/camera.h"
#include "engine/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "modes/runner/finish_line.h"
#include "modes/runner/game_manager_runner.h"
#include "modes/runner/mini_game_ui_manager.h"
#include "modes/runner/progress_bar.h"
#include "runner_scene.h"
#include "shop/screenshot_handler.h"
#include "support/game_fixture.h"

using engine::GameObject;
using engine::Vec3;
using runner_test::Hidden;
using testing_support::GameFixture;

namespace {

// Used where a plain increment would overflow a signed 32-bit value.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Builds the director, the result interface, the finish line, the collector and two picture
// cameras in one scene. The tests either run the collector into the finish or set the director's
// flags directly to begin at a later stage.
class RunnerDirectorTest : public GameFixture {
  protected:
    // Some tests call this more than once. The member pointers then refer to the newest objects,
    // while runnerLoads keeps counting across builds.
    void Build(int day) {
        SetPref(keys::CurrentLevel, day);
        SetPref(keys::CurrentPearlIndex, 4);
        // A stand-in runner scene, so retry and skip have something to load.
        engine().RegisterScene(scenes::kRunner, "Runner", [this] {
            // Counts loads over the whole test. A retry after the first Build and a skip after the
            // second therefore add up to 2.
            ++runnerLoads;
            GameObject::Create("Fresh run");
        });
        // Without this a second Build would append its cameras behind the old ones, and indexes 0
        // and 1 would still name the earlier pair.
        cameras.clear();
        BuildScene([&] {
            game = GameObject::Create("GameManagerRunner")->AddComponent<GameManagerRunner>();
            game->charmUI = Hidden("Charm notice");
            game->stickerUI = Hidden("Sticker notice");
            game->secondWinScreen = Hidden("Win screen");
            game->runner = GameObject::Create("Runner");
            game->ui = GameObject::Create("Run UI");
            game->selection = GameObject::Create("Selection");
            ui = GameObject::Create("MiniGameUIManager")->AddComponent<MiniGameUIManager>();
            ui->failSceneUI = Hidden("Fail screen");
            // The director and the interface share this object, so hiding it through one is
            // visible through the other.
            ui->runnerGame = game->runner;
            ui->showOff = Hidden("Show-off");
            ui->progressBar = GameObject::Create("Meter");
            ui->currentLevelText = GameObject::Create("Day")->AddComponent<engine::Text>();
            // The line stands at z = 20 and the collector starts at z = 0, so they do not meet
            // until Finish moves the collector.
            finish = runner_test::Trigger("Finish", Vec3(0, 0, 20), Vec3(10, 4, 1))
                         ->AddComponent<FinishLine>();
            collector = runner_test::Collector(Vec3(0, 0, 0));
            // The order matters: index 0 becomes the square picture's camera and index 1 the tall
            // one's.
            for (auto* lens : {"Showcase", "Share"}) {
                GameObject* o = GameObject::Create(lens);
                cameras.push_back(o->AddComponent<engine::Camera>());
            }
            square = cameras[0]->gameObject().AddComponent<ScreenshotHandler>();
            square->screenshotCamera = cameras[0];
            tall = cameras[1]->gameObject().AddComponent<ShareScreenshotCamera>();
            tall->shareScreenshotCamera = cameras[1];
        });
        Step();
    }
    // The collector runs into the finish line.
    void Finish() {
        // Places the collector directly on the line instead of moving it there over time. The tick
        // that follows lets the contact be noticed.
        collector->transform().setPosition(Vec3(0, 0, 20));
        Step();
    }
    // The flag doubles as the start signal of the show-off, so tests also set it by hand to skip
    // the run.
    bool Won() const { return game->showNextLevelButton; }

    GameManagerRunner* game = nullptr;
    MiniGameUIManager* ui = nullptr;
    FinishLine* finish = nullptr;
    GameObject* collector = nullptr;
    std::vector<engine::Camera*> cameras;
    ScreenshotHandler* square = nullptr;
    ShareScreenshotCamera* tall = nullptr;
    int runnerLoads = 0;
};

// A stored day below 1 is day 1, stored so, and shown as "DAY - 1".
struct DayCase {
    const char* name;
    int stored, shown;
};

class RunnerDayTest : public RunnerDirectorTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(RunnerDayTest, TheLabelShowsTheDayAndADayBelowOneIsStoredAsOne) {
    Build(GetParam().stored);
    EXPECT_EQ(ui->currentLevelText->text, "DAY - " + std::to_string(GetParam().shown));
    // The corrected day is written back as well as shown, so later readers of the pref do not meet
    // a zero or negative day.
    EXPECT_EQ(Pref(keys::CurrentLevel), GetParam().shown);
    EXPECT_EQ(game->currentLevel, GetParam().shown);
}

// Day 300 shows that the label has no upper limit or wrap in this range.
INSTANTIATE_TEST_SUITE_P(Days, RunnerDayTest,
                         ::testing::Values(DayCase{"Zero", 0, 1}, DayCase{"Negative", -3, 1},
                                           DayCase{"One", 1, 1}, DayCase{"Far", 300, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnerDirectorTest, DaysSixAndElevenOpenWithTheirNoticeAndItsButtonClosesIt) {
    // Day 5 is the neighbour that opens with neither notice.
    for (const int day : {5, 6, 11}) {
        SCOPED_TRACE(day);
        Build(day);
        EXPECT_EQ(game->charmUI->activeSelf(), day == 6);
        EXPECT_EQ(game->stickerUI->activeSelf(), day == 11);
        // Both closers run on every day, so closing a notice that never opened must also do no
        // harm.
        game->CloseCharm();
        game->CloseStickerUI();
        EXPECT_FALSE(game->charmUI->activeSelf() || game->stickerUI->activeSelf());
    }
}

TEST_F(RunnerDirectorTest, TwentyFourPearlsFailAtTheFinishAndTwentyFiveWinAfterOnePointTwoSeconds) {
    Build(1);
    // One below the winning count. The value is set directly here, while the winning half reaches
    // 25 through IncreasePearlCount.
    ui->pearlCollected = 24;
    Finish();
    EXPECT_TRUE(finish->reachedEnd);
    // Brackets the fail delay: nothing shows 0.9 s after the finish tick, and the screen is up by
    // 1.1 s.
    StepSeconds(0.9f);
    EXPECT_FALSE(ui->failSceneUI->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(ui->failSceneUI->activeSelf());
    EXPECT_FALSE(Won());
    // A failed run leaves the runner visible behind the fail screen, whereas a win hides it.
    EXPECT_TRUE(ui->runnerGame->activeSelf());

    Build(1);
    for (int i = 0; i < 25; ++i) ui->IncreasePearlCount();
    Finish();
    // At 1.1 s a failed run already shows its screen, but a win is still pending. The extra 0.15 s
    // takes the clock to 1.25 s, past the win's longer delay.
    StepSeconds(1.1f);
    EXPECT_FALSE(Won());
    EXPECT_TRUE(ui->runnerGame->activeSelf());
    StepSeconds(0.15f);
    EXPECT_TRUE(Won());
    EXPECT_FALSE(ui->failSceneUI->activeSelf());
    EXPECT_FALSE(ui->runnerGame->activeSelf());
    EXPECT_TRUE(ui->showOff->activeSelf());
    EXPECT_FALSE(ui->progressBar->activeSelf());
    EXPECT_FALSE(ui->currentLevelText->gameObject().activeSelf());
}

TEST_F(RunnerDirectorTest, OnlyTheCollectorEndsTheRunAndOnlyOnce) {
    Build(1);
    // Well above the winning count, so a finish triggered by the wrong object would show up as a
    // win.
    ui->pearlCollected = 30;
    GameObject* stranger = runner_test::Trigger("Pearl", Vec3(0, 0, 20), Vec3(1));
    // The stranger gets a body of its own so that its contact with the line can be reported. It is
    // then up to the finish line to tell it from the collector.
    stranger->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
    Step(3);
    EXPECT_FALSE(finish->reachedEnd);
    // In and out and in again: one result, one show-off.
    Finish();
    // Leaving the line first makes the next Finish a fresh entry and not a continued overlap.
    collector->transform().setPosition(Vec3(0, 0, 0));
    Step();
    Finish();
    StepSeconds(1.3f);
    EXPECT_TRUE(Won());
    // Clearing the flag makes a second win detectable, since it would set the flag again. Two
    // seconds is longer than the win's delay.
    game->showNextLevelButton = false;
    StepSeconds(2.0f);
    EXPECT_FALSE(Won());
}

TEST_F(RunnerDirectorTest, TheShowOffTakesBothPicturesAtSevenAndAHalfAndCompletesAtTen) {
    Build(4);
    SetPref(keys::MyCash, 50);
    // Starts the show-off clock without a run, so the times below count from here.
    game->showNextLevelButton = true;
    // The steps add up to 7.45, 7.55, 9.95 and 10.05 s, one on each side of the two marks.
    StepSeconds(7.45f);
    EXPECT_FALSE(square->takeScreenshotOnNextFrame || tall->takeScreenshotOnNextFrame);
    StepSeconds(0.1f);
    // Stops the test if the pictures were not requested, because the next lines dereference the
    // cameras' target textures.
    ASSERT_TRUE(square->takeScreenshotOnNextFrame && tall->takeScreenshotOnNextFrame);
    EXPECT_EQ(cameras[0]->targetTexture->width(), 500);
    EXPECT_EQ(cameras[0]->targetTexture->height(), 500);
    EXPECT_EQ(cameras[1]->targetTexture->height(), 800);
    StepSeconds(2.4f);
    // Shortly before ten seconds the day must not have advanced yet, even though the pictures are
    // already under way.
    EXPECT_EQ(Pref(keys::CurrentLevel), 4);
    StepSeconds(0.1f);
    EXPECT_EQ(Pref(keys::CurrentLevel), 5);
    EXPECT_EQ(Pref(keys::Dialog), 1);
    EXPECT_TRUE(game->secondWinScreen->activeSelf());
    for (const auto* o : {&game->runner, &game->ui, &game->selection})
        EXPECT_FALSE((*o)->activeSelf());
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::LightImpact), 1);
    ASSERT_EQ(analytics().Events().size(), 1u);
    // The event names the day just finished, 4, although the stored day has already moved on to 5.
    EXPECT_EQ(analytics().Events()[0].name, "Level 4");
    EXPECT_EQ(analytics().Events()[0].score, 100);
    EXPECT_EQ(analytics().Events()[0].status, platform::ProgressionStatus::Complete);
    // The clock may run on past ten seconds, so completing must be latched. Otherwise the day
    // would rise and an event would be sent again on later ticks.
    StepSeconds(3.0f);
    EXPECT_EQ(Pref(keys::CurrentLevel), 5) << "the level completes once";
    EXPECT_EQ(analytics().Events().size(), 1u);
}

TEST_F(RunnerDirectorTest, ALongTickPastBothMarksTakesThePicturesAndCompletesInOneGo) {
    Build(2);
    game->showNextLevelButton = true;
    // In the director deltaTime is the running show-off clock, not the length of a frame. At 9.95
    // it is past the picture mark with no picture taken yet, and a tick of 0.1 s carries it to
    // 10.05.
    game->deltaTime = 9.95f;
    Step(1, 0.1f);
    // These are the latches of the two marks. Both being set after one tick shows that the first
    // mark does not use up the tick and delay the second.
    EXPECT_TRUE(game->once && game->once2);
    EXPECT_TRUE(square->takeScreenshotOnNextFrame && tall->takeScreenshotOnNextFrame);
    EXPECT_EQ(Pref(keys::CurrentLevel), 3);
}

TEST_F(RunnerDirectorTest, TheDayAdvancesByOneWithoutTheCraftingWrapAndStopsAtTheTop) {
    // Day 25 goes to 26 and does not start over, day 300 has no limit, and the largest value stays
    // put because adding one would overflow.
    for (const auto& [day, next] : {std::pair{25, 26}, {300, 301}, {kMax, kMax}}) {
        SCOPED_TRACE(day);
        Build(day);
        game->NextLevel();
        EXPECT_EQ(Pref(keys::CurrentLevel), next);
    }
}

TEST_F(RunnerDirectorTest, ANoHapticsPlayerFeelsNothing) {
    Build(1);
    // A stored 1 turns haptics off. It is set after Build, so a tick follows to let the change be
    // picked up.
    SetPref(keys::Vibrations, 1);
    Step();
    // Completing a level and pressing retry both give haptic feedback in the other tests, so these
    // two calls cover both sources.
    game->NextLevel();
    ui->Retry();
    EXPECT_TRUE(haptics().Records().empty());
}

TEST_F(RunnerDirectorTest, RetryReloadsTheRunnerASecondLaterAndSkipAtOnceLeavingDayAndIndex) {
    Build(7);
    ui->failSceneUI->SetActive(true);
    ui->Retry();
    // The second press must neither buzz again nor start a second load. The single haptic play and
    // the single load below check this.
    ui->Retry();  // pressed twice
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::Selection), 1);
    // The load comes between 0.9 s and 1.2 s after the press. Another 1.5 s would reveal a second
    // load from the repeated press.
    StepSeconds(0.9f);
    EXPECT_EQ(runnerLoads, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(runnerLoads, 1);
    StepSeconds(1.5f);
    EXPECT_EQ(runnerLoads, 1);
    EXPECT_TRUE(GameObject::Find("Fresh run"));
    EXPECT_EQ(Pref(keys::CurrentLevel), 7);
    EXPECT_EQ(Pref(keys::CurrentPearlIndex), 4);

    Build(7);
    ui->Skip();
    // A repeated skip must not load twice either. The total becomes 2 because the retry above
    // already counted one.
    ui->Skip();
    Step(2);
    EXPECT_EQ(runnerLoads, 2);
    EXPECT_EQ(Pref(keys::CurrentLevel), 7);
    EXPECT_EQ(Pref(keys::CurrentPearlIndex), 4);
    // Neither retry nor skip counts as a completed level, so nothing is reported in either half of
    // the test.
    EXPECT_TRUE(analytics().Events().empty());
}

TEST_F(RunnerDirectorTest, SkipOverridesARetryThatIsStillWaiting) {
    Build(3);
    // Leaves a delayed load pending at the moment of the skip.
    ui->Retry();
    ui->Skip();
    Step(2);
    EXPECT_EQ(runnerLoads, 1);
    // Longer than the retry's delay of about a second. If the skip did not cancel the waiting
    // retry, a second load would happen here.
    StepSeconds(1.5f);
    EXPECT_EQ(runnerLoads, 1);
}

TEST_F(RunnerDirectorTest, TheCountSaturatesRatherThanWrapping) {
    Build(1);
    ui->pearlCollected = kMax;
    ui->IncreasePearlCount();
    EXPECT_EQ(ui->pearlCollected, kMax);
}

// --- the meter ---

class MeterTest : public GameFixture {
  protected:
    // Gives the meter its fill image, handle and sound, and puts the result interface in the same
    // scene as the source of the pearl count.
    MeterTest() {
        BuildScene([&] {
            ui = GameObject::Create("MiniGameUIManager")->AddComponent<MiniGameUIManager>();
            GameObject* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<engine::Canvas>();
            meter = GameObject::Create("Meter", &canvas->transform())->AddComponent<ProgressBar>();
            meter->fill = engine::CreateUiObject("Fill", &meter->transform())
                              ->gameObject()
                              .AddComponent<engine::Image>();
            engine::RectTransform* handle = engine::CreateUiObject("Handle", &meter->transform());
            // The y anchors and the offset are deliberately not defaults. The test can then tell
            // that the meter moves the x anchors and clears the x offset but leaves the y values
            // alone.
            handle->anchorMin = engine::Vec2(0.0f, 0.2f);
            handle->anchorMax = engine::Vec2(0.0f, 0.8f);
            handle->anchoredPosition = engine::Vec2(12.0f, 3.0f);
            meter->handle = handle->gameObject().AddComponent<engine::Image>();
            meter->tingSound = GameObject::Create("Ting")->AddComponent<engine::AudioSource>();
            auto ting = std::make_shared<engine::AudioClip>();
            // Gives 22050 samples, half a second at 44100 a second, so that a chime is still
            // playing when the test looks right after the tick.
            ting->samples.resize(44100 / 2);
            meter->tingSound->clip = ting;
        });
        Step();
    }
    // Eases for a good while at the count.
    void Settle(int count) {
        // Ticks of 1/60 s each close a twelfth of the gap. After 180 of them the remaining part is
        // (11/12)^180, below a millionth, so the meter is practically at its target.
        ui->pearlCollected = count;
        StepSeconds(3.0f);
    }
    // Compares all three latches at once, so a chime that comes too early fails just like one that
    // is missing.
    bool Chimes(bool a, bool b, bool c) const {
        return meter->once1 == a && meter->once2 == b && meter->once3 == c;
    }
    MiniGameUIManager* ui = nullptr;
    ProgressBar* meter = nullptr;
};

TEST_F(MeterTest, TheMeterFillsAsARealShareOfThirtyNineAndItsHandleRidesTheEdge) {
    // The meter finds this rectangle from its handle; the fixture never assigns it.
    EXPECT_EQ(meter->edgeRect.get(),
              meter->handle->gameObject().GetComponent<engine::RectTransform>());
    ui->pearlCollected = 13;
    // The target 13/39 is a third, and integer division would make it 0. The tick moves 5/60 of
    // the way there, to about 0.0278.
    Step();
    // One tick of 1/60 s eases a twelfth of the way toward 1/3.
    EXPECT_NEAR(meter->fillAmount, (13.0f / 39.0f) * (5.0f / 60.0f), 1e-5f);
    StepSeconds(3.0f);
    EXPECT_NEAR(meter->fillAmount, 1.0f / 3.0f, 1e-4f);
    // While the value is below 1, the image and both x anchors of the handle carry the same number
    // as the meter.
    EXPECT_FLOAT_EQ(meter->fill->fillAmount, meter->fillAmount);
    EXPECT_FLOAT_EQ(meter->edgeRect->anchorMin.x, meter->fillAmount);
    EXPECT_FLOAT_EQ(meter->edgeRect->anchorMax.x, meter->fillAmount);
    EXPECT_FLOAT_EQ(meter->edgeRect->anchorMin.y, 0.2f);
    EXPECT_FLOAT_EQ(meter->edgeRect->anchorMax.y, 0.8f);
    EXPECT_FLOAT_EQ(meter->edgeRect->anchoredPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(meter->edgeRect->anchoredPosition.y, 3.0f);
}

TEST_F(MeterTest, ItChimesOnceEachAtTwentyFiveThirtyOneAndThirtySixPearls) {
    // Each mark is tested from one pearl below. For the first, 24/39 is about 0.615 and must stay
    // silent, while 25/39 is about 0.641 and must chime.
    Settle(24);
    EXPECT_TRUE(Chimes(false, false, false));
    Settle(25);
    EXPECT_TRUE(Chimes(true, false, false));
    // More pearls short of the next mark must leave the latches as they are.
    Settle(30);
    EXPECT_TRUE(Chimes(true, false, false));
    Settle(31);
    EXPECT_TRUE(Chimes(true, true, false));
    Settle(35);
    EXPECT_TRUE(Chimes(true, true, false));
    Settle(36);
    EXPECT_TRUE(Chimes(true, true, true));
}

TEST_F(MeterTest, AJumpPastAllThreeMarksChimesThemAllInOneTick) {
    // Just below the share for 24 pearls, so all three marks are still ahead.
    meter->fillAmount = 0.6f;
    ui->pearlCollected = 39;
    // The easing factor would be 5 × 1/3, which is more than 1, so the whole gap closes at once.
    // The three checks must therefore not exclude one another within a tick.
    Step(1, 1.0f / 3.0f);  // the longest tick eases the whole way
    EXPECT_TRUE(Chimes(true, true, true));
    EXPECT_TRUE(meter->tingSound->isPlaying());
}

TEST_F(MeterTest, PastThirtyNineTheMeterStaysFullWhileTheCountGoesOn) {
    Settle(39);
    const float shown = meter->fill->fillAmount;
    EXPECT_NEAR(shown, 1.0f, 1e-3f);
    EXPECT_LE(shown, 1.0f);
    // The meter's own value follows the count to 45/39, about 1.15. The image and the handle are
    // capped, so they do not move past the full position.
    Settle(45);
    EXPECT_GT(meter->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(meter->fill->fillAmount, shown);
    EXPECT_FLOAT_EQ(meter->edgeRect->anchorMin.x, shown);
    EXPECT_EQ(meter->pearlCollected, 45);
}

}  // namespace
