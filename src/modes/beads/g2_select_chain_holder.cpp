/*
 * Turns the set number left by HookSelectionG2 into one visible charm box group and the bend
 * target handed to BendThread.
 */
#include "modes/beads/g2_select_chain_holder.h"

#include "modes/beads/bend_thread.h"
#include "modes/beads/hook_selection_g2.h"
#include "modes/thread/thread_objects.h"

namespace {
constexpr std::array<float, 12> kBendAngles = {380.0f, 380.0f, 380.0f,  380.0f, 380.0f, 380.0f,
                                               380.0f, 374.2f, 369.75f, 380.0f, 374.2f, 377.2f};
}  // namespace

std::optional<float> G2SelectChainHolder::BendAngleFor(std::int32_t attachmentSet) {
    if (attachmentSet < 1 || attachmentSet > 12) return std::nullopt;
    // Sets count from 1: set 9 reads index 8 and gives 369.75.
    return kBendAngles[static_cast<std::size_t>(attachmentSet - 1)];
}

void G2SelectChainHolder::Select() {
    const std::int32_t set = HookSelectionG2::attachmentHolderIndex;
    const std::optional<float> angle = BendAngleFor(set);
    // Leaving before the loop keeps the group already on show. The index is 0 until a hook is
    // picked, so that case ends here.
    if (!angle) return;
    for (std::size_t i = 0; i < AttachmentsBoxSet.size(); ++i)
        thread_mode::Show(AttachmentsBoxSet[i], static_cast<std::int32_t>(i) == set - 1);
    if (BendThread::get) BendThread::get->bendAngel = *angle;
}
