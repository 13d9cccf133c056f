/*
 * Runs the weaving as a state machine on currentThread: 0 waits for a press, 1 to 4 lead one lace
 * end each along its spline, 5 is the stretch and 6 does nothing. Update turns the cord, reads the
 * pointer and runs the current phase; RunLacePhase turns swipes into spline positions and
 * ChangeAfterLace passes on to the next phase. A finished stretch starts KnotRoutine, which sets
 * up another weave twice and ties the top knot the third time. The cord's turn and the stretch's
 * hold-off share delay, so the code that begins either one sets it to zero first.
 */
#include "modes/scoobie/thread_movment.h"

#include <algorithm>
#include <array>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/mesh_renderer.h"
#include "engine/time.h"
#include "engine/ui/slider.h"
#include "flow/haptic_feedback.h"
#include "modes/scoobie/scoobie_objects.h"
#include "modes/thread/thread_objects.h"

using thread_mode::Show;

namespace {
// A rope without a renderer, or an empty look, leaves the rope as it was.
void GiveLook(const engine::Ref<engine::GameObject>& rope, const engine::MaterialPtr& look) {
    if (auto* renderer = thread_mode::RendererOf(rope); renderer && look)
        renderer->setSharedMaterial(look);
}
}  // namespace

void ThreadMovment::Awake() {
    get = this;
    vibrationStatus = feedback::ReadVibrations();
}

void ThreadMovment::Start() {
    // Lace 1 keeps its own look; the others wear transparentMat until ChangeAfterLace reaches
    // them.
    for (int lace = 2; lace <= 4; ++lace) GiveLook(Rope(lace), transparentMat);
}

void ThreadMovment::OnPointerDown(engine::PointerEventData& data) {
    // Only this branch leaves phase 0, and only once startThreadMovement is set. A press during
    // laces 2 to 4 merely renews the swipe's starting point, so a lace resumes where the finger
    // left it.
    if (currentThread <= 1 && startThreadMovement) {
        lastMousePosX = data.position.x;
        currentThread = 1;
    } else if (currentThread >= 2 && currentThread <= 4) {
        lastMousePosX = data.position.x;
    }
}

void ThreadMovment::Update() {
    vibrationStatus = feedback::ReadVibrations();
    TurnTheCord();
    ReadPointer();
    // A phase that moves on runs its successor in the same frame. The loop stops when the phase
    // stays the same, goes back to 0 for a new weave or passes kStretch.
    for (int phase = currentThread;; phase = currentThread) {
        RunPhase(phase);
        if (currentThread <= phase || currentThread > kStretch) break;
    }
}

void ThreadMovment::TurnTheCord() {
    if (!startRotationScoobie) return;
    // Each call covers a tenth of the turn that is left, so the cord starts fast and eases out:
    // about 90% remains after one call and 81% after two. The timer, not the angle, ends the turn.
    if (scoobie)
        scoobie->setRotation(engine::Nlerp(
            scoobie->rotation(), engine::Euler(90.0f, scoobieRotationValue, 90.0f), kTurnPerTick));
    delay += engine::Time::deltaTime();
    if (delay > kTurnSeconds) startRotationScoobie = false;
}

void ThreadMovment::ReadPointer() {
    if (engine::Input::GetMouseButtonDown(0)) mouseDown = true;
    if (engine::Input::GetMouseButtonUp(0)) {
        mouseDown = false;
        // Equal values make the swipe zero, so a lace stands still while no finger is down.
        lastMousePosX = curretMousePosX = 0.0f;
    }
    if (mouseDown) curretMousePosX = engine::Input::mousePosition().x;
}

void ThreadMovment::RunPhase(int phase) {
    if (phase >= 1 && phase <= 4)
        RunLacePhase(phase);
    else if (phase == kStretch)
        RunStretch();
}

// Laces alternate: the odd ones follow a swipe to the right, the even ones to the left.
void ThreadMovment::RunLacePhase(int lace) {
    const float swipe =
        lace % 2 == 1 ? curretMousePosX - lastMousePosX : lastMousePosX - curretMousePosX;
    deltaMouseX = swipe;
    percentageDeltaMouseX = std::clamp(swipe / kSwipeForFullStep, 0.0f, 1.0f);
    // The step is limited by time as well as by the swipe. With 5 pixels the percentage is 0.5,
    // and a frame of 0.02 s moves posSpline by 0.01; at 10 pixels or more per frame a lace takes
    // about 0.95 s.
    posSpline = engine::MoveTowards(posSpline, lastPosSpline + percentageDeltaMouseX,
                                    engine::Time::deltaTime() * percentageDeltaMouseX);
    lastPosSpline = std::max(lastPosSpline, posSpline);
    // lastPosSpline has just caught up with posSpline, so the sum comes down to the percentage:
    // swipes up to 0.1 pixel do not move the lace end.
    if (!stopMovement && percentageDeltaMouseX + lastPosSpline - posSpline > 0.01f) {
        threadPos = SplineOf(lace).GetPoint(posSpline);
        if (auto& end = LaceEnd(lace)) end->transform().setPosition(threadPos);
        // The starting point follows only a move that was applied. After a swipe the wrong way it
        // stays put, and the finger has to come back past it before the lace goes on.
        lastMousePosX = curretMousePosX;
    }
    if (posSpline >= kLaceDone) ChangeAfterLace(lace);
}

void ThreadMovment::ChangeAfterLace(int lace) {
    thread_mode::Play(EndParticle(lace));
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::Selection);
    Show(Path(lace), false);
    const int next = lace + 1;
    if (lace < 4) {
        Show(Path(next), true);
        // Laces 1 and 2 share material 0 of segment1, laces 3 and 4 share material 1.
        GiveLook(Rope(next), scoobie_mode::MaterialOf(segment1, next == 2 ? 0 : 1));
    }
    // The next lace must begin at the start of its own spline; with the old posSpline it would
    // count as done at once.
    ClearSwipe();
    currentThread = next;
    if (lace < 4) scoobie_mode::LightBalls(Path(next));
    if (lace == 2) {
        scoobieRotationValue = kLaterTurn;
        delay = 0.0f;
        startRotationScoobie = true;
    }
    // Starts the stretch's hold-off from zero.
    if (lace == 4) delay = 0.0f;
}

// The hold-off before the pull counts on the turn's timer, which the last lace restarted.
void ThreadMovment::RunStretch() {
    // TurnTheCord adds to the same delay while a turn is still running, so the two counts are not
    // independent.
    delay += engine::Time::deltaTime();
    Show(emojiSliderUI, true);
    Show(step2guideMiddle, true);
    if (delay <= kStretchHoldOff) return;
    if (mouseDown) {
        startedStrechingThreads = true;
        // This is the farthest each lace end may travel in this frame, whatever its distance to
        // the reach point.
        deltaTime = engine::Time::deltaTime() * kPullPerSecond;
        if (sliderValue <= 1.0f) sliderValue += engine::Time::deltaTime() / kMeterSeconds;
        SetSlider(sliderValue);
        SetEndParticlesLooping(true);
        for (int lace = 1; lace <= 4; ++lace)
            if (auto& p = EndParticle(lace)) p->Play();
        PullLacesTowardReachPoints();
    }
    if (StretchIsOver()) EndStretch();
}

void ThreadMovment::PullLacesTowardReachPoints() {
    for (int lace = 1; lace <= 4; ++lace) {
        auto& end = LaceEnd(lace);
        const auto& reach = ReachPoint(lace);
        if (!end || !reach) continue;
        end->transform().setPosition(engine::MoveTowards(end->transform().position(),
                                                         reach->transform().position(), deltaTime));
    }
}

// While the finger is down only a full meter ends the stretch. With the finger up, one earlier
// moment of pulling is enough, so letting go early also ties the knot.
bool ThreadMovment::StretchIsOver() const {
    if (mouseDown) return sliderValue >= kMeterFull;
    return startedStrechingThreads || sliderValue >= kMeterFull;
}

void ThreadMovment::EndStretch() {
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::Success);
    SetEndParticlesLooping(false);
    StartCoroutine(KnotRoutine());
    startedStrechingThreads = false;
}

void ThreadMovment::SetEndParticlesLooping(bool looping) {
    for (int lace = 1; lace <= 4; ++lace)
        if (auto& p = EndParticle(lace)) p->loop = looping;
}

void ThreadMovment::ResetTheLaces() {
    currentThread = kKnotGap;
    thread_mode::Play(puffPartice);
    for (int lace = 2; lace <= 4; ++lace) GiveLook(Rope(lace), transparentMat);
    // The ends go back to the start of their curves, where ClearSwipe puts posSpline too.
    for (int lace = 1; lace <= 4; ++lace)
        if (auto& end = LaceEnd(lace)) end->transform().setPosition(SplineOf(lace).GetPoint(0.0f));
    SetSlider(0.0f);
    sliderValue = 0.0f;
    Show(emojiSliderUI, false);
    Show(step2guideMiddle, false);
}

void ThreadMovment::StartWeave(const engine::Ref<engine::GameObject>& segment,
                               const engine::Ref<engine::Transform>& moveUpTo) {
    // This must come first: it leaves currentThread at kKnotGap, and the value 0 set further down
    // is what lets a press start lace 1 again.
    ResetTheLaces();
    delay = delay2 = 0.0f;
    Show(segment, true);
    if (scoobieThreads && moveUpTo) scoobieThreads->setPosition(moveUpTo->position());
    scoobieRotationValue = kFirstTurn;
    startRotationScoobie = true;
    delay2 = kPauseAfterFirstLace;
    currentThread = 0;
    ClearSwipe();
    Show(threadPath1, true);
    for (int lace = 2; lace <= 4; ++lace) Show(Path(lace), false);
    scoobie_mode::LightBalls(threadPath1);
}

engine::Routine ThreadMovment::KnotRoutine() {
    // Passes 1 and 2 each show a segment and weave again above it; pass 3 ties the top knot. Later
    // passes would do nothing.
    const int pass = ++knotDoneCount;
    if (pass == 1) StartWeave(segment1, scoobieMoveUpPos1);
    if (pass == 2) StartWeave(segment2, scoobieMoveUpPos2);
    if (pass == 3) co_await TieTheTopKnot();
}

// The scene shows the hook step by other means; the weaving ends with the top knot.
engine::Routine ThreadMovment::TieTheTopKnot() {
    // No phase runs and no press is taken up from here on, so the lace ends stay out of the
    // finger's reach during the wait and afterwards.
    currentThread = kKnotGap;
    for (int lace = 1; lace <= 4; ++lace)
        if (LaceEnd(lace) && attachmentParent)
            LaceEnd(lace)->transform().SetParent(attachmentParent.get(), true);
    SetSlider(0.0f);
    sliderValue = 0.0f;
    if (attachmentParent) attachmentParent->gameObject().SetActive(true);
    co_await engine::WaitForSeconds{kTopKnotWait};
    thread_mode::Play(puffPartice);
    Show(SegmentTopKnot, true);
    // The ropes go only after the wait, together with the puff and the appearance of the top knot
    // that replaces them.
    for (int lace = 1; lace <= 4; ++lace) Show(Rope(lace), false);
    delay = delay2 = 0.0f;
    ClearSwipe();
}

void ThreadMovment::ClearSwipe() {
    lastMousePosX = curretMousePosX = deltaMouseX = percentageDeltaMouseX = 0.0f;
    posSpline = lastPosSpline = 0.0f;
    threadPos = engine::Vec3(0.0f);
}

void ThreadMovment::SetSegmentColor() {
    for (const auto* segment : {&segment1, &segment2, &SegmentTopKnot})
        scoobie_mode::PaintTwoColours(*segment, threadCol1_2, threadCol3_4);
    // ChangeAfterLace hands materials to laces 2 to 4 only, so lace 1 gets its own here.
    GiveLook(thread1Rope, scoobie_mode::MaterialOf(segment1, 0));
}

void ThreadMovment::SetSlider(float value) {
    if (!emojiSliderUI) return;
    if (auto* slider = emojiSliderUI->GetComponentInChildren<engine::Slider>(true))
        slider->setValue(value);
}

// Like the lookups below, this takes lace numbers from 1 to 4 and does not check them. The array
// is local, but it holds pointers to members, so the returned reference stays valid as long as the
// object.
engine::Ref<engine::GameObject>& ThreadMovment::LaceEnd(int lace) {
    std::array<engine::Ref<engine::GameObject>*, 4> all{
        &thread1ControlAttachment, &thread2ControlAttachment, &thread3ControlAttachment,
        &thread4ControlAttachment};
    return *all[static_cast<std::size_t>(lace - 1)];
}
engine::Ref<engine::GameObject>& ThreadMovment::Rope(int lace) {
    std::array<engine::Ref<engine::GameObject>*, 4> all{&thread1Rope, &thread2Rope, &thread3Rope,
                                                        &thread4Rope};
    return *all[static_cast<std::size_t>(lace - 1)];
}
engine::Ref<engine::GameObject>& ThreadMovment::Path(int lace) {
    std::array<engine::Ref<engine::GameObject>*, 4> all{&threadPath1, &threadPath2, &threadPath3,
                                                        &threadPath4};
    return *all[static_cast<std::size_t>(lace - 1)];
}
engine::Ref<engine::GameObject>& ThreadMovment::ReachPoint(int lace) {
    std::array<engine::Ref<engine::GameObject>*, 4> all{&reachPoint1, &reachPoint2, &reachPoint3,
                                                        &reachPoint4};
    return *all[static_cast<std::size_t>(lace - 1)];
}
engine::Ref<engine::ParticleSystem>& ThreadMovment::EndParticle(int lace) {
    std::array<engine::Ref<engine::ParticleSystem>*, 4> all{
        &threadReachEndParticle1, &threadReachEndParticle2, &threadReachEndParticle3,
        &threadReachEndParticle4};
    return *all[static_cast<std::size_t>(lace - 1)];
}
const engine::Spline& ThreadMovment::SplineOf(int lace) const {
    std::array<const engine::Spline*, 4> all{&spline1, &spline2, &spline3, &spline4};
    return *all[static_cast<std::size_t>(lace - 1)];
}
