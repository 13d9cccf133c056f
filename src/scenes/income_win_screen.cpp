/*
 * Builds a payment screen, hidden, and hands back its outermost object for the caller to show. An
 * IncomeManager on the panel ties it together: the helpers create the labels, picture, notes and
 * buttons and store them in its fields, and the two buttons call back into it. The names and title
 * words come from the caller's spec, so screens can differ in those while sharing one layout. The
 * grey sheet over the double-pay button is also given to the ad manager, so both managers point at
 * the same object.
 */
#include "scenes/income_win_screen.h"

#include "ads/ad_manager.h"
#include "content/palette.h"
#include "scenes/shop_kit.h"
#include "shop/income_manager.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes {
namespace {

namespace pal = content::shop;

// Turns a distance down from the panel's top into an offset, which is negative because y grows
// upward: At(0, 240, size) is centred across and 240 below the top edge.
Place At(float x, float fromTop, Vec2 size) {
    return {Vec2(0.5f, 1.0f), Vec2(x, -fromTop), size};
}

// A celebratory emoji at each side of the title, hidden until the panel starts.
GameObject* Party(std::string name, Transform* panel, float x) {
    // Both emojis sit 60 below the top, level with the title, at 190 to either side.
    GameObject* party = HandHint(std::move(name), panel, At(x, 60.0f, Vec2(80.0f)));
    party->GetComponent<engine::Text>()->text = "\U0001F38A";
    party->GetComponent<engine::Text>()->raycastTarget = false;
    return Hidden(party);
}

void BuildPicture(IncomeManager& income, Transform* panel) {
    engine::Image* frame =
        Panel("PictureFrame", panel, At(0.0f, 240.0f, Vec2(290.0f)), Vec4(1.0f), pal::kPanelBorder);
    frame->raycastTarget = false;
    // The 272 square leaves 9 of the white frame showing on each side.
    engine::Image* picture = Fill("BraceletImage", &frame->transform(),
                                  {Vec2(0.5f), Vec2(0.0f), Vec2(272.0f)}, Vec4(1.0f));
    picture->raycastTarget = false;
    income.bracelet = &picture->gameObject();
}

// The player's cash in a green badge, with notes that fly beside it while it counts up.
void BuildWallet(IncomeManager& income, Transform* panel) {
    engine::Image* badge = Panel("CashBadge", panel, At(0.0f, 540.0f, Vec2(230.0f, 54.0f)),
                                 pal::kCash, pal::kCash * 0.8f);
    badge->raycastTarget = false;
    income.myCashText =
        Label("MyCashText", &badge->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(210.0f, 46.0f)},
              "$ 0", 30, pal::kTextLight);
    engine::RectTransform* notes =
        Node("CashAnimation", panel, At(0.0f, 540.0f, Vec2(360.0f, 70.0f)));
    // At 56 wide, a note centred 150 out begins at 122, just clear of the badge's edge at 115, so
    // the count is never covered.
    for (const float x : {-150.0f, 150.0f})
        HandHint("Note", &notes->transform(), {Vec2(0.5f), Vec2(x, 0.0f), Vec2(56.0f)})
            ->GetComponent<engine::Text>()
            ->text = "\U0001F4B8";
    income.cashAnimation = Hidden(&notes->gameObject());
}

void BuildPayButtons(const IncomeWinScreen& spec, AdManager& ads, IncomeManager& income,
                     Transform* panel) {
    engine::Button* twice = MakeButton(
        spec.claim2xName, panel, {Vec2(0.5f, 0.0f), Vec2(0.0f, 150.0f), Vec2(330.0f, 84.0f)},
        "\u25B6 AD  CLAIM x2", pal::kButton, Call(&income, &IncomeManager::Claim2x), 32);
    Shining(twice->gameObject().GetComponent<engine::Image>());
    // Matches the button's 330 by 84 and, as its child, moves with it; resize the two together.
    engine::Image* greyed =
        Fill("Disabled2x", &twice->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(330.0f, 84.0f)},
             Vec4(0.85f, 0.85f, 0.85f, 0.8f));
    income.disabled2x = Hidden(&greyed->gameObject());
    ads.disabledClaim2xButton = income.disabled2x;
    engine::Button* plain = MakeButton(
        spec.noThanksName, panel, {Vec2(0.5f, 0.0f), Vec2(0.0f, 62.0f), Vec2(220.0f, 62.0f)},
        "NO, THANKS", pal::kButtonAlt, Call(&income, &IncomeManager::NothanksButton), 26);
    // Hidden apart from the screen, so showing the cover does not show this button; that takes a
    // separate step through noThanks.
    income.noThanks = Hidden(&plain->gameObject());
}

}  // namespace

// Needs an ad manager that is alive, since it is written to during the build. A second call would
// point that manager at the newer screen's grey sheet.
GameObject* BuildIncomeWinScreen(AdManager& ads, const IncomeWinScreen& spec) {
    engine::Canvas* canvas = ScreenCanvas("WinCanvas", 5);
    engine::RectTransform* cover = Cover(spec.screenName, &canvas->transform());
    cover->gameObject().AddComponent<engine::Image>()->color = Vec4(0.23f, 0.18f, 0.23f, 0.55f);
    Transform* panel =
        &Panel("Panel", &cover->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(480.0f, 780.0f)},
               pal::kPanel, pal::kPanelBorder)
             ->transform();
    // Behind the cheer and the bracelet's picture, so its rays fan out round the frame.
    TurningBurst("Burst", panel, At(0.0f, 200.0f, Vec2(560.0f)));
    // Added before the helpers run, because they write into it and bind the buttons to its
    // address.
    auto* income = panel->gameObject().AddComponent<IncomeManager>();
    income->titleTextList = spec.titles;
    income->titleText = Label("Title", panel, At(0.0f, 60.0f, Vec2(300.0f, 64.0f)), "LOVELY!", 44,
                              pal::kButtonBorder);
    income->particle1 = Party("Particle1", panel, -190.0f);
    income->particle2 = Party("Particle2", panel, 190.0f);
    BuildPicture(*income, panel);
    Label("PayWords", panel, At(0.0f, 410.0f, Vec2(300.0f, 30.0f)), "The customer pays", 22);
    income->earnedMoney =
        Label("EarnedMoney", panel, At(0.0f, 460.0f, Vec2(300.0f, 70.0f)), "$ 0", 56, pal::kCash);
    BuildWallet(*income, panel);
    BuildPayButtons(spec, ads, *income, panel);
    income->cashCollectSound = Sound("CashCollectSound", panel, content::SoundId::CashRegister);
    // The cover is hidden, not the panel, so the tint goes away together with the contents.
    return Hidden(&cover->gameObject());
}

}  // namespace scenes
