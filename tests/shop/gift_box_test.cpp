// The gift box panel: selection, cash purchases and video unlocks.
#include "shop/gift_box.h"

#include "ads/ad_manager_shop.h"
#include "engine/game_object.h"
#include "flow/saved_keys.h"
#include "support/game_fixture.h"

using engine::GameObject;
using testing_support::GameFixture;
using testing_support::kShopUnit;

namespace {

class GiftBoxTest : public GameFixture {
  protected:
    GiftBox* Build() {
        // A test may call Build several times. The old panel and ad manager are destroyed at once,
        // so that two of them never exist side by side.
        if (box) engine::DestroyImmediate(&box->gameObject());
        if (auto* ads = GameObject::Find("Ads")) engine::DestroyImmediate(ads);
        BuildScene([&] {
            box = GameObject::Create("GiftBox")->AddComponent<GiftBox>();
            GameObject::Create("Ads")->AddComponent<AdManagerShop>();
            for (int n = 1; n <= 8; ++n) {
                box->Box(n) = Hidden("Box" + std::to_string(n));
                // Box 1 is free from the start and has no lock objects.
                if (n < 2) continue;
                box->Lock(n) = GameObject::Create("Lock" + std::to_string(n));
                box->LockUI(n) = GameObject::Create("LockUI" + std::to_string(n));
            }
            box->nextButton = Hidden("Next");
            box->hand = Hidden("Hand");
            box->particle = Hidden("Particle");
        });
        Step();
        ads().CompleteInitialization();
        return box;
    }
    GameObject* Hidden(const std::string& name) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        return o;
    }
    GiftBox* box = nullptr;
};

TEST_F(GiftBoxTest, CashExactlyThePriceBuysTheBoxAndOneLessDoesNot) {
    SetPref(keys::MyCash, 999);
    Build();
    // Box 2 costs 1000, so 999 must leave the unlock, the cash and the panel unchanged.
    box->UnlockGiftBox2();
    EXPECT_EQ(Pref("UnlockGiftbox2"), 0);
    EXPECT_EQ(Pref(keys::MyCash), 999);
    EXPECT_FALSE(box->nextButton->activeSelf());

    SetPref(keys::MyCash, 1000);
    box->UnlockGiftBox2();
    EXPECT_EQ(Pref("UnlockGiftbox2"), 1);
    EXPECT_EQ(Pref(keys::MyCash), 0);
    EXPECT_FALSE(box->Lock(2)->activeSelf());
    // Buying also selects the box, so it shows and the next button appears without another press.
    EXPECT_TRUE(box->Box(2)->activeSelf());
    EXPECT_TRUE(box->nextButton->activeSelf());
    EXPECT_TRUE(box->particle->activeSelf());
}

TEST_F(GiftBoxTest, ADoublePressBuysOnce) {
    SetPref(keys::MyCash, 5000);
    Build();
    box->UnlockGiftBox3();
    box->UnlockGiftBox3();
    // 5000 less the price of 2000 leaves 3000. Charging for the second press would leave 1000.
    EXPECT_EQ(Pref(keys::MyCash), 3000);
    EXPECT_TRUE(box->Box(3)->activeSelf());
}

TEST_F(GiftBoxTest, LockedBoxesCannotBeSelectedAndOneShowsAtATime) {
    Build();
    // Nothing is stored for box 4, so it counts as locked and the press must not bring up the next
    // button either.
    box->SelectGiftbox4();
    EXPECT_FALSE(box->Box(4)->activeSelf());
    EXPECT_FALSE(box->nextButton->activeSelf());
    box->SelectGiftbox1();
    EXPECT_TRUE(box->Box(1)->activeSelf());
    EXPECT_TRUE(box->nextButton->activeSelf());
}

TEST_F(GiftBoxTest, StoredUnlocksHideLocksAndOnlyOneCountsAsOpen) {
    SetPref("UnlockGiftbox5", 1);
    // Only a stored 1 means open; testing for any nonzero value would wrongly open box 6.
    SetPref("UnlockGiftbox6", 2);
    Build();
    EXPECT_FALSE(box->Lock(5)->activeSelf());
    EXPECT_FALSE(box->LockUI(5)->activeSelf());
    EXPECT_TRUE(box->Lock(6)->activeSelf());
    box->SelectGiftbox6();
    EXPECT_FALSE(box->Box(6)->activeSelf());
    box->SelectGiftbox5();
    EXPECT_TRUE(box->Box(5)->activeSelf());
}

TEST_F(GiftBoxTest, AVideoUnlocksBoxesFourToEight) {
    Build();
    // The video has to be loaded before the press can show it.
    ads().FireLoaded(kShopUnit);
    box->UnlockGiftBox7();
    EXPECT_EQ(ads().ShowCount(kShopUnit), 1);
    // The unlock hangs on the reward, not on the video being shown, and the Step lets the game act
    // on it before the checks.
    ads().FireReward(kShopUnit);
    Step();
    EXPECT_EQ(Pref("UnlockGiftbox7"), 1);
    EXPECT_FALSE(box->Lock(7)->activeSelf());
    EXPECT_TRUE(box->Box(7)->activeSelf());
    EXPECT_TRUE(box->nextButton->activeSelf());
}

TEST_F(GiftBoxTest, TheHandHintShowsUpToLevelTwo) {
    for (int level : {0, 2, 3}) {
        SetPref(keys::CurrentLevel, level);
        // The hint is decided as the panel starts, so each level needs a fresh build. Level 2
        // still shows it and level 3 does not.
        Build();
        EXPECT_EQ(box->hand->activeSelf(), level <= 2) << level;
    }
}

}  // namespace
