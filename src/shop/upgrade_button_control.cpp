/*
 * The stage in upgradeIndex, 0 to 3, selects both the look on show and the price of the next step.
 * Plus only opens an offer or a day label; the step itself is taken by BuyWithCash or, after the
 * video's callback, by ApplyVideoStep. Both wait half a second, check the stage again and end in
 * StepUp, which swaps the look and stores the stage.
 */
#include "shop/upgrade_button_control.h"

#include <algorithm>
#include <array>
#include <string>

#include "ads/ad_manager_shop.h"
#include "flow/haptic_feedback.h"
#include "flow/saved_keys.h"
#include "platform/services.h"
#include "shared/effects.h"

namespace {

using engine::Show;

void PlaySound(const engine::Ref<engine::AudioSource>& s) {
    if (s) s->Play();
}

// The nine pieces in the order their names are compared.
const std::array<std::pair<std::string_view, bool AdManagerShop::*>, 9> kVideoFlags = {{
    {keys::Shelf, &AdManagerShop::upgradeShelf},
    {keys::BarTable, &AdManagerShop::upgradeBarChair},
    {keys::Floor, &AdManagerShop::upgradeFloor},
    {keys::CoffeeTable, &AdManagerShop::upgradeCoffeeTable},
    {keys::Lampset, &AdManagerShop::upgradeLamp},
    {keys::Sofa2, &AdManagerShop::upgradeSofa2},
    {keys::Sofa, &AdManagerShop::upgradeSofa},
    {keys::Wall, &AdManagerShop::upgradeWall},
    {keys::Mat, &AdManagerShop::upgradeCarpet},
}};

}  // namespace

std::int32_t UpgradeButtonControl::ClampStage(std::int32_t stored) {
    return std::clamp(stored, 0, 3);
}

// The first step is always on offer; the second opens for cash on day 3 and for a video on day 4;
// the third opens on day 3 either way.
std::int32_t UpgradeButtonControl::DayTheStepOpens(std::int32_t stage, bool enoughCash) {
    if (stage <= 0) return 1;
    if (stage == 1 && !enoughCash) return 4;
    return 3;
}

void UpgradeButtonControl::Start() {
    auto& prefs = platform::Prefs();
    upgradeIndex = ClampStage(prefs.GetInt(upgradeName));
    currentLevel = keys::EffectiveLevel(prefs.GetInt(keys::CurrentLevel));
    mycash = prefs.GetInt(keys::MyCash);
    // Loops without end and only keeps the mycash member current; Plus and BuyWithCash read the
    // store themselves before they compare.
    StartCoroutine(RefreshCash());
    ShowStage(upgradeIndex);
}

engine::Routine UpgradeButtonControl::RefreshCash() {
    for (;;) {
        co_await engine::WaitForSeconds{1.0f};
        mycash = platform::Prefs().GetInt(keys::MyCash);
    }
}

void UpgradeButtonControl::Update() {
    vibrationStatus = feedback::ReadVibrations();
    if (upgradeIndex >= 3) Show(plusSign, false);
}

engine::Ref<engine::GameObject> UpgradeButtonControl::LookOf(std::int32_t stage) const {
    // Stages are clamped when loaded and not raised past 3, so the default case is the finished
    // look.
    switch (stage) {
        case 0:
            return Upgrade1;
        case 1:
            return Upgrade2;
        case 2:
            return Upgrade3;
        default:
            return Upgrade4;
    }
}

void UpgradeButtonControl::ShowStage(std::int32_t stage) {
    Show(LookOf(stage), true);
}

std::int32_t UpgradeButtonControl::PriceOfNextStep() const {
    // A negative index would become a huge unsigned number, so one comparison guards both ends. A
    // list of two prices gives 0 for stage 2.
    const auto i = static_cast<std::size_t>(upgradeIndex);
    return i < upgradePrice.size() ? upgradePrice[i] : 0;
}

void UpgradeButtonControl::Plus() {
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::LightImpact);
    PlaySound(plusButtonSound);
    if (upgradeIndex >= 3) return;  // fully upgraded: there is no next price
    const std::int32_t price = PriceOfNextStep();
    if (upgradePriceText) upgradePriceText->text = std::to_string(price);
    // The refreshed copy can be about a second old, so the offer is chosen from the stored cash.
    mycash = platform::Prefs().GetInt(keys::MyCash);
    const bool more = mycash > price, less = mycash < price;
    const int level = currentLevel;
    engine::Ref<engine::GameObject> shown;
    // With stage 1, a price of 800 and 500 in cash, level 3 shows the day label and level 4 the
    // video offer. With 900 in cash, level 3 already shows the cash offer.
    if (upgradeIndex == 0)
        shown = more ? UpgradeWithCash : less ? UpgradeWithAds : nullptr;
    else if (upgradeIndex == 1 && more)
        shown = level < 3 ? day3 : UpgradeWithCash;
    else if (upgradeIndex == 1 && less)
        shown = level <= 3 ? day3 : UpgradeWithAds;
    else if (upgradeIndex == 2 && more)
        shown = level < 3 ? day6 : UpgradeWithCash;
    else if (upgradeIndex == 2 && less && level >= 3)
        shown = UpgradeWithAds;
    Show(shown, true);
    // The day in the text comes from DayTheStepOpens, not from the label's name: day6 at stage 2
    // reads "DAY 3". An unset label can equal an empty choice here, which NameTheOpeningDay
    // ignores.
    if (shown == day3 || shown == day6) NameTheOpeningDay(shown, more);
}

void UpgradeButtonControl::NameTheOpeningDay(const engine::Ref<engine::GameObject>& label,
                                             bool enoughCash) const {
    engine::Text* words = label ? label->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (!words) return;
    words->text = "Opens\nDAY " + std::to_string(DayTheStepOpens(upgradeIndex, enoughCash));
}

void UpgradeButtonControl::StepUp() {
    // The old look must be hidden before the index moves, because LookOf would then return the
    // next one. Callers make sure the stage is below 3.
    Show(LookOf(upgradeIndex), false);
    ++upgradeIndex;
    ShowStage(upgradeIndex);
    platform::Prefs().SetInt(upgradeName, upgradeIndex);
}

void UpgradeButtonControl::UpgradeWithMyCash() {
    if (stepInProgress_) return;
    stepInProgress_ = true;
    StartCoroutine(BuyWithCash());
}

engine::Routine UpgradeButtonControl::BuyWithCash() {
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::LightImpact);
    PlaySound(cashRegister);
    co_await engine::WaitForSeconds{0.5f};
    PlaySound(furnitureUpdate);
    effects::Play(particle);
    // Lowered ahead of the early exits, so none of them leaves the button blocked. The coroutine
    // doesn't suspend again, so no other press can come in before the payment.
    stepInProgress_ = false;
    // A video step may have finished the piece during the wait; no cash is taken then.
    if (upgradeIndex >= 3) co_return;
    // Taken from the cash stored now: income collected since the last refresh stays.
    const std::int32_t price = PriceOfNextStep();
    const std::int32_t stored = platform::Prefs().GetInt(keys::MyCash);
    if (stored < price) co_return;
    mycash = stored - price;
    platform::Prefs().SetInt(keys::MyCash, mycash);
    StepUp();
    Show(UpgradeWithCash, false);
}

void UpgradeButtonControl::UpgradeWithAd() {
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::LightImpact);
    AdManagerShop* ads = AdManagerShop::instance.get();
    if (!ads) return;
    for (const auto& [name, flag] : kVideoFlags) {
        if (upgradeName != name) continue;
        // Raised before the video is requested, so the flag stands when the reward arrives. A name
        // that isn't in the table requests no video.
        ads->*flag = true;
        ads->ShowRewardBasedVideo();
        return;
    }
}

void UpgradeButtonControl::UpgradeWithAdsCallBack() {
    if (upgradeIndex >= 3) return;
    StartCoroutine(ApplyVideoStep());
}

engine::Routine UpgradeButtonControl::ApplyVideoStep() {
    co_await engine::WaitForSeconds{0.5f};
    // Two callbacks within half a second at stage 2 both pass the first check; the second
    // coroutine finds stage 3 here and stops.
    if (upgradeIndex >= 3) co_return;
    PlaySound(furnitureUpdate);
    effects::Play(particle);
    StepUp();
    Show(UpgradeWithAds, false);
}
