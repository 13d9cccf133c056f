// Mode selection: entries, counts, hand-over keys, unlocks by video, cash labels.
#include "shop/shop_ui_manager.h"

#include "ads/ad_manager_selection.h"
#include "engine/game_object.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "support/game_fixture.h"

using engine::GameObject;
using testing_support::GameFixture;
using testing_support::kSelectionUnit;

namespace {

// Prefs and recorded analytics last for one test, so repeated visits within a test add to the same
// counts while the next test starts from a new GameFixture.
class ShopUIManagerTest : public GameFixture {
  protected:
    void SetUp() override { RegisterGameScenes(); }

    // A shop visit: the panel, its badges and the ad service wired as the scene does.
    ShopUIManager* Visit() {
        LoadScene(scenes::kShop);
        // Read after the load, so each visit hands back the manager of the scene just built; tests
        // take the pointer anew instead of keeping an earlier one.
        ShopUIManager* ui = ShopUIManager::get.get();
        Step();
        ads().CompleteInitialization();
        return ui;
    }
    int DesignEvents(std::string_view name) { return analytics().DesignCount(name); }
    // Takes the newest event whatever its name, so the event under test has to be the last one
    // sent, and at least one must have been recorded.
    float LastValue() { return analytics().Events().back().value; }
};

TEST_F(ShopUIManagerTest, FreshInstallEntersTheThreadModeAfterTheWait) {
    ShopUIManager* ui = Visit();
    ASSERT_NE(ui, nullptr);
    ui->Play();
    EXPECT_TRUE(ui->SelectionUI->activeSelf());
    for (auto* badge : {&ui->beadsAd, &ui->popitAd, &ui->scoobieAd, &ui->pearlAd, &ui->typingAd})
        EXPECT_TRUE((*badge)->activeSelf());
    ui->Thread();
    // At 60 frames a second this is 21 frames, and the 6 further down bring it to 27, or 0.45 s.
    // Nothing may be counted at the first mark; one Step after the second, the entry must be
    // complete.
    StepSeconds(0.35f);
    EXPECT_EQ(engine().activeSceneIndex(), scenes::kShop);
    EXPECT_EQ(Pref(keys::PlayThreadGameplay), 0);
    StepSeconds(0.1f);
    Step();
    EXPECT_EQ(Pref(keys::PlayThreadGameplay), 1);
    EXPECT_EQ(Pref(keys::GameplayType), 1);
    EXPECT_EQ(DesignEvents("Thread_GamePlay"), 1);
    EXPECT_EQ(LastValue(), 1.0f);
    EXPECT_EQ(engine().activeSceneIndex(), scenes::kCrafting);
}

TEST_F(ShopUIManagerTest, EveryEntryCountsAndWritesItsHandOver) {
    const struct {
        void (ShopUIManager::*enter)();
        std::string_view unlockKey, countKey, event;
        int gameplayType;
        std::string_view indexKey;
        int scene;
    } modes[] = {
        {&ShopUIManager::Beads,
         keys::BeadGameplay,
         keys::PlayBeadsGameplay,
         "Beads_GamePlay",
         2,
         {},
         scenes::kCrafting},
        {&ShopUIManager::Popit, keys::PopitGameplay, keys::PlayPopitGameplay, "Popit_GamePlay", 0,
         keys::CurrentPopitIndex, scenes::kPopit},
        {&ShopUIManager::Scoobie,
         keys::ScoobieGameplay,
         keys::PlayScoobieGameplay,
         "Scoobie_GamePlay",
         3,
         {},
         scenes::kCrafting},
        {&ShopUIManager::Pearl, keys::PearlGameplay, keys::PlayRunnerGameplay, "Runner_GamePlay", 0,
         keys::CurrentPearlIndex, scenes::kRunner},
        {&ShopUIManager::Typing,
         keys::TypingGameplay,
         keys::PlayTypingGameplay,
         "Typing_Gameplay",
         4,
         {},
         scenes::kCrafting},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.event);
        SetPref(m.unlockKey, 1);
        for (int visit = 1; visit <= 3; ++visit) {
            // Cleared so that each visit has to write its own type. Popit and Pearl expect 0
            // because their entries leave the type alone; without this line Popit would find the 2
            // left by Beads.
            SetPref(keys::GameplayType, 0);
            ShopUIManager* ui = Visit();
            ui->Play();
            (ui->*m.enter)();
            StepSeconds(0.5f);
            EXPECT_EQ(Pref(m.countKey), visit);
            EXPECT_EQ(DesignEvents(m.event), visit);
            EXPECT_EQ(LastValue(), static_cast<float>(visit));
            EXPECT_EQ(Pref(keys::GameplayType), m.gameplayType);
            if (!m.indexKey.empty()) {
                EXPECT_EQ(Pref(m.indexKey), visit);
            }
            EXPECT_EQ(engine().activeSceneIndex(), m.scene);
            EXPECT_EQ(Pref(m.unlockKey), 1);
        }
    }
}

TEST_F(ShopUIManagerTest, CountsAndEntryIndexesAtTheirTopStayThere) {
    // One more than this does not fit a 32-bit int, so an entry has to keep the stored number
    // instead of adding to it.
    constexpr int kTop = std::numeric_limits<std::int32_t>::max();
    for (const std::string_view key : {keys::PlayRunnerGameplay, keys::CurrentPearlIndex,
                                       keys::PlayPopitGameplay, keys::CurrentPopitIndex})
        SetPref(key, kTop);
    SetPref(keys::PearlGameplay, 1);
    SetPref(keys::PopitGameplay, 1);
    Visit()->Pearl();
    Step();
    EXPECT_EQ(Pref(keys::PlayRunnerGameplay), kTop);
    EXPECT_EQ(Pref(keys::CurrentPearlIndex), kTop);
    // A float cannot hold 2147483647 exactly and rounds it to 2147483648, so the expected value
    // goes through the same conversion.
    EXPECT_EQ(LastValue(), static_cast<float>(kTop));
    Visit()->Popit();
    Step();
    EXPECT_EQ(Pref(keys::PlayPopitGameplay), kTop);
    EXPECT_EQ(Pref(keys::CurrentPopitIndex), kTop);
}

TEST_F(ShopUIManagerTest, UnlockingByVideoEntersAtOnceAndLaterVisitsWait) {
    ShopUIManager* ui = Visit();
    ui->Play();
    ads().FireLoaded(kSelectionUnit);
    ui->UnlockBeadsWithAd();
    EXPECT_EQ(ads().ShowCount(kSelectionUnit), 1);
    ads().FireReward(kSelectionUnit);
    Step();  // the reward is applied; beads enters without the wait
    EXPECT_EQ(Pref(keys::BeadGameplay), 1);
    EXPECT_EQ(Pref(keys::GameplayType), 2);
    Step();
    EXPECT_EQ(engine().activeSceneIndex(), scenes::kCrafting);

    ui = Visit();
    ui->Play();
    EXPECT_FALSE(ui->beadsAd->activeSelf()) << "the badge hides as the panel opens";
    ui->Beads();
    // The video entry has already counted once. After 18 frames of this visit the count is still 1
    // and by frame 30 it is 2, so an unlocked mode waits as the thread mode does.
    StepSeconds(0.3f);
    EXPECT_EQ(Pref(keys::PlayBeadsGameplay), 1);
    StepSeconds(0.2f);
    EXPECT_EQ(Pref(keys::PlayBeadsGameplay), 2);
}

TEST_F(ShopUIManagerTest, TheLastLockedBadgePressedIsTheOnlyFlagRaised) {
    ShopUIManager* ui = Visit();
    ui->UnlockScoobieWithAd();
    ui->UnlockTypingWithAd();
    AdManagerSelection* ads = AdManagerSelection::instance.get();
    // Pressing typing has to lower the flag that scoobie raised. The VIP flag is separate: raising
    // it below leaves typing's flag up.
    EXPECT_FALSE(ads->unlockScoobie);
    EXPECT_TRUE(ads->unlockTyping);
    // The local pointer hides the fixture's ads(), hence this->.
    EXPECT_EQ(this->ads().ShowCount(kSelectionUnit), 0) << "no video was ready";
    ui->PlayVIPAds();
    EXPECT_TRUE(ads->unlockVIP && ads->unlockTyping);
}

TEST_F(ShopUIManagerTest, VipThreadEntersAtOnce) {
    ShopUIManager* ui = Visit();
    ui->VIPThread();
    // Checked before any Step, because the VIP entry writes its prefs and sends its event within
    // the call itself.
    EXPECT_EQ(Pref(keys::PlayThreadGameplay), 1);
    EXPECT_EQ(Pref(keys::GameplayType), 1);
    EXPECT_EQ(DesignEvents("Thread_GamePlay"), 1);
    Step();
    EXPECT_EQ(engine().activeSceneIndex(), scenes::kCrafting);
}

TEST_F(ShopUIManagerTest, CashLabelsFollowTheStoreAndSettingsOpenWithAHaptic) {
    ShopUIManager* ui = Visit();
    // Written straight to the store, past the UI, so the labels have to pick it up by themselves
    // within a frame.
    SetPref(keys::MyCash, 1234);
    Step();
    EXPECT_EQ(ui->mycashText->text, "$ 1234");
    EXPECT_EQ(ui->mycashText2->text, "$ 1234");
    haptics().Clear();
    ui->OpenSettings();
    EXPECT_TRUE(ui->settingsUI->activeSelf());
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::LightImpact), 1);

    // A stored 1 switches vibrations off: Play adds no pulse and the count stays at the one from
    // OpenSettings.
    SetPref(keys::Vibrations, 1);
    Step();
    ui->Play();
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::LightImpact), 1);
}

}  // namespace
