/*
 * A press stores the collector's depth and its offset from the pointer, and Follow adds that
 * offset to later pointer positions, so the collector does not jump to the finger. Presses and
 * releases are still handled after the finish, but following stops.
 */
#include "modes/runner/collector_movment.h"

#include <algorithm>

#include "engine/input.h"
#include "modes/runner/finish_line.h"

void CollectorMovment::Start() {
    SetAnimationSpeed(0.0f);
}

void CollectorMovment::Update() {
    reachedEnd = FinishLine::get && FinishLine::get->reachedEnd;
    if (engine::Input::GetMouseButtonDown(0)) TakeHold();
    if (engine::Input::GetMouseButtonUp(0)) LetGo();
    if (!isPlacing || reachedEnd) return;
    SetAnimationSpeed(1.0f);
    Follow();
}

void CollectorMovment::SetAnimationSpeed(float speed) {
    if (anim) anim->speed = speed;
}

engine::Vec3 CollectorMovment::PointerWorldPoint() const {
    if (!cam) return engine::Vec3(0.0f);
    const engine::Vec3 pointer = engine::Input::mousePosition();
    // The gain scales the whole screen position; the offset taken at the press uses the same gain,
    // so only movement after it is magnified.
    return cam->ScreenToWorldPoint(
        engine::Vec3(pointer.x * kFingerGain, pointer.y * kFingerGain, mZCoord));
}

void CollectorMovment::TakeHold() {
    if (!collector || !cam) return;
    isPlacing = true;
    // Must be set before PointerWorldPoint runs, which uses it as the depth.
    mZCoord = cam->WorldToScreenPoint(collector->position()).z;
    mOffset = collector->position() - PointerWorldPoint();
}

void CollectorMovment::LetGo() {
    isPlacing = false;
    collectorTemp = PointerWorldPoint() + mOffset;
    SetAnimationSpeed(0.0f);
}

void CollectorMovment::Follow() {
    if (!collector) return;
    collectorTemp = PointerWorldPoint() + mOffset;
    // Limits the target before easing: from x 0 toward 7.58 the first tick reaches 1.516.
    collectorTemp.x = std::clamp(collectorTemp.x, kMinX, kMaxX);
    const engine::Vec3 target(collectorTemp.x, kHeight, kDepth);
    collector->setPosition(engine::Lerp(collector->position(), target, kFollowPerTick));
}
