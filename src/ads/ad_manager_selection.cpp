/*
 * Opens locked game modes, and the VIP thread, in return for a rewarded video. The channel made in
 * Awake is given giveReward; Update consumes it and runs through the raised flags. A mode from the
 * table is saved as unlocked, loses its ad badge and is entered straight away through
 * ShopUIManager, while VIP is entered without saving anything.
 */
#include "ads/ad_manager_selection.h"

#include <array>
#include <string_view>

#include "flow/saved_keys.h"
#include "platform/services.h"
#include "shop/shop_ui_manager.h"

namespace {

struct ModeReward {
    bool AdManagerSelection::*flag;
    engine::Ref<engine::GameObject> AdManagerSelection::*badge;
    std::string_view key;
    void (ShopUIManager::*enter)();
};

// In the order the rewards are processed.
const std::array<ModeReward, 5> kModeRewards = {{
    {&AdManagerSelection::unlockBeads, &AdManagerSelection::beadsAd, keys::BeadGameplay,
     &ShopUIManager::Beads},
    {&AdManagerSelection::unlockPopit, &AdManagerSelection::popitAd, keys::PopitGameplay,
     &ShopUIManager::Popit},
    {&AdManagerSelection::unlockScoobie, &AdManagerSelection::scoobieAd, keys::ScoobieGameplay,
     &ShopUIManager::Scoobie},
    {&AdManagerSelection::unlockPearl, &AdManagerSelection::pearlAd, keys::PearlGameplay,
     &ShopUIManager::Pearl},
    {&AdManagerSelection::unlockTyping, &AdManagerSelection::typingAd, keys::TypingGameplay,
     &ShopUIManager::Typing},
}};

// With no ShopUIManager present the mode is not entered, but its unlock has already been saved.
void EnterMode(void (ShopUIManager::*enter)()) {
    if (ShopUIManager::get) (ShopUIManager::get.get()->*enter)();
}

}  // namespace

// A duplicate destroys itself before making a channel, so just one manager listens for rewards.
void AdManagerSelection::Awake() {
    if (instance) {
        engine::DestroyImmediate(&gameObject());
        return;
    }
    instance = this;
    channel_ =
        std::make_unique<RewardedAdChannel>(giveReward, platform::setting::kRewardedUnitSelection);
}

void AdManagerSelection::Start() {
    channel_->StartUp();
}  // leaves the volume alone

void AdManagerSelection::OnDestroy() {
    channel_.reset();
}

void AdManagerSelection::ShowRewardBasedVideo() {
    if (channel_) channel_->ShowRewardBasedVideo();
}

void AdManagerSelection::Update() {
    if (giveReward.exchange(false)) ApplyRaisedFlags();
}

void AdManagerSelection::ApplyRaisedFlags() {
    for (const ModeReward& reward : kModeRewards) {
        if (!(this->*reward.flag)) continue;
        if (const auto& badge = this->*reward.badge) badge->SetActive(false);
        platform::Prefs().SetInt(reward.key, 1);
        // Cleared before the mode is entered, so whatever entering sets off finds the request
        // already settled.
        this->*reward.flag = false;
        EnterMode(reward.enter);
    }
    // Handled after the table, so it is entered last if a mode was raised too. No key is written,
    // so the next use needs another video.
    if (unlockVIP) {
        unlockVIP = false;
        EnterMode(&ShopUIManager::VIPThread);
    }
}
