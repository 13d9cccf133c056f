/*
 * Pulls three ropes for a limited time once callUpdate is raised. An untied rope has its fixed end
 * drawn to its movable end; a tied one has the movable end drawn to the destination of the flagged
 * nail, which turns and takes the fixed end as its child.
 */
#include "modes/thread/thread_post_behaviour.h"

#include "engine/math.h"
#include "engine/time.h"
#include "modes/thread/rope_steps.h"

using thread_mode::PickOfThree;
using thread_mode::PullToward;

void ThreadPostBehaviour::Update() {
    if (!callUpdate) return;
    delay += engine::Time::deltaTime();
    // The update that passes 1.2 seconds still pulls the ropes once, since the gate is tested only
    // at the top.
    if (delay > kRunSeconds) {
        callUpdate = false;
        delay = 0.0f;
    }
    for (int r = 1; r <= 3; ++r) PullRope(r);
}

void ThreadPostBehaviour::PullRope(int r) {
    engine::GameObject* fixedEnd = PickOfThree(r, fixedPoint1, fixedPoint2, fixedPoint3);
    engine::GameObject* moveable = PickOfThree(r, moveablePoint1, moveablePoint2, moveablePoint3);
    const bool tied = r == 1 ? nailhit1 : r == 2 ? nailhit2 : nailhit3;
    if (!tied) {
        PullToward(fixedEnd, moveable, kPullPerTick);
        return;
    }
    // The nail flags are not kept per rope, so each tied rope turns the flagged nail by its own
    // step.
    const bool isNail[] = {isnail1, isnail2, isnail3};
    for (int n = 1; n <= 3; ++n) {
        if (!isNail[n - 1]) continue;
        PullToward(moveable,
                   PickOfThree(n, destinationPoint1, destinationPoint2, destinationPoint3),
                   kPullPerTick);
        engine::Transform* nail = PickOfThree(n, nail1, nail2, nail3);
        if (!nail) continue;
        if (fixedEnd) fixedEnd->transform().SetParent(nail, true);
        nail->Rotate(engine::kUp, kNailTurnPerTick);
    }
}
