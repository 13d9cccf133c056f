/*
 * Leads the player from choosing threads to the finished bracelet. Button handlers switch the
 * panels, coroutines cover the waits, and Update runs the timed stages that three flags turn on:
 * the control-point pull, the dissolve and the show-off. Twisting to bending starts the pull,
 * CombineMesh then starts the dissolve, and its end opens the hook panel. The hook button bends
 * the bracelet and leads to charms or straight to Showoff, whose timeline ends with NextLevel.
 */
#include "modes/thread/gameplay1_manager.h"

#include <memory>

#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "flow/global_level_manager.h"
#include "flow/haptic_feedback.h"
#include "flow/saved_keys.h"
#include "modes/thread/bend_bracelet.h"
#include "modes/thread/destroy_charms_stickers.h"
#include "modes/thread/g1_level_manager.h"
#include "modes/thread/rotate_bracelet.h"
#include "modes/thread/thread_objects.h"
#include "modes/thread/transfer_thread_color.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "shared/material_safe_mesh_combine.h"
#include "shop/screenshot_handler.h"

using thread_mode::Show;

namespace {
// No renderer counts as zero materials, which makes the later WriteDistance loop do nothing.
int MaterialCount(const engine::Ref<engine::GameObject>& object) {
    auto* r = thread_mode::RendererOf(object);
    return r ? static_cast<int>(r->sharedMaterials.size()) : 0;
}

void WriteDistance(const engine::Ref<engine::GameObject>& object, int count, float value) {
    auto* r = thread_mode::RendererOf(object);
    if (!r) return;
    const auto& materials = r->materials();
    // The count was taken before the dissolve began, so the loop also checks the present list size
    // and skips empty slots.
    for (int i = 0; i < count && i < static_cast<int>(materials.size()); ++i)
        if (materials[static_cast<std::size_t>(i)])
            materials[static_cast<std::size_t>(i)]->SetFloat("_Distance", value);
}

// The copy keeps the rope's shape at this moment, whatever its simulation does next.
void CopyRopeInto(const engine::Ref<engine::GameObject>& rope,
                  const engine::Ref<engine::GameObject>& copy) {
    if (!rope || !copy) return;
    auto* from = rope->GetComponent<engine::MeshFilter>();
    auto* to = copy->GetComponent<engine::MeshFilter>();
    // A new Mesh is made because sharing the pointer would let later changes to the rope show in
    // the copy.
    if (from && to && from->sharedMesh)
        to->sharedMesh = std::make_shared<engine::Mesh>(*from->sharedMesh);
    auto* fromRenderer = rope->GetComponent<engine::MeshRenderer>();
    auto* toRenderer = copy->GetComponent<engine::MeshRenderer>();
    if (fromRenderer && toRenderer && !fromRenderer->sharedMaterials.empty())
        toRenderer->setSharedMaterial(fromRenderer->sharedMaterials[0]);
}
}  // namespace

void Gameplay1Manager::Awake() {
    get = this;
    vibrationStatus = feedback::ReadVibrations();
}

void Gameplay1Manager::Start() {
    auto& prefs = platform::Prefs();
    currentLevel = prefs.GetInt(keys::CurrentLevel);
    if (currentLevel < 1) {  // absent or impossible: day 1
        currentLevel = 1;
        prefs.SetInt(keys::CurrentLevel, 1);
    }
    StartCoroutine(StopScrollAnimation());
    // The saved value goes from 0 to 1 here, so the hand is shown on the first visit and not after
    // it.
    if (prefs.GetInt(keys::ThreadGameplay) == 0) {
        Show(handAnimation, true);
        prefs.SetInt(keys::ThreadGameplay, 1);
    }
}

void Gameplay1Manager::LightHaptic() {
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::LightImpact);
}

engine::Routine Gameplay1Manager::StopScrollAnimation() {
    co_await engine::WaitForSeconds{kScrollSeconds};
    if (woolUI)
        if (auto* animator = woolUI->GetComponentInChildren<engine::Animator>(true))
            animator->setEnabled(false);
    Show(threadSelectionGuide, true);
}

void Gameplay1Manager::StartGameplay1() {
    StartCoroutine(StopScrollAnimation());
}

void Gameplay1Manager::Reset() {
    // Static values outlive the load; currentRoapIndex, for one, is put back by its own class's
    // Start.
    engine::SceneManager::LoadScene(0);
}

void Gameplay1Manager::NextButtonThreadSelectionToTwisting() {
    LightHaptic();
    Show(threadSelectionStep, false);
    Show(woolUI, false);
    Show(threadTwistingStep, true);
    Show(twistingGuide, true);
    Show(nextbuttonSelectThreadToTwist, false);
    if (TransferThreadColor::get) TransferThreadColor::get->Transfer();
    Show(stepIndicatorTwist, true);
    Show(stepIndicatorTwist2, true);
}

void Gameplay1Manager::NextButtonTwistingToBending() {
    LightHaptic();
    currentLevel = keys::EffectiveLevel(platform::Prefs().GetInt(keys::CurrentLevel));
    Show(twistingGuide, false);
    Show(stepIndicatorHook, true);
    Show(stepIndicatorHook2, true);
    Show(nextbuttonTwistToBending, false);
    // The pull begins at once and covers the wait in CombineMesh; the first dissolve tick turns it
    // off.
    startMovementCalculation = true;
    StartCoroutine(CombineMesh());
    // Counted before the dissolve, which needs the number to reach the materials of the twisted
    // model.
    materialLenghtTwistedMesh = MaterialCount(twistedthreadRopeModel);
    Show(environment2, true);
}

// Copies the three ropes before hiding them, merges combineThreadParent and then lets Update start
// the dissolve.
engine::Routine Gameplay1Manager::CombineMesh() {
    co_await engine::WaitForSeconds{kCombineDelay};
    Show(nextbuttonTwistToBending, false);
    CopyRopeInto(rope1, thread1Transfer);
    CopyRopeInto(rope2, thread2Transfer);
    CopyRopeInto(rope3, thread3Transfer);
    for (const auto* rope : {&rope1, &rope2, &rope3}) Show(*rope, false);
    if (combineThreadParent)
        Utility::MaterialSafeMeshCombine::MeshCombine(combineThreadParent.get(), true, {});
    // Counted after the merge, because merging can change how many materials the parent has.
    materialLenghtCombinedMesh = MaterialCount(combineThreadParent);
    startChangingMesh = true;
}

void Gameplay1Manager::Update() {
    vibrationStatus = feedback::ReadVibrations();
    if (startMovementCalculation) PullControlPointsTogether();
    if (startChangingMesh) RunDissolve();
    if (showLevelProgression) RunShowOff();
}

void Gameplay1Manager::PullControlPointsTogether() {
    if (!movementPoint1 || !movementPoint3 || !finalPosition1 || !finalPosition3) return;
    const engine::Vec3 p1 = movementPoint1->transform().position();
    const engine::Vec3 p3 = movementPoint3->transform().position();
    const engine::Vec3 f1 = finalPosition1->transform().position();
    const engine::Vec3 f3 = finalPosition3->transform().position();
    // Point 1 picks its nearer target and point 3 gets the other, so they can't both head for the
    // same one. With point 1 at x 0 and targets 1 and 3 at x 1 and x 3, 1 < 3 keeps the straight
    // pairing.
    const bool straight = glm::distance(p1, f1) < glm::distance(p1, f3);  // ties cross over
    movementPoint1->transform().setPosition(engine::Lerp(p1, straight ? f1 : f3, kPullPerTick));
    movementPoint3->transform().setPosition(engine::Lerp(p3, straight ? f3 : f1, kPullPerTick));
}

// Within a tick it stops the pull, starts the effects if this is the first call, then writes or
// finishes. The time test comes before the time is added, so the last write can lie up to a tick
// past kDissolveSeconds.
void Gameplay1Manager::RunDissolve() {
    startMovementCalculation = false;
    if (!once) StartDissolve();
    if (deltaTime <= kDissolveSeconds)
        WriteDissolveValues();
    else
        EndDissolve();
}

void Gameplay1Manager::StartDissolve() {
    once = true;
    Show(movementPoint1, false);
    Show(movementPoint3, false);
    Show(placementBox, false);
    Show(particleEffectTransition, true);
    if (voilaSound) voilaSound->Play();
}

void Gameplay1Manager::WriteDissolveValues() {
    // An effect whose object is already active is left alone, so it isn't restarted on every tick.
    for (const auto* e : {&effect1, &effect2})
        if (*e && !(*e)->gameObject().activeSelf()) thread_mode::Play(*e);
    deltaTime += engine::Time::deltaTime();
    // The two values move in opposite directions: at 0 s they would be 4 and 27, at 1 s 17 and
    // 13.5, and at 2 s 30 and 0.
    finalModelValue = 13.0f * deltaTime + 4.0f;
    initialModelValue = 27.0f - 13.5f * deltaTime;
    WriteDistance(combineThreadParent, materialLenghtCombinedMesh, initialModelValue);
    WriteDistance(twistedthreadRopeModel, materialLenghtTwistedMesh, finalModelValue);
}

// deltaTime is never reset, so the dissolve runs once per scene load.
void Gameplay1Manager::EndDissolve() {
    Show(particleEffectTransition, false);
    thread_mode::Deactivate(effect1);
    thread_mode::Deactivate(effect2);
    Show(hookUI, true);
    // Ends the calls from Update; without it BraceletSelector would run again on each tick.
    startChangingMesh = false;
    if (G1LevelManager::get) G1LevelManager::get->BraceletSelector();
}

void Gameplay1Manager::NextButtonHooktoCharm() {
    LightHaptic();
    Show(stepIndicatorCharms, true);
    if (twistedthreadRopeModel)
        Utility::MaterialSafeMeshCombine::MeshCombine(twistedthreadRopeModel.get(), true, {});
    Show(hookUI, false);
    Show(nextButtonCharmSticker, false);
    // Kept in a member because StartRotationAndSelectCharms has to switch the same animator off
    // after the bend.
    braceletAnimator_ = twistedthreadRopeModel
                            ? twistedthreadRopeModel->GetComponentInParent<engine::Animator>()
                            : nullptr;
    if (braceletAnimator_) braceletAnimator_->setEnabled(true);
    if (BendBracelet::get) BendBracelet::get->StartBending();
    StartCoroutine(StartRotationAndSelectCharms());
}

engine::Routine Gameplay1Manager::StartRotationAndSelectCharms() {
    co_await engine::WaitForSeconds{kBendSeconds};
    // The animator goes off before RotateBracelet comes on, so the two don't both drive the
    // bracelet.
    if (braceletAnimator_) braceletAnimator_->setEnabled(false);
    if (chainAttachmentCube && twistedthreadRopeModel)
        chainAttachmentCube->transform().SetParent(&twistedthreadRopeModel->transform(), true);
    if (twistedthreadRopeModel)
        if (auto* rotate = twistedthreadRopeModel->GetComponentInParent<RotateBracelet>())
            rotate->setEnabled(true);
    // G1LevelManager sets this flag on days 1 to 5 for ordinary customers, so they go directly to
    // the show-off.
    if (G1LevelManager::get && G1LevelManager::get->bypassCharm_Sticker)
        Showoff();
    else
        Show(charmUI, true);
}

// Charms and Stickers are a pair: either one hides the other's panel before showing its own.
void Gameplay1Manager::Charms() {
    LightHaptic();
    Show(stickerUI, false);
    Show(charmUI, true);
}

void Gameplay1Manager::Stickers() {
    LightHaptic();
    Show(gameplay2NextLevelButton, false);
    Show(charmUI, false);
    Show(stickerUI, true);
}

// Hides the working panels, stops turning and tap-to-remove, and last sets the flag that makes
// Update run the timeline.
void Gameplay1Manager::Showoff() {
    LightHaptic();
    Show(restartButton, false);
    Show(nextShowOffButton, false);
    Show(ShowOffStep, true);
    for (const auto* o : {&TopUI, &charmUI, &stickerUI, &environment2}) Show(*o, false);
    PoseBraceletOnHand();
    if (RotateBracelet::get) RotateBracelet::get->stopRotation = true;
    if (DestroyCharmsStickers::get) DestroyCharmsStickers::get->stopDestroy = true;
    Show(levelText, false);
    showLevelProgression = true;
}

// Poses the model's parent, so whatever else hangs under that parent moves too. Without a model or
// a parent nothing changes.
void Gameplay1Manager::PoseBraceletOnHand() {
    if (!twistedthreadRopeModel) return;
    engine::Transform* root = twistedthreadRopeModel->transform().parent();
    if (!root) return;
    root->gameObject().SetActive(false);
    root->setPosition(kShowOffPosition);
    root->setRotation(engine::Euler(kShowOffEuler));
    // Position and rotation are set before the hand becomes the parent and the local scale after
    // it, so the scale is relative to the hand. Without a hand the root is still posed, under the
    // parent it had.
    if (hand) root->SetParent(&hand->transform(), true);
    root->setLocalScale(engine::Vec3(kShowOffScale));
    root->gameObject().SetActive(true);
}

// Each threshold fires once; a long tick that passes several fires them in order.
void Gameplay1Manager::RunShowOff() {
    deltaTime2 += engine::Time::deltaTime();
    // The once flags are needed because deltaTime2 keeps growing and stays above a threshold it
    // has passed.
    if (deltaTime2 > kShowOffSoundAt && !once4) {
        once4 = true;
        if (showOffSound) showOffSound->Play();
    }
    if (deltaTime2 > kPicturesAt && !once2) {
        once2 = true;
        // Two pictures are asked for, one with 500 and 500 and one with 500 and 800, ahead of
        // NextLevel if both steps fall in the same tick.
        ScreenshotHandler::TakeScreenshot_static(500, 500);
        ShareScreenshotCamera::TakeScreenshot_static(500, 800);
    }
    if (deltaTime2 > kCompleteAt && !once3) {
        once3 = true;
        if (GlobalLevelManager::get) GlobalLevelManager::get->NextLevel();
    }
}

// References are named by hand, so a new one has to be added here; listing it doesn't replace the
// null tests above.
engine::WireList Gameplay1Manager::ExpectedWires() const {
    return {LOOMIQUE_WIRE(threadSelectionStep),
            LOOMIQUE_WIRE(threadTwistingStep),
            LOOMIQUE_WIRE(ShowOffStep),
            LOOMIQUE_WIRE(woolUI),
            LOOMIQUE_WIRE(hookUI),
            LOOMIQUE_WIRE(charmUI),
            LOOMIQUE_WIRE(stickerUI),
            LOOMIQUE_WIRE(threadSelectionGuide),
            LOOMIQUE_WIRE(twistingGuide),
            LOOMIQUE_WIRE(handAnimation),
            LOOMIQUE_WIRE(nextbuttonSelectThreadToTwist),
            LOOMIQUE_WIRE(nextbuttonTwistToBending),
            LOOMIQUE_WIRE(nextButtonCharmSticker),
            LOOMIQUE_WIRE(nextShowOffButton),
            LOOMIQUE_WIRE(TopUI),
            LOOMIQUE_WIRE(levelText),
            LOOMIQUE_WIRE(restartButton),
            LOOMIQUE_WIRE(gameplay2NextLevelButton),
            LOOMIQUE_WIRE(stepIndicatorTwist),
            LOOMIQUE_WIRE(stepIndicatorTwist2),
            LOOMIQUE_WIRE(stepIndicatorHook),
            LOOMIQUE_WIRE(stepIndicatorHook2),
            LOOMIQUE_WIRE(stepIndicatorCharms),
            LOOMIQUE_WIRE(rope1),
            LOOMIQUE_WIRE(rope2),
            LOOMIQUE_WIRE(rope3),
            LOOMIQUE_WIRE(thread1Transfer),
            LOOMIQUE_WIRE(thread2Transfer),
            LOOMIQUE_WIRE(thread3Transfer),
            LOOMIQUE_WIRE(combineThreadParent),
            LOOMIQUE_WIRE(twistedthreadRopeModel),
            LOOMIQUE_WIRE(movementPoint1),
            LOOMIQUE_WIRE(movementPoint3),
            LOOMIQUE_WIRE(finalPosition1),
            LOOMIQUE_WIRE(finalPosition3),
            LOOMIQUE_WIRE(placementBox),
            LOOMIQUE_WIRE(particleEffectTransition),
            LOOMIQUE_WIRE(environment2),
            LOOMIQUE_WIRE(chainAttachmentCube),
            LOOMIQUE_WIRE(hand),
            LOOMIQUE_WIRE(effect1),
            LOOMIQUE_WIRE(effect2),
            LOOMIQUE_WIRE(voilaSound),
            LOOMIQUE_WIRE(showOffSound)};
}
