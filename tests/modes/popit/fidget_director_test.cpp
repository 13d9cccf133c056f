// The pop-it director with its toy choice and the toy colours: the pair on offer by the entry
// count, the toy and bubble count of each choice, the end after the last pop with its timed
// show-off, pictures and completion, the day and its notices, the fancy toy's video.
#include <ostream>
#include <string>

#include "ads/ad_manager.h"
#include "engine/camera.h"
#include "engine/mesh_renderer.h"
#include "flow/saved_keys.h"
#include "modes/popit/fidget_game_manager.h"
#include "modes/popit/fidget_material_parse.h"
#include "modes/popit/fidget_selection_script.h"
#include "modes/runner/show_off_pearl_materials.h"
#include "shop/screenshot_handler.h"
#include "support/game_fixture.h"

using engine::GameObject;
using popit::Toy;
using testing_support::GameFixture;
using testing_support::kCraftingUnit;

namespace {

// The largest 32-bit value, used to check that a saved count or day at the limit neither overflows
// nor wraps.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr int kBraceletChildren = 6;  // string, clasp and four pearls

// Objects that the game is expected to reveal start inactive, so finding one active later proves
// that something showed it.
GameObject* Hidden(const std::string& name) {
    GameObject* o = GameObject::Create(name);
    o->SetActive(false);
    return o;
}

engine::MaterialPtr Named(const std::string& name) {
    return std::make_shared<engine::Material>(name);
}

// The scene is built by a call in each test and not in the constructor, because the saved day and
// entry count differ from test to test and must be stored before the components start.
class FidgetDirectorTest : public GameFixture {
  protected:
    void Build(int day, int popitIndex) {
        SetPref(keys::CurrentLevel, day);
        SetPref(keys::CurrentPopitIndex, popitIndex);
        BuildScene([&] {
            manager = GameObject::Create("AdManager")->AddComponent<AdManager>();
            manager->adButtonFidget = GameObject::Create("Cool video button");
            game = GameObject::Create("FidgetGameManager")->AddComponent<FidgetGameManager>();
            for (int t = 0; t < popit::kToys; ++t)
                game->ToyObject(static_cast<Toy>(t)) = Hidden("Toy " + std::to_string(t));
            // Pictures() returns the addresses of the director's own fields, so this loop fills
            // them in place. It can only run after `game` has been set above.
            for (auto* picture : Pictures()) *picture = Hidden("Picture");
            game->selectionPop = Hidden("Choice panel");
            game->hand = Hidden("Hand");
            game->taptoPop = Hidden("Tap to pop");
            // Both animators start disabled, which makes their enabled state usable as the sign
            // that the last pop was counted.
            for (auto* anim : {&game->fidgetAnim, &game->cameraAnim}) {
                *anim = GameObject::Create("Animated")->AddComponent<engine::Animator>();
                (*anim)->setEnabled(false);
            }
            game->showOff = Hidden("Show-off");
            // Play and Restart start visible, unlike most of the director's objects, because the
            // tests check that the show-off hides them.
            game->popGame = GameObject::Create("Play");
            game->restart = GameObject::Create("Restart");
            game->secondWinScreen = Hidden("Win screen");
            game->currentLevelText = GameObject::Create("Day")->AddComponent<engine::Text>();
            game->charmUI = Hidden("Charm notice");
            game->stickerUI = Hidden("Sticker notice");
            choice = GameObject::Create("Selection")->AddComponent<FidgetSelectionScript>();
            // The choice and the director share one panel, so a choice that closes it is visible
            // from both sides.
            choice->selectionUI = game->selectionPop;
            colours = GameObject::Create("Colours")->AddComponent<FidgetMaterialParse>();
            // Entry k holds "cool-k-a" and "cool-k-b", or "simple-k".
            for (int k = 0; k <= 5; ++k) {
                const std::string n = std::to_string(k);
                colours->level.push_back({{Named("cool-" + n + "-a"), Named("cool-" + n + "-b")}});
                colours->levelType2.push_back({{Named("simple-" + n)}});
            }
            // Every bracelet child gets a material named "own", so a later read of another name
            // shows that the chosen colours were applied to that child.
            showOff = GameObject::Create("ShowOff")->AddComponent<ShowOffPearlMaterials>();
            showOff->thread = GameObject::Create("String");
            for (int i = 0; i < kBraceletChildren; ++i)
                GameObject::Create("Bead", &showOff->thread->transform())
                    ->AddComponent<engine::MeshRenderer>()
                    ->setSharedMaterial(Named("own"));
            auto* square = GameObject::Create("Showcase")->AddComponent<ScreenshotHandler>();
            square->screenshotCamera = square->gameObject().AddComponent<engine::Camera>();
            auto* tall = GameObject::Create("Share")->AddComponent<ShareScreenshotCamera>();
            tall->shareScreenshotCamera = tall->gameObject().AddComponent<engine::Camera>();
            squareCam = square;
            tallCam = tall;
        });
        Step();
    }
    // The order matters: pair p sits at positions 2p and 2p + 1, and ShownPairs relies on it. Pair
    // 2, for example, is read from positions 4 and 5, the two level12 pictures.
    std::vector<engine::Ref<GameObject>*> Pictures() {
        return {&game->level2SelectionA,  &game->level2SelectionB,  &game->level7SelectionA,
                &game->level7SelectionB,  &game->level12SelectionA, &game->level12SelectionB,
                &game->level17SelectionA, &game->level17SelectionB, &game->level22SelectionA,
                &game->level22SelectionB};
    }
    // The toys that show, by table position.
    std::vector<int> ShownToys() {
        std::vector<int> shown;
        for (int t = 0; t < popit::kToys; ++t)
            if (game->ToyObject(static_cast<Toy>(t))->activeSelf()) shown.push_back(t);
        return shown;
    }
    // The choice pictures that show, as pair numbers 0 to 4 (both of a pair, or it is not listed).
    std::vector<int> ShownPairs() {
        std::vector<int> shown;
        const auto pictures = Pictures();
        for (int p = 0; p < popit::kPairs; ++p)
            if ((*pictures[2 * p])->activeSelf() && (*pictures[2 * p + 1])->activeSelf())
                shown.push_back(p);
        return shown;
    }
    // Reports pops straight to the director, with no bubbles and no ticks in between, so all of
    // them are counted before the director next updates.
    void PopAll(int pops) {
        for (int i = 0; i < pops; ++i) game->IncreaseCounter();
    }
    // Reads by child position, where 0 and 1 are the string and clasp and 2 to 5 the pearls.
    std::string BraceletMaterial(int child) {
        return showOff->thread->transform()
            .GetChild(child)
            ->gameObject()
            .GetComponent<engine::MeshRenderer>()
            ->sharedMaterial()
            ->name;
    }

    AdManager* manager = nullptr;
    FidgetGameManager* game = nullptr;
    FidgetSelectionScript* choice = nullptr;
    FidgetMaterialParse* colours = nullptr;
    ShowOffPearlMaterials* showOff = nullptr;
    ScreenshotHandler* squareCam = nullptr;
    ShareScreenshotCamera* tallCam = nullptr;
};

// One row ties a saved entry count and a choice to everything that should follow from them: the
// pair, the toy, its bubbles and the first of its colours.
struct ToyCase {
    const char* name;
    int popitIndex;
    int fidgetType;  // 0 Simple, 1 Cool
    Toy toy;
    int bubbles;
    int pair;
    const char* firstMaterial;  // the entry's first material
};

void PrintTo(const ToyCase& c, std::ostream* os) {
    *os << c.name;
}

class ToyTableTest : public FidgetDirectorTest, public testing::WithParamInterface<ToyCase> {};

// The pair must be on offer before any toy shows, so pictures and toys are checked ahead of the
// choice. The tick after the choice lets the director act on it before the results are read.
TEST_P(ToyTableTest, TheEntryCountPicksThePairAndTheChoiceTheToyItsBubblesAndColours) {
    const ToyCase& c = GetParam();
    Build(3, c.popitIndex);
    EXPECT_EQ(ShownPairs(), std::vector<int>{c.pair});
    EXPECT_TRUE(ShownToys().empty()) << "no toy before the choice";
    c.fidgetType == 1 ? choice->Cool() : choice->Simple();
    Step();
    EXPECT_EQ(ShownToys(), std::vector<int>{static_cast<int>(c.toy)});
    EXPECT_EQ(game->pearlPop, c.bubbles);
    EXPECT_EQ(game->fidgetType, c.fidgetType);
    EXPECT_FALSE(choice->selectionUI->activeSelf());
    ASSERT_FALSE(showOff->mat.empty());
    EXPECT_EQ(showOff->mat.front()->name, c.firstMaterial);
    // A cool entry holds two materials and a simple one holds one, so the size also shows that the
    // colours came from the right list.
    EXPECT_EQ(showOff->mat.size(), c.fidgetType == 1 ? 2u : 1u);
    EXPECT_EQ(game->hand->activeSelf(), c.pair == 0) << "the tutorial hand is for the first pair";
    EXPECT_EQ(game->taptoPop->activeSelf(), c.pair == 0);
}

// Counts 1 to 5 offer pairs 0 to 4, and 6 to 9 offer pairs 0 to 3 again. From there it is no plain
// cycle: 11, 12 and the largest value all stay on pair 4. Zero and -1 are read as 1. The material
// entry is the pair number plus one, so count 8 gives pair 2 and "cool-3-a".
INSTANTIATE_TEST_SUITE_P(
    Pairs, ToyTableTest,
    testing::Values(ToyCase{"First_Simple", 1, 0, Toy::Oval, 24, 0, "simple-1"},
                    ToyCase{"Sixth_LikeFirst_Cool", 6, 1, Toy::Pineapple, 24, 0, "cool-1-a"},
                    ToyCase{"Second_Cool", 2, 1, Toy::Unicorn, 28, 1, "cool-2-a"},
                    ToyCase{"Seventh_Simple", 7, 0, Toy::Hexagon, 26, 1, "simple-2"},
                    ToyCase{"Third_Simple_42", 3, 0, Toy::Square, 42, 2, "simple-3"},
                    ToyCase{"Eighth_Cool_Butterfly", 8, 1, Toy::Butterfly, 26, 2, "cool-3-a"},
                    ToyCase{"Fourth_Cool", 4, 1, Toy::IceCream, 32, 3, "cool-4-a"},
                    ToyCase{"Ninth_Simple", 9, 0, Toy::Circle, 26, 3, "simple-4"},
                    ToyCase{"Fifth_Simple", 5, 0, Toy::Heart, 29, 4, "simple-5"},
                    ToyCase{"Eleventh_Cool", 11, 1, Toy::CupCake, 29, 4, "cool-5-a"},
                    ToyCase{"Twelfth_Simple", 12, 0, Toy::Heart, 29, 4, "simple-5"},
                    ToyCase{"Top_Cool", kMax, 1, Toy::CupCake, 29, 4, "cool-5-a"},
                    ToyCase{"Zero_ReadsAsFirst", 0, 0, Toy::Oval, 24, 0, "simple-1"},
                    ToyCase{"MinusOne_ReadsAsFirst", -1, 1, Toy::Pineapple, 24, 0, "cool-1-a"}),
    [](const testing::TestParamInfo<ToyCase>& info) { return std::string(info.param.name); });

// Walks the ending in small ticks and looks just before and just after each mark: the show-off at
// about 4 s and the win screen at about 14 s after the last pop.
TEST_F(FidgetDirectorTest, TwentyThreeOfTwentyFourPopsDoNotEndTheLevelAndTheLastDoes) {
    Build(1, 1);
    choice->Simple();
    Step();
    PopAll(23);
    // Twenty seconds is longer than the whole ending takes, so a countdown started one pop too
    // early would be seen here.
    StepSeconds(20.0f, 0.1f);
    EXPECT_FALSE(game->fidgetAnim->enabled());
    EXPECT_FALSE(game->showOff->activeSelf());
    EXPECT_FALSE(game->secondWinScreen->activeSelf());
    EXPECT_EQ(Pref(keys::CurrentLevel), 1);
    PopAll(1);
    Step();
    EXPECT_TRUE(game->fidgetAnim->enabled());
    EXPECT_TRUE(game->cameraAnim->enabled());
    StepSeconds(3.9f, 0.1f);
    EXPECT_FALSE(game->showOff->activeSelf()) << "the toy animates for four seconds first";
    StepSeconds(0.2f, 0.1f);
    EXPECT_TRUE(game->showOff->activeSelf());
    EXPECT_FALSE(game->popGame->activeSelf());
    EXPECT_FALSE(game->restart->activeSelf());
    EXPECT_FALSE(game->currentLevelText->gameObject().activeSelf());
    // The show-off is already up, but the picture is not yet asked for, so the two happen at
    // separate marks when ticks are short.
    EXPECT_FALSE(squareCam->takeScreenshotOnNextFrame);
    // Brings the time since the last pop to about 13.9 s, and the 0.2 s below carries it past 14.
    StepSeconds(9.8f, 0.1f);
    EXPECT_FALSE(game->secondWinScreen->activeSelf());
    StepSeconds(0.2f, 0.1f);
    EXPECT_TRUE(game->secondWinScreen->activeSelf());
    EXPECT_EQ(Pref(keys::CurrentLevel), 2);
    EXPECT_EQ(Pref(keys::Dialog), 1);
    StepSeconds(5.0f, 0.1f);
    EXPECT_EQ(Pref(keys::CurrentLevel), 2) << "the level completes once";
    // The event names the day that was finished, 1, although the saved day has already moved on to
    // 2.
    ASSERT_EQ(analytics().Events().size(), 1u);
    EXPECT_EQ(analytics().Events()[0].name, "Level 1");
    EXPECT_EQ(analytics().Events()[0].score, 100);
}

// A slow frame must not skip a stage. Each mark has its own once flag, so one update can run the
// show-off, the pictures and the completion together and still run each of them a single time.
TEST_F(FidgetDirectorTest, OneLongTickPastEveryMarkShowsOffTakesThePicturesAndCompletesOnce) {
    Build(4, 2);
    choice->Cool();
    Step();
    PopAll(28);
    // A tick that crosses every mark at once: the clock is just short of the last one.
    game->deltaTime = 13.9f;
    // The tick takes the clock from 13.9 to 14.1, which also shows that the start of the ending
    // does not set it back to zero.
    Step(1, 0.2f);
    EXPECT_TRUE(game->once2 && game->once4 && game->once3);
    EXPECT_TRUE(game->showOff->activeSelf());
    EXPECT_TRUE(squareCam->takeScreenshotOnNextFrame && tallCam->takeScreenshotOnNextFrame)
        << "the pictures are asked for in the same tick";
    EXPECT_TRUE(game->secondWinScreen->activeSelf());
    EXPECT_EQ(Pref(keys::CurrentLevel), 5);
    EXPECT_EQ(analytics().Events().size(), 1u);
    // The play stays hidden after the show-off, even if something shows it again.
    game->popGame->SetActive(true);
    Step();
    EXPECT_FALSE(game->popGame->activeSelf());
}

// Thirty pops are more than the 24 that either toy of the first pair needs, yet without a choice
// the count has nothing to complete.
TEST_F(FidgetDirectorTest, NoChoiceNoEndEvenWithPops) {
    Build(1, 1);
    PopAll(30);
    StepSeconds(20.0f, 0.5f);
    EXPECT_FALSE(game->secondWinScreen->activeSelf());
    EXPECT_EQ(Pref(keys::CurrentLevel), 1);
}

// The scene is built anew for each row. A saved 0 or -3 is shown as day 1 and also written back as
// 1, so NextLevel then gives 2; at the largest value the day stays put, because adding one would
// overflow.
TEST_F(FidgetDirectorTest, TheDayReadsOneForNothingOrLessAndAdvancesByOneStoppingAtTheTop) {
    for (const auto& [day, shown, next] :
         {std::tuple{0, 1, 2}, {-3, 1, 2}, {300, 300, 301}, {kMax, kMax, kMax}}) {
        SCOPED_TRACE(day);
        Build(day, 1);
        EXPECT_EQ(game->currentLevelText->text, "DAY - " + std::to_string(shown));
        EXPECT_EQ(Pref(keys::CurrentLevel), shown);
        game->NextLevel();
        EXPECT_EQ(Pref(keys::CurrentLevel), next);
    }
}

// Days 5 and 16 are the controls on either side, where neither notice may appear. Both close
// methods are called on every day, so closing a notice that was never shown has to leave it
// hidden.
TEST_F(FidgetDirectorTest, DaySixAnnouncesCharmsAndDayElevenStickersEachWithItsCloseButton) {
    for (const auto& [day, charms, stickers] :
         {std::tuple{5, false, false}, {6, true, false}, {11, false, true}, {16, false, false}}) {
        SCOPED_TRACE(day);
        Build(day, 1);
        EXPECT_EQ(game->charmUI->activeSelf(), charms);
        EXPECT_EQ(game->stickerUI->activeSelf(), stickers);
        EXPECT_TRUE(game->selectionPop->activeSelf());
        game->CloseCharm();
        game->CloseStickerUI();
        EXPECT_FALSE(game->charmUI->activeSelf() || game->stickerUI->activeSelf());
    }
}

// Count 3 offers the Butterfly with 26 bubbles and the Square with 42. The second choice must not
// swap the toy or its count, but its single colour is added after the two cool ones, which makes
// three with "simple-3" last.
TEST_F(FidgetDirectorTest, ChoosingTwiceDoublesTheColoursButKeepsTheFirstToy) {
    Build(2, 3);
    choice->Cool();
    Step();
    choice->Simple();
    Step();
    EXPECT_EQ(ShownToys(), std::vector<int>{static_cast<int>(Toy::Butterfly)});
    EXPECT_EQ(game->pearlPop, 26);
    ASSERT_EQ(showOff->mat.size(), 3u);
    EXPECT_EQ(showOff->mat[2]->name, "simple-3");
    for (int child = 2; child < kBraceletChildren; ++child)
        EXPECT_NE(BraceletMaterial(child), "own");
    EXPECT_EQ(BraceletMaterial(0), "own") << "the string and clasp keep their own looks";
    EXPECT_EQ(BraceletMaterial(1), "own");
}

// The request is made twice, first with no video loaded and then with one. Only the reward may
// make the choice; the request alone sets the manager's flag and leaves the panel open.
TEST_F(FidgetDirectorTest, TheFancyToyWaitsForItsVideoAndNoVideoLeavesTheChoiceOpen) {
    Build(1, 1);
    ads().CompleteInitialization();
    choice->AdCool();
    EXPECT_TRUE(manager->disableAdButtonFidget);
    EXPECT_EQ(ads().ShowCount(kCraftingUnit), 0) << "no video was ready";
    Step(5);
    EXPECT_FALSE(game->isSelectionDone);
    EXPECT_TRUE(choice->selectionUI->activeSelf());
    ads().FireLoaded(kCraftingUnit);
    choice->AdCool();
    EXPECT_EQ(ads().ShowCount(kCraftingUnit), 1);
    // Stands for the viewer finishing the video, after which the fancy toy is chosen just as
    // Cool() would choose it: type 1 and, for count 1, the Pineapple.
    ads().FireReward(kCraftingUnit);
    Step(2);
    EXPECT_FALSE(manager->adButtonFidget->activeSelf());
    EXPECT_TRUE(game->isSelectionDone);
    EXPECT_EQ(game->fidgetType, 1);
    EXPECT_EQ(ShownToys(), std::vector<int>{static_cast<int>(Toy::Pineapple)});
}

}  // namespace
