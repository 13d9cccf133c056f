/*
 * Runs the panel through tables of member pointers, so one function can serve eight separately
 * named fields. Start loads the saved unlocks and hides the locks of boxes already open. A cash
 * purchase and a video callback both go through MarkUnlocked and then Select, in that order,
 * because Select ignores a closed box. The saved cash is the one that counts; mycash is a copy
 * read from it again and again.
 */
#include "shop/gift_box.h"

#include <string>

#include "ads/ad_manager_shop.h"
#include "engine/animator.h"
#include "flow/saved_keys.h"
#include "platform/services.h"
#include "shared/effects.h"

namespace {
using engine::Show;
using G = GiftBox;
using ObjectField = engine::Ref<engine::GameObject> G::*;

// This table starts at box 1 and the three below at box 2, as box 1 has no lock. Box 5 is
// therefore kBoxes[4] but kLocks[3].
constexpr ObjectField kBoxes[] = {&G::giftbox1, &G::giftbox2, &G::giftbox3, &G::giftbox4,
                                  &G::giftbox5, &G::giftbox6, &G::giftbox7, &G::giftbox8};
constexpr ObjectField kLocks[] = {&G::lock2, &G::lock3, &G::lock4, &G::lock5,
                                  &G::lock6, &G::lock7, &G::lock8};
constexpr ObjectField kLockUIs[] = {&G::lock2UI, &G::lock3UI, &G::lock4UI, &G::lock5UI,
                                    &G::lock6UI, &G::lock7UI, &G::lock8UI};
constexpr std::int32_t G::*kUnlocks[] = {&G::unlockGiftbox2, &G::unlockGiftbox3, &G::unlockGiftbox4,
                                         &G::unlockGiftbox5, &G::unlockGiftbox6, &G::unlockGiftbox7,
                                         &G::unlockGiftbox8};

}  // namespace

// The number is not checked here: callers must pass 1 to 8.
engine::Ref<engine::GameObject>& GiftBox::Box(int box) {
    return this->*kBoxes[box - 1];
}
// Box 1 would give index -1 here and in the next two accessors, so loops over locks start at 2.
engine::Ref<engine::GameObject>& GiftBox::Lock(int box) {
    return this->*kLocks[box - 2];
}
engine::Ref<engine::GameObject>& GiftBox::LockUI(int box) {
    return this->*kLockUIs[box - 2];
}
std::int32_t& GiftBox::UnlockValue(int box) {
    return this->*kUnlocks[box - 2];
}

bool GiftBox::IsOpen(int box) const {
    if (box == 1) return true;
    // Rejects other numbers before the table is indexed, so 0 or 9 counts as closed.
    if (box < 2 || box > 8) return false;
    return keys::IsUnlocked(this->*kUnlocks[box - 2]);
}

void GiftBox::Start() {
    auto& prefs = platform::Prefs();
    currentLevel = keys::EffectiveLevel(prefs.GetInt(keys::CurrentLevel));
    if (currentLevel <= 2) Show(hand, true);
    for (int box = 2; box <= 8; ++box) {
        // IsOpen answers from these fields and not from the saved values, so they have to be
        // loaded before a box can be selected.
        UnlockValue(box) = prefs.GetInt(keys::GiftboxKey(box));
        if (!keys::IsUnlocked(UnlockValue(box))) continue;
        Show(Lock(box), false);
        Show(LockUI(box), false);
    }
}

void GiftBox::Update() {
    mycash = platform::Prefs().GetInt(keys::MyCash);
    if (mycashText) mycashText->text = "$ " + std::to_string(mycash);
}

void GiftBox::Select(int box) {
    if (!IsOpen(box)) return;
    // Goes through all eight, so whichever box was shown before is hidden without having to be
    // remembered.
    for (int other = 1; other <= 8; ++other) Show(Box(other), other == box);
    Show(nextButton, true);
}

void GiftBox::MarkUnlocked(int box) {
    Show(Lock(box), false);
    Show(LockUI(box), false);
    // The saved value keeps the box open for later visits, and the field makes IsOpen agree at
    // once; a caller's Select straight afterwards depends on the field.
    platform::Prefs().SetInt(keys::GiftboxKey(box), 1);
    UnlockValue(box) = 1;
}

void GiftBox::BuyWithCash(int box, std::int32_t price) {
    if (IsOpen(box)) return;  // bought already: a second press takes no more cash
    // Judged on the cash stored now, not a copy from an earlier tick.
    mycash = platform::Prefs().GetInt(keys::MyCash);
    // Cash equal to the price is enough: 1000 for box 2 leaves 0.
    if (mycash < price) return;
    MarkUnlocked(box);
    mycash -= price;
    platform::Prefs().SetInt(keys::MyCash, mycash);
    effects::Play(particle);
    Select(box);
}

void GiftBox::AskForVideo(int box) {
    AdManagerShop* ads = AdManagerShop::instance.get();
    if (!ads) return;
    bool AdManagerShop::*flags[] = {&AdManagerShop::unlockGiftBox4, &AdManagerShop::unlockGiftBox5,
                                    &AdManagerShop::unlockGiftBox6, &AdManagerShop::unlockGiftBox7,
                                    &AdManagerShop::unlockGiftBox8};
    // Box 4 is index 0 and box 8 index 4, so only 4 to 8 may be passed. The flag is raised before
    // the video starts, so that it already says which box the reward is for.
    ads->*flags[box - 4] = true;
    ads->ShowRewardBasedVideo();
}

void GiftBox::UnlockByVideo(int box) {
    MarkUnlocked(box);
    effects::Play(particle);
    Select(box);
}

void GiftBox::StartAnimation() {
    // A box without a model or an animator is skipped, and the others still start.
    for (int box = 1; box <= 8; ++box)
        if (const auto& model = Box(box))
            if (auto* animator = model->GetComponentInChildren<engine::Animator>(true))
                animator->setEnabled(true);
}
