// The shop scene's builders, one topic each, and the behaviours they wire. The behaviours are
// created first so that every builder can fill their fields and bind its buttons to them.
//
// clang-format off
// Names of what a player (or the scripted player) presses, unique in the scene:
//
//   where                       object                           does
//   customer view (CustomerUI)  PlayButton                       ShopUIManager::Play
//                               ShowcaseButton                   ShopSceneManager::ShowcaseView
//                               UpgradeButton                    ShopSceneManager::ShopUpgradeView
//                               SettingsButton                   ShopUIManager::OpenSettings
//                               ToyStepButton                    PlayerManager::onButtonClick
//                                                                (the doll WalkingToy/ToyBody)
//                               CashText, DayText                cash (mycashText), day
//   over the counter            SpeechBubble / SpeechText        the customer's words
//                               VIPOffer: VIPVideoButton         ShopUIManager::PlayVIPAds
//                                         NoThanksButton         CharacterAnimationControl::NoThanksVIP
//                               ShareBraceletCanvas:
//                                 ShareLastBraceletButton        ShareTyingBracelet::ShareBracelet
//                                 BraceletImage                  the bracelet just made
//   mode panel (SelectionUI)    ModeButtonThread, ModeButtonBeads, ModeButtonScoobie,
//                               ModeButtonTyping, ModeButtonPopit, ModeButtonPearl: enter the mode
//                               VideoBadgeBeads, VideoBadgeScoobie, VideoBadgeTyping,
//                               VideoBadgePopit, VideoBadgePearl (each over its mode button):
//                                                                ShopUIManager::Unlock...WithAd
//                               ModePanelCloseButton
//   gift box panel (GiftBoxUI)  GiftBoxButton1 .. GiftBoxButton8 GiftBox::SelectGiftboxN
//                               GiftBoxLock2 .. GiftBoxLock8     GiftBox::UnlockGiftBoxN, over box N
//                                                                (2, 3 cash; 4 to 8 video)
//                               NextButton                       AfterSelectingGiftBox_NextButton
//   upgrade view (OuterShopUI)  UpgradeBackButton                ShopUpgradeToCustomerView
//                               UpgradeCashText                  cash (mycashText2)
//     (UpgradeUI; per piece P in Shelf BarTable Floor CoffeeTable Lampset Sofa2 Sofa Wall Mat,
//      inside UpgradeCellP; the behaviour itself sits on the root object UpgradeP)
//                               UpgradeButtonP                   UpgradeButtonControl::Plus
//                               UpgradeCashP                     UpgradeWithMyCash (price inside)
//                               UpgradeVideoP                    UpgradeWithAd
//                               Day3P, Day6P                     the day the step opens
//   showcase view (ShowcaseUI)  ShowcaseBackButton               ShowcaseToCustomerView
//     (world canvas ShowcaseWall on the back wall)
//                               Picture1 .. Picture15            FetchScreenshot, level n and n + 15
//                               ShareButton1 .. ShareButton15    FetchScreenshot::ShareBracelet
//   settings (SettingsUI)       VibrationOnButton, VibrationOffButton, MusicOnButton,
//                               MusicOffButton, SettingsCloseButton, LevelPickerButton
//   level picker                LevelListG1 .. G3: LevelButton1 .. LevelButton25,
//                               LevelPickerCloseButton
//   rating (RatingBox)          RateNowButton, RateLaterButton
//   offline income              OfflineIncomeScreen: OfflineClaim2xButton, OfflineCollectButton
//     (on OverlayCanvas, shown before the shop's own interface)
//   rewarded video              AdVideoOverlay: AdVideoScreen, AdCloseButton
// clang-format on
//
// The room, in world units: floor at y 0, walls 30 high; x from -36 (the lounge and showcase
// wing) to 14; the front wall with the door at z -20, the back wall at z 24. The counter runs
// along x at z 6; customers stand in front of it (z -1) facing the camera behind it.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/prefab.h"
#include "engine/texture.h"

class AdManagerSelection;
class AdManagerShop;
class CharacterAnimationControl;
class GameStartOnce;
class GiftBox;
class OfflineIncome;
class Rating;
class Settings;
class ShopSceneManager;
class ShopUIManager;

namespace scenes::shop {

inline constexpr float kLeftX = -36.0f, kRightX = 14.0f;
inline constexpr float kFrontZ = -20.0f, kBackZ = 24.0f;
inline constexpr float kWallHeight = 30.0f;
inline constexpr float kCounterZ = 6.0f, kCounterHeight = 7.0f;
inline constexpr float kDoorX = 8.0f, kDoorWidth = 8.0f, kDoorHeight = 19.0f;
inline const engine::Vec3 kDeskSpot{0.0f, 0.0f, -1.0f};
inline const engine::Vec3 kDoorSpot{kDoorX, 0.0f, -15.0f};
inline const engine::Vec3 kExitSpot{kDoorX, 0.0f, -30.0f};

struct Directors {
    GameStartOnce* launch = nullptr;
    ShopSceneManager* stage = nullptr;
    ShopUIManager* modes = nullptr;
    CharacterAnimationControl* customers = nullptr;
    GiftBox* giftBox = nullptr;
    Rating* rating = nullptr;
    OfflineIncome* offline = nullptr;
    Settings* settings = nullptr;
    AdManagerSelection* selectionAds = nullptr;
    AdManagerShop* shopAds = nullptr;
};

// One piece of furniture: its key, its caption, its four looks and the prices of its steps.
struct Furniture {
    std::string name;
    std::string caption;
    std::array<engine::GameObject*, 4> looks{};
    std::vector<std::int32_t> prices;
};

// shop_room.cpp: the shell, the counter, the door, the street, the sign and the light.
struct Room {
    engine::GameObject* root = nullptr;
    engine::Transform* counterTop = nullptr;
};
Room BuildRoom(const Directors& d);

// The pictures the shop's first frame would otherwise paint, by builder: the room's, the gift
// boxes' papers and the stored furniture looks'. Prepared on a worker during the splash.
std::vector<std::pair<std::string, std::function<engine::TexturePtr()>>> RoomPatterns();
std::vector<std::pair<std::string, std::function<engine::TexturePtr()>>> GiftPaperPatterns();
std::vector<std::pair<std::string, std::function<engine::TexturePtr()>>> StoredFurniturePatterns();

// shop_furniture.cpp: the nine pieces, each with its four looks, hidden and filled when first
// shown.
std::vector<Furniture> BuildFurniture(engine::Transform* room);

// shop_camera.cpp: the main camera with its moves and the customer-view pose.
engine::GameObject* BuildCamera(const Directors& d);

// customer_models.cpp: the thirteen customer templates and the three spots.
std::vector<engine::Prefab> CustomerTemplates();
void BuildCustomerSpots(const Directors& d);

// shop_gift_boxes.cpp: the eight box models at the counter and the panel that picks one.
void BuildGiftBoxModels(const Directors& d, engine::Transform* counterTop);
void BuildGiftBoxPanel(const Directors& d, engine::Transform* canvas);

// shop_customer_ui.cpp: the customer view's interface, speech bubble and VIP offer.
struct CustomerInterface {
    engine::Transform* ui = nullptr;
    engine::Transform* showcaseButton = nullptr;
};
CustomerInterface BuildCustomerInterface(const Directors& d, engine::Transform* canvas);

// shop_walking_toy.cpp: the walking doll on the counter and its step button in the customer view.
void BuildWalkingToy(engine::Transform* counterTop, engine::Transform* customerUi);

// shop_panels.cpp: the mode panel, the settings panel, the rating prompt, the offline income.
void BuildModePanel(const Directors& d, engine::Transform* canvas);
void BuildSettingsPanel(const Directors& d, engine::Transform* canvas);
void BuildRatingPrompt(const Directors& d, engine::Transform* canvas);
void BuildOfflineIncomePanel(const Directors& d, engine::Transform* overlay);

// shop_level_picker.cpp: the tester's level lists, opened from the settings panel.
void BuildLevelPicker(const Directors& d, engine::Transform* canvas);

// shop_upgrade_ui.cpp: the upgrade view's frame and the nine upgrade buttons.
void BuildUpgradeInterface(const Directors& d, engine::Transform* canvas,
                           const std::vector<Furniture>& furniture);

// shop_showcase.cpp: the wall of pictures, its share buttons, the showcase interface and the
// last bracelet's picture and share button.
void BuildShowcase(const Directors& d, engine::Transform* canvas,
                   const CustomerInterface& customer);

}  // namespace scenes::shop
