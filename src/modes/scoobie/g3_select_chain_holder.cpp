/*
 * Turns a hook index into one visible holder set and a bend angle. Select looks up the angle
 * first, so a bad index is turned away before anything is shown or hidden.
 */
#include "modes/scoobie/g3_select_chain_holder.h"

#include "modes/scoobie/bend_scoobie.h"
#include "modes/thread/thread_objects.h"

namespace {
// Entry 0 belongs to hook 1, so hook 2 bends to 384.6.
constexpr std::array<float, 12> kBendAngles = {373.0f, 384.6f, 373.0f, 368.0f,  379.25f, 373.0f,
                                               373.0f, 362.0f, 361.5f, 360.68f, 361.18f, 362.2f};
}  // namespace

std::optional<float> G3SelectChainHolder::BendAngleFor(std::int32_t hookIndex) {
    if (hookIndex < 1 || hookIndex > 12) return std::nullopt;
    return kBendAngles[static_cast<std::size_t>(hookIndex - 1)];
}

void G3SelectChainHolder::Select(std::int32_t hookIndex) {
    const std::optional<float> angle = BendAngleFor(hookIndex);
    if (!angle) return;
    for (std::size_t i = 0; i < AttachmentsBoxSet.size(); ++i)
        thread_mode::Show(AttachmentsBoxSet[i], static_cast<std::int32_t>(i) == hookIndex - 1);
    // BendScoobie reads this target on each frame of the bend, so a choice made before
    // StartBending holds from its first step.
    if (BendScoobie::get) BendScoobie::get->bendAngel = *angle;
}
