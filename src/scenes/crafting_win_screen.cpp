// The crafting scene's win screens (one for the thread, beads and scoobie modes, one for the
// typing mode), each carrying its income panel, and the one-off prompts of days 6 and 11 and of
// the beads and scoobie modes.
#include "ads/ad_manager.h"
#include "content/palette.h"
#include "flow/global_level_manager.h"
#include "scenes/crafting_names.h"
#include "scenes/crafting_parts.h"
#include "scenes/shop_kit.h"
#include "shop/income_manager.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes::crafting {
namespace {

namespace pal = content::shop;
namespace names = crafting_names;
using content::Hex;

// The last number is the opacity, so at 0.6 the scene behind still shows through at 40 percent.
const Vec4 kDim(0.23f, 0.18f, 0.23f, 0.6f);

// Builds the two layers of a screen, a tinted cover and a panel centred on it, and returns the
// inner one. The given name goes to the cover, while the panel is just "Panel", so a caller that
// has to show or hide the whole screen must climb one step with parent().
Transform* Dimmed(std::string name, Transform* parent, Vec2 size) {
    engine::RectTransform* cover = Cover(std::move(name), parent);
    cover->gameObject().AddComponent<engine::Image>()->color = kDim;
    return &Panel("Panel", &cover->transform(), {Vec2(0.5f), Vec2(0.0f), size}, pal::kPanel,
                  pal::kPanelBorder)
                ->transform();
}

// Borrows the hand hint's text object and swaps its glyph. The place hangs from the middle of the
// panel's top edge, so an offset of (-180, -40) lies 180 left of centre and 40 below the top.
GameObject* Confetti(std::string name, Transform* panel, Vec2 at) {
    GameObject* confetti = HandHint(std::move(name), panel, {Vec2(0.5f, 1.0f), at, Vec2(90.0f)});
    confetti->GetComponent<engine::Text>()->text = "\U0001F389";
    return Hidden(confetti);
}

// The flying notes sit under the cash badge, so the count stays readable while they fly.
void BuildCashCount(IncomeManager& income, Transform* panel) {
    // Shares the badge's anchor and its offset of 262 from the bottom edge, so the two must be
    // moved together.
    engine::RectTransform* notes =
        Node("CashAnimation", panel, {Vec2(0.5f, 0.0f), Vec2(0.0f, 262.0f), Vec2(300.0f, 80.0f)});
    // The centres fall at -120, -60, 0, 60 and 120; at 60 wide the notes stand edge to edge and
    // fill the node's 300.
    for (int i = 0; i < 5; ++i)
        HandHint("Note" + std::to_string(i), &notes->transform(),
                 {Vec2(0.5f), Vec2(-120.0f + 60.0f * static_cast<float>(i), 0.0f), Vec2(60.0f)})
            ->GetComponent<engine::Text>()
            ->text = "\U0001F4B5";
    // Hiding the parent node takes the five notes with it, so the manager needs just this one
    // pointer to show them.
    income.cashAnimation = Hidden(&notes->gameObject());
    engine::Image* badge =
        Panel("CashBadge", panel, {Vec2(0.5f, 0.0f), Vec2(0.0f, 262.0f), Vec2(220.0f, 56.0f)},
              pal::kCash, pal::kCash * 0.8f);
    income.myCashText =
        Label("MyCashText", &badge->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(200.0f, 48.0f)},
              "$ 0", 32, pal::kTextLight);
}

// The payment: the bracelet's picture, the pay, the double-pay video and the plain way out.
GameObject* BuildWinScreen(const Directors& d, std::string name, Transform* canvas) {
    Transform* panel = Dimmed(std::move(name), canvas, Vec2(480.0f, 760.0f));
    // The cover is what gets hidden and returned: hiding the panel alone would leave the tint
    // lying over the scene.
    GameObject* screen = &panel->parent()->gameObject();
    // Behind the cheer and the bracelet's picture, so its rays fan out round the frame.
    TurningBurst("Burst", panel, {Vec2(0.5f, 1.0f), Vec2(0.0f, -200.0f), Vec2(560.0f)});
    // The manager must exist before the parts below, since they are stored in its fields or bound
    // to its methods. Each call makes a new one, so the two screens keep separate labels, sounds
    // and buttons.
    auto* income = panel->gameObject().AddComponent<IncomeManager>();
    income->titleTextList = {"AWESOME!", "BEAUTIFUL!", "SO PRETTY!", "WELL DONE!"};
    income->titleText =
        Label("Title", panel, {Vec2(0.5f, 1.0f), Vec2(0.0f, -50.0f), Vec2(420.0f, 64.0f)},
              "WELL DONE!", 46, pal::kButtonBorder);
    engine::Image* frame =
        Panel("PictureFrame", panel, {Vec2(0.5f, 1.0f), Vec2(0.0f, -240.0f), Vec2(290.0f)},
              Vec4(1.0f), pal::kPanelBorder);
    // A 270 square in the 290 frame leaves a white margin of 10 on each side.
    engine::Image* picture = Fill("BraceletImage", &frame->transform(),
                                  {Vec2(0.5f), Vec2(0.0f), Vec2(270.0f)}, Vec4(1.0f));
    picture->raycastTarget = false;
    income->bracelet = &picture->gameObject();
    income->earnedMoney =
        Label("EarnedMoney", panel, {Vec2(0.5f, 0.5f), Vec2(0.0f, -40.0f), Vec2(300.0f, 70.0f)},
              "$ 0", 56, pal::kCash);
    // The click handler holds a plain pointer to the manager. Both hang under the same panel, so
    // neither should be moved or destroyed without the other.
    engine::Button* twice = MakeButton(
        names::kClaim2xButton, panel, {Vec2(0.5f, 0.0f), Vec2(0.0f, 168.0f), Vec2(320.0f, 84.0f)},
        "\u25B6 AD  CLAIM x2", pal::kButton, Call(income, &IncomeManager::Claim2x), 32);
    Shining(twice->gameObject().GetComponent<engine::Image>());
    // The grey sheet is a child of the button and repeats its size of 320 by 84, so a change to
    // one has to be made to the other. At 0.75 opacity the caption stays faintly visible.
    engine::Image* greyed =
        Fill("Disabled2x", &twice->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(320.0f, 84.0f)},
             Vec4(0.8f, 0.8f, 0.8f, 0.75f));
    income->disabled2x = Hidden(&greyed->gameObject());
    d.ads->disabledClaim2xButton = income->disabled2x;
    engine::Button* plain = MakeButton(
        names::kNoThanksButton, panel, {Vec2(0.5f, 0.0f), Vec2(0.0f, 72.0f), Vec2(220.0f, 64.0f)},
        "NO, THANKS", pal::kButtonAlt, Call(income, &IncomeManager::NothanksButton), 26);
    // Opening the screen does not bring this button out, because it is hidden on its own account;
    // it has to be shown separately through noThanks.
    income->noThanks = Hidden(&plain->gameObject());
    BuildCashCount(*income, panel);
    income->particle1 = Confetti("Particle1", panel, Vec2(-180.0f, -40.0f));
    income->particle2 = Confetti("Particle2", panel, Vec2(180.0f, -40.0f));
    income->cashCollectSound = Sound("CashCollectSound", panel, content::SoundId::CashRegister);
    return Hidden(screen);
}

// A prompt with a line of news and the button that closes it.
GameObject* Prompt(std::string name, Transform* canvas, std::string title, std::string words,
                   std::string button, std::function<void()> onClick) {
    // Uses the same cover and panel pair as the win screens, but has no manager: what the prompt
    // does is decided by the callback it is given.
    Transform* panel = Dimmed(std::move(name), canvas, Vec2(440.0f, 380.0f));
    Label("Title", panel, {Vec2(0.5f, 1.0f), Vec2(0.0f, -50.0f), Vec2(400.0f, 56.0f)},
          std::move(title), 38, pal::kButtonBorder);
    Label("Words", panel, {Vec2(0.5f), Vec2(0.0f, 10.0f), Vec2(400.0f, 90.0f)}, std::move(words),
          26);
    // A press runs onClick and nothing else here hides the prompt, so closing it is up to the
    // handler. The caller's string names the button object, while the caption is fixed.
    MakeButton(std::move(button), panel, {Vec2(0.5f, 0.0f), Vec2(0.0f, 70.0f), Vec2(220.0f, 74.0f)},
               "OK!", pal::kButton, std::move(onClick), 32);
    return Hidden(&panel->parent()->gameObject());
}

}  // namespace

// Both screens share one canvas at sorting order 5, one below the prompts' 6, so a prompt shown at
// the same time is drawn over them. The level manager must already be set in the directors, as it
// is used unchecked.
void BuildWinScreens(const Directors& d) {
    engine::Canvas* canvas = ScreenCanvas("WinCanvas", 5);
    d.level->secondWinScreen = BuildWinScreen(d, names::kWinScreen, &canvas->transform());
    d.level->secondWinScreenTyping =
        BuildWinScreen(d, "SecondWinScreenTyping", &canvas->transform());
}

// Stores the cover of each prompt in the level manager's field for that unlock and ties its button
// to the handler of the same unlock. A new prompt needs both halves to match, or the press would
// act on another unlock.
void BuildLevelPrompts(const Directors& d) {
    engine::Canvas* canvas = ScreenCanvas("PromptCanvas", 6);
    Transform* c = &canvas->transform();
    GlobalLevelManager* level = d.level;
    level->unlockCharmsUI =
        Prompt("UnlockCharmsUI", c, "CHARMS!", "Hang charms on your bracelets\nfrom today on.",
               names::kUnlockCharmsOk, Call(level, &GlobalLevelManager::UnlockCharmsNextButton));
    level->unlockStickersUI =
        Prompt("UnlockStickersUI", c, "STICKERS!", "Stickers are here:\nopen the sticker tab.",
               names::kUnlockStickersOk, Call(level, &GlobalLevelManager::UnlockStickerNextButton));
    level->unlockBeads =
        Prompt("UnlockBeadsUI", c, "BEADS!", "A new craft: bead bracelets.", "UnlockBeadsOkButton",
               Call(level, &GlobalLevelManager::UnlockBeadsNextButton));
    level->unlockScoobie =
        Prompt("UnlockScoobieUI", c, "SCOOBIE!", "A new craft: scoobie cords.",
               "UnlockScoobieOkButton", Call(level, &GlobalLevelManager::UnlockScoobieNextButton));
}

}  // namespace scenes::crafting
