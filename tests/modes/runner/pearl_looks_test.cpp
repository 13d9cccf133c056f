// The runner's pearl styles: the choice screen, the set picked by the entry count, the dress of
// the track's pearls and of the show-off bracelet, and the fancy style's video.
#include "ads/ad_manager.h"
#include "engine/mesh_renderer.h"
#include "flow/saved_keys.h"
#include "modes/runner/platform_pearl_material.h"
#include "modes/runner/selection_runner_script.h"
#include "modes/runner/show_off_pearl_materials.h"
#include "runner_scene.h"
#include "support/game_fixture.h"

using engine::GameObject;
using engine::MaterialPtr;
using runner_test::Hidden;
using testing_support::GameFixture;
using testing_support::kCraftingUnit;

namespace {

// The tilt table and the queued draws below are sized for this many pearls. The bracelet has the
// same number, after its string and clasp.
constexpr int kPearls = 4;
constexpr int kBraceletChildren = 6;  // string, clasp and four pearls

// Makes a new material on each call, so two with the same name are still different objects. The
// tests therefore compare names, not pointers.
MaterialPtr Named(const std::string& name) {
    return std::make_shared<engine::Material>(name);
}

// Holds one scene with the choice screen, the track's pearls, the show-off bracelet and the ad
// manager. Tests act through the choice screen or the ad double and then read back material names,
// so the names set up in Build carry the expected results.
class PearlLooksTest : public GameFixture {
  protected:
    // Writes both prefs before the scene exists, so the components find them when they start. The
    // day is fixed at 3 to give currentLevel a known value.
    void Build(int pearlIndex) {
        SetPref(keys::CurrentPearlIndex, pearlIndex);
        SetPref(keys::CurrentLevel, 3);
        BuildScene([&] {
            manager = GameObject::Create("AdManager")->AddComponent<AdManager>();
            manager->adButtonRunner = GameObject::Create("Cool video button");
            choice = GameObject::Create("Selection")->AddComponent<SelectionRunnerScript>();
            choice->selectionUI = GameObject::Create("Choice screen");
            choice->sliderGuide = Hidden("Slider guide");
            // Pairs reads through choice, so this loop has to come after choice is assigned. Both
            // decorations start hidden, which means a visible set was shown by the code under
            // test.
            for (auto* pair : Pairs()) {
                *pair->first = Hidden("Decoration A");
                *pair->second = Hidden("Decoration B");
            }
            looks = GameObject::Create("Pearls")->AddComponent<PlatformPearlMaterial>();
            // Set 0 plain; set s holds "s-a" and "s-b".
            looks->level.push_back({{Named("plain")}});
            // The position in level is the set number, so the plain set must be pushed first. With
            // s = 4 the entry lands at level[4] and holds "4-a" and "4-b".
            for (int s = 1; s <= 5; ++s)
                looks->level.push_back(
                    {{Named(std::to_string(s) + "-a"), Named(std::to_string(s) + "-b")}});
            for (int i = 0; i < kPearls; ++i)
                GameObject::Create("Pearl", &looks->transform())
                    ->AddComponent<engine::MeshRenderer>();
            showOff = GameObject::Create("ShowOff")->AddComponent<ShowOffPearlMaterials>();
            showOff->thread = GameObject::Create("String");
            // Every bead starts as "own", so a child that still reads "own" later was not
            // redressed.
            for (int i = 0; i < kBraceletChildren; ++i)
                GameObject::Create("Bead", &showOff->thread->transform())
                    ->AddComponent<engine::MeshRenderer>()
                    ->setSharedMaterial(Named("own"));
        });
        Step();
        // This completes the ad startup but loads no video. A test that needs one ready must call
        // FireLoaded itself.
        ads().CompleteInitialization();
    }
    using Pair = std::pair<engine::Ref<GameObject>*, engine::Ref<GameObject>*>;
    // Returns pointers to the Ref members themselves, so Build can assign through them and
    // ShownSets can read through them. The static vector is refilled on every call because choice
    // may belong to a new fixture. Use the result before calling Pairs again, as the next call
    // rewrites the storage it points into.
    std::vector<Pair*> Pairs() {
        static std::vector<Pair> pairs;
        pairs = {{&choice->level4TypeA, &choice->level4TypeB},
                 {&choice->level9TypeA, &choice->level9TypeB},
                 {&choice->level14TypeA, &choice->level14TypeB},
                 {&choice->level19TypeA, &choice->level19TypeB},
                 {&choice->level24TypeA, &choice->level24TypeB}};
        std::vector<Pair*> out;
        for (Pair& p : pairs) out.push_back(&p);
        return out;
    }
    // Which decoration sets show, 1 to 5.
    std::vector<int> ShownSets() {
        // A set is reported when both its decorations are active, so a half-shown set is missing
        // from the result. The order of Pairs gives the number: level4 is set 1 and level24 is set
        // 5.
        std::vector<int> shown;
        int set = 1;
        for (Pair* p : Pairs()) {
            if ((*p->first)->activeSelf() && (*p->second)->activeSelf()) shown.push_back(set);
            ++set;
        }
        return shown;
    }
    // The object must have a renderer with a material set, because neither pointer is checked
    // here.
    std::string MaterialOf(GameObject& o) {
        return o.GetComponent<engine::MeshRenderer>()->sharedMaterial()->name;
    }
    std::string PearlMaterial(int i) {
        return MaterialOf(looks->transform().GetChild(i)->gameObject());
    }
    std::string BraceletMaterial(int i) {
        return MaterialOf(showOff->thread->transform().GetChild(i)->gameObject());
    }
    AdManager* manager = nullptr;
    SelectionRunnerScript* choice = nullptr;
    PlatformPearlMaterial* looks = nullptr;
    ShowOffPearlMaterials* showOff = nullptr;
};

// Pairs a stored entry count with the set it should select. Counts 1 to 5 map to themselves, 6 to
// 9 start over at set 1 (9 gives 4), and from 10 on the result stays at 5.
struct IndexCase {
    const char* name;
    int pearlIndex, set;
};

class PearlSetTest : public PearlLooksTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(PearlSetTest, TheEntryCountPicksTheDecorationsAndTheFancySet) {
    Build(GetParam().pearlIndex);
    EXPECT_EQ(ShownSets(), std::vector<int>{GetParam().set});
    EXPECT_EQ(choice->currnetPearlIndex, GetParam().pearlIndex);
    // Raising the flag by hand stands in for pressing the video button, which raises it too. The
    // reward that follows can then be delivered without loading or showing a video.
    manager->disableAdButtonRunner = true;
    ads().FireReward(kCraftingUnit);
    Step();
    EXPECT_EQ(looks->pearlType, 1);
    // Which of the two materials a pearl gets is drawn at random, so just the leading digit is
    // compared. For a count of 9 both "4-a" and "4-b" pass.
    const std::string set = std::to_string(GetParam().set);
    for (int i = 0; i < kPearls; ++i)
        EXPECT_EQ(PearlMaterial(i).substr(0, 1), set) << "pearl " << i;
}

// The cases sit on both sides of each change of rule: 5 and 6 where the sets start over, 9 and 10
// where they stop doing so. The largest 32-bit value guards against overflow in the index
// arithmetic.
INSTANTIATE_TEST_SUITE_P(
    Indexes, PearlSetTest,
    ::testing::Values(IndexCase{"One", 1, 1}, IndexCase{"Three", 3, 3}, IndexCase{"Five", 5, 5},
                      IndexCase{"SixLikeOne", 6, 1}, IndexCase{"NineLikeFour", 9, 4},
                      IndexCase{"Ten", 10, 5}, IndexCase{"Eleven", 11, 5},
                      IndexCase{"Top", std::numeric_limits<std::int32_t>::max(), 5},
                      // Never written by the shop; read as the first set rather than none.
                      IndexCase{"Zero", 0, 1}, IndexCase{"Negative", -1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PearlLooksTest, SimpleStartsTheRunInThePlainSetWhateverTheIndex) {
    // An index of 4 would give set 4 in the fancy style, so finding "plain" shows that the simple
    // style ignores the index.
    Build(4);
    EXPECT_FALSE(looks->isSelectionDone);
    choice->Simple();
    EXPECT_TRUE(looks->isSelectionDone);
    EXPECT_EQ(looks->pearlType, 0);
    EXPECT_TRUE(choice->sliderGuide->activeSelf());
    EXPECT_FALSE(choice->selectionUI->activeSelf());
    for (int i = 0; i < kPearls; ++i) EXPECT_EQ(PearlMaterial(i), "plain");
    EXPECT_EQ(looks->childCount, kPearls);
    // This is the day that Build stored.
    EXPECT_EQ(looks->currentLevel, 3);
    // The show-off's first two children keep their own looks; the pearls take the run's.
    ASSERT_EQ(showOff->mat.size(), 1u);
    EXPECT_EQ(BraceletMaterial(0), "own");
    EXPECT_EQ(BraceletMaterial(1), "own");
    for (int i = 2; i < kBraceletChildren; ++i) EXPECT_EQ(BraceletMaterial(i), "plain");
}

TEST_F(PearlLooksTest, EveryPearlIsTiltedAndDressedByItsOwnDrawsInOrder) {
    Build(2);
    auto& random = *doubles().random;
    // One row per pearl, as x, y and z angles. The first two rows are the lowest and highest
    // values of the three ranges, and the last mixes values from inside them.
    const float tilts[kPearls][3] = {{-7, -15, -45}, {15, 20, 45}, {0, 0, 0}, {3, -5, 10}};
    for (const auto& t : tilts)
        for (const float angle : t) random.QueueFloat(angle);
    // The picks index the two materials of set 2, so 1 gives "2-b" and 0 gives "2-a". Floats and
    // ints are queued separately, so the order between tilt and material draws is left open.
    for (const int pick : {1, 0, 1, 1}) random.QueueInt(pick);
    choice->Cool();
    const auto& floats = random.FloatCalls();
    // Must be an assertion that stops the test, since the loop indexes up to twelve recorded
    // calls. More calls than that are accepted.
    ASSERT_GE(floats.size(), 3u * kPearls);
    for (int i = 0; i < kPearls; ++i) {
        SCOPED_TRACE(i);
        const auto call = [&](int k) { return floats[static_cast<std::size_t>(i * 3 + k)]; };
        EXPECT_EQ(call(0).min, -7.0f);
        EXPECT_EQ(call(0).max, 15.0f);
        EXPECT_EQ(call(1).min, -15.0f);
        EXPECT_EQ(call(1).max, 20.0f);
        EXPECT_EQ(call(2).min, -45.0f);
        EXPECT_EQ(call(2).max, 45.0f);
        // Comparing the angle between the rotations allows for rounding, which comparing
        // quaternion components exactly would not.
        const engine::Quat expected = engine::Euler(tilts[i][0], tilts[i][1], tilts[i][2]);
        const engine::Quat got = looks->transform().GetChild(i)->localRotation();
        EXPECT_LT(engine::Angle(expected, got), 0.01f);
    }
    EXPECT_EQ(PearlMaterial(0), "2-b");
    EXPECT_EQ(PearlMaterial(1), "2-a");
    EXPECT_EQ(random.IntCalls()[0].maxExclusive, 2);
}

TEST_F(PearlLooksTest, ASecondDressingAddsTheListAgainAndTheShowOffDrawsFromBoth) {
    Build(1);
    choice->Simple();
    // Switches the style by hand and dresses the pearls again. The list grows from one entry to 1
    // + 2 = 3, with the older entry first, and the show-off's last draw then has an exclusive
    // bound of 3.
    looks->pearlType = 1;
    looks->TransferMaterial();
    ASSERT_EQ(showOff->mat.size(), 3u);
    EXPECT_EQ(showOff->mat[0]->name, "plain");
    EXPECT_EQ(showOff->mat[1]->name, "1-a");
    EXPECT_EQ(showOff->mat.back()->name, "1-b");
    EXPECT_EQ(doubles().random->IntCalls().back().maxExclusive, 3);
}

TEST_F(PearlLooksTest, AShowOffWithoutPearlsOrMaterialsIsLeftAlone) {
    Build(1);
    showOff->SetMaterialPearl();  // nothing to draw from yet
    for (int i = 0; i < kBraceletChildren; ++i) EXPECT_EQ(BraceletMaterial(i), "own");
    // With a material now in the list, the missing pearls are the sole reason left for changing
    // nothing.
    showOff->mat.push_back(Named("x"));
    // Removing from the back keeps the remaining indexes valid while the loop runs. Children 0 and
    // 1, the string and the clasp, are left.
    for (int i = kBraceletChildren - 1; i >= 2; --i)
        engine::DestroyImmediate(&showOff->thread->transform().GetChild(i)->gameObject());
    showOff->SetMaterialPearl();
    EXPECT_EQ(showOff->childCount, 2);
    EXPECT_EQ(BraceletMaterial(0), "own");
    EXPECT_EQ(BraceletMaterial(1), "own");
}

TEST_F(PearlLooksTest, TheFancyStyleWaitsForItsVideoAndNoVideoLeavesTheChoiceOpen) {
    Build(1);
    // Without a video the press still raises the flag, but nothing is shown. The choice screen
    // must stay up, or the player would be stuck with no style chosen.
    choice->AdCool();
    EXPECT_TRUE(manager->disableAdButtonRunner);
    EXPECT_EQ(ads().ShowCount(kCraftingUnit), 0) << "no video was ready";
    Step(5);
    EXPECT_FALSE(looks->isSelectionDone);
    EXPECT_TRUE(choice->selectionUI->activeSelf());
    ads().FireLoaded(kCraftingUnit);
    // The same press works once a video has loaded, so the earlier failed press did not block it.
    choice->AdCool();
    EXPECT_EQ(ads().ShowCount(kCraftingUnit), 1);
    // The reward, not the showing of the video, is what chooses the style. It also clears the flag
    // and hides the video button.
    ads().FireReward(kCraftingUnit);
    Step();
    EXPECT_FALSE(manager->disableAdButtonRunner);
    EXPECT_FALSE(manager->adButtonRunner->activeSelf());
    EXPECT_TRUE(looks->isSelectionDone);
    EXPECT_EQ(looks->pearlType, 1);
    EXPECT_FALSE(choice->selectionUI->activeSelf());
}

}  // namespace
