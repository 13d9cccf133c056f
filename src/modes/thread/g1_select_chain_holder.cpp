/*
 * Turns a hook choice from 1 to 12 into one visible attachment box and a bend angle handed to
 * BendBracelet; hook 3 shows AttachmentsBoxSet[2] and sets 563.44.
 */
#include "modes/thread/g1_select_chain_holder.h"

#include "modes/thread/bend_bracelet.h"
#include "modes/thread/thread_objects.h"

namespace {
constexpr std::array<float, 12> kBendAngles = {560.0f, 565.74f, 563.44f, 555.0f, 558.29f, 545.65f,
                                               553.0f, 547.0f,  543.25f, 545.0f, 547.0f,  543.9f};
}  // namespace

std::optional<float> G1SelectChainHolder::BendAngleFor(std::int32_t hookIndex) {
    if (hookIndex < 1 || hookIndex > 12) return std::nullopt;
    return kBendAngles[static_cast<std::size_t>(hookIndex - 1)];
}

void G1SelectChainHolder::Select(std::int32_t hookIndex) {
    const std::optional<float> angle = BendAngleFor(hookIndex);
    // Out-of-range numbers stop here, so the boxes and the angle keep the earlier choice.
    if (!angle) return;
    for (std::size_t i = 0; i < AttachmentsBoxSet.size(); ++i)
        thread_mode::Show(AttachmentsBoxSet[i], static_cast<std::int32_t>(i) == hookIndex - 1);
    if (BendBracelet::get) BendBracelet::get->bendAngel = *angle;
}
