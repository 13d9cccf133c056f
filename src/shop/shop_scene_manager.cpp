/*
 * Each view change runs in two parts: a public method refreshes the customer index, gives the
 * haptic and hides the interface being left, then a coroutine plays the camera move and shows the
 * next interface after a set wait. The moves enable the camera's animator at their start and
 * disable it at their end. A view's matching return method hides what its entry showed, so the two
 * are called in pairs.
 */
#include "shop/shop_scene_manager.h"

#include "engine/animator.h"
#include "flow/game_start_once.h"
#include "flow/haptic_feedback.h"
#include "flow/saved_keys.h"
#include "platform/services.h"
#include "shop/showcase_camera_movement.h"

using engine::Show;

void ShopSceneManager::Start() {
    auto& prefs = platform::Prefs();
    currentLevel = keys::EffectiveLevel(prefs.GetInt(keys::CurrentLevel));
    characterIndex = prefs.GetInt(keys::CharacterIndex);
    if (currentLevel > 1) Show(handShowcase, true);
    // Without a GameStartOnce instance the opening counts as not done, so Start returns early
    // below and leaves the canvas, outer world and store as the scene has them.
    changesDone = GameStartOnce::Instance && GameStartOnce::Instance->gameStartChanges;
    if (mainCamera && customerView) {
        mainCamera->transform().setPosition(customerView->position());
        mainCamera->transform().setRotation(customerView->rotation());
    }
    if (!changesDone) return;  // the opening sequence shows the shop itself
    Show(canvas, true);
    Show(outerWorld, false);
    Show(upgradeStore, true);
}

void ShopSceneManager::Update() {
    vibrationStatus = feedback::ReadVibrations();
}

void ShopSceneManager::BeginViewChange() {
    characterIndex = platform::Prefs().GetInt(keys::CharacterIndex);
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::LightImpact);
}

void ShopSceneManager::ShowCustomerInterface(bool visible) {
    Show(customerUI, visible);
    // VIPUi is touched only for a VIP customer; for any other index it keeps the state it had.
    if (keys::IsVipCustomer(characterIndex)) Show(VIPUi, visible);
    Show(customerbubble, visible);
}

void ShopSceneManager::SetCameraAnimator(bool enabled) {
    if (!mainCamera) return;
    if (auto* animator = mainCamera->GetComponent<engine::Animator>())
        animator->setEnabled(enabled);
}

void ShopSceneManager::PlayMove(std::string_view state) {
    if (!mainCamera) return;
    if (auto* animator = mainCamera->GetComponent<engine::Animator>()) animator->Play(state);
}

void ShopSceneManager::SetPanning(bool enabled) {
    if (!mainCamera) return;
    if (auto* pan = mainCamera->GetComponent<ShowcaseCameraMovement>()) pan->setEnabled(enabled);
}

void ShopSceneManager::ShowcaseView() {
    BeginViewChange();
    ShowCustomerInterface(false);
    StartCoroutine(MoveToShowcase());
}

engine::Routine ShopSceneManager::MoveToShowcase() {
    SetCameraAnimator(true);
    Show(shareBraceletCanvas, true);
    PlayMove(kToShowcase);
    co_await engine::WaitForSeconds{2.0f};
    // The animator is switched off before panning is switched on, so that the two don't both drive
    // the camera's position.
    SetCameraAnimator(false);
    Show(showcaseUI, true);
    SetPanning(true);
}

void ShopSceneManager::ShowcaseToCustomerView() {
    BeginViewChange();
    Show(showcaseUI, false);
    SetPanning(false);
    StartCoroutine(MoveFromShowcase());
}

engine::Routine ShopSceneManager::MoveFromShowcase() {
    SetCameraAnimator(true);
    Show(shareBraceletCanvas, true);
    PlayMove(kFromShowcase);
    co_await engine::WaitForSeconds{2.0f};
    SetCameraAnimator(false);
    ShowCustomerInterface(true);
}

void ShopSceneManager::ShopUpgradeView() {
    BeginViewChange();
    ShowCustomerInterface(false);
    StartCoroutine(MoveToUpgrade());
}

engine::Routine ShopSceneManager::MoveToUpgrade() {
    SetCameraAnimator(true);
    Show(shareBraceletCanvas, false);
    PlayMove(kToUpgrade);
    // Nothing here asks the animator whether the move has ended, so this wait has to cover the
    // length of the clip.
    co_await engine::WaitForSeconds{2.1f};
    SetCameraAnimator(false);
    Show(outershopUI, true);
    Show(upgradeUI, true);
}

void ShopSceneManager::ShopUpgradeToCustomerView() {
    BeginViewChange();
    Show(outershopUI, false);
    Show(upgradeUI, false);
    StartCoroutine(MoveFromUpgrade());
}

engine::Routine ShopSceneManager::MoveFromUpgrade() {
    Show(shareBraceletCanvas, true);
    SetCameraAnimator(true);
    PlayMove(kFromUpgrade);
    co_await engine::WaitForSeconds{2.1f};
    SetCameraAnimator(false);
    ShowCustomerInterface(true);
}
