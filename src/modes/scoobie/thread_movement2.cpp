/*
 * Drives a state machine held in currentThread, which Update advances after turning the cord and
 * reading the pointer. A lace phase drags one end toward the ray's hit until changeThread is set
 * from outside; this class only reads and clears that flag. After the fourth lace comes the
 * stretch, whose end starts KnotRoutine, and the count of passes there chooses between a second
 * weave and closing off the cord. The phases share the timers and the flag once, so a reset in one
 * of them affects the next.
 */
#include "modes/scoobie/thread_movement2.h"

#include <array>

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/mesh_renderer.h"
#include "engine/time.h"
#include "engine/ui/slider.h"
#include "engine/wires.h"
#include "flow/haptic_feedback.h"
#include "modes/scoobie/scoobie_objects.h"
#include "modes/thread/thread_objects.h"

using thread_mode::Show;

void ThreadMovement2::Awake() {
    get = this;
    vibrationStatus = feedback::ReadVibrations();
}

void ThreadMovement2::Start() {
    if (scoobie) scoobie->gameObject().SetActive(true);
    // Lace 1 is left as it is, because each weave begins with it; the others join one by one in
    // ChangeAfterLace.
    for (int lace = 2; lace <= 4; ++lace) scoobie_mode::PutOutOfPlay(Rope(lace), transparentMat);
    StartCoroutine(KnotRoutine());
}

void ThreadMovement2::Update() {
    vibrationStatus = feedback::ReadVibrations();
    TurnTheCord();
    ReadPointer();
    // A lace that ends this tick hands over to the next phase at once.
    for (int phase = currentThread;; phase = currentThread) {
        RunPhase(phase);
        // Repeats only for a higher phase, so the loop must end. Lace 1 ending at phase 0 moves to
        // 2 and runs again, while a return to 0 for a new weave, or the knot's gap, leaves the
        // loop.
        if (currentThread <= phase || currentThread > kStretch) break;
    }
}

// Each tick covers a tenth of what is left of the turn, so the motion starts fast and flattens
// out, at a pace that follows the tick rate. The timer delay stops it after kTurnSeconds, wherever
// the cord then is.
void ThreadMovement2::TurnTheCord() {
    if (!startRotationScoobie) return;
    if (scoobie)
        scoobie->setRotation(engine::Nlerp(
            scoobie->rotation(), engine::Euler(90.0f, scoobieRotationValue, 90.0f), kTurnPerTick));
    delay += engine::Time::deltaTime();
    if (delay > kTurnSeconds) startRotationScoobie = false;
}

void ThreadMovement2::ReadPointer() {
    // Keeps the pressed state between the down and up events, since the phases act on a held
    // pointer.
    if (engine::Input::GetMouseButtonDown(0)) mouseDown = true;
    if (engine::Input::GetMouseButtonUp(0)) mouseDown = false;
    currentMousePos = engine::Input::mousePosition();
    if (cam) castPoint = cam->ScreenPointToRay(currentMousePos);
}

void ThreadMovement2::RunPhase(int phase) {
    if (phase <= 1) {
        // Has to come before the lace runs: ChangeAfterLace hides this plane later in the same
        // tick, and showing it afterwards would undo that.
        Show(threadMovementPlane1, true);
        RunLacePhase(1);
    } else if (phase <= 4) {
        RunLacePhase(phase);
    } else if (phase == kStretch) {
        RunStretch();
    }
}

void ThreadMovement2::RunLacePhase(int lace) {
    const bool hitSomething =
        cam && engine::Physics::Raycast(castPoint, hit, engine::Physics::kInfinity, mask);
    if (hitSomething && !changeThread && mouseDown) {
        // The end covers a fifth of the gap per tick, so a gap of 1.0 shrinks to 0.8 and then
        // 0.64, and the end trails the pointer smoothly.
        if (auto& end = LaceEnd(lace))
            end->transform().setPosition(
                engine::Lerp(end->transform().position(), hit.point, kFollowPerTick));
        // Dragging restarts the pause timer, which gives the pause after this lace its full
        // second. Lace 1 is left out to keep the head start that StartWeave puts into delay2.
        if (lace >= 2) delay2 = 0.0f;
    }
    if (!changeThread) return;
    if (lace < 4)
        ChangeAfterLace(lace);
    else
        ChangeAfterLastLace();
}

// Runs on every tick while changeThread stays set, until the pause between laces is over.
void ThreadMovement2::ChangeAfterLace(int lace) {
    if (!once) {
        thread_mode::Play(EndParticle(lace));
        once = true;
    }
    stopMovement = true;
    const int next = lace + 1;
    Show(Path(lace), false);
    Show(Path(next), true);
    Show(Plane(lace), false);
    Show(Plane(next), true);
    // Laces 1 and 2 share the first colour and laces 3 and 4 the second, so only lace 2 takes
    // material 0 here. The looks come from segment1 in both weaves.
    scoobie_mode::PutInPlay(Rope(next), scoobie_mode::MaterialOf(segment1, next == 2 ? 0 : 1));
    scoobie_mode::LightBalls(Path(next));
    if (lace >= 2) {
        // The timer delay is not reset here. Once the first turn has used up its three seconds,
        // TurnTheCord does a single step and clears the flag, and the next tick of the pause sets
        // it again.
        scoobieRotationValue = kLaterTurn;
        startRotationScoobie = true;
    }
    delay2 += engine::Time::deltaTime();
    // Until this point currentThread still names the finished lace, whose drag is blocked by
    // changeThread.
    if (delay2 > kPauseBetweenLaces) {
        stopMovement = false;
        changeThread = false;
        once = false;
        currentThread = next;
    }
}

// Unlike the other laces, this one has no pause: Update goes on to RunStretch in the same tick. In
// this class stopMovement then stays set until the pause after the next weave's first lace is
// over.
void ThreadMovement2::ChangeAfterLastLace() {
    if (!once) thread_mode::Play(threadReachEndParticle4);
    currentThread = kStretch;
    stopMovement = true;
    Show(threadPath4, false);
    Show(threadMovementPlane4, false);
    changeThread = false;
    once = false;
}

// The meter and the guide appear at once, but a held pointer counts only after kStretchHoldOff, so
// the drag of the last lace does not run straight into the pull.
void ThreadMovement2::RunStretch() {
    delay3 += engine::Time::deltaTime();
    Show(emojiSliderUI, true);
    Show(step2guideMiddle, true);
    if (delay3 <= kStretchHoldOff) return;
    if (mouseDown) {
        startedStrechingThreads = true;
        // The farthest an end may move in this tick, used by PullLacesTowardReachPoints; a tick of
        // 0.02 s allows 0.034 units.
        deltaTime = engine::Time::deltaTime() * kPullPerSecond;
        // Counts held ticks, not time, and is not reset between stretches: haptics come at 25, 50
        // and so on.
        if (++vibrationCounter % kHapticEvery == 0)
            feedback::PlayHaptic(vibrationStatus, platform::HapticType::MediumImpact);
        // Starting from 0, the meter needs about 3.9 s of holding to reach kMeterFull.
        if (sliderValue <= 1.0f) sliderValue += engine::Time::deltaTime() * kMeterPerSecond;
        SetSlider(sliderValue);
        PullLacesTowardReachPoints();
    }
    // The flag once keeps a finished stretch from starting KnotRoutine a second time.
    if (!once && StretchIsOver()) EndStretch();
}

void ThreadMovement2::PullLacesTowardReachPoints() {
    for (int lace = 1; lace <= 4; ++lace) {
        auto& end = LaceEnd(lace);
        const auto& reach = ReachPoint(lace);
        if (!end || !reach) continue;
        end->transform().setPosition(engine::MoveTowards(end->transform().position(),
                                                         reach->transform().position(), deltaTime));
    }
}

// Letting go after having pulled ends the stretch whatever the meter shows.
bool ThreadMovement2::StretchIsOver() const {
    if (mouseDown) return sliderValue >= kMeterFull;
    return startedStrechingThreads || sliderValue >= kMeterFull;
}

void ThreadMovement2::EndStretch() {
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::Success);
    StartCoroutine(KnotRoutine());
    startedStrechingThreads = false;
    // Carries over into the second weave, so its first lace ends without a particle;
    // ChangeAfterLace clears the flag after that pause.
    once = true;
}

// Parks currentThread at a value for which RunPhase does nothing, then puts the lace ends back at
// their rest positions and empties the meter.
void ThreadMovement2::ResetTheLaces() {
    currentThread = kKnotGap;
    for (int lace = 2; lace <= 4; ++lace) scoobie_mode::PutOutOfPlay(Rope(lace), transparentMat);
    for (int lace = 1; lace <= 4; ++lace)
        if (LaceEnd(lace) && RestOf(lace))
            LaceEnd(lace)->transform().setPosition(RestOf(lace)->transform().position());
    SetSlider(0.0f);
    sliderValue = 0.0f;
    Show(emojiSliderUI, false);
    Show(step2guideMiddle, false);
}

// The order matters: ResetTheLaces parks currentThread and the timers are zeroed first, and only
// then do delay2 and currentThread get the values that let Update run lace 1.
void ThreadMovement2::StartWeave(const engine::Ref<engine::GameObject>& segment,
                                 const engine::Ref<engine::Transform>& moveUpTo) {
    ResetTheLaces();
    delay = delay2 = delay3 = 0.0f;
    if (segment) {
        segment->SetActive(true);
        if (scoobie) segment->transform().SetParent(scoobie.get(), true);
    }
    scoobieRotationValue = kFirstTurn;
    startRotationScoobie = true;
    if (scoobieThreads && moveUpTo) scoobieThreads->setPosition(moveUpTo->position());
    // Counting from 0.6 to kPauseBetweenLaces leaves a pause of about 0.4 s after lace 1.
    delay2 = kPauseAfterFirstLace;
    currentThread = 0;
    Show(threadPath1, true);
    for (int lace = 2; lace <= 4; ++lace) Show(Path(lace), false);
    scoobie_mode::LightBalls(threadPath1);
}

// Start makes the first pass and each finished stretch the next, so there are two weaves and then
// the closing. A further pass would do nothing.
engine::Routine ThreadMovement2::KnotRoutine() {
    const int pass = ++knotDoneCount;
    if (pass == 1) {
        StartWeave(segment1, scoobieMoveUpPos1);
        once = false;
    } else if (pass == 2) {
        thread_mode::Play(puffPartice);
        StartWeave(segment2, scoobieMoveUpPos2);  // once stays set from the stretch
    } else if (pass == 3) {
        co_await CloseOffTheCord();
    }
}

engine::Routine ThreadMovement2::CloseOffTheCord() {
    // Set before the first wait, so that Update runs no phase while this coroutine is suspended.
    currentThread = kKnotGap;
    for (int lace = 1; lace <= 4; ++lace)
        if (LaceEnd(lace) && attachmentParent)
            LaceEnd(lace)->transform().SetParent(attachmentParent.get(), true);
    SetSlider(0.0f);
    sliderValue = 0.0f;
    Show(emojiSliderUI, false);
    Show(step2guideMiddle, false);
    if (attachmentParent) attachmentParent->gameObject().SetActive(true);
    co_await engine::WaitForSeconds{kCloseWait};
    thread_mode::Play(puffPartice);
    if (segment3) {
        segment3->SetActive(true);
        if (scoobie) segment3->transform().SetParent(scoobie.get(), true);
    }
    // Takes child 0 each time, because detaching one moves the rest down. With eight children the
    // first six leave and two stay; with fewer than six the loop stops when none is left.
    for (int i = 0; i < kDetachedChildren && scoobie && scoobie->childCount() > 0; ++i)
        scoobie->GetChild(0)->SetParent(nullptr, true);
    if (cam)
        if (auto* animator = cam->gameObject().GetComponent<engine::Animator>())
            animator->SetBool("Reverse", true);
    for (int lace = 1; lace <= 4; ++lace) Show(Rope(lace), false);
    delay = delay2 = delay3 = 0.0f;
    // With the earlier wait, the hook step's interface appears about 2.5 s after the closing
    // began.
    co_await engine::WaitForSeconds{kHookStepWait};
    Show(hookUI, true);
    Show(hoolStepIndicator, true);
    Show(hoolStepIndicator2, true);
}

void ThreadMovement2::SetSegmentColor() {
    for (const auto* segment : {&segment1, &segment2, &segment3})
        scoobie_mode::PaintTwoColours(*segment, threadCol1_2, threadCol3_4);
    // Rope 1 shares segment1's first material, just painted above, as it never passes through
    // PutInPlay.
    if (auto* rope = thread_mode::RendererOf(thread1Rope))
        rope->setSharedMaterial(scoobie_mode::MaterialOf(segment1, 0));
}

// Changes only the displayed slider; callers set sliderValue themselves, and StretchIsOver reads
// that field.
void ThreadMovement2::SetSlider(float value) {
    if (!emojiSliderUI) return;
    if (auto* slider = emojiSliderUI->GetComponentInChildren<engine::Slider>(true))
        slider->setValue(value);
}

// Takes a lace number from 1 to 4, as do the lookups below; the index is not checked, so RunPhase
// turns phase 0 into lace 1 first. The result refers to the member itself, so pieces handed in
// later are picked up.
engine::Ref<engine::GameObject>& ThreadMovement2::LaceEnd(int lace) {
    std::array<engine::Ref<engine::GameObject>*, 4> all{
        &thread1ControlAttachment, &thread2ControlAttachment, &thread3ControlAttachment,
        &thread4ControlAttachment};
    return *all[static_cast<std::size_t>(lace - 1)];
}
// This class never moves these copies, so each reset returns the ends to where the copies stand.
engine::Ref<engine::GameObject>& ThreadMovement2::RestOf(int lace) {
    std::array<engine::Ref<engine::GameObject>*, 4> all{
        &copyThread1ControlAttachment, &copyThread2ControlAttachment, &copyThread3ControlAttachment,
        &copyThread4ControlAttachment};
    return *all[static_cast<std::size_t>(lace - 1)];
}
engine::Ref<engine::GameObject>& ThreadMovement2::Rope(int lace) {
    std::array<engine::Ref<engine::GameObject>*, 4> all{&thread1Rope, &thread2Rope, &thread3Rope,
                                                        &thread4Rope};
    return *all[static_cast<std::size_t>(lace - 1)];
}
engine::Ref<engine::GameObject>& ThreadMovement2::Path(int lace) {
    std::array<engine::Ref<engine::GameObject>*, 4> all{&threadPath1, &threadPath2, &threadPath3,
                                                        &threadPath4};
    return *all[static_cast<std::size_t>(lace - 1)];
}
engine::Ref<engine::GameObject>& ThreadMovement2::Plane(int lace) {
    std::array<engine::Ref<engine::GameObject>*, 4> all{
        &threadMovementPlane1, &threadMovementPlane2, &threadMovementPlane3, &threadMovementPlane4};
    return *all[static_cast<std::size_t>(lace - 1)];
}
engine::Ref<engine::GameObject>& ThreadMovement2::ReachPoint(int lace) {
    std::array<engine::Ref<engine::GameObject>*, 4> all{&reachPoint1, &reachPoint2, &reachPoint3,
                                                        &reachPoint4};
    return *all[static_cast<std::size_t>(lace - 1)];
}
// ChangeAfterLace asks for 1 to 3 only; the last lace's particle is played directly.
engine::Ref<engine::ParticleSystem>& ThreadMovement2::EndParticle(int lace) {
    std::array<engine::Ref<engine::ParticleSystem>*, 4> all{
        &threadReachEndParticle1, &threadReachEndParticle2, &threadReachEndParticle3,
        &threadReachEndParticle4};
    return *all[static_cast<std::size_t>(lace - 1)];
}

// Covers the references filled in by HandToWeaving as well as the scene's own. Plain values such
// as mask and the two colours are left out, and a new reference needs its own entry here.
engine::WireList ThreadMovement2::ExpectedWires() const {
    return {LOOMIQUE_WIRE(thread1ControlAttachment),
            LOOMIQUE_WIRE(thread2ControlAttachment),
            LOOMIQUE_WIRE(thread3ControlAttachment),
            LOOMIQUE_WIRE(thread4ControlAttachment),
            LOOMIQUE_WIRE(copyThread1ControlAttachment),
            LOOMIQUE_WIRE(copyThread2ControlAttachment),
            LOOMIQUE_WIRE(copyThread3ControlAttachment),
            LOOMIQUE_WIRE(copyThread4ControlAttachment),
            LOOMIQUE_WIRE(thread1Rope),
            LOOMIQUE_WIRE(thread2Rope),
            LOOMIQUE_WIRE(thread3Rope),
            LOOMIQUE_WIRE(thread4Rope),
            LOOMIQUE_WIRE(segment1),
            LOOMIQUE_WIRE(segment2),
            LOOMIQUE_WIRE(segment3),
            LOOMIQUE_WIRE(threadPath1),
            LOOMIQUE_WIRE(threadPath2),
            LOOMIQUE_WIRE(threadPath3),
            LOOMIQUE_WIRE(threadPath4),
            LOOMIQUE_WIRE(threadMovementPlane1),
            LOOMIQUE_WIRE(threadMovementPlane2),
            LOOMIQUE_WIRE(threadMovementPlane3),
            LOOMIQUE_WIRE(threadMovementPlane4),
            LOOMIQUE_WIRE(scoobie),
            LOOMIQUE_WIRE(scoobieThreads),
            LOOMIQUE_WIRE(scoobieMoveUpPos1),
            LOOMIQUE_WIRE(scoobieMoveUpPos2),
            LOOMIQUE_WIRE(reachPoint1),
            LOOMIQUE_WIRE(reachPoint2),
            LOOMIQUE_WIRE(reachPoint3),
            LOOMIQUE_WIRE(reachPoint4),
            LOOMIQUE_WIRE(threadReachEndParticle1),
            LOOMIQUE_WIRE(threadReachEndParticle2),
            LOOMIQUE_WIRE(threadReachEndParticle3),
            LOOMIQUE_WIRE(threadReachEndParticle4),
            LOOMIQUE_WIRE(attachmentParent),
            LOOMIQUE_WIRE(puffPartice),
            LOOMIQUE_WIRE(thread),
            LOOMIQUE_WIRE(transparentMat),
            LOOMIQUE_WIRE(emojiSliderUI),
            LOOMIQUE_WIRE(step2guideMiddle),
            LOOMIQUE_WIRE(cam),
            LOOMIQUE_WIRE(hookUI),
            LOOMIQUE_WIRE(hoolStepIndicator),
            LOOMIQUE_WIRE(hoolStepIndicator2)};
}
