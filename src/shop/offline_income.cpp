#include "shop/offline_income.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/animator.h"
#include "flow/saved_keys.h"
#include "platform/services.h"

void OfflineIncome::Awake() {
    instance = this;
}

void OfflineIncome::UpdateValues() {
    offlineIncome = platform::Prefs().GetInt(keys::OfflineIncome);
    if (offlineIncomeText) offlineIncomeText->text = "$ " + std::to_string(offlineIncome);
}

void OfflineIncome::Claim2xCallback() {
    // Added to the cash stored now, so nothing earned since the panel opened is overwritten.
    const std::int64_t stored = platform::Prefs().GetInt(keys::MyCash);
    const std::int64_t total = std::clamp<std::int64_t>(
        stored + 2 * static_cast<std::int64_t>(offlineIncome),
        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    increasedCash = static_cast<float>(total);
    myCash = increasedCash;
    platform::Prefs().SetInt(keys::MyCash, static_cast<std::int32_t>(total));
    if (offlineIncomeUI) offlineIncomeUI->SetActive(false);
    if (cashanim) {
        cashanim->SetActive(true);
        if (auto* animator = cashanim->GetComponent<engine::Animator>()) animator->setEnabled(true);
    }
}
