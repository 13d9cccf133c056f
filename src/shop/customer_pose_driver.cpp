/*
 * Compares the customer's position with that of the tick before, reads its animator flags and
 * plays the pose that Choose ranks highest. Start records the first position, so the first Update
 * does not measure from the origin and mistake that for a walk.
 */
#include "shop/customer_pose_driver.h"

#include "engine/animator.h"

namespace {

// The reaction the customer behaviour picked (1 to 4), or 0.
int Reaction(const engine::Animator& a) {
    // If several reaction flags are set, the lowest number wins.
    for (int i = 1; i <= 4; ++i)
        if (a.GetBool("boxSelected" + std::to_string(i))) return i;
    return 0;
}

}  // namespace

// The order of the tests is the priority: a customer that has refused and is moving gets Walk, and
// Refuse only once it stands still.
std::string_view CustomerPoseDriver::Choose(bool takeBox, int reaction, bool refused, bool moving,
                                            bool nodding) {
    static constexpr std::string_view kReactions[] = {"React1", "React2", "React3", "React4"};
    if (takeBox) return "Reach";
    if (reaction >= 1 && reaction <= 4) return kReactions[reaction - 1];
    if (moving) return "Walk";
    if (refused) return "Refuse";
    if (nodding) return "Nod";
    return {};
}

void CustomerPoseDriver::Start() {
    lastPosition_ = transform().position();
}

void CustomerPoseDriver::Update() {
    auto* animator = gameObject().GetComponent<engine::Animator>();
    if (!animator) return;
    const engine::Vec3 now = transform().position();
    const bool moving = glm::distance(now, lastPosition_) > 0.01f;  // walks move 0.2 a tick
    lastPosition_ = now;
    const std::string_view wanted =
        Choose(animator->GetBool("takeBox"), Reaction(*animator), animator->GetBool("nothanks"),
               moving, animator->GetBool("startNodding"));
    // Play is called only when the choice changes, not on every tick that the same flags hold.
    if (wanted.empty() || wanted == chosen_) return;
    chosen_ = std::string(wanted);
    animator->Play(wanted);
}
