// Furniture upgrades: the offer table, cash purchases, video steps and damaged stages.
#include "shop/upgrade_button_control.h"

#include "ads/ad_manager_shop.h"
#include "engine/game_object.h"
#include "flow/saved_keys.h"
#include "shop/upgrade_step_tag.h"
#include "support/game_fixture.h"

using engine::GameObject;
using testing_support::GameFixture;
using testing_support::kShopUnit;

namespace {

// Both pointers are null until the first Build and then refer to the latest piece and its ad
// manager. Each Build destroys the old pair, so nothing taken from them may be used afterwards.
class UpgradeTest : public GameFixture {
  protected:
    // Set the stored stage and level before calling, since the Step near the end runs the piece's
    // first frame with them. The name is also the pref key of the stage.
    UpgradeButtonControl* Build(const std::string& name = "Shelf") {
        // Each build is a fresh shop: the previous one goes first.
        if (shop) engine::DestroyImmediate(&shop->gameObject());
        if (u) engine::DestroyImmediate(&u->gameObject());
        BuildScene([&] {
            GameObject* ads = GameObject::Create("Ads");
            shop = ads->AddComponent<AdManagerShop>();
            u = GameObject::Create(name)->AddComponent<UpgradeButtonControl>();
            u->upgradeName = name;
            u->upgradePrice = {500, 1500, 3000};
            u->UpgradeWithAds = Hidden("Ads");
            u->UpgradeWithCash = Hidden("Cash");
            u->Upgrade1 = Hidden("Look1");
            u->Upgrade2 = Hidden("Look2");
            u->Upgrade3 = Hidden("Look3");
            u->Upgrade4 = Hidden("Look4");
            u->day3 = Hidden("Day3");
            u->day6 = Hidden("Day6");
            for (GameObject* label : {u->day3.get(), u->day6.get()})
                GameObject::Create("Words", &label->transform())->AddComponent<engine::Text>();
            u->plusSign = GameObject::Create("Plus");
            u->upgradePriceText = u->plusSign->AddComponent<engine::Text>();
            // A reward reaches the piece through this slot. It is the shelf's, so rewards are
            // followed to the end for Shelf alone, and other names are checked up to their flag.
            shop->shelfUI = &u->gameObject();
        });
        Step();
        ads().CompleteInitialization();
        return u;
    }
    GameObject* Hidden(const char* name) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        return o;
    }
    // Which offer a press of plus shows: "cash", "ad", "day3", "day6" or "".
    std::string Offer() {
        // Offers left from an earlier press are hidden first, so whatever is active afterwards
        // comes from this one.
        for (auto* o : {&u->UpgradeWithCash, &u->UpgradeWithAds, &u->day3, &u->day6})
            (*o)->SetActive(false);
        u->Plus();
        if (u->UpgradeWithCash->activeSelf()) return "cash";
        if (u->UpgradeWithAds->activeSelf()) return "ad";
        if (u->day3->activeSelf()) return "day3";
        if (u->day6->activeSelf()) return "day6";
        return "";
    }
    UpgradeButtonControl* u = nullptr;
    AdManagerShop* shop = nullptr;
};

TEST_F(UpgradeTest, PlusOffersTheNextStepByStageCashAndLevel) {
    // Cash has to exceed the price: 501 buys at 500, while exactly 500 offers nothing, not even a
    // video. At stage 1, level 3 is enough for cash, but a player with 100 waits for level 4. At
    // stage 2 the same 100 shows nothing at level 2 and a video at level 3.
    const struct {
        int stage, cash, level;
        const char* offer;
    } table[] = {
        {0, 501, 1, "cash"},  {0, 0, 1, "ad"},      {0, 500, 9, ""},   {1, 1501, 2, "day3"},
        {1, 1501, 3, "cash"}, {1, 100, 3, "day3"},  {1, 100, 4, "ad"}, {1, 1500, 5, ""},
        {2, 3001, 2, "day6"}, {2, 3001, 3, "cash"}, {2, 100, 2, ""},   {2, 100, 3, "ad"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << row.stage << " " << row.cash << " " << row.level);
        SetPref("Shelf", row.stage);
        SetPref(keys::CurrentLevel, row.level);
        SetPref(keys::MyCash, row.cash);
        Build();
        EXPECT_EQ(Offer(), row.offer);
        EXPECT_EQ(u->upgradePriceText->text, std::to_string(u->upgradePrice[row.stage]));
    }
}

// The day labels name the day the step is really offered: the second step opens for cash on
// day 3 but for a video only on day 4; the third opens on day 3.
TEST_F(UpgradeTest, TheDayLabelsNameTheDayTheStepOpens) {
    const struct {
        int stage, cash, level;
        const char* words;
    } table[] = {
        {1, 1501, 2, "Opens\nDAY 3"},
        {1, 100, 2, "Opens\nDAY 4"},
        {1, 100, 3, "Opens\nDAY 4"},
        {2, 3001, 2, "Opens\nDAY 3"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << row.stage << " " << row.cash << " " << row.level);
        SetPref("Shelf", row.stage);
        SetPref(keys::CurrentLevel, row.level);
        SetPref(keys::MyCash, row.cash);
        Build();
        const std::string offer = Offer();
        ASSERT_TRUE(offer == "day3" || offer == "day6");
        // The object called day6 belongs to the third step, although its words say DAY 3.
        GameObject* label = offer == "day3" ? u->day3.get() : u->day6.get();
        EXPECT_EQ(label->GetComponentInChildren<engine::Text>(true)->text, row.words);
    }
}

TEST_F(UpgradeTest, BuyingTheThirdStepTakesItsPriceAndFinishesThePiece) {
    SetPref("Shelf", 2);
    SetPref(keys::CurrentLevel, 5);
    SetPref(keys::MyCash, 4000);
    Build();
    // The look number is the stage plus one, so stage 2 wears the third look until the purchase.
    EXPECT_TRUE(u->Upgrade3->activeSelf());
    ASSERT_EQ(Offer(), "cash");
    u->UpgradeWithMyCash();
    u->UpgradeWithMyCash();  // a double press buys once
    StepSeconds(0.6f);
    // One charge leaves 4000 - 3000 = 1000.
    EXPECT_EQ(Pref(keys::MyCash), 1000);
    EXPECT_EQ(Pref("Shelf"), 3);
    EXPECT_FALSE(u->Upgrade3->activeSelf());
    EXPECT_TRUE(u->Upgrade4->activeSelf());
    EXPECT_FALSE(u->UpgradeWithCash->activeSelf());
    EXPECT_FALSE(u->plusSign->activeSelf());
}

TEST_F(UpgradeTest, CashEarnedJustBeforeABuyIsNotLost) {
    SetPref(keys::MyCash, 600);
    Build();
    ASSERT_EQ(Offer(), "cash");
    // The offer was made at 600. The buy has to start from the stored cash, 1095 - 500 = 595;
    // working from a remembered 600 would leave 100 and lose the 495.
    SetPref(keys::MyCash, 600 + 495);  // offline income collected within the last second
    u->UpgradeWithMyCash();
    StepSeconds(0.6f);
    EXPECT_EQ(Pref(keys::MyCash), 595);
    EXPECT_EQ(Pref("Shelf"), 1);
}

TEST_F(UpgradeTest, AVideoStepTakesNoCash) {
    SetPref(keys::MyCash, 10);
    Build();
    ads().FireLoaded(kShopUnit);
    ASSERT_EQ(Offer(), "ad");
    u->UpgradeWithAd();
    EXPECT_TRUE(shop->upgradeShelf);
    // The press raised the shelf's flag, which ties the coming reward to this piece. The Step
    // applies the reward, and the piece then gets 36 frames to change.
    ads().FireReward(kShopUnit);
    Step();
    StepSeconds(0.6f);
    EXPECT_EQ(Pref("Shelf"), 1);
    EXPECT_EQ(Pref(keys::MyCash), 10);
    EXPECT_TRUE(u->Upgrade2->activeSelf());
    EXPECT_FALSE(u->UpgradeWithAds->activeSelf());
}

TEST_F(UpgradeTest, EveryPieceRaisesItsOwnVideoFlag) {
    // Names and flags do not match word for word: BarTable raises upgradeBarChair and Mat raises
    // upgradeCarpet. Sofa2 and Sofa need separate flags although one name begins with the other.
    const std::pair<const char*, bool AdManagerShop::*> pieces[] = {
        {"Shelf", &AdManagerShop::upgradeShelf},
        {"BarTable", &AdManagerShop::upgradeBarChair},
        {"Floor", &AdManagerShop::upgradeFloor},
        {"CoffeeTable", &AdManagerShop::upgradeCoffeeTable},
        {"Lampset", &AdManagerShop::upgradeLamp},
        {"Sofa2", &AdManagerShop::upgradeSofa2},
        {"Sofa", &AdManagerShop::upgradeSofa},
        {"Wall", &AdManagerShop::upgradeWall},
        {"Mat", &AdManagerShop::upgradeCarpet},
    };
    for (const auto& [name, flag] : pieces) {
        // Each piece comes with a new ad manager, so a raised flag is due to this press and not an
        // earlier one. No video is loaded; the press alone raises it.
        Build(name);
        u->UpgradeWithAd();
        EXPECT_TRUE(shop->*flag) << name;
    }
    Build("Chair");
    u->UpgradeWithAd();
    EXPECT_FALSE(shop->upgradeShelf || shop->upgradeSofa);
}

TEST_F(UpgradeTest, DamagedStagesShowTheNearestLook) {
    // Stages 0 to 3 have looks 1 to 4. A stored -1 is shown as stage 0, and both 4 and 99 as stage
    // 3, with exactly one look active each time.
    for (const auto& [stored, look] : {std::pair{4, 4}, std::pair{-1, 1}, std::pair{99, 4}}) {
        SetPref("Shelf", stored);
        Build();
        const engine::Ref<GameObject> looks[] = {u->Upgrade1, u->Upgrade2, u->Upgrade3,
                                                 u->Upgrade4};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(looks[i]->activeSelf(), i + 1 == look) << stored;
    }
}

}  // namespace

namespace {

TEST(UpgradeStepTag, NamesTheNextStepAndItsPriceUntilAllAreBought) {
    const std::vector<std::int32_t> prices{300, 800, 1500};
    // The step shown is the stage plus one and the price is the entry at the stage: stage 2 gives
    // 3/3 and $1500. From stage 3 on there is no entry to read, so the done text replaces both.
    for (const auto& [stage, text] :
         {std::pair{0, "STEP 1/3 \u00B7 $300"}, std::pair{2, "STEP 3/3 \u00B7 $1500"},
          std::pair{3, "ALL DONE"}, std::pair{7, "ALL DONE"}})
        EXPECT_EQ(UpgradeStepTag::Describe(stage, prices), text) << stage;
}

}  // namespace
