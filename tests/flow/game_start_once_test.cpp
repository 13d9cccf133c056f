// The launch object: stamp, minutes away, offline income and the 5.3 s opening sequence.
#include "flow/game_start_once.h"

#include <chrono>
#include <limits>

#include "engine/game_object.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "support/game_fixture.h"

using namespace std::chrono_literals;
using testing_support::GameFixture;

namespace {

// Twenty steps to a second. Timed checks sit to either side of an event, not on it, as summed
// float steps do not land exactly on a given time.
constexpr float kDt = 0.05f;

class GameStartOnceTest : public GameFixture {
  protected:
    // The scenes must be registered before a test loads one by name.
    void SetUp() override { RegisterGameScenes(); }

    // A previous launch `away` before now, at a level (the shop keeps the rate at 3 x L - 1).
    void PreviousLaunch(std::chrono::system_clock::duration away, int level) {
        SetPref(keys::IsGameOpened, 1);
        // The stamp is stored as text, as a real launch leaves it. A negative away puts it in the
        // future, which is how the case with the clock set back is made.
        SetPrefText(keys::LastTime, clock().FormatGeneral(clock().Now() - away));
        SetPref(keys::CurrentLevel, level);
    }

    // Find gives null for a hidden object, as the IntroShop check shows, so null counts as not
    // shown.
    bool PanelShown() {
        auto* panel = engine::GameObject::Find("OfflineIncomeScreen");
        return panel && panel->activeInHierarchy();
    }

    void OpenShop() {
        LoadScene(scenes::kShop);
        Step(1, kDt);  // Start runs here, at game time 0.05
    }
};

TEST_F(GameStartOnceTest, FirstLaunchStampsAndOffersNothing) {
    OpenShop();
    EXPECT_EQ(Pref(keys::IsGameOpened), 1);
    EXPECT_EQ(Pref(keys::Dialog), 0);
    EXPECT_FALSE(PrefText(keys::LastTime).empty());
    // Runs past 3.8 s, when the offline panel would appear, so its absence means that nothing was
    // offered.
    StepSeconds(4.0f, kDt);
    EXPECT_EQ(GameStartOnce::Instance->minutes, 0.0);
    EXPECT_EQ(Pref(keys::OfflineIncome), 0);
    EXPECT_FALSE(PanelShown());
}

// With the 0.05 s spent in OpenShop, the checks fall at game times 0.05, 2.05, 3.85, 5.25 and
// 5.35. The last two bracket the moment when Canvas appears and gameStartChanges turns true.
TEST_F(GameStartOnceTest, OpeningSequenceShowsTheShopInterfaceAt5Point3Seconds) {
    OpenShop();
    auto* intro = engine::GameObject::Find("IntroShop");
    EXPECT_EQ(intro, nullptr);  // hidden until 2 s
    StepSeconds(2.0f, kDt);
    EXPECT_NE(engine::GameObject::Find("IntroShop"), nullptr);
    EXPECT_NE(engine::GameObject::Find("outerworld"), nullptr);
    StepSeconds(1.8f, kDt);
    EXPECT_EQ(engine::GameObject::Find("outerworld"), nullptr);
    StepSeconds(1.4f, kDt);  // 5.25 s after the start
    EXPECT_FALSE(GameStartOnce::Instance->gameStartChanges);
    EXPECT_EQ(engine::GameObject::Find("Canvas"), nullptr);
    StepSeconds(0.1f, kDt);
    EXPECT_TRUE(GameStartOnce::Instance->gameStartChanges);
    EXPECT_NE(engine::GameObject::Find("Canvas"), nullptr);
}

struct AwayCase {
    const char* name;
    std::chrono::system_clock::duration away;
    int level;
    // The minutes part of the time away times the rate, 3 x level - 1. It can be negative.
    int expectedIncome;
    bool panel;
};

void PrintTo(const AwayCase& c, std::ostream* os) {
    *os << c.name;
}

class AwayTest : public GameStartOnceTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(AwayTest, PaysTheMinutesPartAtTheRate) {
    const AwayCase& c = GetParam();
    PreviousLaunch(c.away, c.level);
    OpenShop();
    // Game time is now 3.75 s, and the next 0.2 s takes it to 3.95, so the two checks lie on
    // either side of 3.8 s.
    StepSeconds(3.7f, kDt);
    EXPECT_FALSE(PanelShown()) << "the panel waits for 3.8 s";
    StepSeconds(0.2f, kDt);
    EXPECT_EQ(Pref(keys::OfflineIncome), c.expectedIncome);
    // The saved value and the live field have to agree.
    EXPECT_EQ(GameStartOnce::Instance->offlineIncome, c.expectedIncome);
    EXPECT_EQ(PanelShown(), c.panel);
}

// Level 4 has rate 11, so 45 minutes pay 495. Whole hours and days drop out: 3 days 5 h 59 min
// pays 59 x 11 = 649, and exactly one hour pays 0. Level 2 has rate 5, so 2 h 10 min pays 50.
// Level 0 counts as 1, rate 2, so 30 minutes pay 60. Zero and negative sums show no panel.
INSTANTIATE_TEST_SUITE_P(
    Spans, AwayTest,
    ::testing::Values(AwayCase{"FortyFiveMinutesAtLevel4", 45min, 4, 495, true},
                      AwayCase{"OneHourExactly", 1h, 4, 0, false},
                      AwayCase{"ThreeDaysFiveHours59Minutes", 24h * 3 + 5h + 59min, 4, 649, true},
                      AwayCase{"TwoHoursTenMinutesAtLevel2", 2h + 10min, 2, 50, true},
                      AwayCase{"ClockSetBackTenMinutes", -10min, 4, -110, false},
                      AwayCase{"FreshLevelReadsAsOne", 30min, 0, 60, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Without the shop's panel nothing refreshes the rate: what is stored is used as it stands.
TEST_F(GameStartOnceTest, StoredRateIsUsedAndKeptInsideTheStoredRange) {
    // With 59 minutes away, the largest rate gives a product far beyond 32 bits. The expected
    // result stays at the maximum and must not wrap round.
    const std::pair<int, int> cases[] = {
        {0, 0},
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()}};
    for (const auto& [rate, expected] : cases) {
        SetPref(keys::IsGameOpened, 1);
        SetPrefText(keys::LastTime, clock().FormatGeneral(clock().Now() - 59min));
        SetPref(keys::OfflineIncomeRate, rate);
        // Builds the launch object alone, without the shop scene, so the rate stored above is not
        // recomputed from the level.
        BuildScene([] { engine::GameObject::Create("Launch")->AddComponent<GameStartOnce>(); });
        StepSeconds(4.0f, kDt);
        EXPECT_EQ(Pref(keys::OfflineIncome), expected) << rate;
        // Instance would otherwise still hold this pass's object when the next one builds its own.
        engine::DestroyImmediate(&GameStartOnce::Instance->gameObject());
    }
}

TEST_F(GameStartOnceTest, UnreadableLastTimeCountsAsNotAwayAndIsRewritten) {
    for (const char* garbage : {"yesterday-ish", "", "31/31/2026 99:99:99", "\xff\xfe"}) {
        SCOPED_TRACE(garbage);
        SetPref(keys::IsGameOpened, 1);
        // Level 4 has a rate of 11, so an income of 0 can only come from zero minutes.
        SetPref(keys::CurrentLevel, 4);
        SetPrefText(keys::LastTime, garbage);
        // Cleared on each pass so that the count below covers one launch only.
        log().Clear();
        OpenShop();
        StepSeconds(4.0f, kDt);
        EXPECT_EQ(Pref(keys::OfflineIncome), 0);
        // None of the inputs is a readable date, so a stamp that parses must have been written by
        // this launch.
        EXPECT_TRUE(clock().ParseGeneral(PrefText(keys::LastTime)).has_value());
        EXPECT_EQ(log().Count(platform::LogLevel::Warn), 1);
        engine::DestroyImmediate(&GameStartOnce::Instance->gameObject());
    }
}

TEST_F(GameStartOnceTest, ReturningToTheShopKeepsTheFirstLaunchObject) {
    OpenShop();
    StepSeconds(6.0f, kDt);
    GameStartOnce* first = GameStartOnce::Instance.get();
    ASSERT_TRUE(first->gameStartChanges);
    // A value other than the 0 seen after a first launch, so a reset on return would show.
    SetPref(keys::Dialog, 1);  // a level was completed meanwhile
    const std::string stamp = PrefText(keys::LastTime);
    // Moves the clock on so that a second stamp would differ from the saved text.
    clock().Advance(20min);

    LoadScene(scenes::kCrafting);
    Step(1, kDt);
    EXPECT_EQ(GameStartOnce::Instance.get(), first) << "the launch object survives scene loads";
    LoadScene(scenes::kShop);
    Step(1, kDt);

    EXPECT_EQ(GameStartOnce::Instance.get(), first);
    // Loading the shop again must not leave a second launch object beside the first.
    EXPECT_EQ(engine::FindObjectsOfType<GameStartOnce>().size(), 1u);
    EXPECT_EQ(Pref(keys::Dialog), 1);
    EXPECT_EQ(PrefText(keys::LastTime), stamp) << "stamped once per launch";
    EXPECT_TRUE(first->gameStartChanges);
}

// Only the part below a full hour counts, and the sign is kept: 130 minutes give 10 and -70 give
// -10. Thirty seconds back gives 0, where rounding down would give -1.
TEST(GameStartOnceMinutes, MinutesPartTruncatesTowardZero) {
    const auto t0 = platform::FixedClock::At(2026, 1, 1, 12, 0, 0);
    EXPECT_EQ(GameStartOnce::MinutesPart(t0, t0 + 59min + 59s), 59);
    EXPECT_EQ(GameStartOnce::MinutesPart(t0, t0 + 2h + 10min), 10);
    EXPECT_EQ(GameStartOnce::MinutesPart(t0, t0 - 70min), -10);
    EXPECT_EQ(GameStartOnce::MinutesPart(t0, t0 - 30s), 0);
}

}  // namespace
