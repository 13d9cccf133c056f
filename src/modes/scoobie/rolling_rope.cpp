/*
 * Runs the rolling step for both spool sets through shared templates, which reach each set's
 * fields through the SpoolSlot pointers from Slots(). Each update first moves any scissors in
 * flight, then reads the pointer; a held spool goes through HoldOnSpool to GrowLace, which
 * releases the scissors once the lace is long enough. FlyScissors then leads to Cut, and Cut
 * starts the set's own Finish, where TakeCutLace picks the colour. The flags once and once2 belong
 * to the whole set, so each set finishes one lace only.
 */
#include "modes/scoobie/rolling_rope.h"

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/mesh_renderer.h"
#include "engine/time.h"
#include "engine/wires.h"
#include "flow/haptic_feedback.h"
#include "modes/scoobie/scoobie_objects.h"
#include "modes/scoobie/thread_movment.h"
#include "modes/thread/thread_objects.h"

using engine::GameObject;
using engine::Ref;
using scoobie_mode::SpoolSlot;
using thread_mode::Show;

namespace {

constexpr engine::Vec3 kToScale{0.57f, 7.12f, 0.57f};
constexpr engine::Vec3 kFromScale{0.57f, 0.12f, 0.57f};
constexpr engine::Vec3 kCutOffset{-2.7f, 0.4f, 0.0f};
// The PerTick values apply once per update, whereas lace growth and the cut delay are counted in
// seconds.
constexpr float kScissorsPerTick = 0.1f;
constexpr float kScissorsArrived = 0.9f;
constexpr float kScissorsCutAfter = 0.5f;
constexpr float kEndArrived = 0.1f;
constexpr float kEndPerTick = 0.2f;
constexpr float kSpoolTurnPerTick = -3.5f;
constexpr float kFullLength = 0.1f;
constexpr float kReach = 50.0f;
// Indexed by position in Slots(), not by spool number, so spools 4 to 6 of RollingRope2 also
// answer to Button1 to Button3.
constexpr const char* kSpoolTags[3] = {"Button1", "Button2", "Button3"};

void SetAnimatorEnabled(const Ref<GameObject>& object, bool enabled) {
    if (!object) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->setEnabled(enabled);
}

void SetChildRenderer(const Ref<GameObject>& object, int child, bool enabled) {
    if (!object || object->transform().childCount() <= child) return;
    auto& look = object->transform().GetChild(child)->gameObject();
    if (auto* renderer = look.GetComponent<engine::MeshRenderer>()) renderer->setEnabled(enabled);
}

void TurnSpool(const Ref<GameObject>& roll) {
    if (roll) roll->transform().Rotate(engine::kRight, kSpoolTurnPerTick, engine::Space::Self);
}

// Ends the flight: the scissors are hidden and put back at their start, and the set's Finish is
// started.
template <typename Set>
void Cut(Set& set, const SpoolSlot& slot) {
    SetAnimatorEnabled(*slot.fakeThread, true);
    Show(set.coverToAvoidTouch, true);
    SetAnimatorEnabled(set.scissors, false);
    Show(set.scissors, false);
    if (set.scissors && set.scissorsStartPos)
        set.scissors->transform().setPosition(set.scissorsStartPos->transform().position());
    // Finish waits before it reads fakeThreadIndex, so the index may be set on the next line.
    // Without that wait it could still find 0, which matches no spool, and every lace would be
    // hidden.
    set.StartCoroutine(set.Finish());
    set.fakeThreadIndex = slot.spool;
    set.once2 = true;
}

template <typename Set>
void FlyScissors(Set& set, const SpoolSlot& slot) {
    if (!set.scissors || !*slot.move) return;
    // With the lace end at (5, 1, 0) the scissors aim for (2.3, 1.4, 0).
    const engine::Vec3 cutPoint = (*slot.move)->transform().position() + kCutOffset;
    engine::Transform& scissors = set.scissors->transform();
    // Each tick covers a tenth of what is left, so the scissors slow down and close in without a
    // clean landing; hence the arrival radius of 0.9. From 9 units away they are inside it after
    // 22 ticks.
    scissors.setPosition(engine::Lerp(scissors.position(), cutPoint, kScissorsPerTick));
    if (glm::distance(scissors.position(), cutPoint) >= kScissorsArrived) return;
    set.SwitchOnScissorsAnimation();
    set.deltaTimeScissorAnim += engine::Time::deltaTime();
    // The timer runs only while the scissors are within the radius, so the cut comes just over
    // half a second after arrival. once2 keeps Finish from being started twice.
    if (set.deltaTimeScissorAnim > kScissorsCutAfter && !set.once2) {
        thread_mode::Play(*slot.effect);
        Cut(set, slot);
        *slot.doScissorsAnimtion = false;
    }
}

// Adds to the slot's own time while its spool is held, so letting go pauses the lace and a new
// hold carries on from there.
template <typename Set>
void GrowLace(Set& set, const SpoolSlot& slot) {
    const Ref<GameObject>& lace = *slot.fakeThread;
    // Stops once a lace is full: child 0 has then been swapped for child 1 and must not be
    // switched on again. As the flag is shared, a second spool of the set no longer brings up its
    // lace.
    if (!set.once && lace) {
        lace->SetActive(true);
        SetChildRenderer(lace, 0, true);
    }
    *slot.deltaTime += engine::Time::deltaTime() / 2.0f;
    if (!lace) return;
    lace->transform().setLocalScale(
        engine::Lerp(set.fromScale, set.toScale, engine::Clamp01(*slot.deltaTime)));
    // Height runs from 0.12 to 7.12 over two seconds of holding. After one second it is 3.62,
    // still 3.5 short, so the spool turns; the rest drops to 0.1 at about 1.97 seconds, and the
    // other branch calls the scissors.
    if (set.toScale.y - lace->transform().localScale().y > kFullLength) {
        TurnSpool(*slot.roll);
    } else if (!set.once) {
        SetChildRenderer(lace, 0, false);
        SetChildRenderer(lace, 1, true);
        *slot.doScissorsAnimtion = true;
        Show(set.scissors, true);
        set.once = true;
    }
}

template <typename Set>
void HoldOnSpool(Set& set, const SpoolSlot& slot) {
    Show(set.colourPaletteButton, false);
    Show(set.colourPaletteMenu, false);
    // The counter is never reset and is shared by the set's spools, so RollingRope pulses on held
    // ticks 25, 50, 75 and so on, whichever spool is held.
    if (++set.vibrateCounter % Set::kHapticEvery == 0)
        feedback::PlayHaptic(set.vibrationStatus, platform::HapticType::Success);
    if (!*slot.move || !*slot.destination) return;
    engine::Transform& end = (*slot.move)->transform();
    const engine::Vec3 stop = (*slot.destination)->transform().position();
    // Only height is compared, and it is measured before the move. An end 1.0 straight above its
    // stop needs five ticks of 0.2, and the lace starts growing on the sixth.
    const float gap = end.position().y - stop.y;
    if (gap >= kEndArrived) {
        end.setPosition(engine::MoveTowards(end.position(), stop, kEndPerTick));
        TurnSpool(*slot.roll);
    }
    if (gap < kEndArrived) GrowLace(set, slot);  // the lace grows only once its end has arrived
}

// The ray is cast again on every held tick, so sliding off a spool stops its progress and sliding
// onto another starts that one without a new press.
template <typename Set>
void ReadPointer(Set& set) {
    if (engine::Input::GetMouseButtonDown(0)) set.buttonDown = true;
    if (engine::Input::GetMouseButtonUp(0)) {
        set.buttonDown = false;
        return;
    }
    if (!set.buttonDown) return;
    const auto hit = thread_mode::CastFromCamera(engine::Input::mousePosition(), set.mask, kReach);
    if (!hit) return;
    auto slots = set.Slots();
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (thread_mode::HitTagged(*hit, kSpoolTags[i])) {
            HoldOnSpool(set, slots[i]);
            return;
        }
}

template <typename Set>
void Tick(Set& set) {
    set.vibrationStatus = feedback::ReadVibrations();
    // Flights go on whether or not the pointer is down. A flag raised by ReadPointer below is
    // first acted on in the next update.
    for (const SpoolSlot& slot : set.Slots())
        if (*slot.doScissorsAnimtion) FlyScissors(set, slot);
    ReadPointer(set);
}

// Colours one of the cord's materials after the cut spool, keeps that lace and hides the others.
template <typename Set>
engine::Vec4 TakeCutLace(Set& set, int cordMaterial) {
    // Stays white if the cut spool has no material, and the cord is then painted white too.
    engine::Vec4 colour{1.0f};
    for (const SpoolSlot& slot : set.Slots()) {
        const Ref<GameObject>& lace = *slot.fakeThread;
        if (slot.spool != set.fakeThreadIndex) {
            Show(lace, false);
            continue;
        }
        if (auto spool = scoobie_mode::MaterialOf(*slot.button, 0)) colour = spool->color();
        if (auto cord = scoobie_mode::MaterialOf(set.scoobie, cordMaterial)) cord->setColor(colour);
        SetAnimatorEnabled(lace, false);
        if (lace && set.parentThread)
            lace->transform().SetParent(&set.parentThread->transform(), true);
    }
    return colour;
}

}  // namespace

void RollingRope::Start() {
    toScale = kToScale;
    fromScale = kFromScale;
}

void RollingRope::Update() {
    Tick(*this);
}

// The slots point into this object's fields, so writes through them last, but a slot must not
// outlive the component.
std::array<SpoolSlot, 3> RollingRope::Slots() {
    return {{{&destination1, &move1, &roll1, &button1, &fakeThread1, &effect1, &doScissorsAnimtion1,
              &deltaTime1, 1},
             {&destination2, &move2, &roll2, &button2, &fakeThread2, &effect2, &doScissorsAnimtion2,
              &deltaTime2, 2},
             {&destination3, &move3, &roll3, &button3, &fakeThread3, &effect3, &doScissorsAnimtion3,
              &deltaTime3, 3}}};
}

void RollingRope::SwitchOnScissorsAnimation() {
    if (!scissors) return;
    auto* animator = scissors->GetComponent<engine::Animator>();
    if (animator && !animator->enabled() && !once3) animator->setEnabled(true);
    // Set even when no animator was found or it was already running, so only the first arrival can
    // switch it on.
    once3 = true;
}

engine::Routine RollingRope::Finish() {
    co_await engine::WaitForSeconds{kFinishAfter};
    Show(rollingRopeSet2, true);
    const engine::Vec4 colour = TakeCutLace(*this, 0);
    // Stored without repainting the segments; that waits until RollingRope2::Finish has the second
    // colour.
    if (ThreadMovment::get) ThreadMovment::get->threadCol1_2 = colour;
    gameObject().SetActive(false);
}

void RollingRope2::Start() {
    toScale = kToScale;
    fromScale = kFromScale;
    Show(colourPaletteButton, true);
}

void RollingRope2::Update() {
    Tick(*this);
}

// Effects, flags and times reuse the names 1 to 3, while the spool numbers run from 4 to 6.
std::array<SpoolSlot, 3> RollingRope2::Slots() {
    return {{{&destination4, &move4, &roll4, &button4, &fakeThread4, &effect1, &doScissorsAnimtion1,
              &deltaTime1, 4},
             {&destination5, &move5, &roll5, &button5, &fakeThread5, &effect2, &doScissorsAnimtion2,
              &deltaTime2, 5},
             {&destination6, &move6, &roll6, &button6, &fakeThread6, &effect3, &doScissorsAnimtion3,
              &deltaTime3, 6}}};
}

// Repeated calls do no harm to the cut: in the final tick Cut runs after this, switches the
// animator off and ends the flight.
void RollingRope2::SwitchOnScissorsAnimation() {
    SetAnimatorEnabled(scissors, true);
}

engine::Routine RollingRope2::Finish() {
    co_await engine::WaitForSeconds{kFinishAfter};
    const engine::Vec4 colour = TakeCutLace(*this, 1);
    if (ThreadMovment::get) {
        ThreadMovment::get->threadCol3_4 = colour;
        // Must follow the line above, so that the segments are coloured with both colours in
        // place.
        ThreadMovment::get->SetSegmentColor();
    }
    Show(nextG3S1toS2, true);
}

engine::WireList RollingRope::ExpectedWires() const {
    return {LOOMIQUE_WIRE(destination1),
            LOOMIQUE_WIRE(destination2),
            LOOMIQUE_WIRE(destination3),
            LOOMIQUE_WIRE(move1),
            LOOMIQUE_WIRE(move2),
            LOOMIQUE_WIRE(move3),
            LOOMIQUE_WIRE(roll1),
            LOOMIQUE_WIRE(roll2),
            LOOMIQUE_WIRE(roll3),
            LOOMIQUE_WIRE(button1),
            LOOMIQUE_WIRE(button2),
            LOOMIQUE_WIRE(button3),
            LOOMIQUE_WIRE(fakeThread1),
            LOOMIQUE_WIRE(fakeThread2),
            LOOMIQUE_WIRE(fakeThread3),
            LOOMIQUE_WIRE(effect1),
            LOOMIQUE_WIRE(effect2),
            LOOMIQUE_WIRE(effect3),
            LOOMIQUE_WIRE(scissors),
            LOOMIQUE_WIRE(scissorsStartPos),
            LOOMIQUE_WIRE(coverToAvoidTouch),
            LOOMIQUE_WIRE(parentThread),
            LOOMIQUE_WIRE(scoobie),
            LOOMIQUE_WIRE(colourPaletteButton),
            LOOMIQUE_WIRE(colourPaletteMenu),
            LOOMIQUE_WIRE(rollingRopeSet2)};
}

engine::WireList RollingRope2::ExpectedWires() const {
    return {LOOMIQUE_WIRE(destination4),
            LOOMIQUE_WIRE(destination5),
            LOOMIQUE_WIRE(destination6),
            LOOMIQUE_WIRE(move4),
            LOOMIQUE_WIRE(move5),
            LOOMIQUE_WIRE(move6),
            LOOMIQUE_WIRE(roll4),
            LOOMIQUE_WIRE(roll5),
            LOOMIQUE_WIRE(roll6),
            LOOMIQUE_WIRE(button4),
            LOOMIQUE_WIRE(button5),
            LOOMIQUE_WIRE(button6),
            LOOMIQUE_WIRE(fakeThread4),
            LOOMIQUE_WIRE(fakeThread5),
            LOOMIQUE_WIRE(fakeThread6),
            LOOMIQUE_WIRE(effect1),
            LOOMIQUE_WIRE(effect2),
            LOOMIQUE_WIRE(effect3),
            LOOMIQUE_WIRE(scissors),
            LOOMIQUE_WIRE(scissorsStartPos),
            LOOMIQUE_WIRE(coverToAvoidTouch),
            LOOMIQUE_WIRE(parentThread),
            LOOMIQUE_WIRE(scoobie),
            LOOMIQUE_WIRE(colourPaletteButton),
            LOOMIQUE_WIRE(colourPaletteMenu),
            LOOMIQUE_WIRE(nextG3S1toS2)};
}
