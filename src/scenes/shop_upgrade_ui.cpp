// The upgrade view's interface: a frame with the way back and the cash, and a grid of nine
// cells below the room seen from above, one per piece of furniture, each with its plus button
// and the offers it opens (buy with cash, buy with a video, or the day the step opens).
#include <array>

#include "ads/ad_manager_shop.h"
#include "content/palette.h"
#include "flow/saved_keys.h"
#include "scenes/shop_kit.h"
#include "scenes/shop_names.h"
#include "scenes/shop_parts.h"
#include "shop/shop_scene_manager.h"
#include "shop/shop_ui_manager.h"
#include "shop/upgrade_button_control.h"
#include "shop/upgrade_step_tag.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes::shop {
namespace {

namespace pal = content::shop;

const Vec2 kCell(170.0f, 118.0f);

// Which of the shop ad service's fields knows the piece's button.
engine::Ref<GameObject>* AdServiceSlot(AdManagerShop& ads, const std::string& name) {
    static const std::array<std::pair<std::string_view, engine::Ref<GameObject> AdManagerShop::*>,
                            9>
        kSlots{{
            {keys::Shelf, &AdManagerShop::shelfUI},
            {keys::BarTable, &AdManagerShop::barChairUI},
            {keys::Floor, &AdManagerShop::FloorUI},
            {keys::CoffeeTable, &AdManagerShop::coffeeTableUI},
            {keys::Lampset, &AdManagerShop::lampUI},
            {keys::Sofa2, &AdManagerShop::sofa2UI},
            {keys::Sofa, &AdManagerShop::sofaUI},
            {keys::Wall, &AdManagerShop::wallUI},
            {keys::Mat, &AdManagerShop::carpetUI},
        }};
    for (const auto& [key, slot] : kSlots)
        if (name == key) return &(ads.*slot);
    return nullptr;
}

// The offer buttons share the spot right of the plus; each is shown by the plus when it applies.
Place OfferSpot() {
    return {Vec2(0.5f, 0.0f), Vec2(30.0f, 34.0f), Vec2(100.0f, 52.0f)};
}

void BuildOffers(UpgradeButtonControl& c, Transform* cell, const std::string& name) {
    engine::Button* cash = MakeButton("UpgradeCash" + name, cell, OfferSpot(), "", pal::kCash,
                                      Call(&c, &UpgradeButtonControl::UpgradeWithMyCash));
    // The "$" and the price side by side, both well inside the rounded corners.
    c.upgradePriceText =
        Label("Price", &cash->transform(), {Vec2(0.5f), Vec2(9.0f, 0.0f), Vec2(66.0f, 44.0f)},
              std::to_string(c.upgradePrice.front()), 28, pal::kTextLight);
    Label("Dollar", &cash->transform(), {Vec2(0.0f, 0.5f), Vec2(20.0f, 0.0f), Vec2(20.0f, 40.0f)},
          "$", 26, pal::kTextLight);
    c.UpgradeWithCash = Hidden(&cash->gameObject());
    engine::Button* video = MakeButton("UpgradeVideo" + name, cell, OfferSpot(), "\u25B6 AD",
                                       pal::kGold * Vec4(0.95f, 0.75f, 0.45f, 1.0f),
                                       Call(&c, &UpgradeButtonControl::UpgradeWithAd), 26);
    c.UpgradeWithAds = Hidden(&video->gameObject());
    c.day3 = Hidden(
        &Panel("Day3" + name, cell, OfferSpot(), pal::kPanel, pal::kPanelBorder)->gameObject());
    Label("Words", &c.day3->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(96.0f, 48.0f)},
          "Opens\nDAY 3", 18);
    c.day6 = Hidden(
        &Panel("Day6" + name, cell, OfferSpot(), pal::kPanel, pal::kPanelBorder)->gameObject());
    // The plus writes the day the step really opens into either label when it shows it.
    Label("Words", &c.day6->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(96.0f, 48.0f)},
          "Opens\nDAY 3", 18);
}

void BuildSounds(UpgradeButtonControl& c, Transform* cell) {
    c.furnitureUpdate = Sound("FurnitureUpdateSound", cell, content::SoundId::Voila);
    c.cashRegister = Sound("CashRegisterSound", cell, content::SoundId::CashRegister);
    c.plusButtonSound = Sound("PlusButtonSound", cell, content::SoundId::Click);
}

// The sparkles play where the piece stands; the room-wide pieces sparkle in the middle.
Vec3 SparkleSpot(const Furniture& piece) {
    const Vec3 at = piece.looks[0]->transform().parent()->position();
    const bool roomWide = glm::length(at) < 0.01f;
    return (roomWide ? Vec3((kLeftX + kRightX) * 0.5f, 0.0f, 2.0f) : at) + Vec3(0.0f, 6.0f, 0.0f);
}

void BuildCell(const Directors& d, Transform* grid, const Furniture& piece, int index) {
    const Place place{Vec2(0.5f, 1.0f),
                      Vec2(-176.0f + 176.0f * (index % 3), -70.0f - 124.0f * (index / 3)), kCell};
    engine::Image* cell =
        Panel("UpgradeCell" + piece.name, grid, place, pal::kPanel, pal::kPanelBorder);
    cell->raycastTarget = false;
    Transform* t = &cell->transform();
    // The control lives outside the hidden panel: it must show the stored look from the start.
    GameObject* control = GameObject::Create("Upgrade" + piece.name);
    auto* c = control->AddComponent<UpgradeButtonControl>();
    c->upgradeName = piece.name;
    c->upgradePrice = piece.prices;
    c->Upgrade1 = piece.looks[0];
    c->Upgrade2 = piece.looks[1];
    c->Upgrade3 = piece.looks[2];
    c->Upgrade4 = piece.looks[3];
    Label("Caption", t, {Vec2(0.5f, 1.0f), Vec2(0.0f, -22.0f), Vec2(160.0f, 34.0f)}, piece.caption,
          26);
    auto* tag = cell->gameObject().AddComponent<UpgradeStepTag>();
    tag->control = c;
    tag->label = Label("NextStep", t, {Vec2(0.5f, 1.0f), Vec2(0.0f, -47.0f), Vec2(166.0f, 20.0f)},
                       UpgradeStepTag::Describe(0, piece.prices), 16);
    // Behind the plus button; seen once the plus goes away with the last step.
    Label("Finished", t, {Vec2(0.5f, 0.0f), Vec2(-52.0f, 34.0f), Vec2(60.0f)}, "\u2B50\nMAX", 20);
    engine::Button* plus = MakeButton("UpgradeButton" + piece.name, t,
                                      {Vec2(0.5f, 0.0f), Vec2(-52.0f, 34.0f), Vec2(52.0f)}, "+",
                                      pal::kButton, Call(c, &UpgradeButtonControl::Plus), 40);
    c->plusSign = &plus->gameObject();
    BuildOffers(*c, t, piece.name);
    BuildSounds(*c, &control->transform());
    c->particle =
        Sparkles("UpgradeSparkles" + piece.name, nullptr, SparkleSpot(piece), pal::kGold, 1.2f);
    if (engine::Ref<GameObject>* slot = AdServiceSlot(*d.shopAds, piece.name)) *slot = control;
}

GameObject* BuildFrame(const Directors& d, Transform* canvas) {
    GameObject* frame = Hidden(&Cover("OuterShopUI", canvas)->gameObject());
    Transform* f = &frame->transform();
    MakeButton(shop_names::kUpgradeBackButton, f,
               {Vec2(0.0f, 1.0f), Vec2(60.0f, -50.0f), Vec2(84.0f, 64.0f)}, "\u25C0",
               pal::kButtonAlt, Call(d.stage, &ShopSceneManager::ShopUpgradeToCustomerView), 36);
    engine::Image* title =
        Panel("UpgradeTitle", f, {Vec2(0.5f, 1.0f), Vec2(-30.0f, -50.0f), Vec2(230.0f, 56.0f)},
              pal::kPanel, pal::kPanelBorder);
    Label("Words", &title->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(220.0f, 50.0f)}, "DECORATE",
          32);
    engine::Image* cash =
        Panel("UpgradeCashBadge", f, {Vec2(1.0f, 1.0f), Vec2(-95.0f, -50.0f), Vec2(170.0f, 56.0f)},
              pal::kCash, pal::kCash * 0.8f);
    d.modes->mycashText2 =
        Label("UpgradeCashText", &cash->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(160.0f, 50.0f)},
              "$ 0", 30, pal::kTextLight);
    return frame;
}

}  // namespace

void BuildUpgradeInterface(const Directors& d, Transform* canvas,
                           const std::vector<Furniture>& furniture) {
    d.stage->outershopUI = BuildFrame(d, canvas);
    engine::Image* grid =
        Panel("UpgradeUI", canvas, {Vec2(0.5f, 0.0f), Vec2(0.0f, 205.0f), Vec2(536.0f, 400.0f)},
              pal::kPanel * Vec4(1.0f, 1.0f, 1.0f, 0.92f), pal::kPanelBorder);
    for (int i = 0; i < static_cast<int>(furniture.size()); ++i)
        BuildCell(d, &grid->transform(), furniture[static_cast<std::size_t>(i)], i);
    d.stage->upgradeUI = Hidden(&grid->gameObject());
}

}  // namespace scenes::shop
