// The customer view's interface: the day and the cash at the top, the Play button with the
// showcase and upgrade buttons at the bottom, the speech bubble over the counter and the VIP
// customers' offer.
#include "content/palette.h"
#include "flow/saved_keys.h"
#include "platform/services.h"
#include "scenes/shop_kit.h"
#include "scenes/shop_names.h"
#include "scenes/shop_parts.h"
#include "shared/top_ui_zoom_effect.h"
#include "shop/character_animation_control.h"
#include "shop/shop_scene_manager.h"
#include "shop/shop_ui_manager.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes::shop {
namespace {

namespace pal = content::shop;

// Shows the stored level after EffectiveLevel has adjusted it, not the raw saved number. The text
// is worked out once, while the bar is being built.
std::string DayCaption() {
    return "DAY - " +
           std::to_string(keys::EffectiveLevel(platform::Prefs().GetInt(keys::CurrentLevel)));
}

void BuildTopBar(const Directors& d, Transform* ui) {
    engine::Image* day =
        Panel("DayBadge", ui, {Vec2(0.0f, 1.0f), Vec2(100.0f, -50.0f), Vec2(170.0f, 56.0f)},
              pal::kPanel, pal::kPanelBorder);
    Label("DayText", &day->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(160.0f, 50.0f)}, DayCaption(),
          30);
    engine::Image* cash =
        Panel("CashBadge", ui, {Vec2(0.5f, 1.0f), Vec2(20.0f, -50.0f), Vec2(190.0f, 56.0f)},
              pal::kCash, pal::kCash * 0.8f);
    // The label starts with a fixed "$ 0" and is handed to the UI manager. The saved cash is not
    // read here.
    d.modes->mycashText =
        Label("CashText", &cash->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(180.0f, 50.0f)}, "$ 0",
              32, pal::kTextLight);
    // The day and the cash grow into place the first time the customer view shows.
    for (engine::Image* pill : {day, cash}) {
        // The start scale and toScale belong together: the day badge, 170 wide, starts at 34 and
        // ends at full size. Without the effect both pills would stay at a fifth of their size.
        pill->transform().setLocalScale(Vec3(0.2f));
        pill->gameObject().AddComponent<TopUIZoomEffect>()->toScale = Vec3(1.0f);
    }
    MakeButton(shop_names::kSettingsButton, ui,
               {Vec2(1.0f, 1.0f), Vec2(-56.0f, -50.0f), Vec2(76.0f)}, "\u2699", pal::kButtonAlt,
               Call(d.modes, &ShopUIManager::OpenSettings), 44);
}

// Builds the bottom row and returns the interface root with the showcase button's transform, so
// the caller can reach both without a search by name. Play goes to the UI manager, while the two
// view buttons go to the stage, which moves the camera.
CustomerInterface BuildBottomButtons(const Directors& d, Transform* ui) {
    CustomerInterface built;
    built.ui = ui;
    Shining(MakeButton(shop_names::kPlayButton, ui,
                       {Vec2(0.5f, 0.0f), Vec2(0.0f, 120.0f), Vec2(240.0f, 100.0f)}, "\u25B6 PLAY",
                       pal::kButton, Call(d.modes, &ShopUIManager::Play), 44)
                ->gameObject()
                .GetComponent<engine::Image>());
    engine::Button* showcase = MakeButton(
        "ShowcaseButton", ui, {Vec2(0.0f, 0.0f), Vec2(80.0f, 120.0f), Vec2(120.0f, 100.0f)},
        "\U0001F5BC\nSHOWCASE", pal::kButtonAlt, Call(d.stage, &ShopSceneManager::ShowcaseView),
        22);
    built.showcaseButton = &showcase->transform();
    MakeButton(shop_names::kUpgradeViewButton, ui,
               {Vec2(1.0f, 0.0f), Vec2(-80.0f, 120.0f), Vec2(120.0f, 100.0f)},
               "\U0001F6CB\nUPGRADE", pal::kButtonAlt,
               Call(d.stage, &ShopSceneManager::ShopUpgradeView), 22);
    // Placed 80 above the showcase button's own offset, so it has to move along if that button
    // moves. It starts hidden, and the stage holds it.
    d.stage->handShowcase =
        Hidden(HandHint("ShowcaseHand", ui, {Vec2(0.0f, 0.0f), Vec2(100.0f, 200.0f), Vec2(70.0f)}));
    return built;
}

// Over the counter, beside the customer's head; the text is the customer's wish or thanks.
GameObject* BuildSpeechBubble(const Directors& d, Transform* canvas) {
    // Parented to the canvas rather than to CustomerUI, so the bubble can be shown or hidden apart
    // from the buttons and badges.
    engine::Image* bubble =
        Panel("SpeechBubble", canvas, {Vec2(0.5f, 1.0f), Vec2(0.0f, -175.0f), Vec2(440.0f, 170.0f)},
              pal::kPanel, pal::kPanelBorder);
    bubble->raycastTarget = false;  // it never hides a button beneath it
    // Anchored to the panel's bottom edge and dropped 16 below it, in the border's colour, so it
    // reads as part of the frame. Best fit is off to keep the glyph at its size of 40.
    Label("Tail", &bubble->transform(), {Vec2(0.5f, 0.0f), Vec2(0.0f, -16.0f), Vec2(50.0f, 40.0f)},
          "\u25BC", 40, pal::kPanelBorder)
        ->bestFit = false;
    d.customers->conversationBubbleText = Label(
        "SpeechText", &bubble->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(400.0f, 150.0f)}, "", 34);
    return Hidden(&bubble->gameObject());
}

// Like the bubble, the offer hangs on the canvas and starts hidden. Its two answers go to
// different directors: watching the video to the UI manager, refusing to the customers' control.
GameObject* BuildVipOffer(const Directors& d, Transform* canvas) {
    engine::Image* offer =
        Panel("VIPOffer", canvas, {Vec2(0.5f, 0.0f), Vec2(0.0f, 330.0f), Vec2(470.0f, 190.0f)},
              pal::kPanel, pal::kGold);
    Transform* o = &offer->transform();
    Label("VIPTitle", o, {Vec2(0.5f, 1.0f), Vec2(0.0f, -30.0f), Vec2(440.0f, 44.0f)},
          "\U0001F451 VIP CUSTOMER", 32);
    Label("VIPPitch", o, {Vec2(0.5f, 1.0f), Vec2(0.0f, -72.0f), Vec2(440.0f, 36.0f)},
          "Make the VIP bracelet: double pay!", 24);
    MakeButton(shop_names::kVipVideoButton, o,
               {Vec2(0.5f, 0.0f), Vec2(-95.0f, 45.0f), Vec2(230.0f, 66.0f)},
               "\u25B6 WATCH AD\nVIP BRACELET", pal::kGold * Vec4(0.95f, 0.8f, 0.5f, 1.0f),
               Call(d.modes, &ShopUIManager::PlayVIPAds), 24);
    // The multiplier keeps the text colour and cuts its alpha to 0.7, so the refusal looks fainter
    // than the gold button beside it.
    MakeButton(shop_names::kVipNoThanksButton, o,
               {Vec2(0.5f, 0.0f), Vec2(130.0f, 45.0f), Vec2(170.0f, 66.0f)}, "No, thanks",
               pal::kText * Vec4(1.0f, 1.0f, 1.0f, 0.7f),
               Call(d.customers, &CharacterAnimationControl::NoThanksVIP), 24);
    // Customer 2's extra wish, on the offer so it leaves with the offer.
    engine::Image* extra =
        Panel("SpecialCharacterText", o, {Vec2(0.5f, 1.0f), Vec2(0.0f, 30.0f), Vec2(360.0f, 44.0f)},
              pal::kGold, pal::kGold * 0.8f);
    Label("Words", &extra->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(350.0f, 40.0f)},
          "\u2728 Extra sparkle, please! \u2728", 24);
    // Hidden on its own as well as with the offer, so showing the offer doesn't bring up this
    // wish. It has to be switched on separately.
    d.customers->specialCharacterText = Hidden(&extra->gameObject());
    return Hidden(&offer->gameObject());
}

}  // namespace

// Builds the three groups, each hidden at first, and returns the parts BuildBottomButtons
// collected. The directors must exist by now, because the buttons bind to them and their fields
// are filled in here.
CustomerInterface BuildCustomerInterface(const Directors& d, Transform* canvas) {
    GameObject* ui = Hidden(&Cover("CustomerUI", canvas)->gameObject());
    BuildTopBar(d, &ui->transform());
    CustomerInterface built = BuildBottomButtons(d, &ui->transform());
    GameObject* bubble = BuildSpeechBubble(d, canvas);
    GameObject* vip = BuildVipOffer(d, canvas);
    d.customers->customerUI = ui;
    d.customers->conversationBubble = bubble;
    d.customers->VIPUi = vip;
    // The stage gets the same three objects as the customers' control, so either can switch them.
    // A group that is replaced must be replaced in both.
    d.stage->customerUI = ui;
    d.stage->customerbubble = bubble;
    d.stage->VIPUi = vip;
    return built;
}

}  // namespace scenes::shop
