/*
 * The line is rebuilt each frame from the control's stage and prices, so a bought step shows
 * without a notification.
 */
#include "shop/upgrade_step_tag.h"

#include <string>

std::string UpgradeStepTag::Describe(std::int32_t stage, const std::vector<std::int32_t>& prices) {
    const std::int32_t steps = static_cast<std::int32_t>(prices.size());
    // Stage 3 of three is done; an empty list is done at once.
    if (stage < 0 || stage >= steps) return "ALL DONE";
    return "STEP " + std::to_string(stage + 1) + "/" + std::to_string(steps) + " \u00B7 $" +
           std::to_string(prices[static_cast<std::size_t>(stage)]);
}

void UpgradeStepTag::Update() {
    if (!control || !label) return;
    label->text = Describe(control->upgradeIndex, control->upgradePrice);
}
