// The three ad managers: start-up, the retry policy, reward flags applied on the frame loop.
#include <atomic>
#include <chrono>
#include <thread>

#include "ads/ad_manager.h"
#include "ads/ad_manager_selection.h"
#include "ads/ad_manager_shop.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "flow/saved_keys.h"
#include "shop/income_manager.h"
#include "support/game_fixture.h"

using engine::GameObject;
using testing_support::GameFixture;
using testing_support::kCraftingUnit;
using testing_support::kSelectionUnit;
using testing_support::kShopUnit;

namespace {

class AdManagerTest : public GameFixture {
  protected:
    AdManager* BuildCraftingAds() {
        AdManager* m = nullptr;
        BuildScene([&] {
            m = GameObject::Create("AdManager")->AddComponent<AdManager>();
            m->adButtonFidget = GameObject::Create("AdButtonFidget");
            m->adButtonRunner = GameObject::Create("AdButtonRunner");
            m->disabledClaim2xButton = GameObject::Create("Disabled2x");
            m->disabledClaim2xButton->SetActive(false);
        });
        // The step comes after the scene is wired, so start-up already finds the buttons assigned.
        Step();
        return m;
    }
    void ReadyAds() {
        ads().CompleteInitialization();
        Step();
    }
};

TEST_F(AdManagerTest, StartUpAppliesMusicGivesTheKeyAndLoadsOneAd) {
    SetPref(keys::Music, 1);
    BuildCraftingAds();
    // A stored Music value of 1 means silence, so the volume is expected to be 0.
    EXPECT_EQ(engine::Audio::GlobalVolume(), 0.0f);
    EXPECT_EQ(ads().SdkKeys(), std::vector<std::string>{"test-sdk-key"});
    EXPECT_EQ(ads().InitializeCount(), 1);
    EXPECT_EQ(ads().LoadCount(kCraftingUnit), 0) << "ads load once initialisation completes";
    ReadyAds();
    EXPECT_EQ(ads().LoadCount(kCraftingUnit), 1);
    ads().FireSdkInitialized();  // a second manager's start-up is heard here too
    // The repeated notice must not start another load, so the count stays at 1.
    EXPECT_EQ(ads().LoadCount(kCraftingUnit), 1);
}

TEST_F(AdManagerTest, RetriesEveryFailureAtOnceWithoutLimit) {
    BuildCraftingAds();
    ReadyAds();
    for (int i = 0; i < 5; ++i) ads().FireLoadFailed(kCraftingUnit);
    // One load from start-up and one for each of the five failures make 6. The display failure and
    // the dismissal below each add one more, giving 7 and 8.
    EXPECT_EQ(ads().LoadCount(kCraftingUnit), 6);

    ads().FireFailedToDisplay(kCraftingUnit);
    EXPECT_TRUE(log().Contains("Rewarded ad failed to display with error code: AdNotReady"));
    EXPECT_EQ(ads().LoadCount(kCraftingUnit), 7);

    ads().FireDismissed(kCraftingUnit);
    EXPECT_TRUE(log().Contains("Rewarded ad dismissed"));
    EXPECT_EQ(ads().LoadCount(kCraftingUnit), 8);
}

TEST_F(AdManagerTest, NoAdReadyDropsTheRequestAndKeepsTheFlagRaised) {
    AdManager* m = BuildCraftingAds();
    ReadyAds();
    // No ad has been loaded yet, so the request is dropped and not queued. The flag outlives it,
    // which is why the second request below needs no new flag.
    m->unlockMoonCharm = true;
    m->ShowRewardBasedVideo();
    EXPECT_EQ(ads().ShowCount(kCraftingUnit), 0);
    Step(3);
    EXPECT_TRUE(m->unlockMoonCharm);

    ads().FireLoaded(kCraftingUnit);
    m->ShowRewardBasedVideo();
    EXPECT_EQ(ads().ShowCount(kCraftingUnit), 1);
    ads().FireReward(kCraftingUnit);
    EXPECT_EQ(Pref("MoonCharm"), 0) << "rewards wait for the frame loop";
    Step();
    EXPECT_EQ(Pref("MoonCharm"), 1);
    EXPECT_FALSE(m->unlockMoonCharm);
    EXPECT_FALSE(m->giveReward);
}

TEST_F(AdManagerTest, OneRewardAppliesEveryRaisedFlagWithinOneTick) {
    AdManager* m = BuildCraftingAds();
    ReadyAds();
    SetPref(keys::CurrentIncome, 150);
    // Flags of different kinds are raised together to show that a single reward handles them all
    // in the same tick. Some store a key under another name, such as unlockShock under
    // "ShocksCharm", one doubles the income and one hides a button.
    m->unlockYOLOHook = true;
    m->unlockShock = true;
    m->unlockCatSticker = true;
    m->disableAdButtonFidget = true;
    m->claim2xIncome = true;
    ads().FireReward(kCraftingUnit);
    Step();
    EXPECT_EQ(Pref("YOLOHook"), 1);
    EXPECT_EQ(Pref("ShocksCharm"), 1);
    EXPECT_EQ(Pref("CatSticker"), 1);
    EXPECT_EQ(Pref(keys::CurrentIncome), 300);
    EXPECT_FALSE(m->adButtonFidget->activeSelf());
    // The runner button's flag was not raised, so its button has to stay visible.
    EXPECT_TRUE(m->adButtonRunner->activeSelf());
    EXPECT_TRUE(m->disabledClaim2xButton->activeSelf());
    EXPECT_FALSE(m->unlockYOLOHook || m->unlockShock || m->unlockCatSticker ||
                 m->disableAdButtonFidget || m->claim2xIncome);
}

// The scene wires the typing win screen's greyed button; a thread level's panel is the one shown,
// so its own double-pay button is the one greyed.
TEST_F(AdManagerTest, TheDoublePayButtonGreyedIsTheShownPanels) {
    AdManager* m = BuildCraftingAds();
    const engine::Ref<GameObject> typingGreyed = m->disabledClaim2xButton;
    IncomeManager* income = nullptr;
    BuildScene([&] {
        income = GameObject::Create("ThreadWinScreen")->AddComponent<IncomeManager>();
        income->disabled2x = GameObject::Create("ThreadDisabled2x");
        income->disabled2x->SetActive(false);
    });
    Step();
    ReadyAds();
    ads().FireLoaded(kCraftingUnit);
    SetPref(keys::CurrentIncome, 300);
    income->Claim2x();
    income->disabled2x->SetActive(false);  // the greyed look must come from the reward
    ads().FireReward(kCraftingUnit);
    Step();
    EXPECT_EQ(Pref(keys::CurrentIncome), 600);
    // Of the two greyed buttons only the one on the income panel may appear; the manager's own,
    // wired in BuildCraftingAds, stays hidden.
    EXPECT_TRUE(income->disabled2x->activeSelf());
    EXPECT_FALSE(typingGreyed->activeSelf());
}

TEST_F(AdManagerTest, EveryDecorationFlagStoresItsOwnKey) {
    AdManager* m = BuildCraftingAds();
    ReadyAds();
    // The key strings are spelled as they are stored, "LipsticCharm" and "PumkinCharm" included;
    // changing one would lose what players have unlocked.
    const std::pair<bool AdManager::*, const char*> cases[] = {
        {&AdManager::unlockSHook, "SHook"},
        {&AdManager::unlockLoveHook, "LoveHook"},
        {&AdManager::unlockFlowerCharm, "FlowerCharm"},
        {&AdManager::unlockLipsticCharm, "LipsticCharm"},
        {&AdManager::unlockPumkin, "PumkinCharm"},
        {&AdManager::unlockBall, "BallCharm"},
        {&AdManager::unlockSweetSticker, "SweetSticker"},
        {&AdManager::unlockGogglesSticker, "GogglesSticker"},
    };
    std::size_t stored = 0;
    for (const auto& [flag, key] : cases) {
        SCOPED_TRACE(key);
        m->*flag = true;
        ads().FireReward(kCraftingUnit);
        Step();
        EXPECT_EQ(Pref(key), 1);
        // The expected size grows by one per case, so a reward that also wrote a second new key
        // would make the comparison fail.
        EXPECT_EQ(doubles().prefs->All().size(), ++stored) << "only the rewarded key is written";
    }
}

TEST_F(AdManagerTest, IncomeDoublingIsAOneBitShiftThatNeverTraps) {
    AdManager* m = BuildCraftingAds();
    ReadyAds();
    // 0x40000000 is 1073741824; its double, 2147483648, is one above the largest 32-bit value and
    // wraps to the smallest. The other pairs cover an ordinary amount, zero and a negative one.
    for (const auto& [stored, doubled] : std::initializer_list<std::pair<int, int>>{
             {150, 300}, {0, 0}, {0x40000000, std::numeric_limits<int>::min()}, {-3, -6}}) {
        SetPref(keys::CurrentIncome, stored);
        m->claim2xIncome = true;
        ads().FireReward(kCraftingUnit);
        Step();
        EXPECT_EQ(Pref(keys::CurrentIncome), doubled) << stored;
    }
}

TEST_F(AdManagerTest, ARewardWithNoFlagRaisedOnlyLowersGiveReward) {
    AdManager* m = BuildCraftingAds();
    ReadyAds();
    // Counted after start-up, so only keys added by the reward could change the result.
    const auto before = doubles().prefs->All().size();
    ads().FireReward(kCraftingUnit);
    Step();
    EXPECT_FALSE(m->giveReward);
    EXPECT_EQ(doubles().prefs->All().size(), before);
}

TEST_F(AdManagerTest, ASecondManagerInTheSceneRemovesItself) {
    AdManager* first = BuildCraftingAds();
    BuildScene([] { GameObject::Create("Copy")->AddComponent<AdManager>(); });
    Step();
    EXPECT_EQ(AdManager::instance.get(), first);
    EXPECT_EQ(GameObject::Find("Copy"), nullptr);
    // One listener shows that the removed copy is not left registered with the ad service.
    EXPECT_EQ(ads().ListenerCount(), 1u);
}

TEST_F(AdManagerTest, NotificationsFromTheSdkThreadNeverRaceTheFrameLoop) {
    AdManager* m = BuildCraftingAds();
    ReadyAds();
    // Switched on only after start-up, so the setup above still runs in a predictable order.
    ads().DeliverOnOtherThread(true);
    // Atomic, because the test thread writes it while the notification thread reads it.
    std::atomic<bool> stop{false};
    std::thread sdk([&] {
        while (!stop) {
            ads().FireReward(kCraftingUnit);
            ads().FireDismissed(kCraftingUnit);
        }
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // At least 200 frames run. After that the loop goes on only while no reward has been applied,
    // for at most five seconds from the start, so a slowly scheduled thread doesn't fail the test.
    for (int i = 0;
         i < 200 || (Pref("HatCharm") == 0 && std::chrono::steady_clock::now() < deadline); ++i) {
        // Raised again in each round, because an applied reward lowers it.
        m->unlockHat = true;
        Step();
        std::this_thread::yield();
    }
    // The scene ends while notifications keep coming: the manager must leave the SDK cleanly.
    engine::DestroyImmediate(&m->gameObject());
    // These frames run with the manager gone while the other thread still fires rewards, so a
    // notification reaching the destroyed object would have time to show.
    for (int i = 0; i < 50; ++i) Step();
    stop = true;
    // Joined before the last checks, so no notification is under way when the listeners are
    // counted. Destroying a thread that is still joinable would end the program.
    sdk.join();
    EXPECT_EQ(Pref("HatCharm"), 1);
    EXPECT_EQ(ads().ListenerCount(), 0u);
}

// Puts the selection and shop managers on one object, since both hear the same ad service. Tests
// that need only one of them, or a different order, build their own scene.
class ShopAdsTest : public GameFixture {
  protected:
    void BuildShopAds() {
        BuildScene([&] {
            GameObject* managers = GameObject::Create("AdManagers");
            selection = managers->AddComponent<AdManagerSelection>();
            shop = managers->AddComponent<AdManagerShop>();
            selection->beadsAd = GameObject::Create("BeadsAd");
            selection->popitAd = GameObject::Create("PopitAd");
            selection->scoobieAd = GameObject::Create("ScoobieAd");
            selection->pearlAd = GameObject::Create("PearlAd");
            selection->typingAd = GameObject::Create("TypingAd");
        });
        Step();
        ads().CompleteInitialization();
        Step();
    }
    // Both stay null until BuildShopAds has run, so a test with its own scene must not use them.
    AdManagerSelection* selection = nullptr;
    AdManagerShop* shop = nullptr;
};

TEST_F(ShopAdsTest, BothShopManagersStartAndOnlyTheShopOneAppliesMusic) {
    SetPref(keys::Music, 1);
    // The volume starts at 1, so it can be seen that the selection manager leaves it alone and
    // that the shop manager then lowers it to 0.
    engine::Audio::SetGlobalVolume(1.0f);
    BuildScene([] { GameObject::Create("Selection")->AddComponent<AdManagerSelection>(); });
    Step();
    EXPECT_EQ(engine::Audio::GlobalVolume(), 1.0f);
    BuildScene([] { GameObject::Create("Shop")->AddComponent<AdManagerShop>(); });
    Step();
    EXPECT_EQ(engine::Audio::GlobalVolume(), 0.0f);
    ads().CompleteInitialization();
    // One completed initialisation serves both managers, and each loads its own unit once.
    EXPECT_EQ(ads().LoadCount(kSelectionUnit), 1);
    EXPECT_EQ(ads().LoadCount(kShopUnit), 1);
}

TEST_F(ShopAdsTest, OneRewardReachesBothManagersAndAppliesLeftoverFlags) {
    BuildShopAds();
    selection->unlockBeads = true;  // an earlier attempt that found no video
    shop->unlockGiftBox4 = true;
    // The reward is fired for the shop's unit, yet the selection manager applies its flag too: a
    // manager doesn't check which unit paid.
    ads().FireReward(kShopUnit);
    Step();
    EXPECT_EQ(Pref(keys::BeadGameplay), 1);
    EXPECT_FALSE(selection->beadsAd->activeSelf());
    EXPECT_TRUE(selection->popitAd->activeSelf());
    EXPECT_FALSE(selection->unlockBeads);
    EXPECT_FALSE(shop->unlockGiftBox4);
}

TEST_F(ShopAdsTest, EveryModeFlagStoresItsUnlockKeyAndHidesItsBadge) {
    BuildShopAds();
    // Each row ties a flag to its badge and its key, so a mix-up between two modes fails in the
    // row concerned.
    const struct {
        bool AdManagerSelection::*flag;
        engine::Ref<GameObject> AdManagerSelection::*badge;
        std::string_view key;
    } cases[] = {
        {&AdManagerSelection::unlockBeads, &AdManagerSelection::beadsAd, keys::BeadGameplay},
        {&AdManagerSelection::unlockPopit, &AdManagerSelection::popitAd, keys::PopitGameplay},
        {&AdManagerSelection::unlockScoobie, &AdManagerSelection::scoobieAd, keys::ScoobieGameplay},
        {&AdManagerSelection::unlockPearl, &AdManagerSelection::pearlAd, keys::PearlGameplay},
        {&AdManagerSelection::unlockTyping, &AdManagerSelection::typingAd, keys::TypingGameplay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        selection->*c.flag = true;
        ads().FireReward(kSelectionUnit);
        Step();
        EXPECT_EQ(Pref(c.key), 1);
        EXPECT_FALSE((selection->*c.badge)->activeSelf());
        EXPECT_FALSE(selection->*c.flag);
    }
    // BeadGameplay and BeadsGameplay differ by one letter; the reward may write only the first.
    EXPECT_EQ(Pref(keys::BeadsGameplay), 0) << "the hint key is a different key";
}

TEST_F(ShopAdsTest, VipFlagIsLoweredAndStoresNothing) {
    BuildShopAds();
    selection->unlockVIP = true;
    const auto before = doubles().prefs->All().size();
    ads().FireReward(kSelectionUnit);
    Step();
    EXPECT_FALSE(selection->unlockVIP);
    // Equal sizes show that no key was added; a changed value under an existing key would not be
    // noticed.
    EXPECT_EQ(doubles().prefs->All().size(), before);
}

TEST_F(ShopAdsTest, ShopFlagsAreAllLoweredByOneReward) {
    BuildShopAds();
    // A sample of furniture, gift box and income flags, raised together. Only their lowering is
    // checked here, not what each one grants.
    for (bool AdManagerShop::*flag :
         {&AdManagerShop::upgradeShelf, &AdManagerShop::upgradeCarpet, &AdManagerShop::upgradeWall,
          &AdManagerShop::unlockGiftBox8, &AdManagerShop::claim2xIncome})
        shop->*flag = true;
    ads().FireReward(kShopUnit);
    Step();
    EXPECT_FALSE(shop->upgradeShelf || shop->upgradeCarpet || shop->upgradeWall ||
                 shop->unlockGiftBox8 || shop->claim2xIncome);
}

}  // namespace
