#include "modes/thread/thread_post_behaviour.h"

#include "engine/math.h"
#include "engine/time.h"

namespace {
template <typename T>
T* Pick(int i, const engine::Ref<T>& a, const engine::Ref<T>& b, const engine::Ref<T>& c) {
    return i == 1 ? a.get() : i == 2 ? b.get() : c.get();
}
void Pull(engine::GameObject* from, engine::GameObject* to, float factor) {
    if (from && to)
        from->transform().setPosition(
            engine::Lerp(from->transform().position(), to->transform().position(), factor));
}
}  // namespace

void ThreadPostBehaviour::Update() {
    if (!callUpdate) return;
    delay += engine::Time::deltaTime();
    if (delay > kRunSeconds) {
        callUpdate = false;
        delay = 0.0f;
    }
    for (int r = 1; r <= 3; ++r) PullRope(r);
}

void ThreadPostBehaviour::PullRope(int r) {
    engine::GameObject* fixedEnd = Pick(r, fixedPoint1, fixedPoint2, fixedPoint3);
    engine::GameObject* moveable = Pick(r, moveablePoint1, moveablePoint2, moveablePoint3);
    const bool tied = r == 1 ? nailhit1 : r == 2 ? nailhit2 : nailhit3;
    if (!tied) {
        Pull(fixedEnd, moveable, kPullPerTick);
        return;
    }
    const bool isNail[] = {isnail1, isnail2, isnail3};
    for (int n = 1; n <= 3; ++n) {
        if (!isNail[n - 1]) continue;
        Pull(moveable, Pick(n, destinationPoint1, destinationPoint2, destinationPoint3),
             kPullPerTick);
        engine::Transform* nail = Pick(n, nail1, nail2, nail3);
        if (!nail) continue;
        if (fixedEnd) fixedEnd->transform().SetParent(nail, true);
        nail->Rotate(engine::kUp, kNailTurnPerTick);
    }
}
