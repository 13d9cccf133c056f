/*
 * Turns an earned rewarded video into saved decoration unlocks, hidden ad buttons and doubled
 * income. Awake keeps a single instance and builds the ad channel around giveReward, Start sets
 * the channel going, and OnDestroy drops it. Raised reward flags change nothing by themselves:
 * Update waits for giveReward, clears it, and then applies the flags raised at that moment.
 * Decorations go through one table that ties a flag to its saved key and its refresh, so the loop
 * needs no code of its own for a single reward.
 */
#include "ads/ad_manager.h"

#include <array>
#include <string_view>

#include "ads/rewarded_charms.h"
#include "ads/rewarded_hook.h"
#include "ads/rewarded_stickers.h"
#include "flow/haptic_feedback.h"
#include "flow/saved_keys.h"
#include "modes/popit/fidget_selection_script.h"
#include "modes/runner/selection_runner_script.h"
#include "platform/services.h"
#include "shop/income_manager.h"

namespace {

// The flag is a pointer to member, so the constant table holds no state and is read against the
// current manager. The refresh is a plain function pointer, so a lambda in the table cannot
// capture anything.
struct DecorationReward {
    bool AdManager::*flag;
    std::string_view key;
    void (*refresh)();
};

// Does nothing when no RewardedHook is present; the unlock is still kept, because its key was
// stored beforehand.
void RefreshHook(void (RewardedHook::*op)()) {
    if (RewardedHook::get) (RewardedHook::get.get()->*op)();
}
// Shared by the charm rows: two charms raised together run it twice.
void RefreshCharms() {
    if (RewardedCharms::get) RewardedCharms::get->UnlockHooks();
}
void RefreshStickers() {
    if (RewardedStickers::get) RewardedStickers::get->UnlockHooks();
}

// In the order the rewards are processed.
const std::array<DecorationReward, 29> kDecorationRewards = {{
    {&AdManager::unlockSHook, keys::SHook, [] { RefreshHook(&RewardedHook::UnlockHooks_SHook); }},
    {&AdManager::unlockHeartHook, keys::HeartHook,
     [] { RefreshHook(&RewardedHook::UnlockHooks_HeartHook); }},
    {&AdManager::unlockSmallHook, keys::SmallHook,
     [] { RefreshHook(&RewardedHook::UnlockHooks_SmallHook); }},
    {&AdManager::unlockFishHook, keys::FishHook,
     [] { RefreshHook(&RewardedHook::UnlockHooks_FishHook); }},
    {&AdManager::unlockBabeHook, keys::BabeHook,
     [] { RefreshHook(&RewardedHook::UnlockHooks_BabeHook); }},
    {&AdManager::unlockHappyHook, keys::HappyHook,
     [] { RefreshHook(&RewardedHook::UnlockHooks_HappyHook); }},
    {&AdManager::unlockLifeHook, keys::LifeHook,
     [] { RefreshHook(&RewardedHook::UnlockHooks_LifeHook); }},
    {&AdManager::unlockLoveHook, keys::LoveHook,
     [] { RefreshHook(&RewardedHook::UnlockHooks_love); }},
    {&AdManager::unlockYOLOHook, keys::YOLOHook,
     [] { RefreshHook(&RewardedHook::UnlockHooks_YoloHook); }},
    {&AdManager::unlockFlowerCharm, keys::FlowerCharm, RefreshCharms},
    {&AdManager::unlockUnicornCharm, keys::UnicornCharm, RefreshCharms},
    {&AdManager::unlockMoonCharm, keys::MoonCharm, RefreshCharms},
    {&AdManager::unlockCrownCharm, keys::CrownCharm, RefreshCharms},
    {&AdManager::unlockCatCharm, keys::CatCharm, RefreshCharms},
    {&AdManager::unlockPandaCharm, keys::PandaCharm, RefreshCharms},
    {&AdManager::unlockLipsticCharm, keys::LipsticCharm, RefreshCharms},
    {&AdManager::unlockHeartCharm, keys::HeartCharm, RefreshCharms},
    {&AdManager::unlockShoeCharm, keys::ShoeCharm, RefreshCharms},
    {&AdManager::unlockSweetSticker, keys::SweetSticker, RefreshStickers},
    {&AdManager::unlockLipSticker, keys::LipSticker, RefreshStickers},
    {&AdManager::unlockGogglesSticker, keys::GogglesSticker, RefreshStickers},
    {&AdManager::unlockCatSticker, keys::CatSticker, RefreshStickers},
    {&AdManager::unlockPumkin, keys::PumkinCharm, RefreshCharms},
    {&AdManager::unlockHat, keys::HatCharm, RefreshCharms},
    {&AdManager::unlockPot, keys::PotCharm, RefreshCharms},
    {&AdManager::unlockSpider, keys::SpiderCharm, RefreshCharms},
    {&AdManager::unlockShock, keys::ShocksCharm, RefreshCharms},
    {&AdManager::unlockBell, keys::BellCharm, RefreshCharms},
    {&AdManager::unlockBall, keys::BallCharm, RefreshCharms},
}};

}  // namespace

// A second copy removes its own object and returns at once, without touching its members again or
// making a channel. The first copy stays the instance.
void AdManager::Awake() {
    if (instance) {
        engine::DestroyImmediate(&gameObject());
        return;
    }
    instance = this;
    channel_ =
        std::make_unique<RewardedAdChannel>(giveReward, platform::setting::kRewardedUnitCrafting);
}

// Relies on Awake having made the channel, which it uses without a null test.
void AdManager::Start() {
    feedback::ApplyMusicSetting(platform::Prefs().GetInt(keys::Music));
    channel_->StartUp();
}

// From here on a request for a video is quietly ignored, since ShowRewardBasedVideo tests the
// channel.
void AdManager::OnDestroy() {
    channel_.reset();
}

// Does not look at the reward flags: the caller has to raise its own, or the earned reward will
// find nothing to apply.
void AdManager::ShowRewardBasedVideo() {
    if (channel_) channel_->ShowRewardBasedVideo();
}

void AdManager::Update() {
    // Taken before the effects run, so a reward that lands meanwhile is applied next tick.
    if (giveReward.exchange(false)) ApplyRaisedFlags();
}

void AdManager::ApplyRaisedFlags() {
    ApplyDecorationFlags();
    // The flag is cleared even if the button or the selection script is gone, so the request is
    // not repeated with a later reward.
    if (disableAdButtonFidget) {
        if (adButtonFidget) adButtonFidget->SetActive(false);
        if (FidgetSelectionScript::instance) FidgetSelectionScript::instance->Cool();
        disableAdButtonFidget = false;
    }
    if (disableAdButtonRunner) {
        if (adButtonRunner) adButtonRunner->SetActive(false);
        if (SelectionRunnerScript::get) SelectionRunnerScript::get->Cool();
        disableAdButtonRunner = false;
    }
    // This flag is cleared inside the call, unlike the two above.
    if (claim2xIncome) ApplyIncomeDoubling();
}

void AdManager::ApplyDecorationFlags() {
    for (const DecorationReward& reward : kDecorationRewards) {
        if (!(this->*reward.flag)) continue;
        // Stored before the refresh, so a refresh that reads the settings already sees the unlock.
        platform::Prefs().SetInt(reward.key, 1);
        reward.refresh();
        this->*reward.flag = false;
    }
}

// Works on the stored income: 150 becomes 300, and 0 stays 0. The flag drops before the animation
// starts, and the new value is stored by then.
void AdManager::ApplyIncomeDoubling() {
    if (disabledClaim2xButton) disabledClaim2xButton->SetActive(true);
    auto& prefs = platform::Prefs();
    // A one-bit left shift of the stored 32-bit value, done unsigned so it wraps, never traps.
    const auto doubled = static_cast<std::uint32_t>(prefs.GetInt(keys::CurrentIncome)) << 1;
    prefs.SetInt(keys::CurrentIncome, static_cast<std::int32_t>(doubled));
    claim2xIncome = false;
    if (IncomeManager::get) IncomeManager::get->StartCashAnimation();
}
