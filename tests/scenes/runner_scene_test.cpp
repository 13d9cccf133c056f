// The runner scene as built: it loads for any stored day and entry count, every field its
// behaviours read reaches a real object, the track holds enough reachable pearls and a sparse
// lane, and a finger on the screen plays it to a win or a loss.
#include "scenes/runner_scene.h"

#include <map>

#include "ads/ad_manager.h"
#include "engine/camera.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/rect_transform.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "modes/runner/collector_movment.h"
#include "modes/runner/finish_line.h"
#include "modes/runner/game_manager_runner.h"
#include "modes/runner/mini_game_ui_manager.h"
#include "modes/runner/pearl_move_up.h"
#include "modes/runner/platform_pearl_material.h"
#include "modes/runner/progress_bar.h"
#include "modes/runner/runner_tags.h"
#include "modes/runner/selection_runner_script.h"
#include "modes/runner/show_off_pearl_materials.h"
#include "modes/thread/wool_colours.h"
#include "scenes/runner_names.h"
#include "shop/income_manager.h"
#include "shop/screenshot_handler.h"
#include "support/game_fixture.h"

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using testing_support::GameFixture;
namespace names = scenes::runner_names;

namespace {

// How far the collector's scoop reaches to either side of its centre.
constexpr float kReach = 0.75f + 0.31f;

// The helpers share one flow: Open stores the day and entry and loads the scene, Tap makes a
// choice, and SteerToTheFinish holds a finger down until the finish line reports its end. The
// pointer positions are screen coordinates, while the lanes and the cart are in world units.
class RunnerSceneTest : public GameFixture {
  protected:
    void SetUp() override { RegisterGameScenes(); }

    // Both values are stored before the load, so the scene already finds them while it starts. The
    // step afterwards runs a first frame before a test looks for objects.
    void Open(int day = 1, int pearlIndex = 1) {
        SetPref(keys::CurrentLevel, day);
        SetPref(keys::CurrentPearlIndex, pearlIndex);
        LoadScene(scenes::kRunner);
        Step();
    }
    // The search runs afresh at each call and passes no flag for inactive objects, unlike the
    // camera lookups further down.
    static std::vector<PearlMoveUp*> Pearls() { return engine::FindObjectsOfType<PearlMoveUp>(); }
    // The named object must be shown and carry a RectTransform, since both lookups are used
    // without a null check.
    static Vec2 ScreenOf(const char* name) {
        return GameObject::Find(name)->GetComponent<engine::RectTransform>()->ScreenCenter();
    }
    // Press and release get a frame each, so the game sees the finger down and then up. The
    // position is read once, before the press, because the button may be hidden by the time of the
    // release.
    void Tap(const char* name) {
        const Vec2 at = ScreenOf(name);
        Press(at);
        Step();
        Release(at);
        Step();
    }
    // Finds the lane with the fewest pearls by counting them per x, rounded to a tenth: x = -1.52
    // gives key -15 and comes back as -1.5. The scene must hold at least one pearl, as the first
    // map entry is read unconditionally. The result may be 0.05 off a pearl's real x, so callers
    // compare with a tolerance.
    static float SparseX() {
        std::map<int, int> lanes;
        for (PearlMoveUp* p : Pearls())
            ++lanes[static_cast<int>(std::lround(p->transform().position().x * 10))];
        auto fewest = lanes.begin();
        // The map is ordered by x and the comparison is strict, so of two equally sparse lanes the
        // leftmost wins.
        for (auto it = lanes.begin(); it != lanes.end(); ++it)
            if (it->second < fewest->second) fewest = it;
        return static_cast<float>(fewest->first) / 10.0f;
    }
    // Holds the screen and steers as a player would: toward the next pearl, or along one x.
    void SteerToTheFinish(bool chase, float holdX) {
        const engine::Camera* camera = engine::Camera::main();
        // A copy of the position at the start. The steering below measures from this point
        // throughout, even after the cart has moved sideways.
        const Vec3 cart = GameObject::Find(names::kCollector)->transform().position();
        const Vec2 press(270.0f, 330.0f);
        Press(press);
        Step();
        // Measured once, before the steering starts, because caught pearls leave their lane for
        // the jar and would upset the count.
        const float sparse = SparseX();
        // The cap of 60 * 40 = 2400 steps ends the loop even if the finish is not reached; the
        // caller's checks then fail instead of the test hanging.
        for (int tick = 0; tick < 60 * 40 && !FinishLine::get->reachedEnd; ++tick) {
            float wanted = holdX;
            // Starts larger than a pearl's z could be, so the first pearl that qualifies is taken.
            // If none does, wanted keeps holdX.
            float nearest = 1e9f;
            // Without chase the loop runs over an empty list, and holdX alone decides the course.
            for (PearlMoveUp* p : chase ? Pearls() : std::vector<PearlMoveUp*>{}) {
                const Vec3 at = p->transform().position();
                // A pearl counts while it is uncaught, no more than 0.4 behind the cart's starting
                // z and outside the sparse lane. With the cart at z = 0, a pearl at -0.3 is still
                // chased and one at -0.5 is not.
                if (!p->collected() && at.z > cart.z - 0.4f && std::abs(at.x - sparse) > 0.5f &&
                    at.z < nearest)
                    nearest = at.z, wanted = at.x;
            }
            // Both points share the cart's y and z, so the difference on screen comes from the
            // sideways distance alone.
            const float dx = camera->WorldToScreenPoint(Vec3(wanted, cart.y, cart.z)).x -
                             camera->WorldToScreenPoint(cart).x;
            // The finger's place is worked out from the press point on each tick, not added to the
            // last one, so errors don't build up. With a gain of 2, a target 100 pixels away would
            // need 50 pixels of finger travel.
            MoveTo(press + Vec2(dx / CollectorMovment::kFingerGain, 0.0f));
            Step();
        }
        // The finger is lifted at the press point, wherever the steering last left it.
        Release(press);
        Step();
    }
};

// One stored state to open the scene with; decorationSet is the pair, 1 to 5, expected to be
// active.
struct OpenCase {
    const char* name;
    int day, pearlIndex, decorationSet;
};
// GoogleTest finds this by argument-dependent lookup and prints the case by name in failure
// messages.
void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name;
}

class RunnerSceneLoadTest : public RunnerSceneTest,
                            public ::testing::WithParamInterface<OpenCase> {};

TEST_P(RunnerSceneLoadTest, LoadsWithTheChoiceShownAndTheEntrysDecorations) {
    const OpenCase& c = GetParam();
    Open(c.day, c.pearlIndex);
    StepSeconds(1.0f);
    EXPECT_TRUE(GameObject::Find(names::kSelectionUI));
    EXPECT_FALSE(GameObject::Find(names::kFailSceneUI));
    EXPECT_FALSE(GameObject::Find(names::kSliderGuide));
    // Cases that store day 0 or -3 must read back as 1 or more, so opening the scene has to
    // correct the stored day itself.
    EXPECT_GE(Pref(keys::CurrentLevel), 1);
    const SelectionRunnerScript& s = *SelectionRunnerScript::get;
    // The order matters: set n is looked up at index n - 1, so set 1 is the level4 pair and set 5
    // the level24 pair.
    const std::array<std::pair<Ref<GameObject>, Ref<GameObject>>, 5> pairs{{
        {s.level4TypeA, s.level4TypeB},
        {s.level9TypeA, s.level9TypeB},
        {s.level14TypeA, s.level14TypeB},
        {s.level19TypeA, s.level19TypeB},
        {s.level24TypeA, s.level24TypeB},
    }};
    for (int set = 1; set <= 5; ++set) {
        const auto& [a, b] = pairs[static_cast<std::size_t>(set - 1)];
        // Both halves of the expected pair must be active together. DaySix expects set 2, so the
        // comparison wants true for the level9 pair and false for the other four.
        EXPECT_EQ(a->activeSelf() && b->activeSelf(), set == c.decorationSet) << set;
    }
    // Nothing scrolls before the choice.
    const Vec3 before = Pearls().front()->transform().position();
    StepSeconds(0.5f);
    EXPECT_EQ(Pearls().front()->transform().position(), before);
    // Compared in both directions: the object must be there on its own day and absent in the
    // remaining cases.
    EXPECT_EQ(GameObject::Find("CharmUI") != nullptr, c.day == 6);
    EXPECT_EQ(GameObject::Find("StickerUI") != nullptr, c.day == 11);
}

// Besides ordinary days, the cases store values outside the normal range. Zero and negative ones
// must look like the first entry, and the largest index must end at set 5. The lambda turns the
// case name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Stored, RunnerSceneLoadTest,
    ::testing::Values(OpenCase{"FirstEntry", 1, 1, 1}, OpenCase{"DaySix", 6, 7, 2},
                      OpenCase{"DayEleven", 11, 10, 5}, OpenCase{"DayZero", 0, 0, 1},
                      OpenCase{"NegativeDay", -3, -1, 1},
                      OpenCase{"FarDayTopIndex", 300, std::numeric_limits<std::int32_t>::max(), 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunnerSceneTest, EveryFieldTheRunnersBehavioursReadReachesARealObject) {
    Open();
    const GameManagerRunner& g = *GameManagerRunner::get;
    for (const Ref<GameObject>* o :
         {&g.charmUI, &g.stickerUI, &g.secondWinScreen, &g.runner, &g.ui, &g.selection})
        EXPECT_TRUE(*o);
    const MiniGameUIManager& ui = *MiniGameUIManager::get;
    for (const Ref<GameObject>* o : {&ui.failSceneUI, &ui.runnerGame, &ui.showOff, &ui.progressBar})
        EXPECT_TRUE(*o) << o - &ui.failSceneUI;
    EXPECT_TRUE(ui.currentLevelText);
    const SelectionRunnerScript& s = *SelectionRunnerScript::get;
    EXPECT_TRUE(s.selectionUI && s.sliderGuide);
    const CollectorMovment& c = *CollectorMovment::get;
    EXPECT_TRUE(c.collector && c.cam && c.anim);
    EXPECT_EQ(c.collector->gameObject().tag, runner_tags::kPearlCollector);
    EXPECT_TRUE(FinishLine::get);
    // An ASSERT, because the next line dereferences both references.
    ASSERT_TRUE(ShowOffPearlMaterials::get && ShowOffPearlMaterials::get->thread);
    EXPECT_GT(ShowOffPearlMaterials::get->thread->transform().childCount(), 20);
    const PlatformPearlMaterial& looks = *PlatformPearlMaterial::get;
    ASSERT_EQ(looks.level.size(), 6u);
    for (const PlatformPearl& set : looks.level) EXPECT_FALSE(set.materialList.empty());
    for (auto* progress : engine::FindObjectsOfType<ProgressBar>())
        EXPECT_TRUE(progress->fill && progress->handle && progress->edgeRect &&
                    progress->tingSound);
    EXPECT_TRUE(AdManager::instance->adButtonRunner && AdManager::instance->disabledClaim2xButton);
    // The picture cameras wake with the show-off.
    const auto square = engine::FindObjectsOfType<ScreenshotHandler>(true);
    // Passing true includes inactive objects; the show-off that holds the cameras is still hidden
    // at this point.
    const auto tall = engine::FindObjectsOfType<ShareScreenshotCamera>(true);
    ASSERT_EQ(square.size(), 1u);
    ASSERT_EQ(tall.size(), 1u);
    EXPECT_TRUE(square[0]->screenshotCamera && tall[0]->shareScreenshotCamera);
    EXPECT_TRUE(square[0]->gameObject().transform().IsChildOf(&ui.showOff->transform()));
    EXPECT_TRUE(engine::FindObjectsOfType<IncomeManager>(true).size() == 1);
}

TEST_F(RunnerSceneTest, EveryPearlIsATriggerWithABodyAndAPathIntoTheJar) {
    Open();
    const std::vector<PearlMoveUp*> pearls = Pearls();
    ASSERT_FALSE(pearls.empty());
    // The last waypoint of the first pearl serves as the reference; the loop then demands the same
    // Transform object from the other pearls, not just an equal position.
    const engine::Transform* jar = pearls.front()->waypoints.back().get();
    ASSERT_NE(jar, nullptr);
    for (PearlMoveUp* p : pearls) {
        SCOPED_TRACE(p->gameObject().name);
        auto* sphere = p->gameObject().GetComponent<engine::SphereCollider>();
        ASSERT_TRUE(sphere);
        EXPECT_TRUE(sphere->isTrigger());
        auto* body = p->gameObject().GetComponent<engine::Rigidbody>();
        ASSERT_TRUE(body);
        EXPECT_TRUE(body->isKinematic());
        ASSERT_GE(p->waypoints.size(), 2u);
        EXPECT_EQ(p->waypoints.back().get(), jar);
        EXPECT_GT(p->speed, 0.0f);
        EXPECT_TRUE(p->particle && p->whoosh && p->particleCool && p->particleSmile &&
                    p->particleStar && p->particleBless && p->particleLoveEye);
    }
}

// Checks the balance that the two playthroughs below rely on: enough pearls within reach to win,
// and one lane that holds too few.
TEST_F(RunnerSceneTest, ThirtyNineOrMorePearlsLieInReachAndOneLaneIsTooSparseToWin) {
    Open();
    const float sparse = SparseX();
    int reachable = 0, inSparse = 0;
    for (PearlMoveUp* p : Pearls()) {
        const float x = p->transform().position().x;
        // The reach extends the cart's range by 0.75 + 0.31 = 1.06 at both ends, so a pearl
        // slightly outside the range still counts.
        if (x >= CollectorMovment::kMinX - kReach && x <= CollectorMovment::kMaxX + kReach)
            ++reachable;
        if (std::abs(x - sparse) < 0.1f) ++inSparse;
        // Held on the sparse lane's edge, the scoop touches nothing else.
        else
            EXPECT_GT(std::abs(x - CollectorMovment::kMinX), kReach) << p->gameObject().name;
    }
    EXPECT_GE(reachable, 39);
    EXPECT_LT(inSparse, MiniGameUIManager::kPearlsToWin);
    EXPECT_GT(inSparse, 0);
    // From its leftmost position the cart must still touch the sparse lane, or the losing run
    // would catch nothing.
    EXPECT_LT(sparse, CollectorMovment::kMinX + kReach);
}

TEST_F(RunnerSceneTest, AFingerChasingThePearlsWinsAndTheDayAdvances) {
    Open(4, 2);
    Tap(names::kSimpleButton);
    EXPECT_FALSE(GameObject::Find(names::kSelectionUI));
    EXPECT_TRUE(GameObject::Find(names::kSliderGuide));
    // The 0.0 is used only on ticks with no pearl left to chase.
    SteerToTheFinish(true, 0.0f);
    EXPECT_GE(MiniGameUIManager::get->pearlCollected, 39);
    ASSERT_TRUE(StepUntil([] { return GameObject::Find(names::kShowOff) != nullptr; }, 2.0f));
    EXPECT_FALSE(GameObject::Find(names::kRunnerGame));
    ASSERT_TRUE(StepUntil([] { return GameObject::Find(names::kWinScreen) != nullptr; }, 11.0f));
    // Income starts on a frame after the win screen appears, so a step is needed before tempIncome
    // is read.
    Step();
    EXPECT_EQ(Pref(keys::CurrentLevel), 5);
    EXPECT_EQ(Pref(keys::Dialog), 1);
    // The day has already advanced from 4 to 5 here, which gives 50 * 5 + 200 = 450.
    EXPECT_EQ(IncomeManager::get->tempIncome, 50 * 5 + 200);
    // Every landed pearl lies in the jar, none fell through it.
    for (PearlMoveUp* p : Pearls())
        if (p->collected()) {
            EXPECT_GT(p->transform().position().y, 9.0f) << p->gameObject().name;
        }
}

TEST_F(RunnerSceneTest, AFingerHoldingTheSparseLaneLosesAndRetryKeepsTheDayAndIndex) {
    Open(3, 4);
    Tap(names::kSimpleButton);
    SteerToTheFinish(false, -5.0f);  // as far left as the cart goes
    // Copied before the retry, which sets the counter back to 0.
    const int caught = MiniGameUIManager::get->pearlCollected;
    EXPECT_GT(caught, 0);
    EXPECT_LT(caught, MiniGameUIManager::kPearlsToWin);
    ASSERT_TRUE(StepUntil([] { return GameObject::Find(names::kFailSceneUI) != nullptr; }, 2.0f));
    Tap(names::kRetryButton);
    ASSERT_TRUE(StepUntil([] { return GameObject::Find(names::kFailSceneUI) == nullptr; }, 2.0f));
    EXPECT_TRUE(GameObject::Find(names::kSelectionUI));
    EXPECT_EQ(MiniGameUIManager::get->pearlCollected, 0);
    EXPECT_EQ(Pref(keys::CurrentLevel), 3);
    EXPECT_EQ(Pref(keys::CurrentPearlIndex), 4);
    // A lost run followed by a retry must not report a completed level.
    EXPECT_TRUE(analytics().Events().empty());
}

// A runner win stores the day + 1 without the crafting wrap; the thread mode then plays any day.
TEST_F(RunnerSceneTest, DayThreeHundredAndOneAfterTheRunnerStillDressesTheThreadMode) {
    Open(300, 3);
    // Called directly, without playing the track, since only the stored day and the income matter
    // here.
    GameManagerRunner::get->NextLevel();
    EXPECT_EQ(Pref(keys::CurrentLevel), 301);
    EXPECT_EQ(IncomeManager::get->tempIncome, 0) << "not started before its screen shows";
    Step();
    EXPECT_EQ(IncomeManager::get->tempIncome, 50 * 301 + 200);
    // Stored before the crafting scene loads, so that it opens in thread mode.
    SetPref(keys::GameplayType, 1);
    LoadScene(scenes::kCrafting);
    StepSeconds(2.0f);
    const auto colours = engine::FindObjectsOfType<WoolColours>();
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_GT(colours.front()->woolcount, 0);
    EXPECT_TRUE(GameObject::Find("ThreadCanvas"));
}

}  // namespace
