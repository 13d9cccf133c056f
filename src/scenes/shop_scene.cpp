/*
 * Assembles the whole shop scene by calling the builders in shop_parts.h in an order that
 * satisfies their needs. The director behaviours are created first, and a struct of pointers to
 * them passes through the builders, which fill their fields and bind buttons to them. The room
 * then supplies the counter top and the parent for the furniture, and the interface comes after
 * both because it uses them. Texture preparation is a separate entry point that only queues
 * pictures.
 */
#include "scenes/shop_scene.h"

#include "ads/ad_manager_selection.h"
#include "ads/ad_manager_shop.h"
#include "ads/ad_video_overlay.h"
#include "content/content_cache.h"
#include "engine/game_object.h"
#include "flow/game_start_once.h"
#include "flow/settings.h"
#include "scenes/fps_readout.h"
#include "scenes/panel_picture_batch.h"
#include "scenes/shop_kit.h"
#include "scenes/shop_parts.h"
#include "services/attribution_init.h"
#include "shop/character_animation_control.h"
#include "shop/gift_box.h"
#include "shop/offline_income.h"
#include "shop/rating.h"
#include "shop/shop_scene_manager.h"
#include "shop/shop_ui_manager.h"

using engine::GameObject;

namespace scenes {
namespace {

template <typename T>
T* Director(const char* name) {
    return GameObject::Create(name)->AddComponent<T>();
}

// Leaves no pointer in the struct null, which the builders rely on. The attribution component is
// not kept, since the struct has no field for it.
shop::Directors CreateDirectors() {
    shop::Directors d;
    d.launch = Director<GameStartOnce>("GameStartOnce");
    d.stage = Director<ShopSceneManager>("ShopSceneManager");
    d.modes = Director<ShopUIManager>("ShopUIManager");
    d.customers = Director<CharacterAnimationControl>("CharacterAnimationControl");
    d.giftBox = Director<GiftBox>("GiftBox");
    d.rating = Director<Rating>("Rating");
    d.offline = Director<OfflineIncome>("OfflineIncome");
    d.settings = Director<Settings>("Settings");
    GameObject* ads = GameObject::Create("AdManagers");
    d.selectionAds = ads->AddComponent<AdManagerSelection>();
    d.shopAds = ads->AddComponent<AdManagerShop>();
    ads->AddComponent<AttributionInit>();
    return d;
}

// Both cameras' interfaces: the shop's main one, shown once the opening is over, and an overlay
// for what must show before it (the offline income).
void BuildInterface(const shop::Directors& d, const shop::Room& room,
                    const std::vector<shop::Furniture>& furniture) {
    engine::Canvas* main = kit::ScreenCanvas("Canvas", 0);
    engine::Transform* canvas = &main->transform();
    // Must come before the showcase and the walking toy: the first hangs its highlight on the
    // returned showcase button, the second puts its step button in the returned view.
    const shop::CustomerInterface customer = shop::BuildCustomerInterface(d, canvas);
    shop::BuildShowcase(d, canvas, customer);
    shop::BuildWalkingToy(room.counterTop, customer.ui);
    shop::BuildUpgradeInterface(d, canvas, furniture);
    shop::BuildGiftBoxPanel(d, canvas);
    shop::BuildModePanel(d, canvas);
    shop::BuildSettingsPanel(d, canvas);
    shop::BuildRatingPrompt(d, canvas);
    shop::BuildLevelPicker(d, canvas);
    main->gameObject().SetActive(false);
    d.launch->canvas = &main->gameObject();
    d.stage->canvas = &main->gameObject();

    // A canvas of its own, because anything under the main one would stay invisible while that is
    // switched off.
    engine::Canvas* overlay = kit::ScreenCanvas("OverlayCanvas", 10);
    shop::BuildOfflineIncomePanel(d, &overlay->transform());
}

}  // namespace

void PrepareShopTextures() {
    // The loop takes each list by value: elements of a braced list are const, so only a copy can
    // be moved from.
    for (auto list :
         {shop::RoomPatterns(), shop::GiftPaperPatterns(), shop::StoredFurniturePatterns()})
        kit::PreparePatterns(std::move(list));
    content::Cache().PrepareTextures(AdVideoOverlayPictures());
}

void BuildShopScene() {
    // Has to be a named local: a bare temporary would be destroyed at the end of this line,
    // whereas this one outlives all the builder calls below.
    const kit::PanelPictureBatch pictures;  // painted on workers while the room is built
    const shop::Directors d = CreateDirectors();
    const shop::Room room = shop::BuildRoom(d);
    const std::vector<shop::Furniture> furniture = shop::BuildFurniture(&room.root->transform());
    shop::BuildCamera(d);
    shop::BuildCustomerSpots(d);
    shop::BuildGiftBoxModels(d, room.counterTop);
    BuildInterface(d, room, furniture);
    CreateAdVideoOverlay();
    CreateFpsReadout();
}

}  // namespace scenes
