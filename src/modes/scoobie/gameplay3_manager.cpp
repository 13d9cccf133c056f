/*
 * Leads the scoobie mode from rolling through the hook and charm steps to the show-off.
 * Gameplay3Step2 and Gameplay3Step3 each close one step and open the next; the latter starts the
 * bend and the StartChaining coroutine, which afterwards offers the charms or, on days without
 * them, goes straight to Gameplay3Showoff. That raises startProgress, and from then on Update runs
 * the show-off clock until GlobalLevelManager is told to go on. The cord changes hands on the way:
 * combined and bent, hung under its turning parent, then posed on the hand.
 */
#include "modes/scoobie/gameplay3_manager.h"

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/wires.h"
#include "flow/global_level_manager.h"
#include "flow/haptic_feedback.h"
#include "flow/saved_keys.h"
#include "modes/scoobie/bend_scoobie.h"
#include "modes/scoobie/change_scooie_parent.h"
#include "modes/scoobie/g3_level_manager.h"
#include "modes/scoobie/rotate_bended_scoobie.h"
#include "modes/thread/destroy_charms_stickers.h"
#include "modes/thread/thread_objects.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "shared/material_safe_mesh_combine.h"
#include "shop/screenshot_handler.h"

using thread_mode::Show;

namespace {
// A missing object or animator is passed over, so a step goes on without it.
void SetAnimatorEnabled(const engine::Ref<engine::GameObject>& object, bool enabled) {
    if (!object) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->setEnabled(enabled);
}
}  // namespace

void Gameplay3Manager::Awake() {
    get = this;
    vibrationStatus = feedback::ReadVibrations();
}

void Gameplay3Manager::Start() {
    auto& prefs = platform::Prefs();
    const std::int32_t stored = prefs.GetInt(keys::CurrentLevel);
    // Only a stored 0 is replaced; a negative level is played as day 1 but stays as it was saved.
    if (stored == 0) prefs.SetInt(keys::CurrentLevel, 1);
    // A stored level below 1 (a damaged save) plays as day 1.
    currentLevel = keys::EffectiveLevel(stored);
    // The hand guide appears once per save: the key is set as soon as the guide is shown, whether
    // or not the player finishes the mode.
    if (prefs.GetInt(keys::ScoobieGameplay3) == 0) {
        Show(handAnimation, true);
        prefs.SetInt(keys::ScoobieGameplay3, 1);
    }
}

void Gameplay3Manager::Update() {
    vibrationStatus = feedback::ReadVibrations();
    if (startProgress) RunShowOff();
}

void Gameplay3Manager::LightHaptic() {
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::LightImpact);
}

void Gameplay3Manager::Gameplay3Step2() {
    LightHaptic();
    Show(loopStepIndicator, true);
    Show(loopStepIndicator2, true);
    if (voilaSound) voilaSound->Play();
    Show(rollingStepUI, false);
    Show(nextButtonRollingToLoop_Hook, false);
    Show(rollingStep, false);
    Show(loop_HookStep, true);
    // Only the step's interface waits; the lines below run without waiting for the coroutine.
    StartCoroutine(ShowLoopStepUI());
    Show(bottomDash, false);
    SetAnimatorEnabled(threadParent, true);
    SetAnimatorEnabled(camera1, true);
}

engine::Routine Gameplay3Manager::ShowLoopStepUI() {
    co_await engine::WaitForSeconds{kLoopUIAfter};
    Show(loop_HookStepUI, true);
}

void Gameplay3Manager::Gameplay3Step3() {
    LightHaptic();
    // Comes before StartBending, so that the deformer is put on the cord after its meshes are
    // combined.
    if (scoobie) Utility::MaterialSafeMeshCombine::MeshCombine(scoobie.get(), false, {});
    Show(charmStepIndicator, true);
    Show(nextButtonHookToCharm, false);
    Show(hookUI, false);
    // The cord's animator runs during the bend, and StartChaining switches it off again.
    SetCordAnimation(true);
    if (BendScoobie::get) BendScoobie::get->StartBending();
    StartCoroutine(StartChaining());
}

void Gameplay3Manager::SetCordAnimation(bool enabled) {
    SetAnimatorEnabled(scoobie, enabled);
}

engine::Routine Gameplay3Manager::StartChaining() {
    // This wait has to last as long as BendScoobie's own bending time, or the cord would be moved
    // to its new parent while the angle still changes.
    co_await engine::WaitForSeconds{kBendSeconds};
    // The flag is set for days up to 5. Without a G3LevelManager the charm panel is offered.
    const bool bypass = G3LevelManager::get && G3LevelManager::get->bypassCharm_Sticker;
    if (!bypass) Show(chainUI, true);
    SetCordAnimation(false);
    HangOnTheCord();
    // On these days the ring's turning is not enabled here, since the show-off follows at once.
    if (bypass) {
        Gameplay3Showoff();
        co_return;
    }
    // The search goes up from the cord, so it must come after HangOnTheCord, which puts the cord
    // under the parent that carries the turning.
    if (scoobie)
        if (auto* rotate = scoobie->GetComponentInParent<RotateBendedScoobie>())
            rotate->setEnabled(true);
}

// The cord moves under its turning parent, and the holders follow the cord.
void Gameplay3Manager::HangOnTheCord() {
    if (!scoobie) return;
    if (auto* parent = scoobie->GetComponent<ChangeScooieParent>())
        parent->ChangeParentForRotation();
    // The holders keep their place in the world but from here on turn and move with the cord, so
    // they stay aligned with it.
    if (chainAttachmentCubesScoobie)
        chainAttachmentCubesScoobie->transform().SetParent(&scoobie->transform(), true);
}

void Gameplay3Manager::OpenColorPalette() {
    LightHaptic();
    Show(colorPalette, true);
}

void Gameplay3Manager::CloseColorPalette() {
    LightHaptic();
    Show(colorPalette, false);
}

void Gameplay3Manager::OpenColorPalette2() {
    LightHaptic();
    Show(colorPalette2, true);
}

void Gameplay3Manager::CloseColorPalette2() {
    LightHaptic();
    Show(colorPalette2, false);
}

void Gameplay3Manager::Charms() {
    LightHaptic();
    Show(charms, true);
    Show(stickers, false);
}

// Besides swapping the panels, this hides the next-level button and both rotation guides; Charms
// does not bring them back.
void Gameplay3Manager::Stickers() {
    LightHaptic();
    Show(gameplay2NextLevelButton, false);
    Show(charms, false);
    Show(stickers, true);
    Show(charmRotationGuide, false);
    Show(charmsRotationGuide2, false);
}

// StartChaining calls this directly on days without charms, so some of the panels hidden here may
// not have been shown at all.
void Gameplay3Manager::Gameplay3Showoff() {
    LightHaptic();
    for (const auto* o : {&restartButton, &TopUI, &chainUI, &stickerUI, &nextButtonCharmToShowOff})
        Show(*o, false);
    PoseTheCordOnTheHand();
    StopDecorating();
    Show(showoffStep, true);
    Show(directionLight, false);
    Show(levelText, false);
    // Starts the clock in RunShowOff. Nothing in these methods lowers the flag, so the once flags
    // are what keep each event from repeating.
    startProgress = true;
}

void Gameplay3Manager::PoseTheCordOnTheHand() {
    if (!scoobie) return;
    engine::Transform& cord = scoobie->transform();
    // Position and rotation are world values, set before the cord goes under the hand. Reparenting
    // keeps the world pose, so the hand's own transform does not shift it; doing it the other way
    // round would make the scale relative to the hand.
    cord.setPosition(kShowOffPosition);
    cord.setRotation(engine::Euler(kShowOffEuler));
    cord.setLocalScale(engine::Vec3(kShowOffScale));
    if (hand) cord.SetParent(&hand->transform(), true);
}

// A tap or drag during the pictures must not turn the ring or take an item off it.
void Gameplay3Manager::StopDecorating() {
    if (RotateBendedScoobie::get) RotateBendedScoobie::get->stopRotation = true;
    if (DestroyCharmsStickers::get) DestroyCharmsStickers::get->stopDestroy = true;
}

// Each threshold fires once; a long tick that passes several fires them in order.
void Gameplay3Manager::RunShowOff() {
    // Despite its name, this field is a running total of seconds since the show-off began, not the
    // length of one frame.
    deltaTime += engine::Time::deltaTime();
    if (deltaTime > kShowOffSoundAt && !once4) {
        once4 = true;
        if (showOffSound) showOffSound->Play();
    }
    if (deltaTime > kPicturesAt && !once) {
        once = true;
        ScreenshotHandler::TakeScreenshot_static(500, 500);
        ShareScreenshotCamera::TakeScreenshot_static(500, 800);
    }
    if (deltaTime > kCompleteAt && !once2) {
        // The flag goes up before the manager is looked for, so the completion is tried once and
        // not repeated on later frames.
        once2 = true;
        if (GlobalLevelManager::get) GlobalLevelManager::get->NextLevel();
    }
}

engine::WireList Gameplay3Manager::ExpectedWires() const {
    return {LOOMIQUE_WIRE(colorPalette),
            LOOMIQUE_WIRE(colorPalette2),
            LOOMIQUE_WIRE(charms),
            LOOMIQUE_WIRE(stickers),
            LOOMIQUE_WIRE(charmRotationGuide),
            LOOMIQUE_WIRE(charmsRotationGuide2),
            LOOMIQUE_WIRE(rollingStep),
            LOOMIQUE_WIRE(loop_HookStep),
            LOOMIQUE_WIRE(showoffStep),
            LOOMIQUE_WIRE(rollingStepUI),
            LOOMIQUE_WIRE(loop_HookStepUI),
            LOOMIQUE_WIRE(loopStepIndicator),
            LOOMIQUE_WIRE(loopStepIndicator2),
            LOOMIQUE_WIRE(charmStepIndicator),
            LOOMIQUE_WIRE(TopUI),
            LOOMIQUE_WIRE(scoobie),
            LOOMIQUE_WIRE(hookUI),
            LOOMIQUE_WIRE(chainUI),
            LOOMIQUE_WIRE(stickerUI),
            LOOMIQUE_WIRE(nextButtonRollingToLoop_Hook),
            LOOMIQUE_WIRE(nextButtonHookToCharm),
            LOOMIQUE_WIRE(nextButtonCharmToShowOff),
            LOOMIQUE_WIRE(hand),
            LOOMIQUE_WIRE(directionLight),
            LOOMIQUE_WIRE(chainAttachmentCubesScoobie),
            LOOMIQUE_WIRE(restartButton),
            LOOMIQUE_WIRE(bottomDash),
            LOOMIQUE_WIRE(levelText),
            LOOMIQUE_WIRE(gameplay2NextLevelButton),
            LOOMIQUE_WIRE(camera1),
            LOOMIQUE_WIRE(threadParent),
            LOOMIQUE_WIRE(handAnimation),
            LOOMIQUE_WIRE(voilaSound),
            LOOMIQUE_WIRE(showOffSound)};
}
