// Rewarded unlocks of hooks, charms and stickers: lock objects from the keys, the flags each
// request lowers, and what an earned reward opens and selects.
#include <set>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "ads/rewarded_charms.h"
#include "ads/rewarded_hook.h"
#include "ads/rewarded_stickers.h"
#include "engine/game_object.h"
#include "flow/saved_keys.h"
#include "modes/beads/hook_selection_g2.h"
#include "modes/thread/hook_selection.h"
#include "support/game_fixture.h"

using engine::GameObject;
using testing_support::GameFixture;
using testing_support::kCraftingUnit;

namespace {

using Flag = bool AdManager::*;

// Pairs a pointer to a bool member of AdManager with its name, so one loop can set or read any
// listed flag, and a failed comparison prints names instead of bare booleans.
struct NamedFlag {
    Flag flag;
    const char* name;
};

// Builds both fields from one token: the member pointer checks at compile time that the flag
// exists, and #f spells the same token as text, so name and flag cannot drift apart.
#define FLAG(f)           \
    NamedFlag {           \
        &AdManager::f, #f \
    }
// RaiseAll and Raised reach just the flags listed here. A flag left out is neither raised nor
// reported, so a request that lowered it by mistake would go unnoticed; add every new unlock flag
// to this table.
const NamedFlag kAllFlags[] = {
    FLAG(unlockSHook),        FLAG(unlockHeartHook),    FLAG(unlockSmallHook),
    FLAG(unlockFishHook),     FLAG(unlockBabeHook),     FLAG(unlockHappyHook),
    FLAG(unlockLifeHook),     FLAG(unlockLoveHook),     FLAG(unlockYOLOHook),
    FLAG(unlockFlowerCharm),  FLAG(unlockUnicornCharm), FLAG(unlockMoonCharm),
    FLAG(unlockCrownCharm),   FLAG(unlockCatCharm),     FLAG(unlockPandaCharm),
    FLAG(unlockLipsticCharm), FLAG(unlockHeartCharm),   FLAG(unlockShoeCharm),
    FLAG(unlockSweetSticker), FLAG(unlockLipSticker),   FLAG(unlockGogglesSticker),
    FLAG(unlockCatSticker),   FLAG(unlockPumkin),       FLAG(unlockHat),
    FLAG(unlockPot),          FLAG(unlockSpider),       FLAG(unlockShock),
    FLAG(unlockBell),         FLAG(unlockBall)};
#undef FLAG

class RewardedUnlocksTest : public GameFixture {
  protected:
    // Set the unlock keys before calling this, because the locks are hidden from the saved keys as
    // the scene starts. The mode is stored first for the same reason, then the scene is built and
    // stepped, and the ad is made ready last.
    void Build(int gameplayType = 1) {
        SetPref(keys::GameplayType, gameplayType);
        BuildScene([&] {
            manager = GameObject::Create("AdManager")->AddComponent<AdManager>();
            hooks = GameObject::Create("Hooks")->AddComponent<RewardedHook>();
            charms = GameObject::Create("Charms")->AddComponent<RewardedCharms>();
            stickers = GameObject::Create("Stickers")->AddComponent<RewardedStickers>();
            // Gives the lock fields that the tests look at a plain object each. Choices two and
            // three are plain objects as well, with no selection component until a test adds one.
            for (auto* f : {&hooks->SHookObject1, &hooks->SHookObject2, &hooks->SHookObject3,
                            &hooks->heartHookObject1, &hooks->SHookPointerDown2,
                            &hooks->SHookPointerDown3, &charms->shoeObjectCharm3,
                            &charms->ballobject, &charms->flowerCharmObject2, &charms->shocksObject,
                            &stickers->catStickerObject2, &stickers->sweetStickerObject1})
                *f = GameObject::Create("Lock");
            // Choice one is the single choice with a real HookSelection. A selection through it
            // shows in two places: its Next button turns active and the static holder index
            // becomes 3.
            hooks->SHookPointerDown1 = GameObject::Create("ThreadChoice");
            choice = hooks->SHookPointerDown1->AddComponent<HookSelection>();
            choice->attachmentIndex = 3;
            choice->gotoStep3NextButton = GameObject::Create("Next");
            // Starts hidden, so an active button later proves that a selection ran.
            choice->gotoStep3NextButton->SetActive(false);
        });
        Step();
        // Initialization comes before the load, and both come before any request, so the first
        // request of a test finds a video loaded.
        ads().CompleteInitialization();
        ads().FireLoaded(kCraftingUnit);
        Step();
    }
    // Reports the reward for the video, then lets two frames pass so that callers check the keys
    // and locks after the scene has updated.
    void EarnReward() {
        ads().FireReward(kCraftingUnit);
        Step(2);
    }
    // Reads each listed flag through its member pointer. The result is a set, so comparisons do
    // not depend on the order of the table.
    std::set<std::string> Raised() const {
        std::set<std::string> raised;
        for (const auto& f : kAllFlags)
            if (manager->*f.flag) raised.insert(f.name);
        return raised;
    }
    void RaiseAll() {
        for (const auto& f : kAllFlags) manager->*f.flag = true;
    }
    // Filled in by Build and null before it, so every test calls Build before touching them. The
    // game objects own the components; the fixture just points at them.
    AdManager* manager = nullptr;
    RewardedHook* hooks = nullptr;
    RewardedCharms* charms = nullptr;
    RewardedStickers* stickers = nullptr;
    HookSelection* choice = nullptr;
};

// Covers the values around 1: SHook, ShoeCharm and CatSticker at 1 hide their locks, while
// HeartHook at 2, BallCharm at -1 and the unset sweet sticker key leave theirs showing.
TEST_F(RewardedUnlocksTest, OnlyAKeyOfExactlyOneHidesTheLocksAtStart) {
    SetPref("SHook", 1);
    SetPref("HeartHook", 2);
    SetPref("ShoeCharm", 1);
    SetPref("BallCharm", -1);
    SetPref("CatSticker", 1);
    Build();
    EXPECT_FALSE(hooks->SHookObject1->activeSelf() || hooks->SHookObject3->activeSelf());
    EXPECT_TRUE(hooks->heartHookObject1->activeSelf());
    EXPECT_FALSE(charms->shoeObjectCharm3->activeSelf());
    EXPECT_TRUE(charms->ballobject->activeSelf());
    EXPECT_FALSE(stickers->catStickerObject2->activeSelf());
    EXPECT_TRUE(stickers->sweetStickerObject1->activeSelf());
    EXPECT_FALSE(choice->gotoStep3NextButton->activeSelf()) << "start-up selects nothing";
}

// One row of the table: request makes the call, own is the flag it must leave raised, and lowered
// lists the flags it must clear. Any flag not in lowered is expected to stay up. The lambdas
// capture nothing, which lets them convert to a plain function pointer.
struct LoweringCase {
    const char* name;
    void (*request)(RewardedHook&, RewardedCharms&, RewardedStickers&);
    const char* own;
    std::vector<std::string> lowered;
};

// Five flags that the flower, pot and spider requests all lower. The panda row spells out its own
// list because its own flag belongs to this group and must stay raised.
const std::vector<std::string> kCatGroup = {"unlockCatCharm", "unlockPandaCharm",
                                            "unlockLipsticCharm", "unlockHeartCharm",
                                            "unlockShoeCharm"};

// Takes the first list by value and appends to that copy, so the shared group is left unchanged.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(RewardedUnlocksTest, EachRequestLowersOnlyItsOwnTableOfFlags) {
    Build();
    // The order matters: the rows below cut off the first entry for the S hook and the last for
    // the YOLO hook, leaving the other eight as lowered. A new hook flag belongs between those
    // two.
    const std::vector<std::string> hookFlags = {
        "unlockSHook",     "unlockHeartHook", "unlockSmallHook", "unlockFishHook", "unlockBabeHook",
        "unlockHappyHook", "unlockLifeHook",  "unlockLoveHook",  "unlockYOLOHook"};
    // The groups are not symmetric. Flower lowers 3 + 5 = 8 flags but leaves pumkin, hat, pot,
    // spider and shock raised, while panda lowers those first four and leaves flower, unicorn,
    // moon and crown alone.
    const LoweringCase cases[] = {
        {"S hook",
         [](auto& h, auto&, auto&) { h.UnlockSHook(); },
         "unlockSHook",
         {hookFlags.begin() + 1, hookFlags.end()}},
        {"YOLO hook",
         [](auto& h, auto&, auto&) { h.UnlockYOLOHook(); },
         "unlockYOLOHook",
         {hookFlags.begin(), hookFlags.end() - 1}},
        {"flower", [](auto&, auto& c, auto&) { c.UnlockflowerCharm(); }, "unlockFlowerCharm",
         Join({"unlockUnicornCharm", "unlockMoonCharm", "unlockCrownCharm"}, kCatGroup)},
        {"pot", [](auto&, auto& c, auto&) { c.UnlockPotCharm(); }, "unlockPot",
         Join({"unlockPumkin", "unlockHat", "unlockSpider"}, kCatGroup)},
        {"spider", [](auto&, auto& c, auto&) { c.UnlockSpiderCharm(); }, "unlockSpider",
         Join({"unlockPumkin", "unlockHat", "unlockPot"}, kCatGroup)},
        {"panda",
         [](auto&, auto& c, auto&) { c.UnlockPandaCharm(); },
         "unlockPandaCharm",
         {"unlockCatCharm", "unlockLipsticCharm", "unlockHeartCharm", "unlockShoeCharm",
          "unlockPumkin", "unlockHat", "unlockPot", "unlockSpider"}},
        {"bell",
         [](auto&, auto& c, auto&) { c.UnlockBellCharm(); },
         "unlockBell",
         {"unlockShock", "unlockBall"}},
        {"goggles",
         [](auto&, auto&, auto& s) { s.UnlockgogglesSticker(); },
         "unlockGogglesSticker",
         {"unlockSweetSticker", "unlockLipSticker", "unlockCatSticker"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts with all flags up, so whatever is down afterwards was lowered by this
        // request and not by the row before.
        RaiseAll();
        ads().FireDismissed(kCraftingUnit);  // the last video is over and the next one is ready
        ads().FireLoaded(kCraftingUnit);
        // The count keeps growing from row to row, so each request is checked as a difference of
        // one.
        const int shows = ads().ShowCount(kCraftingUnit);
        c.request(*hooks, *charms, *stickers);
        // Starts from all names and removes the lowered ones, so the comparison catches a flag
        // wrongly cleared as well as one wrongly kept.
        std::set<std::string> expected;
        for (const auto& f : kAllFlags) expected.insert(f.name);
        for (const auto& l : c.lowered) expected.erase(l);
        EXPECT_EQ(Raised(), expected);
        // Checks the table itself: a row that listed its own flag as lowered would fail here.
        EXPECT_TRUE(expected.count(c.own));
        EXPECT_EQ(ads().ShowCount(kCraftingUnit), shows + 1);
    }
}

// The flower request leaves the shock flag alone and the shocks request leaves the flower flag
// raised, so both are still up when the single reward arrives and both are applied.
TEST_F(RewardedUnlocksTest, AShocksRequestAfterAFlowerRequestUnlocksBothOnOneReward) {
    Build();
    charms->UnlockflowerCharm();
    charms->UnlockShocksCharm();
    EarnReward();
    EXPECT_EQ(Pref("FlowerCharm"), 1);
    EXPECT_EQ(Pref("ShocksCharm"), 1);
    EXPECT_FALSE(charms->flowerCharmObject2->activeSelf());
    EXPECT_FALSE(charms->shocksObject->activeSelf());
}

TEST_F(RewardedUnlocksTest, ARewardedHookInTheThreadModeIsSelectedThroughChoiceOne) {
    Build(1);
    hooks->UnlockSHook();
    EarnReward();
    EXPECT_EQ(Pref("SHook"), 1);
    EXPECT_FALSE(hooks->SHookObject2->activeSelf());
    EXPECT_TRUE(log().Contains("1gameplay"));
    EXPECT_TRUE(log().Contains("unlock called"));
    EXPECT_TRUE(choice->gotoStep3NextButton->activeSelf());
    // 3 is the attachmentIndex that Build gave to choice one.
    EXPECT_EQ(HookSelection::attachmentHolderIndex, 3);
}

TEST_F(RewardedUnlocksTest, ARewardedHookInTheBeadsModeIsSelectedThroughChoiceTwoOnly) {
    Build(2);
    auto* beads = hooks->SHookPointerDown2->AddComponent<HookSelectionG2>();
    // Differs from the 3 of choice one, so the holder index shows which choice was used.
    beads->attachmentIndex = 9;
    beads->gotoStep3NextButton = GameObject::Create("Beads next");
    beads->gotoStep3NextButton->SetActive(false);
    // The holder is static and outlives the objects of a test, so it is set to a known 0 here; the
    // last check then proves that choice one did not write its 3.
    HookSelection::attachmentHolderIndex = 0;
    hooks->UnlockSHook();
    EarnReward();
    EXPECT_EQ(Pref("SHook"), 1);
    EXPECT_TRUE(beads->gotoStep3NextButton->activeSelf());
    EXPECT_EQ(HookSelectionG2::attachmentHolderIndex, 9);
    EXPECT_FALSE(choice->gotoStep3NextButton->activeSelf());
    EXPECT_EQ(HookSelection::attachmentHolderIndex, 0);
}

// In mode 4 the reward still hides the locks, but no choice is selected, so the Next button stays
// hidden.
TEST_F(RewardedUnlocksTest, ARewardedHookInTheTypingModeOnlyLosesItsLocks) {
    Build(4);
    hooks->UnlockSHook();
    EarnReward();
    EXPECT_FALSE(hooks->SHookObject1->activeSelf());
    EXPECT_FALSE(log().Contains("unlock called"));
    EXPECT_FALSE(choice->gotoStep3NextButton->activeSelf());
}

// No video was ready for the hook, so its flag stayed raised; a charm video in the charm step
// then applies it. The hook is unlocked for good but the bracelet keeps the hook it has.
TEST_F(RewardedUnlocksTest, AHookFlagLeftRaisedIsNotFittedAfterTheHookStep) {
    Build(1);
    GameObject* hookPanel = GameObject::Create("HookPanel");
    // Just the choice moves under the panel. The locks stay outside it, so hiding the panel makes
    // the choice inactive in the hierarchy without touching the locks checked below.
    hooks->SHookPointerDown1->transform().SetParent(&hookPanel->transform(), false);
    hooks->UnlockSHook();
    hookPanel->SetActive(false);  // on to the charms
    charms->UnlockCatCharm();
    EarnReward();
    EXPECT_EQ(Pref("SHook"), 1);
    EXPECT_EQ(Pref("CatCharm"), 1);
    EXPECT_FALSE(hooks->SHookObject1->activeSelf());
    EXPECT_FALSE(log().Contains("unlock called"));
    EXPECT_FALSE(choice->gotoStep3NextButton->activeSelf());
}

// Calls the refresh directly, with the key already at 1 and no ad involved. The button is hidden
// between the two calls, so the second call must select the hook again for it to reappear.
TEST_F(RewardedUnlocksTest, RefreshingAnUnlockedHookSelectsItAgain) {
    SetPref("SHook", 1);
    Build(1);
    hooks->UnlockHooks_SHook();
    choice->gotoStep3NextButton->SetActive(false);
    hooks->UnlockHooks_SHook();
    EXPECT_TRUE(choice->gotoStep3NextButton->activeSelf());
    EXPECT_FALSE(hooks->SHookObject1->activeSelf());
}

}  // namespace
