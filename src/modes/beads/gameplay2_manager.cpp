/*
 * Carries one object, BeadscombinedThreadParent, through the stages of the mode. Gameplay2Step2
 * puts it under the hook step, Gameplay2Step3 merges and bends it, and a timed coroutine then
 * opens the charm step or goes straight to Gameplay2ShowOff. The show-off moves it to the hand and
 * raises showLevelProgression, after which Update drives the closing timeline. The steps must run
 * in that order, since each one builds on the parent, animator and camera settings of the one
 * before.
 */
#include "modes/beads/gameplay2_manager.h"

#include "engine/animator.h"
#include "engine/time.h"
#include "flow/global_level_manager.h"
#include "flow/haptic_feedback.h"
#include "flow/saved_keys.h"
#include "modes/beads/bend_thread.h"
#include "modes/beads/g2_level_manager.h"
#include "modes/beads/kenimatic_beads.h"
#include "modes/beads/rotate_bended_thread.h"
#include "modes/beads/scale_down_beads.h"
#include "modes/beads/stop_instanciating.h"
#include "modes/thread/destroy_charms_stickers.h"
#include "modes/thread/thread_objects.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "shop/screenshot_handler.h"

using thread_mode::Show;

engine::WireList GamePlay2Manager::ExpectedWires() const {
    return {LOOMIQUE_WIRE(NextButtonBeadsToHook),
            LOOMIQUE_WIRE(NextButtonHookToChains),
            LOOMIQUE_WIRE(NextButtonChainToShowOff),
            LOOMIQUE_WIRE(restartButton),
            LOOMIQUE_WIRE(stepIndicatorHook),
            LOOMIQUE_WIRE(stepIndicatorHook2),
            LOOMIQUE_WIRE(stepIndicatorChain),
            LOOMIQUE_WIRE(BeadsUI),
            LOOMIQUE_WIRE(HookUI),
            LOOMIQUE_WIRE(CharmUI),
            LOOMIQUE_WIRE(BeadsStep),
            LOOMIQUE_WIRE(HooksCharmStep),
            LOOMIQUE_WIRE(ShowOffStep),
            LOOMIQUE_WIRE(TopUI),
            LOOMIQUE_WIRE(levelText),
            LOOMIQUE_WIRE(BeadscombinedThreadParent),
            LOOMIQUE_WIRE(chainAttachmentCubesBeads),
            LOOMIQUE_WIRE(canvas2),
            LOOMIQUE_WIRE(Camera2),
            LOOMIQUE_WIRE(Camera3),
            LOOMIQUE_WIRE(hand),
            LOOMIQUE_WIRE(handAnimation),
            LOOMIQUE_WIRE(voilaSound),
            LOOMIQUE_WIRE(showOffSound)};
}

void GamePlay2Manager::Awake() {
    vibrationStatus = feedback::ReadVibrations();
}

void GamePlay2Manager::Start() {
    auto& prefs = platform::Prefs();
    const std::int32_t stored = prefs.GetInt(keys::CurrentLevel);
    currentLevel = keys::EffectiveLevel(stored);
    if (stored == 0) prefs.SetInt(keys::CurrentLevel, 1);
    // The hint is marked as seen in the moment it is shown, so later visits find 1 and skip it.
    if (prefs.GetInt(keys::BeadsGameplay) == 0) {
        Show(handAnimation, true);
        prefs.SetInt(keys::BeadsGameplay, 1);
    }
}

void GamePlay2Manager::Update() {
    // Read again each tick, so a changed vibration setting already counts for the next haptic.
    vibrationStatus = feedback::ReadVibrations();
    if (showLevelProgression) RunShowOff();
}

void GamePlay2Manager::LightHaptic() {
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::LightImpact);
}

void GamePlay2Manager::SetThreadAnimatorEnabled(bool enabled) {
    if (!BeadscombinedThreadParent) return;
    if (auto* animator = BeadscombinedThreadParent->GetComponent<engine::Animator>())
        animator->setEnabled(enabled);
}

void GamePlay2Manager::SetRingTurning(bool enabled) {
    if (!BeadscombinedThreadParent) return;
    if (auto* rotate = BeadscombinedThreadParent->GetComponent<RotateBendedThread>())
        rotate->setEnabled(enabled);
}

void GamePlay2Manager::Gameplay2Step2() {
    LightHaptic();
    if (voilaSound) voilaSound->Play();
    // From now on a bead that enters the KenimaticBeads zone is made kinematic; before this the
    // zone ignores it.
    if (KenimaticBeads::get) KenimaticBeads::get->fixBeads = true;
    // Under HooksCharmStep the thread follows that step's visibility and not that of BeadsStep,
    // which is hidden below.
    if (BeadscombinedThreadParent && HooksCharmStep)
        BeadscombinedThreadParent->transform().SetParent(&HooksCharmStep->transform(), true);
    // Gameplay2Step3 sets the fold flag on this animator, so it has to be running by then.
    // HangCharmsOrShowOff switches it off again.
    SetThreadAnimatorEnabled(true);
    if (canvas2) canvas2->worldCamera = Camera2;
    Show(stepIndicatorHook, true);
    Show(stepIndicatorHook2, true);
    Show(NextButtonBeadsToHook, false);
    Show(BeadsUI, false);
    Show(BeadsStep, false);
    Show(HooksCharmStep, true);
    Show(HookUI, true);
}

void GamePlay2Manager::Gameplay2Step3() {
    LightHaptic();
    // Shrinking works on the separate child transforms, so it comes before CombineBeadsThread; the
    // bend starts after both.
    if (ScaleDownBeads::get) ScaleDownBeads::get->ScaleDownThreadBeads();
    Show(NextButtonHookToChains, false);
    Show(HookUI, false);
    if (StopInstanciating::get) StopInstanciating::get->CombineBeadsThread();
    if (BendThread::get) BendThread::get->StartBending();
    if (BeadscombinedThreadParent)
        if (auto* animator = BeadscombinedThreadParent->GetComponent<engine::Animator>())
            animator->SetBool("FoldAnimantion", true);
    Show(stepIndicatorChain, true);
    StartCoroutine(HangCharmsOrShowOff());
}

engine::Routine GamePlay2Manager::HangCharmsOrShowOff() {
    // The next stage waits on time, not on a signal from the bend, so a slower fold or bend needs
    // a longer kCharmStepDelay.
    co_await engine::WaitForSeconds{kCharmStepDelay};
    // With no G2LevelManager in the scene the charm step is played.
    if (G2LevelManager::get && G2LevelManager::get->bypassCharm) {
        SetThreadAnimatorEnabled(false);
        HangRingOnItsBoxes();
        Gameplay2ShowOff();
        co_return;
    }
    Show(CharmUI, true);
    // Both paths stop the animator before HangRingOnItsBoxes sets the scale, as a running animator
    // could write over the transform.
    SetThreadAnimatorEnabled(false);
    SetRingTurning(true);
    HangRingOnItsBoxes();
}

// The charm boxes turn and grow with the ring from now on.
void GamePlay2Manager::HangRingOnItsBoxes() {
    if (!BeadscombinedThreadParent) return;
    // The boxes have to join before the scale is set below; joined afterwards, they would miss the
    // change to kRingScale.
    if (chainAttachmentCubesBeads)
        chainAttachmentCubesBeads->transform().SetParent(&BeadscombinedThreadParent->transform(),
                                                         true);
    BeadscombinedThreadParent->transform().setLocalScale(engine::Vec3(kRingScale));
}

void GamePlay2Manager::Gameplay2ShowOff() {
    LightHaptic();
    // The ring has been a child of HooksCharmStep since Gameplay2Step2, so it is hidden along with
    // it until PoseRingOnHand moves it under the hand.
    for (const auto* o : {&restartButton, &NextButtonChainToShowOff, &CharmUI, &HooksCharmStep})
        Show(*o, false);
    // Stops a sideways drag from turning the ring out of the pose it is given next.
    SetRingTurning(false);
    // A tap must not take a charm off the ring before the pictures.
    if (DestroyCharmsStickers::get) DestroyCharmsStickers::get->stopDestroy = true;
    PoseRingOnHand();
    PlaceCanvasForShowOff();
    Show(TopUI, false);
    Show(ShowOffStep, true);
    Show(levelText, false);
    // Starts the clock: Update calls RunShowOff only while this is set.
    showLevelProgression = true;
}

void GamePlay2Manager::PoseRingOnHand() {
    if (!BeadscombinedThreadParent) return;
    engine::Transform& ring = BeadscombinedThreadParent->transform();
    ring.setPosition(kShowOffPosition);
    ring.setRotation(engine::Euler(kShowOffEuler));
    if (hand) ring.SetParent(&hand->transform(), true);
    // Set after the change of parent because a local scale counts relative to the parent, here the
    // hand.
    ring.setLocalScale(engine::Vec3(kShowOffScale));
}

void GamePlay2Manager::PlaceCanvasForShowOff() {
    if (!canvas2) return;
    canvas2->transform().setPosition(kShowOffCanvasPosition);
    canvas2->transform().setRotation(engine::Euler(kShowOffCanvasEuler));
    canvas2->worldCamera = Camera3;
}

// Each threshold fires once; a long tick that passes several fires them in order.
void GamePlay2Manager::RunShowOff() {
    // A tick that takes deltaTime2 from 0.4 to 3.2 plays the sound and takes both pictures, while
    // completion waits for a later tick past 3.5. The marks keep later ticks from repeating
    // anything.
    deltaTime2 += engine::Time::deltaTime();
    if (deltaTime2 > kShowOffSoundAt && !once4) {
        once4 = true;
        if (showOffSound) showOffSound->Play();
    }
    if (deltaTime2 > kPicturesAt && !once2) {
        once2 = true;
        ScreenshotHandler::TakeScreenshot_static(500, 500);
        ShareScreenshotCamera::TakeScreenshot_static(500, 800);
    }
    if (deltaTime2 > kCompleteAt && !once) {
        once = true;
        if (GlobalLevelManager::get) GlobalLevelManager::get->NextLevel();
    }
}
