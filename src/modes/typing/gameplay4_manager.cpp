/*
 * Drives the typing mode from strung pearls to finished bracelet. GotoTypingStep copies the pearls
 * to the other side and opens the keyboard after a delay; GotoShowoff picks a bracelet by word
 * length and starts the ShowOff coroutine, which dresses, merges, reveals and bends it. That
 * coroutine also raises showLevelProgression, and from then on Update runs a clock that triggers
 * the sound, the pictures and the completion. The materials are read from children of thread by
 * fixed index, so the child order in the scene must match the constants.
 */
#include "modes/typing/gameplay4_manager.h"

#include "engine/animator.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/mesh_collider.h"
#include "engine/time.h"
#include "flow/global_level_manager.h"
#include "flow/haptic_feedback.h"
#include "modes/beads/kenimatic_beads.h"
#include "modes/thread/thread_objects.h"
#include "modes/typing/keyboard_printing.h"
#include "modes/typing/pearl_thread_bend.h"
#include "shared/material_safe_mesh_combine.h"
#include "shop/screenshot_handler.h"

using thread_mode::Play;
using thread_mode::Show;

namespace {
// The renderer of child `index`, or none when the object has no such child.
engine::MeshRenderer* ChildRenderer(const engine::GameObject& parent, int index) {
    if (index < 0 || index >= parent.transform().childCount()) return nullptr;
    return parent.transform().GetChild(index)->gameObject().GetComponent<engine::MeshRenderer>();
}

// Does nothing when either renderer is missing, so a child that ChildRenderer can't find leaves
// the target with the material it had.
void CopyMaterial(engine::MeshRenderer* from, engine::MeshRenderer* to) {
    if (from && to) to->setSharedMaterial(from->sharedMaterial());
}

void SetAnimatorEnabled(const engine::Ref<engine::GameObject>& object, bool enabled) {
    if (!object) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->setEnabled(enabled);
}
}  // namespace

void Gameplay4Manager::Update() {
    // Read again on each tick, so the haptic in GotoTypingStep follows a setting changed during
    // play.
    vibrationStatus = feedback::ReadVibrations();
    if (showLevelProgression) RunShowOff();
}

void Gameplay4Manager::GotoTypingStep() {
    if (KenimaticBeads::get) KenimaticBeads::get->fixBeads = true;
    if (thread)
        if (auto* collider = thread->GetComponent<engine::MeshCollider>())
            collider->setEnabled(true);
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::LightImpact);
    Play(otherSideParticle);
    Show(step2Fill, true);
    MirrorPearls();
    Show(nextButtonToTyping, false);
    StartCoroutine(OpenKeyboard());
}

// The other side of the bracelet repeats the player's pearls in the order they were strung.
void Gameplay4Manager::MirrorPearls() {
    // Strung pearls are children 20 to 23 of thread, so otherSidePearl[0] takes child 20 and
    // otherSidePearl[3] child 23.
    for (int i = 0; i < kPearls; ++i) {
        const auto& pearl = otherSidePearl[i];
        Show(pearl, true);
        if (thread && pearl)
            CopyMaterial(ChildRenderer(*thread, kFirstStrungPearl + i),
                         pearl->GetComponent<engine::MeshRenderer>());
    }
}

engine::Routine Gameplay4Manager::OpenKeyboard() {
    co_await engine::WaitForSeconds{kTypingDelay};
    if (voilaSound) voilaSound->Play();
    Show(stepIndicatorTyping, true);
    // Moved under typingStep before pearlStep is hidden, so that the string is shown and hidden
    // with the typing step from here on.
    if (pearlCombinedThreadParent && typingStep)
        pearlCombinedThreadParent->transform().SetParent(&typingStep->transform(), true);
    SetAnimatorEnabled(pearlCombinedThreadParent, true);
    Show(pearlUI, false);
    Show(pearlStep, false);
    Show(typingStep, true);
    Show(keyboard, true);
}

// Only a word of three to eight characters has a bracelet made for it.
void Gameplay4Manager::GotoShowoff() {
    // The word length comes straight from the keyboard's count of filled slots; without a keyboard
    // there is no word to show.
    if (!KeyboardPrinting::get) return;
    const std::int32_t n = KeyboardPrinting::get->letterCurrentIndex;
    if (n < kShortestWord || n > kLongestWord) return;
    // Stored before ShowOff starts, because DressBracelet uses it to know how many letters to
    // copy.
    countLetters = n;
    // Three characters pick entry 0, five pick entry 2 and eight pick entry 5, the last of the
    // six.
    engine::Ref<engine::GameObject> bracelet = pre_madeBracelets[n - kShortestWord];
    if (!bracelet) return;
    StartCoroutine(ShowOff(bracelet));
}

// The bracelet is taken by value because the coroutine outlives the call in GotoShowoff; a
// reference parameter would dangle after the first wait. It must be set on entry, which
// GotoShowoff checks.
engine::Routine Gameplay4Manager::ShowOff(engine::Ref<engine::GameObject> bracelet) {
    Show(bracelet, true);
    // Dressing comes before the merge below, which has to find the player's materials already on
    // the bracelet's children.
    DressBracelet(*bracelet);
    Play(completeBracelet);
    Show(keyboard, false);
    Show(nextButtonToShowoff, false);
    Utility::MaterialSafeMeshCombine::MeshCombine(bracelet.get(), false, {});
    co_await engine::WaitForSeconds{kShowOffDelay};
    Show(typingStep, false);
    Show(showoffStep, true);
    co_await engine::WaitForSeconds{kBendDelay};
    // Starts the clock in RunShowOff, so its thresholds count from the bend, 1.7 seconds after
    // GotoShowoff, and not from the button press.
    showLevelProgression = true;
    // Checked again since the waits give the bracelet time to go away.
    if (bracelet) StartBraceletBend(*bracelet);
    co_await engine::WaitForSeconds{kHandDelay};
    SetAnimatorEnabled(hand, true);
    for (const auto* effect : {&flower1, &flower2, &flower3, &sparkle}) Play(*effect);
}

// Pearls i and i + 4 both take strung pearl i; letter k takes slot k, in typing order.
void Gameplay4Manager::DressBracelet(engine::GameObject& bracelet) const {
    if (!thread) return;
    // i runs from 2 to 5 and reads thread children 20 to 23; bracelet children 2 to 5 form the
    // first set and 6 to 9 the second.
    for (int i = kFirstBraceletPearl; i < kFirstBraceletPearl + kPearls; ++i) {
        engine::MeshRenderer* pearl = ChildRenderer(*thread, i + kFirstStrungPearl - 2);
        CopyMaterial(pearl, ChildRenderer(bracelet, i));
        CopyMaterial(pearl, ChildRenderer(bracelet, i + kPearls));
    }
    // Letters start at bracelet child 10 and thread child 8, hence the 2. A five-letter word fills
    // children 10 to 14 from 8 to 12.
    for (int i = kFirstBraceletLetter; i < kFirstBraceletLetter + countLetters; ++i)
        CopyMaterial(ChildRenderer(*thread, i - 2), ChildRenderer(bracelet, i));
}

// Each bracelet bends itself; the scene's single bend is the fallback.
void Gameplay4Manager::StartBraceletBend(engine::GameObject& bracelet) const {
    PearlThreadBend* bend = bracelet.GetComponent<PearlThreadBend>();
    if (!bend) bend = PearlThreadBend::get.get();
    if (bend) bend->StartBending();
}

// Each threshold fires once; a long tick that passes several fires them in order.
void Gameplay4Manager::RunShowOff() {
    // The clock keeps growing after the last threshold, so only the once flags stop the steps from
    // firing again on every later tick.
    deltaTime2 += engine::Time::deltaTime();
    if (deltaTime2 > kShowOffSoundAt && !once4) {
        once4 = true;
        if (showoffSound) showoffSound->Play();
    }
    // Pictures come half a second before completion. A tick that jumps from 5.9 to 6.6 seconds
    // still takes them first and completes the level in the same call.
    if (deltaTime2 > kPicturesAt && !once2) {
        once2 = true;
        ScreenshotHandler::TakeScreenshot_static(500, 500);
        ShareScreenshotCamera::TakeScreenshot_static(500, 800);
    }
    if (deltaTime2 > kCompleteAt && !once) {
        once = true;
        if (GlobalLevelManager::get) GlobalLevelManager::get->NextLevelTyping();
    }
}

engine::WireList Gameplay4Manager::ExpectedWires() const {
    engine::WireList wires = {LOOMIQUE_WIRE(nextButtonToTyping),
                              LOOMIQUE_WIRE(nextButtonToShowoff),
                              LOOMIQUE_WIRE(stepIndicatorTyping),
                              LOOMIQUE_WIRE(step2Fill),
                              LOOMIQUE_WIRE(pearlUI),
                              LOOMIQUE_WIRE(pearlStep),
                              LOOMIQUE_WIRE(typingStep),
                              LOOMIQUE_WIRE(showoffStep),
                              LOOMIQUE_WIRE(keyboard),
                              LOOMIQUE_WIRE(pearlCombinedThreadParent),
                              LOOMIQUE_WIRE(thread),
                              LOOMIQUE_WIRE(otherSideParticle),
                              LOOMIQUE_WIRE(completeBracelet),
                              LOOMIQUE_WIRE(flower1),
                              LOOMIQUE_WIRE(flower2),
                              LOOMIQUE_WIRE(flower3),
                              LOOMIQUE_WIRE(sparkle),
                              LOOMIQUE_WIRE(hand),
                              LOOMIQUE_WIRE(voilaSound),
                              LOOMIQUE_WIRE(showoffSound)};
    // Elements of an array share one name, so the list shows that one is unset but gives no index.
    for (const auto& p : otherSidePearl) wires.push_back({"otherSidePearl", bool(p)});
    for (const auto& b : pre_madeBracelets) wires.push_back({"pre_madeBracelets", bool(b)});
    return wires;
}
