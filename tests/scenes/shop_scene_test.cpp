// The shop scene as built: every director's fields reach real objects, the opening leads to the
// first customer asking, stored values out of range still show real things, and the rewarded
// videos reached through the scene's own buttons unlock what they promise.
#include "scenes/shop_scene.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "ads/ad_manager_selection.h"
#include "ads/ad_manager_shop.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/render/light.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "flow/game_start_once.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "flow/settings.h"
#include "shared/player_manager.h"
#include "shared/shine_ui.h"
#include "shared/top_ui_zoom_effect.h"
#include "shop/character_animation_control.h"
#include "shop/gift_box.h"
#include "shop/offline_income.h"
#include "shop/rating.h"
#include "shop/shop_scene_manager.h"
#include "shop/shop_ui_manager.h"
#include "shop/upgrade_button_control.h"
#include "support/game_fixture.h"

using engine::GameObject;
using testing_support::GameFixture;
using testing_support::kSelectionUnit;
using testing_support::kShopUnit;

namespace {

// Each name is used in three ways: as the saved key holding the piece's stage, as its control's
// upgradeName, and after "Upgrade" as the name of the object carrying that control. A spelling
// that differs in one place breaks the link between them.
constexpr std::array<const char*, 9> kPieces{"Shelf", "BarTable", "Floor", "CoffeeTable", "Lampset",
                                             "Sofa2", "Sofa",     "Wall",  "Mat"};

// Gives null both when no object of that name is found and when the object lacks the component.
// Tests that go on to use the result assert on it first, so that a missing director fails with a
// message instead of a crash.
template <typename T>
T* Director(std::string_view object) {
    GameObject* found = GameObject::Find(object);
    return found ? found->GetComponent<T>() : nullptr;
}

// "Shelf" leads to the object "UpgradeShelf", which holds the control. The button a player taps is
// a separate name, "UpgradeButtonShelf".
UpgradeButtonControl* PieceControl(std::string_view piece) {
    return Director<UpgradeButtonControl>("Upgrade" + std::string(piece));
}

class ShopSceneTest : public GameFixture {
  protected:
    void SetUp() override { RegisterGameScenes(); }

    // Stored values the scene should start from must be set before this call. A test may call it
    // again to come back to the shop, as after a level. It completes the ads' initialization but
    // loads no video, so a test that wants one ready must fire the loaded event itself.
    void OpenShop() {
        LoadScene(scenes::kShop);
        Step();
        ads().CompleteInitialization();
    }

    // A name that is not found counts as not shown, so a misspelt name would quietly satisfy an
    // EXPECT_FALSE. The tests mostly pair a hidden check with a shown check or a tap on the same
    // name.
    static bool Shown(std::string_view name) { return GameObject::Find(name) != nullptr; }

    // Runs the opening sequence until the customer at the counter speaks.
    bool RunUntilAsking() {
        // The limit is in game seconds and leaves room for an opening of more than five. The
        // result is false if the bubble never came, so callers assert on it before reading the
        // bubble or the customer.
        return StepUntil([] { return Shown("SpeechBubble"); }, 8.0f);
    }

    // A finger on the middle of a shown element, for one frame.
    void Tap(std::string_view name) {
        GameObject* object = GameObject::Find(name);
        // A failed assertion here leaves Tap but not the test that called it, which runs on and
        // may report further failures that follow from this one.
        ASSERT_NE(object, nullptr) << name << " is not shown";
        // The point is taken once, before the press, so the release lands on the same spot even if
        // the press moves or hides the element. Press and release each get a frame of their own,
        // so the UI sees the finger go down and then up.
        const engine::Vec2 at = object->GetComponent<engine::RectTransform>()->ScreenCenter();
        Press(at);
        Step();
        Release(at);
        Step();
    }

    // Looks up the director without a null check, so it may be called only while the shop is
    // loaded and its customer director can be found.
    static std::string Bubble() {
        return std::string(Director<CharacterAnimationControl>("CharacterAnimationControl")
                               ->conversationBubbleText->text);
    }
};

// The cast lets one macro serve every handle type with an explicit conversion to bool. The
// stringized names make a failure readable: EXPECT_LIVE(launch, canvas) reports "launch.canvas".
#define EXPECT_LIVE(owner, field) \
    EXPECT_TRUE(static_cast<bool>((owner)->field)) << #owner "." #field

TEST_F(ShopSceneTest, EveryDirectorFieldReachesARealObject) {
    OpenShop();
    auto* launch = GameStartOnce::Instance.get();
    ASSERT_NE(launch, nullptr);
    EXPECT_LIVE(launch, offlineIncomeScreen);
    EXPECT_LIVE(launch, outerworld);
    EXPECT_LIVE(launch, introShop);
    EXPECT_LIVE(launch, mainCamera);
    EXPECT_LIVE(launch, canvas);

    auto* stage = Director<ShopSceneManager>("ShopSceneManager");
    ASSERT_NE(stage, nullptr);
    // Pointers to members let one loop check many fields, but a braced list must have a single
    // element type. Fields of another type, such as customerView, are therefore checked on their
    // own below.
    for (auto field : {&ShopSceneManager::mainCamera, &ShopSceneManager::outerWorld,
                       &ShopSceneManager::upgradeStore, &ShopSceneManager::customerUI,
                       &ShopSceneManager::outershopUI, &ShopSceneManager::showcaseUI,
                       &ShopSceneManager::upgradeUI, &ShopSceneManager::customerbubble,
                       &ShopSceneManager::VIPUi, &ShopSceneManager::canvas,
                       &ShopSceneManager::shareBraceletCanvas, &ShopSceneManager::handShowcase})
        EXPECT_TRUE(static_cast<bool>(stage->*field));
    EXPECT_LIVE(stage, customerView);
    auto* moves = stage->mainCamera->GetComponent<engine::Animator>();
    ASSERT_NE(moves, nullptr);
    // The camera's moves are looked up by state name, so a state renamed on one side alone shows
    // up here. The literal is wrapped in a string_view to give the list one element type.
    for (std::string_view move : {std::string_view("Opening"), ShopSceneManager::kToShowcase,
                                  ShopSceneManager::kFromShowcase, ShopSceneManager::kToUpgrade,
                                  ShopSceneManager::kFromUpgrade})
        EXPECT_TRUE(moves->HasState(move)) << move;

    auto* modes = ShopUIManager::get.get();
    auto* selection = AdManagerSelection::instance.get();
    ASSERT_TRUE(modes && selection);
    EXPECT_LIVE(modes, SelectionUI);
    EXPECT_LIVE(modes, mycashText);
    EXPECT_LIVE(modes, mycashText2);
    EXPECT_LIVE(modes, settingsUI);
    // Both texts could pass the live checks while pointing at one object, which would leave the
    // other display without its cash amount.
    EXPECT_NE(modes->mycashText.get(), modes->mycashText2.get());
    // The two directors must hold the very same badge objects, or one would change a badge the
    // other does not know of. Two empty handles would also compare equal; the live check on
    // beadsAd rules that out for its pair.
    EXPECT_EQ(selection->beadsAd.get(), modes->beadsAd.get());
    EXPECT_EQ(selection->popitAd.get(), modes->popitAd.get());
    EXPECT_EQ(selection->scoobieAd.get(), modes->scoobieAd.get());
    EXPECT_EQ(selection->pearlAd.get(), modes->pearlAd.get());
    EXPECT_EQ(selection->typingAd.get(), modes->typingAd.get());
    EXPECT_LIVE(selection, beadsAd);

    auto* customers = Director<CharacterAnimationControl>("CharacterAnimationControl");
    ASSERT_NE(customers, nullptr);
    // Customers are numbered from 0, so thirteen of them are needed for the index 12 that play
    // reaches after customer 11 is served.
    EXPECT_GE(customers->characters.size(), 13u);
    for (auto field :
         {&CharacterAnimationControl::conversationBubble, &CharacterAnimationControl::customerUI,
          &CharacterAnimationControl::giftBoxUI, &CharacterAnimationControl::VIPUi,
          &CharacterAnimationControl::giftBox, &CharacterAnimationControl::braceletImage,
          &CharacterAnimationControl::specialCharacterText})
        EXPECT_TRUE(static_cast<bool>(customers->*field));
    EXPECT_LIVE(customers, instanciatePoint);
    EXPECT_LIVE(customers, deskStandPoint);
    EXPECT_LIVE(customers, exitPoint);
    EXPECT_LIVE(customers, handHoldPos);
    EXPECT_LIVE(customers, conversationBubbleText);

    auto* boxes = GiftBox::get.get();
    ASSERT_NE(boxes, nullptr);
    for (int box = 1; box <= 8; ++box) {
        EXPECT_TRUE(static_cast<bool>(boxes->Box(box))) << box;
        // Box 1 is free from the start and has no lock to find; boxes 2 to 8 need both a lock and
        // its UI.
        if (box == 1) continue;
        EXPECT_TRUE(static_cast<bool>(boxes->Lock(box))) << box;
        EXPECT_TRUE(static_cast<bool>(boxes->LockUI(box))) << box;
    }
    EXPECT_LIVE(boxes, mycashText);
    EXPECT_LIVE(boxes, nextButton);
    EXPECT_LIVE(boxes, particle);
    EXPECT_LIVE(boxes, hand);

    auto* shopAds = AdManagerShop::instance.get();
    ASSERT_NE(shopAds, nullptr);
    for (auto slot :
         {&AdManagerShop::shelfUI, &AdManagerShop::carpetUI, &AdManagerShop::sofaUI,
          &AdManagerShop::sofa2UI, &AdManagerShop::barChairUI, &AdManagerShop::wallUI,
          &AdManagerShop::FloorUI, &AdManagerShop::lampUI, &AdManagerShop::coffeeTableUI}) {
        // This has to be an assertion, since the next line calls through the slot. Each slot must
        // be the object that carries an UpgradeButtonControl, not merely some live object.
        ASSERT_TRUE(static_cast<bool>(shopAds->*slot));
        EXPECT_NE((shopAds->*slot)->GetComponent<UpgradeButtonControl>(), nullptr);
    }
    for (const char* piece : kPieces) {
        SCOPED_TRACE(piece);
        UpgradeButtonControl* c = PieceControl(piece);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->upgradeName, piece);
        // Four looks have three steps between them, hence three prices.
        EXPECT_EQ(c->upgradePrice.size(), 3u);
        for (auto field :
             {&UpgradeButtonControl::UpgradeWithAds, &UpgradeButtonControl::UpgradeWithCash,
              &UpgradeButtonControl::Upgrade1, &UpgradeButtonControl::Upgrade2,
              &UpgradeButtonControl::Upgrade3, &UpgradeButtonControl::Upgrade4,
              &UpgradeButtonControl::day3, &UpgradeButtonControl::day6,
              &UpgradeButtonControl::plusSign, &UpgradeButtonControl::particle})
            EXPECT_TRUE(static_cast<bool>(c->*field));
        EXPECT_LIVE(c, upgradePriceText);
        EXPECT_LIVE(c, furnitureUpdate);
        EXPECT_LIVE(c, cashRegister);
        EXPECT_LIVE(c, plusButtonSound);
    }

    auto* offline = OfflineIncome::get.get();
    ASSERT_NE(offline, nullptr);
    EXPECT_LIVE(offline, offlineIncomeRateText);
    EXPECT_LIVE(offline, offlineIncomeText);
    EXPECT_LIVE(offline, offlineIncomeUI);
    EXPECT_LIVE(offline, cashanim);
    EXPECT_LIVE(offline, cashCollect);
    EXPECT_LIVE(offline, myCashText);
    // The launch director and the offline income director must refer to one and the same panel, or
    // one could show a panel that the other never fills or closes.
    EXPECT_EQ(offline->offlineIncomeUI.get(), launch->offlineIncomeScreen.get());
    EXPECT_LIVE(Rating::get.get(), ratingBox);

    auto* settings = Director<Settings>("Settings");
    ASSERT_NE(settings, nullptr);
    for (auto field : {&Settings::vibrationOn, &Settings::vibrationOff, &Settings::musicOn,
                       &Settings::musicOff, &Settings::settingsUI})
        EXPECT_TRUE(static_cast<bool>(settings->*field));
}

TEST_F(ShopSceneTest, OpeningLeadsToTheFirstCustomerAskingAtTheCounter) {
    OpenShop();
    // The two times bracket the opening: at 5.2 s neither the bubble nor the canvas may show, and
    // the first request must come after 5.3 s. A customer who skipped the wait would fail the
    // first check.
    StepSeconds(5.2f);
    EXPECT_FALSE(Shown("SpeechBubble")) << "customers wait for the opening";
    EXPECT_FALSE(Shown("Canvas"));
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_GT(engine::Time::time(), 5.3f);
    EXPECT_EQ(Bubble(), CharacterAnimationControl::AskingPhrase(0));
    EXPECT_TRUE(Shown("CustomerUI"));
    EXPECT_TRUE(Shown("PlayButton"));
    EXPECT_FALSE(Shown("VIPOffer")) << "customer 0 is no VIP";
    EXPECT_FALSE(Shown("OuterShopUI"));
    auto* customers = Director<CharacterAnimationControl>("CharacterAnimationControl");
    ASSERT_TRUE(customers->character && customers->character2);
    EXPECT_EQ(customers->character->name, "Customer0");
    EXPECT_EQ(customers->character2->name, "Customer1");
    // The customer must have reached the counter, to within 0.1 units, by the time the bubble
    // appears, rather than speak while still walking in.
    EXPECT_LT(glm::distance(customers->character->transform().position(),
                            customers->deskStandPoint->position()),
              0.1f);
}

// Stored stage, and the look it must show (Upgrade1 to Upgrade4 as 0 to 3).
struct StageCase {
    int stored;
    int look;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// StageCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const StageCase& c, std::ostream* os) {
    *os << "stored " << c.stored << " shows look " << c.look;
}

// ShopSceneTest already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class FurnitureStageTest : public ShopSceneTest, public ::testing::WithParamInterface<StageCase> {};

// The looks not shown stay empty groups: the shop builds only the stored ones.
TEST_P(FurnitureStageTest, ShowsTheNearestRealLookAndBuildsOnlyIt) {
    for (const char* piece : kPieces) SetPref(piece, GetParam().stored);
    OpenShop();
    for (const char* piece : kPieces) {
        SCOPED_TRACE(piece);
        UpgradeButtonControl* c = PieceControl(piece);
        ASSERT_NE(c, nullptr);
        const std::array looks{c->Upgrade1, c->Upgrade2, c->Upgrade3, c->Upgrade4};
        for (int look = 0; look < 4; ++look) {
            EXPECT_EQ(looks[look]->activeSelf(), look == GetParam().look) << look;
            EXPECT_EQ(looks[look]->transform().childCount() > 0, look == GetParam().look) << look;
        }
    }
}

// Stages outside 0 to 3 go to the nearest end: stored -1 shows look 0, which is Upgrade1, and
// stored 4 shows look 3, which is Upgrade4. Stored 2 stays as it is and shows Upgrade3.
INSTANTIATE_TEST_SUITE_P(StoredStages, FurnitureStageTest,
                         ::testing::Values(StageCase{-1, 0}, StageCase{0, 0}, StageCase{2, 2},
                                           StageCase{4, 3}));

class CustomerIndexTest : public ShopSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(CustomerIndexTest, IndexesPastTheLastCustomerStartTheCycleAgain) {
    SetPref(keys::CharacterIndex, GetParam());
    OpenShop();
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(Bubble(), CharacterAnimationControl::AskingPhrase(0));
    EXPECT_FALSE(Shown("VIPOffer"));
    EXPECT_EQ(Director<CharacterAnimationControl>("CharacterAnimationControl")->character->name,
              "Customer0");
}

// Index 12 is here although a Customer12 exists: a shop opened with 12 stored starts again at
// Customer0. Customer12 comes in during play, after customer 11 is served, as the next test shows.
INSTANTIATE_TEST_SUITE_P(PastTheLast, CustomerIndexTest, ::testing::Values(12, 13));

TEST_F(ShopSceneTest, ServingCustomerElevenBringsInTheThirteenthCustomer) {
    SetPref(keys::CharacterIndex, 11);
    OpenShop();
    ASSERT_TRUE(RunUntilAsking());
    SetPref(keys::Dialog, 1);  // back from a finished level
    OpenShop();
    ASSERT_TRUE(Shown("GiftBoxUI"));
    EXPECT_FALSE(Shown("NextButton"));
    Tap("GiftBoxButton1");
    Tap("NextButton");
    EXPECT_FALSE(Shown("GiftBoxUI"));
    EXPECT_EQ(Bubble(), CharacterAnimationControl::ThanksPhrase(11));
    // The wait has two parts because the thanks just read may still be on show, and waiting for
    // the bubble alone could end on it. The index reaching 12 marks customer 11 as served; the
    // bubble after that belongs to the next customer.
    ASSERT_TRUE(StepUntil([this] { return Pref(keys::CharacterIndex) == 12; }, 20.0f));
    ASSERT_TRUE(StepUntil([] { return Shown("SpeechBubble"); }, 20.0f));
    // Phrases run out before characters do: customer 12 has a model of its own but asks with
    // phrase 0.
    EXPECT_EQ(Bubble(), CharacterAnimationControl::AskingPhrase(0));
    EXPECT_FALSE(Shown("VIPOffer")) << "customer 12 is no VIP";
    EXPECT_EQ(Director<CharacterAnimationControl>("CharacterAnimationControl")->character->name,
              "Customer12");
}

TEST_F(ShopSceneTest, GiftBoxLocksSellForCashOrForAVideo) {
    OpenShop();
    ASSERT_TRUE(RunUntilAsking());
    SetPref(keys::Dialog, 1);
    SetPref(keys::MyCash, 1000);
    OpenShop();
    ASSERT_TRUE(Shown("GiftBoxUI"));
    // The stored cash is exactly the price, so this covers the boundary: 1000 is enough for the
    // lock and leaves 0.
    Tap("GiftBoxLock2");
    EXPECT_EQ(Pref(keys::MyCash), 0);
    EXPECT_EQ(Pref("UnlockGiftbox2"), 1);
    EXPECT_FALSE(Shown("GiftBoxLock2"));
    EXPECT_TRUE(Shown("Giftbox2")) << "the box bought is the box chosen";
    EXPECT_TRUE(Shown("NextButton"));

    Tap("GiftBoxLock5");
    // Half a second passes so that an unlock arriving a few frames late would be caught too.
    StepSeconds(0.5f);
    EXPECT_EQ(Pref("UnlockGiftbox5"), 0) << "no video was ready: nothing happens";
    ads().FireLoaded(kShopUnit);
    Tap("GiftBoxLock5");
    // A count of exactly 1 also proves that the earlier tap, made with no video loaded, did not
    // show one or queue one for later.
    ASSERT_EQ(ads().ShowCount(kShopUnit), 1);
    ads().FireReward(kShopUnit);
    Step(2);
    EXPECT_EQ(Pref("UnlockGiftbox5"), 1);
    EXPECT_TRUE(Shown("Giftbox5"));
    // Only one box is chosen at a time, so unlocking box 5 takes the choice away from box 2,
    // though box 2 stays bought.
    EXPECT_FALSE(Shown("Giftbox2"));
}

TEST_F(ShopSceneTest, AModeBadgeAsksForAVideoAndTheRewardEntersTheMode) {
    OpenShop();
    ASSERT_TRUE(RunUntilAsking());
    Tap("PlayButton");
    ASSERT_TRUE(Shown("SelectionUI"));
    Tap("VideoBadgeBeads");
    EXPECT_EQ(ads().ShowCount(kSelectionUnit), 0);
    StepSeconds(1.0f);
    EXPECT_EQ(Pref(keys::BeadGameplay), 0) << "no video was ready: nothing happens";
    // Without a reward the tap must neither store the unlock nor leave the shop, even a second
    // later.
    EXPECT_EQ(engine().activeSceneIndex(), scenes::kShop);

    ads().FireLoaded(kSelectionUnit);
    Tap("VideoBadgeBeads");
    EXPECT_EQ(ads().ShowCount(kSelectionUnit), 1);
    ads().FireReward(kSelectionUnit);
    Step(2);
    EXPECT_EQ(Pref(keys::BeadGameplay), 1);
    // Type 2 is the beads mode of the crafting scene. It must be stored along with the unlock,
    // because every crafting mode shares the one scene index.
    EXPECT_EQ(Pref(keys::GameplayType), 2);
    EXPECT_EQ(engine().activeSceneIndex(), scenes::kCrafting);
}

TEST_F(ShopSceneTest, AFurnitureStepBoughtByVideoInTheUpgradeView) {
    OpenShop();
    ASSERT_TRUE(RunUntilAsking());
    Tap("UpgradeButton");
    ASSERT_TRUE(StepUntil([] { return Shown("UpgradeUI"); }, 3.0f));
    EXPECT_TRUE(Shown("OuterShopUI"));
    Tap("UpgradeButtonShelf");
    ASSERT_TRUE(Shown("UpgradeVideoShelf")) << "no cash: the video offer";
    ads().FireLoaded(kShopUnit);
    Tap("UpgradeVideoShelf");
    EXPECT_EQ(ads().ShowCount(kShopUnit), 1);
    ads().FireReward(kShopUnit);
    // The step is not checked at once: the reward is given 0.7 s to take effect before the stored
    // stage and the looks are read.
    StepSeconds(0.7f);
    EXPECT_EQ(Pref("Shelf"), 1);
    // Stage 0 shows Upgrade1, so the step to stage 1 must hide that look and show Upgrade2.
    // Upgrade3 must still be an empty group, since a look is built when it is first shown and not
    // ahead of time.
    const UpgradeButtonControl* shelf = PieceControl("Shelf");
    EXPECT_TRUE(shelf->Upgrade2->activeSelf());
    EXPECT_GT(shelf->Upgrade2->transform().childCount(), 0) << "the next look is built when shown";
    EXPECT_NE(GameObject::Find("Board2"), nullptr) << "its third board is there to be seen";
    EXPECT_FALSE(shelf->Upgrade1->activeSelf());
    EXPECT_EQ(shelf->Upgrade3->transform().childCount(), 0);
    EXPECT_EQ(Pref(keys::MyCash), 0);
}

// The ambient colour is static and not part of any scene, so the shop must put the default back
// when it is left. Otherwise the crafting scene would be lit with the shop's fill.
TEST_F(ShopSceneTest, TheShopsWarmFillEndsWithTheShop) {
    OpenShop();
    EXPECT_NE(engine::Light::ambientColor, engine::Light::kDefaultAmbient);
    LoadScene(scenes::kCrafting);
    Step();
    EXPECT_EQ(engine::Light::ambientColor, engine::Light::kDefaultAmbient);
}

TEST_F(ShopSceneTest, TheDayAndCashPillsGrowInWhenTheCustomerViewFirstShows) {
    OpenShop();
    // The wait stops as soon as the view shows, which is the moment to catch the pills small.
    // After 0.8 s they must be at exactly full scale: the comparison has no tolerance, so a zoom
    // that stops just short of its target fails.
    ASSERT_TRUE(StepUntil([] { return Shown("CustomerUI"); }, 8.0f));
    for (const char* pill : {"DayBadge", "CashBadge"}) {
        SCOPED_TRACE(pill);
        GameObject* badge = GameObject::Find(pill);
        ASSERT_NE(badge, nullptr);
        auto* zoom = badge->GetComponent<TopUIZoomEffect>();
        ASSERT_NE(zoom, nullptr);
        EXPECT_EQ(zoom->toScale, engine::Vec3(1.0f));
        EXPECT_LT(badge->transform().localScale().x, 0.5f) << "it starts small";
    }
    StepSeconds(0.8f);
    for (const char* pill : {"DayBadge", "CashBadge"})
        EXPECT_EQ(GameObject::Find(pill)->transform().localScale(), engine::Vec3(1.0f)) << pill;
}

// The button's own shine material, swept by its ShineUI across frame ticks.
void ExpectSweeping(const char* name, const std::function<void(float)>& step) {
    SCOPED_TRACE(name);
    GameObject* button = GameObject::Find(name);
    ASSERT_NE(button, nullptr);
    auto* shine = button->GetComponent<ShineUI>();
    auto* image = button->GetComponent<engine::Image>();
    ASSERT_TRUE(shine && image && image->material);
    EXPECT_EQ(image->material->shader, engine::ShaderKind::Shine);
    const float before = image->material->GetFloat("_ShineLocation");
    step(0.5f);
    // Compared after the step, once the ShineUI has had frames to run. It must drive the very
    // material the image draws with, since sweeping another copy would change nothing on screen.
    EXPECT_EQ(shine->mb.get(), image->material.get());
    EXPECT_GT(image->material->GetFloat("_ShineLocation"), before + 0.2f) << "no shine sweeps";
}

TEST_F(ShopSceneTest, ThePlayAndNextButtonsShine) {
    // StepSeconds belongs to the fixture, which the free function ExpectSweeping has no access to,
    // so it is handed over as a callable.
    auto step = [this](float seconds) { StepSeconds(seconds); };
    OpenShop();
    ASSERT_TRUE(RunUntilAsking());
    ExpectSweeping("PlayButton", step);
    SetPref(keys::Dialog, 1);  // back from a finished level: the gift box panel and its NEXT
    OpenShop();
    ASSERT_TRUE(Shown("GiftBoxUI"));
    Tap("GiftBoxButton1");
    ExpectSweeping("NextButton", step);
}

TEST_F(ShopSceneTest, TheDollOnTheCounterRocksOntoTheOtherFootAtEachStep) {
    OpenShop();
    ASSERT_TRUE(RunUntilAsking());
    GameObject* body = GameObject::Find("ToyBody");
    ASSERT_NE(body, nullptr);
    auto* doll = body->GetComponent<PlayerManager>();
    ASSERT_NE(doll, nullptr);
    ASSERT_TRUE(doll->mainP && doll->LeftP1 && doll->RightP1);
    EXPECT_EQ(doll->mainP->name, "WalkingToy");
    EXPECT_EQ(body->transform().parent(), &doll->mainP->transform());
    // Its feet stand either side of it, its right foot on the screen's left.
    auto screenX = [](const GameObject* o) {
        return engine::Camera::main()->WorldToScreenPoint(o->transform().position()).x;
    };
    EXPECT_LT(screenX(doll->RightP1.get()), screenX(body));
    EXPECT_GT(screenX(doll->LeftP1.get()), screenX(body));

    Tap("ToyStepButton");
    StepSeconds(0.25f);
    // A step works by reparenting: the body now hangs from the right foot, so turning that foot
    // tips the whole body over it.
    EXPECT_EQ(body->transform().parent(), &doll->RightP1->transform());
    const float right = doll->RightP1->transform().localEulerAngles().z;
    EXPECT_GT(right, 5.0f) << "it leans over its right foot";

    Tap("ToyStepButton");
    StepSeconds(0.25f);
    EXPECT_EQ(body->transform().parent(), &doll->LeftP1->transform());
    // On the second step the right foot goes under the left one along with the body, so the left
    // foot becomes the pivot for the entire doll.
    EXPECT_EQ(doll->RightP1->transform().parent(), &doll->LeftP1->transform());
    // The left foot now turns the other way, a degree a tick, and tips the doll back.
    auto turn = [](float degrees) { return std::remainder(degrees, 360.0f); };
    // Angles are folded into -180 to 180 so that a turn through zero stays continuous. From 2
    // degrees, six degrees back may read as 356, which folds to -4, just as 2 - 6 gives.
    const float left = turn(doll->LeftP1->transform().localEulerAngles().z);
    const float lean = turn(body->transform().eulerAngles().z);
    StepSeconds(0.1f);
    // At a degree a tick, 0.1 s is six ticks at 60 a second. The tolerance of 0.6 is less than one
    // tick, so one missed or extra tick fails. The body hangs from this foot, so its world angle
    // must change by the same six degrees.
    EXPECT_NEAR(turn(doll->LeftP1->transform().localEulerAngles().z), left - 6.0f, 0.6f);
    EXPECT_NEAR(turn(body->transform().eulerAngles().z), lean - 6.0f, 0.6f);
}

// The cash offer's "$" and price sit side by side, clear of the button's rounded corners.
TEST_F(ShopSceneTest, TheCashOffersDollarAndPriceFitInsideTheButton) {
    OpenShop();
    for (const char* piece : kPieces) {
        SCOPED_TRACE(piece);
        engine::Transform& offer = PieceControl(piece)->UpgradeWithCash->transform();
        const engine::Rect button =
            offer.gameObject().GetComponent<engine::RectTransform>()->canvasRect();
        auto rectOf = [&offer](const char* name) {
            // Each of the nine offers has its own "Dollar" and "Price", so the search starts from
            // this offer's transform; a search of the whole scene by name could return another
            // piece's.
            return offer.Find(name)
                ->gameObject()
                .GetComponent<engine::RectTransform>()
                ->canvasRect();
        };
        const engine::Rect dollar = rectOf("Dollar"), price = rectOf("Price");
        constexpr float kCorner = 8.0f;  // the rounded corner's reach into the button
        for (const engine::Rect& r : {dollar, price}) {
            // The left margin is the wider one, to clear the rounded corner, while the other sides
            // need 2 units. For a button from x = 100 to 220, both texts must lie between 108 and
            // 218.
            EXPECT_GE(r.x, button.x + kCorner);
            EXPECT_LE(r.max().x, button.max().x - 2.0f);
            EXPECT_GE(r.y, button.y + 2.0f);
            EXPECT_LE(r.max().y, button.max().y - 2.0f);
        }
        EXPECT_LT(dollar.center().x, price.center().x);
        // The rectangles may overlap by up to 6 units: with the price starting at 140, a dollar
        // rectangle ending at 146 passes and one ending at 147 fails.
        EXPECT_LE(dollar.max().x, price.x + 6.0f) << "the two overlap";
    }
}

}  // namespace
