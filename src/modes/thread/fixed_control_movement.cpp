/*
 * Turns pointer events on a wool ball into a thread that is drawn out, then tied or pulled back.
 * OnPointerDown colours the rope named by currentRoapIndex and puts its two ends under the finger;
 * OnDrag shows it and moves the free end until a nail hit is read. OnEndDrag starts a coroutine
 * that opens a short window in which Update ties the thread or pulls it back, then closes the
 * window and advances the counter. The counter is shared by the balls, while tie flags and timers
 * belong to one.
 */
#include "modes/thread/fixed_control_movement.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/mesh_renderer.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "flow/haptic_feedback.h"
#include "flow/saved_keys.h"
#include "modes/thread/check_roap_nailed.h"
#include "modes/thread/g1_level_manager.h"
#include "modes/thread/rope_steps.h"
#include "modes/thread/thread_objects.h"
#include "platform/preferences.h"
#include "platform/services.h"

using thread_mode::Show;

void FixedControlMovement::Awake() {
    get = this;
    vibrationStatus = feedback::ReadVibrations();
}

void FixedControlMovement::Start() {
    // The one-second wait gives G1LevelManager time to run its own Start, which decides the mix
    // flags; until then both are false here.
    Invoke(&FixedControlMovement::ThreadMixSelection, 1.0f);
    // The counter is static and outlives a scene load, so a new scene has to put it back to rope
    // 1.
    currentRoapIndex = 1;
    characterIndex = platform::Prefs().GetInt(keys::CharacterIndex);
    for (const auto* rope : {&rope1, &rope2, &rope3}) thread_mode::SetRendererEnabled(*rope, false);
    for (const auto* nail : {&nail2, &nail3})
        if (*nail) (*nail)->gameObject().SetActive(false);
}

void FixedControlMovement::ThreadMixSelection() {
    if (!G1LevelManager::get) return;
    mix2Knots = G1LevelManager::get->mix2Knots;
    mix3Knots = G1LevelManager::get->mix3Knots;
}

// Gathers what belongs to rope r. The two flags are pointers into this component, so writes
// through them reach its fields. An r other than 1 or 2 gets the third flags, so callers test
// IsRopeIndex first.
FixedControlMovement::RopeParts FixedControlMovement::Parts(std::int32_t r) {
    using thread_mode::PickOfThree;
    engine::GameObject* fixedObject = PickOfThree(r, fixedPoint1, fixedPoint2, fixedPoint3);
    return {PickOfThree(r, rope1, rope2, rope3),
            fixedObject,
            PickOfThree(r, moveablePoint1, moveablePoint2, moveablePoint3),
            PickOfThree(r, knot1, knot2, knot3),
            PickOfThree(r, threadEndEffect1, threadEndEffect2, threadEndEffect3),
            r == 1   ? &nailhit1
            : r == 2 ? &nailhit2
                     : &nailhit3,
            r == 1   ? &indexIncreaseCalled1
            : r == 2 ? &indexIncreaseCalled2
                     : &indexIncreaseCalled3};
}

engine::Transform* FixedControlMovement::Nail(int n) const {
    return thread_mode::PickOfThree(n, nail1, nail2, nail3);
}

engine::GameObject* FixedControlMovement::Destination(int n) const {
    return thread_mode::PickOfThree(n, destinationPoint1, destinationPoint2, destinationPoint3);
}

bool FixedControlMovement::IsNail(int n) const {
    return n == 1 ? isnail1 : n == 2 ? isnail2 : isnail3;
}

// The last entry of the touch list, as the threads follow the newest finger.
engine::Vec3 FixedControlMovement::TouchPosition() const {
    const int count = engine::Input::touchCount();
    if (count == 0) return engine::Vec3(engine::Vec2(engine::Input::mousePosition()), 0.0f);
    return engine::Vec3(engine::Input::GetTouch(count - 1).position, 0.0f);
}

bool FixedControlMovement::CastThrough(const engine::Vec3& screen) {
    return thread_mode::CastThrough(screen, mask, castPoint, hit);
}

void FixedControlMovement::OnPointerDown(engine::PointerEventData&) {
    maxTouchCount = engine::Input::touchCount();
    Show(step1GuideUI, false);
    const std::int32_t r = currentRoapIndex;
    if (!IsRopeIndex(r)) return;
    Show(avoidSecondTouch, true);
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::Success);
    if (r > 1 && Nail(r)) Nail(r)->gameObject().SetActive(true);
    const RopeParts parts = Parts(r);
    ColourRope(parts);
    // Stored before the ray is cast, because OnDrag measures from this point even when the press
    // hits nothing.
    pointerDownMousePosition = TouchPosition();
    if (!CastThrough(pointerDownMousePosition)) return;
    if (parts.fixedObject) parts.fixedObject->transform().setPosition(hit.point);
    if (parts.moveable) parts.moveable->transform().setPosition(hit.point);
}

void FixedControlMovement::ColourRope(const RopeParts& parts) {
    const auto* image = gameObject().GetComponent<engine::Image>();
    const engine::Vec4 colour = image ? image->color : engine::Vec4(1.0f);
    engine::TexturePtr texture;
    if (image && image->sprite) texture = image->sprite->texture;
    if (auto* r = parts.rope ? parts.rope->GetComponent<engine::MeshRenderer>() : nullptr) {
        r->setEnabled(false);
        r->material()->setColor(colour);
        // The rope takes the sprite's texture for VIP customers alone; the knot below takes it for
        // everyone.
        if (keys::IsVipCustomer(characterIndex)) r->material()->setMainTexture(texture);
    }
    if (auto* k = parts.knot ? parts.knot->GetComponent<engine::MeshRenderer>() : nullptr) {
        k->material()->setColor(colour);
        k->material()->setMainTexture(texture);
    }
}

void FixedControlMovement::CopyTieState(const RopeParts& parts) {
    thread_mode::TieState tie;
    // A failed read leaves the flags as they were. The isnail flags are shared by the three ropes
    // and describe the end read last, while nailhit is kept per rope.
    if (!thread_mode::ReadTieState(parts.fixedObject, tie)) return;
    *parts.nailhit = tie.nailHit;
    isnail1 = tie.nail1;
    isnail2 = tie.nail2;
    isnail3 = tie.nail3;
}

void FixedControlMovement::OnDrag(engine::PointerEventData&) {
    Show(step1GuideUI, false);
    guideDeltaTime = engine::Time::time();
    const std::int32_t r = currentRoapIndex;
    if (!IsRopeIndex(r)) return;
    if (corrospondingWool) corrospondingWool->Rotate(engine::kRight, -5.0f);
    const RopeParts parts = Parts(r);
    thread_mode::SetRendererEnabled(parts.rope, true);
    currentMousePos = TouchPosition();
    differenceY = currentMousePos.y - pointerDownMousePosition.y;
    // Vertical travel alone counts: from a press at y 300, y 310 gives 10 and is ignored, while
    // 311 or 289 moves the end. A purely sideways drag shows the rope but leaves its end in place.
    if (std::abs(differenceY) <= kDragThresholdPixels) return;
    CopyTieState(parts);
    if (!CastThrough(currentMousePos) || *parts.nailhit || !parts.fixedObject) return;
    parts.fixedObject->transform().setPosition(hit.point + engine::Vec3(0.0f, 0.0f, 0.1f));
}

void FixedControlMovement::OnPointerUp(engine::PointerEventData&) {
    Show(avoidSecondTouch, false);
    guideDeltaTime = engine::Time::time();
    delay = 0.0f;
}

void FixedControlMovement::OnEndDrag(engine::PointerEventData&) {
    StartCoroutine(ReleaseThread());
}

// Opens the window with runUpdate, waits while Update works on the rope, then settles the result.
// The counter must not move before the wait is over, or Update would carry on with another rope.
engine::Routine FixedControlMovement::ReleaseThread() {
    runUpdate = true;
    co_await engine::WaitForSeconds{kReleaseSeconds};
    runUpdate = false;
    delay = 0.0f;
    // TieToNail sets one of these flags. With none set the thread was not tied, so the counter
    // stays and the same rope can be drawn again.
    if (!(indexIncreaseCalled1 || indexIncreaseCalled2 || indexIncreaseCalled3)) co_return;
    // A second tie takes the counter from 3 to 5, which IsRopeIndex rejects, so presses and drags
    // then leave the threads alone.
    if (mix2Knots) currentRoapIndex += 2;  // two threads: rope 1, then rope 3
    // A flag left set would make the next failed drag advance the counter as well.
    indexIncreaseCalled1 = indexIncreaseCalled2 = indexIncreaseCalled3 = false;
    for (const auto* e : {&threadEndEffect1, &threadEndEffect2, &threadEndEffect3})
        if (*e) (*e)->Stop();
}

void FixedControlMovement::Update() {
    vibrationStatus = feedback::ReadVibrations();
    ShowIdleGuideAgain();
    if (!runUpdate || !IsRopeIndex(currentRoapIndex)) return;
    const std::int32_t r = currentRoapIndex;
    const RopeParts parts = Parts(r);
    // The contact may land after the last drag event, so the release reads the end's own state.
    CopyTieState(parts);
    if (!*parts.nailhit) {
        PullBackUntied(r, parts);
        return;
    }
    for (int n = 1; n <= 3; ++n)
        if (IsNail(n)) TieToNail(r, parts, n);
}

void FixedControlMovement::ShowIdleGuideAgain() {
    // Applies between the two threads: rope 1 is tied and rope 3 is next. nailhit1 is kept per
    // ball, so the reminder comes from the ball that tied rope 1.
    if (!(mix2Knots && currentRoapIndex == 3 && nailhit1)) return;
    timePassedSinceFingerUp = engine::Time::time() - guideDeltaTime;
    // With the last drag or lift at 12.0 s, the guide comes back just after 15.0 s; once stops it
    // from being shown again.
    if (timePassedSinceFingerUp > kIdleGuideSeconds && !once) {
        Show(step1GuideUI, true);
        once = true;
    }
}

void FixedControlMovement::PullBackUntied(std::int32_t r, const RopeParts& parts) {
    thread_mode::PullToward(parts.fixedObject, parts.moveable, kPullPerTick);
    delay += engine::Time::deltaTime();
    // 0.39 s falls just inside the 0.4 s window, so the rope is drawn back first and hidden near
    // the end.
    if (delay > kHideUntiedAfter) {
        thread_mode::SetRendererEnabled(parts.rope, false);
        Show(step1GuideUI, false);
    }
    Show(avoidSecondTouch, false);
    if (r == 2) once = false;
}

// Repeats on each tick of the window for a flagged nail, so the steps here have to bear being run
// many times.
void FixedControlMovement::TieToNail(std::int32_t r, const RopeParts& parts, int n) {
    thread_mode::PullToward(parts.moveable, Destination(n), kPullPerTick);
    if (parts.endEffect) parts.endEffect->Play();
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::Success);
    if (parts.fixedObject) {
        // Parented first and placed second, so the final position comes from the table whatever
        // the reparenting did. The table goes by rope, and Update has already checked that r - 1
        // is 0 to 2.
        if (Nail(n)) parts.fixedObject->transform().SetParent(Nail(n), true);
        parts.fixedObject->transform().setPosition(
            kTiedEndPositions[static_cast<std::size_t>(r - 1)]);
    }
    *parts.indexIncreaseCalled = true;
    Show(step1GuideUI, false);
    Show(avoidSecondTouch, false);
    if (r == 2) once = false;
    if (r == 3 && CheckRoapNailed::get) CheckRoapNailed::get->isnotDragging = true;
}

engine::WireList FixedControlMovement::ExpectedWires() const {
    return {LOOMIQUE_WIRE(rope1),
            LOOMIQUE_WIRE(rope2),
            LOOMIQUE_WIRE(rope3),
            LOOMIQUE_WIRE(fixedPoint1),
            LOOMIQUE_WIRE(fixedPoint2),
            LOOMIQUE_WIRE(fixedPoint3),
            LOOMIQUE_WIRE(moveablePoint1),
            LOOMIQUE_WIRE(moveablePoint2),
            LOOMIQUE_WIRE(moveablePoint3),
            LOOMIQUE_WIRE(destinationPoint1),
            LOOMIQUE_WIRE(destinationPoint2),
            LOOMIQUE_WIRE(destinationPoint3),
            LOOMIQUE_WIRE(knot1),
            LOOMIQUE_WIRE(knot2),
            LOOMIQUE_WIRE(knot3),
            LOOMIQUE_WIRE(avoidSecondTouch),
            LOOMIQUE_WIRE(step1GuideUI),
            LOOMIQUE_WIRE(corrospondingWool),
            LOOMIQUE_WIRE(nail1),
            LOOMIQUE_WIRE(nail2),
            LOOMIQUE_WIRE(nail3),
            LOOMIQUE_WIRE(threadEndEffect1),
            LOOMIQUE_WIRE(threadEndEffect2),
            LOOMIQUE_WIRE(threadEndEffect3)};
}
