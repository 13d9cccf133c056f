// The day set-up of the scoobie mode, the choice of the weaving layout and the self-hiding hint.
#include <climits>
#include <ostream>

#include "engine/ui/text.h"
#include "flow/saved_keys.h"
#include "modes/scoobie/bend_scoobie.h"
#include "modes/scoobie/g3_level_manager.h"
#include "modes/scoobie/gameplay3_manager.h"
#include "modes/scoobie/hook_selection_g3.h"
#include "modes/scoobie/scoobie_level_manager.h"
#include "modes/scoobie/self_destruct_ui.h"
#include "modes/scoobie/thread_movement2.h"
#include "scoobie_scene.h"
#include "support/game_fixture.h"

using engine::GameObject;
using scoobie_test::Hidden;
using testing_support::GameFixture;

namespace {

// Checks what the stored numbers do to the scoobie mode's set-up, and how a hint hides itself.
// Each DayCase row holds a stored day and the label, bypass flag, top bars and tabs it must lead
// to. The layout tests store an index instead and check that the chosen layout's objects reach the
// weaving, the hook choice, the bend and the director. In both groups the preference is written
// before the scene is built, because the managers read it as they start.
struct DayCase {
    const char* name;
    int stored;
    const char* label;
    bool bypass, withoutCharms, withCharms, tabs;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// DayCase. Without it a failure would print the row as raw bytes.
void PrintTo(const DayCase& c, std::ostream* os) {
    *os << c.name;
}

class ScoobieDayTest : public GameFixture, public ::testing::WithParamInterface<DayCase> {};

TEST_P(ScoobieDayTest, TheDaySetsTheLabelTheTopBarAndTheTabs) {
    const DayCase& c = GetParam();
    SetPref(keys::CurrentLevel, c.stored);
    G3LevelManager* days = nullptr;
    BuildScene([&] {
        days = GameObject::Create("Days")->AddComponent<G3LevelManager>();
        days->levelText = GameObject::Create("Label")->AddComponent<engine::Text>();
        // The bars start hidden and the tabs start shown, so a shown bar or a hidden tab is the
        // day manager's work.
        days->topUIWithoutCharms = Hidden("Bar");
        days->topUIWithCharms = Hidden("Bar with charms");
        days->stcikerToggle = GameObject::Create("Sticker tab");
        days->charmToggle = GameObject::Create("Charm tab");
    });
    Step();
    EXPECT_EQ(days->levelText->text, c.label);
    EXPECT_EQ(days->bypassCharm_Sticker, c.bypass);
    EXPECT_EQ(days->topUIWithoutCharms->activeSelf(), c.withoutCharms);
    EXPECT_EQ(days->topUIWithCharms->activeSelf(), c.withCharms);
    EXPECT_EQ(days->stcikerToggle->activeSelf(), c.tabs);
    EXPECT_EQ(days->charmToggle->activeSelf(), c.tabs);
    // Only a missing day, stored as 0, is rewritten to 1. The row with -3 is shown as day 1 too,
    // but its stored value stays -3.
    EXPECT_EQ(Pref(keys::CurrentLevel), c.stored == 0 ? 1 : c.stored);
}

// The rows sit on both sides of each change: from day 5 to 6 the bypass ends, the bars swap and
// the tabs go; from day 10 to 11 the tabs return. The row names become part of the test names, so
// they must be unique and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Days, ScoobieDayTest,
    ::testing::Values(DayCase{"missing", 0, "DAY - 1", true, true, false, true},
                      DayCase{"negative", -3, "DAY - 1", true, true, false, true},
                      DayCase{"day5", 5, "DAY - 5", true, true, false, true},
                      DayCase{"day6", 6, "DAY - 6", false, false, true, false},
                      DayCase{"day10", 10, "DAY - 10", false, false, true, false},
                      DayCase{"day11", 11, "DAY - 11", false, false, true, true},
                      DayCase{"day300", 300, "DAY - 300", false, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

class LayoutTest : public GameFixture {
  protected:
    // Builds a scene with the given number of layouts, 0 included, and points the members at it.
    // Each layout has its own objects, so comparing pointers tells which one was handed out.
    void Build(int layouts) {
        BuildScene([&] {
            weaving = GameObject::Create("Weaving")->AddComponent<ThreadMovement2>();
            weaving->setEnabled(false);  // only the hand-out is under test
            bend = GameObject::Create("Bend")->AddComponent<BendScoobie>();
            director = GameObject::Create("Director")->AddComponent<Gameplay3Manager>();
            manager = GameObject::Create("Layouts")->AddComponent<ScoobieLevelManager>();
            for (int i = 0; i < layouts; ++i) {
                Levels l;
                l.scoobie = &GameObject::Create("Cord " + std::to_string(i))->transform();
                l.scoobieThread = &GameObject::Create("Laces")->transform();
                l.thread3Rope = GameObject::Create("Rope 3");
                l.threadMovementPlane4 = GameObject::Create("Plane 4");
                l.puffParticle = GameObject::Create("Puff")->AddComponent<engine::ParticleSystem>();
                l.thread = GameObject::Create("Solver");
                manager->level.push_back(l);
            }
        });
        Step();
    }
    // Warnings about the layouts, apart from those about a bare fixture's unwired fields.
    int LayoutWarnings() {
        int n = 0;
        for (const platform::LogRecord& r : log().Records())
            n += r.level == platform::LogLevel::Warn &&
                 r.line.find("scoobie: ") != std::string::npos;
        return n;
    }
    const Levels& Layout(int i) const { return manager->level[static_cast<std::size_t>(i)]; }
    ThreadMovement2* weaving = nullptr;
    BendScoobie* bend = nullptr;
    Gameplay3Manager* director = nullptr;
    ScoobieLevelManager* manager = nullptr;
};

TEST_F(LayoutTest, TheFirstLayoutGoesToTheWeavingTheHookTheBendAndTheDirector) {
    Build(2);
    EXPECT_EQ(manager->currentLevel, 0);
    const Levels& l = Layout(0);
    EXPECT_EQ(weaving->scoobie.get(), l.scoobie.get());
    EXPECT_EQ(weaving->scoobieThreads.get(), l.scoobieThread.get());
    EXPECT_EQ(weaving->puffPartice.get(), l.puffParticle.get());
    EXPECT_EQ(weaving->thread3Rope.get(), l.thread3Rope.get());
    EXPECT_EQ(weaving->threadMovementPlane4.get(), l.threadMovementPlane4.get());
    EXPECT_EQ(weaving->thread.get(), l.thread.get());
    // A layout holds the cord as a Transform. The weaving takes it as such, while the hook choice,
    // the bend and the director take its GameObject.
    GameObject* cord = &l.scoobie->gameObject();
    EXPECT_EQ(HookSelectionG3::scoobie.get(), cord);
    EXPECT_EQ(bend->scoobie.get(), cord);
    EXPECT_EQ(director->scoobie.get(), cord);
    // A valid index must not log anything about layouts.
    EXPECT_FALSE(log().Contains("layout"));
}

TEST_F(LayoutTest, AStoredIndexThatNamesALayoutPicksIt) {
    // This is the key for the layout index, a different constant from the similarly spelled
    // CurrentLevel that holds the day.
    SetPref(keys::CurrnetLevel, 1);
    Build(2);
    EXPECT_EQ(weaving->scoobie.get(), Layout(1).scoobie.get());
}

TEST_F(LayoutTest, AStoredIndexOutsideTheLayoutsUsesTheFirstWithOneWarning) {
    // With two layouts the valid indices are 0 and 1. These are the nearest values on either side,
    // and the largest int, for which adding one before comparing would overflow.
    for (int stored : {-1, 2, INT_MAX}) {
        SCOPED_TRACE(stored);
        SetPref(keys::CurrnetLevel, stored);
        // Cleared on each pass, or the warnings of earlier passes would add to the count of one
        // expected below.
        log().Clear();
        Build(2);
        EXPECT_EQ(manager->currentLevel, 0);
        EXPECT_EQ(weaving->scoobie.get(), Layout(0).scoobie.get());
        EXPECT_EQ(LayoutWarnings(), 1);
        EXPECT_TRUE(log().Contains(std::to_string(stored)));
    }
}

TEST_F(LayoutTest, ASceneWithoutLayoutsHandsNothingOut) {
    Build(0);
    // With no first layout to fall back on, the weaving's cord stays null and there is a single
    // warning.
    EXPECT_FALSE(weaving->scoobie);
    EXPECT_EQ(LayoutWarnings(), 1);
}

TEST_F(GameFixture, ASelfHidingHintHidesAfterItsDelayEachTimeItIsShown) {
    SelfDestructUI* hint = nullptr;
    BuildScene([&] {
        hint = GameObject::Create("Hint")->AddComponent<SelfDestructUI>();
        hint->delay = 1.0f;
    });
    StepSeconds(0.9f);
    EXPECT_TRUE(hint->gameObject().activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(hint->gameObject().activeSelf());
    // Showing the hint again must start a full new delay. If the old count ran on, the hint would
    // be gone well before the 0.9 s checked below.
    hint->gameObject().SetActive(true);
    StepSeconds(0.9f);
    EXPECT_TRUE(hint->gameObject().activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(hint->gameObject().activeSelf());
}

}  // namespace
