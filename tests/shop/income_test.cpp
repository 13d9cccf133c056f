// The level income panel and the offline income panel.
#include "ads/ad_manager.h"
#include "ads/ad_manager_shop.h"
#include "engine/game_object.h"
#include "engine/png.h"
#include "engine/ui/image.h"
#include "flow/global_level_manager.h"
#include "flow/level_just_completed.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "shop/fetch_bracelet_made_in_last_level.h"
#include "shop/income_manager.h"
#include "shop/offline_income.h"
#include "shop/share_tying_bracelet.h"
#include "support/game_fixture.h"

using engine::GameObject;
using testing_support::GameFixture;
using testing_support::kCraftingUnit;
using testing_support::kShopUnit;

namespace {

class IncomeTest : public GameFixture {
  protected:
    // The return to the shop loads a scene by index, so the scenes are registered before each
    // test.
    void SetUp() override { RegisterGameScenes(); }

    // The level, customer and cash have to be stored before this call, because the pay is worked
    // out and the picture loaded as the panel starts.
    IncomeManager* BuildWinScreen() {
        BuildScene([&] {
            GameObject::Create("AdManager")->AddComponent<AdManager>();
            income = GameObject::Create("Income")->AddComponent<IncomeManager>();
            income->earnedMoney = GameObject::Create("Earned")->AddComponent<engine::Text>();
            income->myCashText = GameObject::Create("Cash")->AddComponent<engine::Text>();
            income->noThanks = Hidden("NoThanks");
            income->disabled2x = Hidden("Disabled2x");
            income->cashAnimation = Hidden("CashAnimation");
            income->bracelet = GameObject::Create("Bracelet");
            income->bracelet->AddComponent<engine::Image>();
            income->titleText = GameObject::Create("Title")->AddComponent<engine::Text>();
            income->titleTextList = {"Awesome!", "Great!"};
        });
        Step();
        ads().CompleteInitialization();
        return income;
    }
    GameObject* Hidden(const char* name) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        return o;
    }
    // Writes a real encoded picture to the test's data folder, so that the panel goes through its
    // normal loading and decoding.
    void StorePicture(const std::string& name, int w, int h) {
        engine::Texture t(w, h, engine::Vec4(0.2f, 0.6f, 0.9f, 1.0f));
        doubles().dataFolder->Write(name, engine::EncodePng(t));
    }
    IncomeManager* income = nullptr;
};

TEST_F(IncomeTest, PayFollowsTheNewLevelAndTheVipRule) {
    const struct {
        // The pay fits 200 + 50 for each level: level 10 gives 700. Level 0 counts as 1 and gives
        // 250. Customers 5 and 11 pay double, so level 20 gives 1200 or 2400, while 12 and 13 pay
        // the plain amount.
        int level, customer, pay;
    } table[] = {{2, 0, 300},    {10, 1, 700}, {20, 3, 1200}, {2, 5, 600},
                 {20, 11, 2400}, {0, 0, 250},  {6, 12, 500},  {6, 13, 500}};
    for (const auto& row : table) {
        SetPref(keys::CurrentLevel, row.level);
        SetPref(keys::CharacterIndex, row.customer);
        EXPECT_EQ(IncomeManager::LevelPay(keys::EffectiveLevel(row.level), row.customer), row.pay);
    }
    SetPref(keys::CurrentLevel, 6);
    SetPref(keys::CharacterIndex, 3);
    BuildWinScreen();
    EXPECT_EQ(Pref(keys::CurrentIncome), 500);
    EXPECT_EQ(income->earnedMoney->text, "$ 500");
    // The stored level is the one to play next, so the picture carries the number before it: 6 - 1
    // = 5.
    EXPECT_EQ(income->file, "5showcase.png");
}

// A damaged day below 1 is day 1, here as everywhere: the pay never turns negative.
TEST_F(IncomeTest, ADayBelowOneIsPaidAsDayOne) {
    SetPref(keys::CurrentLevel, -10);
    BuildWinScreen();
    EXPECT_EQ(Pref(keys::CurrentIncome), 250);
    EXPECT_EQ(income->earnedMoney->text, "$ 250");
    // The level is raised to 1 before the subtraction, so the number in the name is 0 and not -11.
    EXPECT_EQ(income->file, "0showcase.png");
}

// Day 25 stores 20 for the next level; the win screen and the shop still show day 25's
// bracelet for the rest of the launch. A fresh launch only has the stored day to go by.
TEST_F(IncomeTest, AfterDayTwentyFiveTheBraceletJustMadeIsShown) {
    SetPref(keys::CurrentLevel, 25);
    StorePicture("25showcase.png", 500, 500);
    // This is the picture that the usual rule of stored level minus one would pick, 20 - 1 = 19.
    // With both files present, a wrong choice would load without any error.
    StorePicture("19showcase.png", 500, 500);
    GlobalLevelManager* flow = nullptr;
    BuildScene([&] { flow = GameObject::Create("Flow")->AddComponent<GlobalLevelManager>(); });
    Step();
    flow->NextLevel();
    ASSERT_EQ(Pref(keys::CurrentLevel), 20);
    BuildWinScreen();
    // The pay goes by the stored level 20, 200 + 50 * 20 = 1200, although the picture is that of
    // day 25.
    EXPECT_EQ(Pref(keys::CurrentIncome), 1200);
    EXPECT_EQ(income->file, "25showcase.png");
    FetchBraceletMadeInLastLevel* frame = nullptr;
    ShareTyingBracelet* share = nullptr;
    BuildScene([&] {
        GameObject* o = GameObject::Create("LastBracelet");
        o->AddComponent<engine::Image>();
        frame = o->AddComponent<FetchBraceletMadeInLastLevel>();
        share = o->AddComponent<ShareTyingBracelet>();
    });
    Step();
    EXPECT_EQ(frame->file, "25showcase.png");
    EXPECT_EQ(share->shareFile, "25share.png");

    // The level just completed is held in memory only. Once it is cleared, the frame falls back on
    // the stored 20 and shows 19.
    level_just_completed::Forget();  // the next launch
    BuildScene([&] {
        GameObject* o = GameObject::Create("LastBracelet");
        o->AddComponent<engine::Image>();
        frame = o->AddComponent<FetchBraceletMadeInLastLevel>();
    });
    Step();
    EXPECT_EQ(frame->file, "19showcase.png");
}

TEST_F(IncomeTest, NoThanksPaysTheWholeAmountAtOnceAndReturnsToTheShopTwoSecondsLater) {
    // The same steps run at 60 frames per second and at half a second per frame, so a payment
    // spread over frames would come out different.
    for (float dt : {1.0f / 60.0f, 0.5f}) {
        SCOPED_TRACE(dt);
        // The previous pass ended in the shop. Without going back, the wait for the shop scene
        // below would succeed at once.
        LoadScene(scenes::kCrafting);
        SetPref(keys::CurrentLevel, 6);
        SetPref(keys::MyCash, 40);
        BuildWinScreen();
        ASSERT_TRUE(StepUntil([&] { return income->noThanks->activeSelf(); }, 3.5f, dt));
        income->NothanksButton();
        // The second press comes before the scene changes and must add nothing: 40 + 500 = 540.
        income->NothanksButton();
        EXPECT_EQ(Pref(keys::MyCash), 540) << "never short, whatever the frame rate";
        ASSERT_TRUE(
            StepUntil([&] { return engine().activeSceneIndex() == scenes::kShop; }, 3.0f, dt));
        EXPECT_EQ(Pref(keys::MyCash), 540);
        // The pending income is cleared, so it cannot be paid out again later.
        EXPECT_EQ(Pref(keys::CurrentIncome), 0);
    }
}

TEST_F(IncomeTest, TheDoublePayVideoDoublesAndPaysOnce) {
    SetPref(keys::CurrentLevel, 2);
    BuildWinScreen();
    ads().FireLoaded(kCraftingUnit);
    income->Claim2x();
    EXPECT_TRUE(income->disabled2x->activeSelf());
    ads().FireReward(kCraftingUnit);
    Step();
    // Level 2 pays 300, and the video makes that 600 in total, not 600 on top of the 300.
    EXPECT_EQ(Pref(keys::MyCash), 600);
    income->NothanksButton();  // still on screen: it must not pay again
    EXPECT_EQ(Pref(keys::MyCash), 600);
}

TEST_F(IncomeTest, ThePictureOfTheLevelJustPlayedIsShownAndADamagedOneIsSkipped) {
    SetPref(keys::CurrentLevel, 8);
    StorePicture("7showcase.png", 500, 500);
    BuildWinScreen();
    ASSERT_NE(income->texture, nullptr);
    EXPECT_EQ(income->texture->width(), 500);
    // The sprite must use the very texture that was loaded, which a pointer comparison shows.
    EXPECT_EQ(income->bracelet->GetComponent<engine::Image>()->sprite->texture, income->texture);

    LoadScene(scenes::kCrafting);
    // Seven bytes are far too few for a picture. The panel must carry on without a texture or
    // sprite and note the problem in the log.
    doubles().dataFolder->Write("7showcase.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    BuildWinScreen();
    EXPECT_EQ(income->texture, nullptr);
    EXPECT_EQ(income->bracelet->GetComponent<engine::Image>()->sprite, nullptr);
    EXPECT_TRUE(log().Contains("damaged"));
}

class OfflineIncomeTest : public GameFixture {
  protected:
    // The current level has to be stored before this call, since the rate is worked out as the
    // scene starts. The offer itself is read later, when UpdateValues is called.
    OfflineIncome* Build() {
        BuildScene([&] {
            GameObject::Create("Ads")->AddComponent<AdManagerShop>();
            offline = GameObject::Create("Offline")->AddComponent<OfflineIncome>();
            offline->offlineIncomeRateText =
                GameObject::Create("Rate")->AddComponent<engine::Text>();
            offline->offlineIncomeText = GameObject::Create("Pay")->AddComponent<engine::Text>();
            offline->offlineIncomeUI = GameObject::Create("Panel");
            offline->cashanim = GameObject::Create("CashAnim");
            offline->cashanim->SetActive(false);
        });
        Step();
        ads().CompleteInitialization();
        return offline;
    }
    OfflineIncome* offline = nullptr;
};

TEST_F(OfflineIncomeTest, EveryVisitStoresTheRateForTheLevel) {
    // The rates fit three times the level less one, with level 0 counted as 1: 3 * 4 - 1 = 11 and
    // 3 * 20 - 1 = 59.
    for (const auto& [level, rate] : {std::pair{0, 2}, std::pair{4, 11}, std::pair{20, 59}}) {
        SetPref(keys::CurrentLevel, level);
        Build();
        EXPECT_EQ(Pref(keys::OfflineIncomeRate), rate);
        EXPECT_EQ(offline->offlineIncomeRateText->text, "$" + std::to_string(rate) + "/MIN");
    }
}

TEST_F(OfflineIncomeTest, CollectingAddsToTheCashStoredNowAndLaterPurchasesStay) {
    SetPref(keys::MyCash, 100);
    Build();
    SetPref(keys::OfflineIncome, 495);
    offline->UpdateValues();
    EXPECT_EQ(offline->offlineIncomeText->text, "$ 495");
    SetPref(keys::MyCash, 1100);  // cash earned after the shop opened
    offline->noThanks();
    // 1100 + 495 = 1595. Adding to the 100 that was stored when the shop opened would give 595 and
    // lose the cash earned since.
    EXPECT_EQ(Pref(keys::MyCash), 1595);
    EXPECT_FALSE(offline->offlineIncomeUI->activeSelf());
    EXPECT_TRUE(offline->cashanim->activeSelf());
    Step(5);
    SetPref(keys::MyCash, 95);  // a purchase during the count-up
    StepSeconds(3.0f);
    // The count-up may change only what is shown. Writing its total back to the store would undo
    // the purchase.
    EXPECT_EQ(Pref(keys::MyCash), 95);
    offline->Claim2xCallback();  // the offer is paid once
    EXPECT_EQ(Pref(keys::MyCash), 95);
}

TEST_F(OfflineIncomeTest, TheVideoPaysTwiceTheOffer) {
    SetPref(keys::MyCash, 10);
    Build();
    SetPref(keys::OfflineIncome, 60);
    offline->UpdateValues();
    ads().FireLoaded(kShopUnit);
    offline->Claim2x();
    ads().FireReward(kShopUnit);
    Step();
    // The video pays 2 * 60 on top of the 10 already there, which makes 130.
    EXPECT_EQ(Pref(keys::MyCash), 130);
}

TEST_F(OfflineIncomeTest, ANegativeOfferPaysNothing) {
    SetPref(keys::MyCash, 10);
    Build();
    // Added as it stands, this offer would bring the cash down to 10 - 110 = -100.
    SetPref(keys::OfflineIncome, -110);
    offline->UpdateValues();
    offline->noThanks();
    EXPECT_EQ(Pref(keys::MyCash), 10);
}

}  // namespace
