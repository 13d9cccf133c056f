// The showcase: a wall of fifteen picture frames on the back wall of the lounge, each showing
// the bracelet of its day with a share button below; the showcase view's interface; and the
// picture of the bracelet just made with its own share button.
#include "content/palette.h"
#include "flow/saved_keys.h"
#include "platform/services.h"
#include "scenes/shop_kit.h"
#include "scenes/shop_names.h"
#include "scenes/shop_parts.h"
#include "shop/character_animation_control.h"
#include "shop/fetch_bracelet_made_in_last_level.h"
#include "shop/fetch_screenshot.h"
#include "shop/share_button_activator.h"
#include "shop/share_tying_bracelet.h"
#include "shop/shop_scene_manager.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes::shop {
namespace {

namespace pal = content::shop;

constexpr int kFrames = 15, kColumns = 5;
constexpr float kWallUnits = 0.05f;    // world units per canvas unit
const Vec2 kWallSize(760.0f, 560.0f);  // the whole wall the showcase camera sees
const Vec2 kFrameSize(100.0f, 100.0f);

Vec2 FrameSpot(int index) {
    const int column = index % kColumns, row = index / kColumns;
    // Day 1 at the top right, nearest the counter, the days running left along the wall.
    return Vec2(296.0f - 148.0f * column, 158.0f - 150.0f * row);
}

// A frame showing its day until the day's picture exists: the picture's own look is only a
// rim with a clear middle, so the day beneath it shows through until a picture replaces it.
FetchScreenshot* BuildFrame(Transform* wall, int index) {
    const int day = index + 1;
    const Place place{Vec2(0.5f), FrameSpot(index), kFrameSize + Vec2(14.0f)};
    engine::Image* frame =
        Panel("Frame" + std::to_string(day), wall, place, pal::kGold, pal::kGold * 0.8f);
    frame->raycastTarget = false;
    const Place inside{Vec2(0.5f), Vec2(0.0f), kFrameSize};
    Panel("Mat", &frame->transform(), inside, pal::kPanel, pal::kPanel)->raycastTarget = false;
    Label("Day", &frame->transform(), {Vec2(0.5f), Vec2(0.0f), kFrameSize - Vec2(10.0f)},
          "DAY\n" + std::to_string(day), 30, pal::kWallTrim);
    engine::Image* picture = Panel("Picture" + std::to_string(day), &frame->transform(), inside,
                                   Vec4(1.0f, 1.0f, 1.0f, 0.0f), pal::kWallTrim);
    picture->raycastTarget = false;
    auto* fetch = picture->gameObject().AddComponent<FetchScreenshot>();
    fetch->level = day;
    fetch->level2 = day + kFrames;
    return fetch;
}

engine::Button* BuildShareButton(Transform* panel, int index, FetchScreenshot* frame) {
    const Vec2 below = FrameSpot(index) - Vec2(0.0f, kFrameSize.y * 0.5f + 20.0f);
    engine::Button* share = MakeButton(
        "ShareButton" + std::to_string(index + 1), panel, {Vec2(0.5f), below, Vec2(96.0f, 30.0f)},
        "SHARE", pal::kButton, Call(frame, &FetchScreenshot::ShareBracelet), 18);
    return Hidden(&share->gameObject())->GetComponent<engine::Button>();
}

void BuildWall(ShareButtonActivator& activator) {
    const Vec3 at((kLeftX + 2.0f) * 0.5f, 17.0f, kBackZ - 0.3f);
    engine::Canvas* wall =
        WorldCanvas("ShowcaseWall", nullptr, at, Vec3(0.0f), kWallSize, kWallUnits);
    // The wall faces away from the sun, so the board brings its own warm colour.
    Fill("Board", &wall->transform(), {Vec2(0.5f), Vec2(0.0f), kWallSize}, pal::kWall)
        ->raycastTarget = false;
    Fill("Rail", &wall->transform(), {Vec2(0.5f), Vec2(0.0f, 236.0f), Vec2(kWallSize.x, 10.0f)},
         pal::kWallTrim)
        ->raycastTarget = false;
    GameObject* panel = Hidden(&Cover("ShareButtonsPanel", &wall->transform())->gameObject());
    activator.shareButton.assign(1, engine::Ref<GameObject>());  // entry 0 stands for no level
    for (int i = 0; i < kFrames; ++i) {
        FetchScreenshot* frame = BuildFrame(&wall->transform(), i);
        activator.shareButton.push_back(
            &BuildShareButton(&panel->transform(), i, frame)->gameObject());
    }
    const Vec2 hand = FrameSpot(0) + Vec2(-30.0f, -kFrameSize.y * 0.5f - 48.0f);
    activator.tapHand =
        Hidden(HandHint("ShareTapHand", &panel->transform(), {Vec2(0.5f), hand, Vec2(40.0f)}));
    activator.shareButtonsPanal = panel;
}

GameObject* BuildShowcaseInterface(const Directors& d, Transform* canvas,
                                   const CustomerInterface& customer) {
    GameObject* ui = Hidden(&Cover("ShowcaseUI", canvas)->gameObject());
    Transform* u = &ui->transform();
    MakeButton(shop_names::kShowcaseBackButton, u,
               {Vec2(0.0f, 1.0f), Vec2(60.0f, -50.0f), Vec2(84.0f, 64.0f)}, "\u25C0",
               pal::kButtonAlt, Call(d.stage, &ShopSceneManager::ShowcaseToCustomerView), 36);
    engine::Image* title =
        Panel("ShowcaseTitle", u, {Vec2(0.5f, 1.0f), Vec2(0.0f, -50.0f), Vec2(230.0f, 56.0f)},
              pal::kPanel, pal::kPanelBorder);
    Label("Words", &title->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(220.0f, 50.0f)}, "SHOWCASE",
          32);
    engine::Image* tip =
        Panel("ShowcaseTip", u, {Vec2(0.5f, 0.0f), Vec2(0.0f, 70.0f), Vec2(380.0f, 50.0f)},
              pal::kPanel, pal::kPanelBorder);
    tip->raycastTarget = false;  // drags anywhere pan the camera
    Label("Words", &tip->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(370.0f, 46.0f)},
          "\u2194 Drag to see every day", 26);
    auto* activator = ui->AddComponent<ShareButtonActivator>();
    BuildWall(*activator);
    // A sparkle on the customer view's showcase button while the showcase is closed.
    activator->particleHighlight =
        &Label("ShowcaseHighlight", customer.showcaseButton,
               {Vec2(1.0f), Vec2(-8.0f, -8.0f), Vec2(44.0f)}, "\u2728", 34)
             ->gameObject();
    return ui;
}

// The bracelet just made, framed at the side, with the button that shares it.
GameObject* BuildLastBracelet(const Directors& d, Transform* canvas) {
    GameObject* group = &Cover("ShareBraceletCanvas", canvas)->gameObject();
    Transform* g = &group->transform();
    engine::Image* frame =
        Panel("BraceletImage", g, {Vec2(1.0f, 0.5f), Vec2(-72.0f, 150.0f), Vec2(124.0f)},
              pal::kPanel, pal::kGold);
    frame->raycastTarget = false;
    frame->gameObject().AddComponent<FetchBraceletMadeInLastLevel>();
    d.customers->braceletImage = Hidden(&frame->gameObject());
    engine::Button* share = MakeButton("ShareLastBraceletButton", g,
                                       {Vec2(1.0f, 0.5f), Vec2(-72.0f, 64.0f), Vec2(116.0f, 46.0f)},
                                       "\U0001F4E4 SHARE", pal::kButton, {}, 22);
    auto* sharer = share->gameObject().AddComponent<ShareTyingBracelet>();
    share->onClick = Call(sharer, &ShareTyingBracelet::ShareBracelet);
    // Before the first bracelet there is nothing to share.
    if (keys::EffectiveLevel(platform::Prefs().GetInt(keys::CurrentLevel)) <= 1)
        Hidden(&share->gameObject());
    return group;
}

}  // namespace

void BuildShowcase(const Directors& d, Transform* canvas, const CustomerInterface& customer) {
    d.stage->showcaseUI = BuildShowcaseInterface(d, canvas, customer);
    d.stage->shareBraceletCanvas = BuildLastBracelet(d, canvas);
}

}  // namespace scenes::shop
