/*
 * Shows the rate and the offer, and pays the offer out once. Start saves the rate for the current
 * level, and UpdateValues reads the offer, which is not calculated here. Both ways of accepting
 * end in Collect, which stores the money before any animation; only the plain one counts the label
 * up in Update.
 */
#include "shop/offline_income.h"

#include <algorithm>
#include <limits>
#include <string>

#include "ads/ad_manager_shop.h"
#include "engine/animator.h"
#include "engine/time.h"
#include "flow/saved_keys.h"
#include "platform/services.h"

namespace {
// Sums are made in 64 bits and cut to the 32-bit range only here, so a very large one sticks at
// the limit and does not turn negative.
std::int32_t ClampToStore(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

std::int32_t OfflineIncome::RateFor(std::int32_t level) {
    // An effective level of 7 gives 3 x 7 - 1 = 20 dollars a minute.
    return ClampToStore(3 * static_cast<std::int64_t>(keys::EffectiveLevel(level)) - 1);
}

void OfflineIncome::Start() {
    auto& prefs = platform::Prefs();
    myCash = static_cast<float>(prefs.GetInt(keys::MyCash));
    currentLevel = keys::EffectiveLevel(prefs.GetInt(keys::CurrentLevel));
    offlineIncomeRate = RateFor(currentLevel);
    if (offlineIncomeRateText)
        offlineIncomeRateText->text = "$" + std::to_string(offlineIncomeRate) + "/MIN";
    prefs.SetInt(keys::OfflineIncomeRate, offlineIncomeRate);
}

void OfflineIncome::UpdateValues() {
    // Must run before the offer is accepted: Collect is given this field, which is 0 until it is
    // read here.
    offlineIncome = platform::Prefs().GetInt(keys::OfflineIncome);
    if (offlineIncomeText) offlineIncomeText->text = "$ " + std::to_string(offlineIncome);
}

void OfflineIncome::noThanks() {
    Collect(offlineIncome, true);
}

void OfflineIncome::Claim2x() {
    AdManagerShop* ads = AdManagerShop::instance.get();
    if (!ads) return;
    // Set before the video starts, so the ad manager knows that the reward is the doubled offer.
    ads->claim2xIncome = true;
    ads->ShowRewardBasedVideo();
}

void OfflineIncome::Claim2xCallback() {
    // Widened before doubling: an offer of 1,500,000,000 becomes 3,000,000,000, which would not
    // fit in 32 bits.
    Collect(2 * static_cast<std::int64_t>(offlineIncome), false);
}

void OfflineIncome::Collect(std::int64_t amount, bool countUp) {
    // An offer of 0 passes this test, so it still closes the panel and uses up the one payment.
    if (collected_ || amount < 0) return;  // a negative offer (clock set back) pays nothing
    collected_ = true;
    // Added to the cash stored now and stored whole at once: purchases made meanwhile and the
    // count-up cannot overwrite each other.
    auto& prefs = platform::Prefs();
    myCash = static_cast<float>(prefs.GetInt(keys::MyCash));
    const std::int64_t total = static_cast<std::int64_t>(myCash) + amount;
    increasedCash = static_cast<float>(total);
    prefs.SetInt(keys::MyCash, ClampToStore(total));
    if (offlineIncomeUI) offlineIncomeUI->SetActive(false);
    if (cashanim) {
        cashanim->SetActive(true);
        if (auto* animator = cashanim->GetComponent<engine::Animator>()) animator->setEnabled(true);
    }
    if (cashCollect) cashCollect->Play();
    startCashAnim = countUp;
    if (!countUp) myCash = increasedCash;
}

void OfflineIncome::CountUp() {
    deltaTime += engine::Time::deltaTime();
    // An offer of 500 moves the label by 25 a tick. Below 20 the division gives 0, so the label
    // stands still until the time limit on the next line sets the final amount.
    myCash = engine::MoveTowards(myCash, increasedCash, static_cast<float>(offlineIncome / 20));
    if (deltaTime > 2.5f) myCash = increasedCash;
    if (myCashText) myCashText->text = std::to_string(static_cast<std::int64_t>(myCash));
    // The exact comparison is sure to succeed in the end, because the time limit assigns
    // increasedCash itself. Stopping here also ends the label writes.
    if (myCash == increasedCash) startCashAnim = false;
}

void OfflineIncome::Update() {
    if (startCashAnim) CountUp();
}
