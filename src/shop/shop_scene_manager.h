// The shop's stage director: moves the main camera between the customer, showcase and upgrade
// views and swaps the interface that belongs to each.
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/ref.h"

// The public view methods are the entry points; the private helpers tolerate a missing camera, so
// the interface still changes without one.
class ShopSceneManager : public engine::Behaviour {
  public:
    // Taken from GameStartOnce in Start; it decides whether the shop is shown at once.
    bool changesDone = false;
    engine::Ref<engine::Transform> customerView;
    engine::Ref<engine::GameObject> mainCamera;
    engine::Ref<engine::GameObject> outerWorld;
    engine::Ref<engine::GameObject> upgradeStore;
    engine::Ref<engine::GameObject> customerUI;
    engine::Ref<engine::GameObject> outershopUI;
    engine::Ref<engine::GameObject> showcaseUI;
    engine::Ref<engine::GameObject> upgradeUI;
    engine::Ref<engine::GameObject> customerbubble;
    engine::Ref<engine::GameObject> VIPUi;
    engine::Ref<engine::GameObject> canvas;
    // Shown on the way to the showcase and on both returns, hidden on the way to the upgrade view.
    engine::Ref<engine::GameObject> shareBraceletCanvas;
    engine::Ref<engine::GameObject> handShowcase;
    // Reloaded by BeginViewChange, which therefore has to run before ShowCustomerInterface.
    std::int32_t characterIndex = 0;
    std::int32_t vibrationStatus = 0;
    std::int32_t currentLevel = 0;

    void Start() override;
    void Update() override;

    void ShowcaseView();
    void ShowcaseToCustomerView();
    void ShopUpgradeView();
    void ShopUpgradeToCustomerView();

    // Camera animator states of the four moves.
    static constexpr std::string_view kToShowcase = "ShowcaseToShop";
    // Played when the camera leaves the showcase; the string has to match the animator's state
    // name, whichever way it reads.
    static constexpr std::string_view kFromShowcase = "ShopToShowcase";
    static constexpr std::string_view kToUpgrade = "ReverseShopCameraTopView";
    static constexpr std::string_view kFromUpgrade = "ShopCameraTopView";

  private:
    void BeginViewChange();
    void ShowCustomerInterface(bool visible);
    void SetCameraAnimator(bool enabled);
    void PlayMove(std::string_view state);
    void SetPanning(bool enabled);
    engine::Routine MoveToShowcase();
    engine::Routine MoveFromShowcase();
    engine::Routine MoveToUpgrade();
    engine::Routine MoveFromUpgrade();
};
