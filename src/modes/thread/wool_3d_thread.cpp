/*
 * Drags a thread from the wool ball to a nail, one rope at a time as currentRoapIndex tells. A
 * press colours the rope and puts both its ends under the pointer, and a drag moves the fixed end
 * until it is tied. Ending the drag opens a short window in which Update either draws a loose end
 * back to the wool or pulls the wool end to the nail's destination; ReleaseThread then moves on to
 * the next rope if a tie was seen.
 */
#include "modes/thread/wool_3d_thread.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/mesh_renderer.h"
#include "engine/ui/image.h"
#include "flow/haptic_feedback.h"
#include "flow/saved_keys.h"
#include "modes/thread/rope_steps.h"
#include "platform/preferences.h"
#include "platform/services.h"

using thread_mode::PickOfThree;
using thread_mode::PullToward;

engine::GameObject* Wool3dThread::Rope(std::int32_t r) const {
    return PickOfThree(r, rope1, rope2, rope3);
}
engine::GameObject* Wool3dThread::FixedEnd(std::int32_t r) const {
    return PickOfThree(r, fixedPoint1, fixedPoint2, fixedPoint3);
}
engine::GameObject* Wool3dThread::WoolEnd(std::int32_t r) const {
    return PickOfThree(r, moveablePoint1, moveablePoint2, moveablePoint3);
}
// Returns a reference so that CopyTieState can write the flag. Any index other than 1 or 2 reaches
// rope 3's flag, so callers check IsRopeIndex first.
bool& Wool3dThread::NailHit(std::int32_t r) {
    return r == 1 ? nailhit1 : r == 2 ? nailhit2 : nailhit3;
}
bool& Wool3dThread::IndexIncreaseCalled(std::int32_t r) {
    return r == 1 ? indexIncreaseCalled1 : r == 2 ? indexIncreaseCalled2 : indexIncreaseCalled3;
}

void Wool3dThread::Start() {
    // The counter is static and outlives the ball; without this a reloaded scene would go on from
    // the old value, 4 after three ties.
    currentRoapIndex = 1;
    characterIndex = platform::Prefs().GetInt(keys::CharacterIndex);
    for (const auto* rope : {&rope1, &rope2, &rope3})
        if (*rope)
            if (auto* r = (*rope)->GetComponent<engine::MeshRenderer>()) r->setEnabled(false);
}

bool Wool3dThread::CastAtPointer() {
    return thread_mode::CastThrough(engine::Input::mousePosition(), mask, castPoint, hit);
}

void Wool3dThread::OnPointerDown(engine::PointerEventData&) {
    const std::int32_t r = currentRoapIndex;
    if (!IsRopeIndex(r)) return;
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::Success);
    // Stays white unless the ball's Image, or failing that its own renderer, supplies a colour.
    engine::Vec4 colour{1.0f};
    if (auto* image = gameObject().GetComponent<engine::Image>())
        colour = image->color;
    else if (auto* own = gameObject().GetComponent<engine::MeshRenderer>();
             own && own->sharedMaterial())
        colour = own->sharedMaterial()->color();
    if (auto* rope = Rope(r) ? Rope(r)->GetComponent<engine::MeshRenderer>() : nullptr) {
        // Hidden until OnDrag shows it, so a press without a drag leaves no rope in view.
        rope->setEnabled(false);
        rope->material()->setColor(colour);
    }
    pointerDownMousePosition = engine::Input::mousePosition();
    if (!CastAtPointer()) return;
    if (FixedEnd(r)) FixedEnd(r)->transform().setPosition(hit.point);
    if (WoolEnd(r)) WoolEnd(r)->transform().setPosition(hit.point);
}

void Wool3dThread::CopyTieState(std::int32_t r) {
    thread_mode::TieState tie;
    // An end without a FixedPoint leaves the flags as they were.
    if (!thread_mode::ReadTieState(FixedEnd(r), tie)) return;
    NailHit(r) = tie.nailHit;
    isnail1 = tie.nail1;
    isnail2 = tie.nail2;
    isnail3 = tie.nail3;
}

void Wool3dThread::OnDrag(engine::PointerEventData&) {
    const std::int32_t r = currentRoapIndex;
    if (!IsRopeIndex(r)) return;
    transform().Rotate(engine::kForward, 5.0f);
    if (auto* rope = Rope(r) ? Rope(r)->GetComponent<engine::MeshRenderer>() : nullptr)
        rope->setEnabled(true);
    currentMousePos = engine::Input::mousePosition();
    differenceY = currentMousePos.y - pointerDownMousePosition.y;
    // Only vertical travel counts: after a press at y 300, a pointer at 310 still returns here,
    // while 311 or 289 goes on.
    if (std::abs(differenceY) <= kDragThresholdPixels) return;
    // Read before the move, so that an end tied since the last drag event is not carried off its
    // nail.
    CopyTieState(r);
    if (!CastAtPointer() || NailHit(r) || !FixedEnd(r)) return;
    FixedEnd(r)->transform().setPosition(hit.point + engine::Vec3(0.0f, 0.0f, 0.1f));
}

void Wool3dThread::OnPointerUp(engine::PointerEventData&) {
    delay = 0.0f;
}

void Wool3dThread::OnEndDrag(engine::PointerEventData&) {
    StartCoroutine(ReleaseThread());
}

engine::Routine Wool3dThread::ReleaseThread() {
    runUpdate = true;
    // Update does its pulling during this wait; the flags it raises decide what follows.
    co_await engine::WaitForSeconds{kReleaseSeconds};
    runUpdate = false;
    delay = 0.0f;
    // With no tie the same rope stays current for another try. A tie on rope 1 makes the index 2,
    // and one on rope 3 makes it 4, which IsRopeIndex refuses.
    if (!(indexIncreaseCalled1 || indexIncreaseCalled2 || indexIncreaseCalled3)) co_return;
    ++currentRoapIndex;
    indexIncreaseCalled1 = indexIncreaseCalled2 = indexIncreaseCalled3 = false;
}

void Wool3dThread::Update() {
    vibrationStatus = feedback::ReadVibrations();
    const std::int32_t r = currentRoapIndex;
    if (!runUpdate || !IsRopeIndex(r)) return;
    CopyTieState(r);
    if (!NailHit(r)) {
        // Closes a fifth of the remaining gap at each update, so a distance of 1.0 becomes 0.8,
        // then 0.64.
        PullToward(FixedEnd(r), WoolEnd(r), kPullPerTick);
        return;
    }
    const bool isNail[] = {isnail1, isnail2, isnail3};
    for (std::int32_t n = 1; n <= 3; ++n) {
        if (!isNail[n - 1]) continue;
        PullToward(WoolEnd(r),
                   PickOfThree(n, destinationPoint1, destinationPoint2, destinationPoint3),
                   kPullPerTick);
        if (FixedEnd(r))
            if (engine::Transform* nail = PickOfThree(n, nail1, nail2, nail3))
                FixedEnd(r)->transform().SetParent(nail, true);
        // Raised again at each tied update of the window, yet ReleaseThread adds only one, since
        // it reads the flag after the wait.
        IndexIncreaseCalled(r) = true;
    }
}
