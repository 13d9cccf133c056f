/*
 * Pays out rewarded videos in the shop: furniture upgrades first, then gift boxes, then doubled
 * offline income. Update consumes giveReward once and applies the flags raised by then, clearing
 * each as it is handled. The effects themselves live in other components; the two tables only say
 * which button or GiftBox callback belongs to which flag.
 */
#include "ads/ad_manager_shop.h"

#include <array>

#include "flow/haptic_feedback.h"
#include "flow/saved_keys.h"
#include "platform/services.h"
#include "shop/gift_box.h"
#include "shop/offline_income.h"
#include "shop/upgrade_button_control.h"

namespace {

using S = AdManagerShop;

// The button object is held by pointer to member too, so a reference assigned after start-up is
// still picked up when the reward lands.
struct UpgradeReward {
    bool S::*flag;
    engine::Ref<engine::GameObject> S::*button;
};

// In the order the rewards are processed.
const std::array<UpgradeReward, 9> kUpgradeRewards = {{
    {&S::upgradeShelf, &S::shelfUI},
    {&S::upgradeCarpet, &S::carpetUI},
    {&S::upgradeSofa, &S::sofaUI},
    {&S::upgradeSofa2, &S::sofa2UI},
    {&S::upgradeFloor, &S::FloorUI},
    {&S::upgradeCoffeeTable, &S::coffeeTableUI},
    {&S::upgradeLamp, &S::lampUI},
    {&S::upgradeBarChair, &S::barChairUI},
    {&S::upgradeWall, &S::wallUI},
}};

// All five rows end in the one GiftBox instance and differ only in the callback.
struct GiftBoxReward {
    bool S::*flag;
    void (GiftBox::*callback)();
};

const std::array<GiftBoxReward, 5> kGiftBoxRewards = {{
    {&S::unlockGiftBox4, &GiftBox::UnlockGiftBox4Callback},
    {&S::unlockGiftBox5, &GiftBox::UnlockGiftBox5Callback},
    {&S::unlockGiftBox6, &GiftBox::UnlockGiftBox6Callback},
    {&S::unlockGiftBox7, &GiftBox::UnlockGiftBox7Callback},
    {&S::unlockGiftBox8, &GiftBox::UnlockGiftBox8Callback},
}};

}  // namespace

// A duplicate leaves before the channel is made, and must not touch its members once its object is
// destroyed.
void AdManagerShop::Awake() {
    if (instance) {
        engine::DestroyImmediate(&gameObject());
        return;
    }
    instance = this;
    channel_ =
        std::make_unique<RewardedAdChannel>(giveReward, platform::setting::kRewardedUnitShop);
}

void AdManagerShop::Start() {
    feedback::ApplyMusicSetting(platform::Prefs().GetInt(keys::Music));
    channel_->StartUp();
}

void AdManagerShop::OnDestroy() {
    channel_.reset();
}

// Does nothing before Awake has made the channel or after OnDestroy has dropped it.
void AdManagerShop::ShowRewardBasedVideo() {
    if (channel_) channel_->ShowRewardBasedVideo();
}

void AdManagerShop::Update() {
    if (giveReward.exchange(false)) ApplyRaisedFlags();
}

void AdManagerShop::ApplyRaisedFlags() {
    ApplyUpgradeFlags();
    ApplyGiftBoxFlags();
    if (claim2xIncome) {
        if (OfflineIncome::get) OfflineIncome::get->Claim2xCallback();
        claim2xIncome = false;
    }
}

void AdManagerShop::ApplyUpgradeFlags() {
    for (const UpgradeReward& reward : kUpgradeRewards) {
        if (!(this->*reward.flag)) continue;
        // The upgrade needs both the button object and its UpgradeButtonControl. If either is
        // missing nothing is upgraded, yet the flag is still cleared below.
        if (const auto& button = this->*reward.button)
            if (auto* control = button->GetComponent<UpgradeButtonControl>())
                control->UpgradeWithAdsCallBack();
        this->*reward.flag = false;
    }
}

void AdManagerShop::ApplyGiftBoxFlags() {
    for (const GiftBoxReward& reward : kGiftBoxRewards) {
        if (!(this->*reward.flag)) continue;
        // Without a GiftBox the callback is skipped and the flag is used up all the same.
        if (GiftBox::get) (GiftBox::get.get()->*reward.callback)();
        this->*reward.flag = false;
    }
}
