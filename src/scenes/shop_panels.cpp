// The shop's pop-up panels: the mode selection with its video badges, the settings, the rating
// prompt and the offline income offer.
#include <array>

#include "ads/ad_manager_selection.h"
#include "content/palette.h"
#include "engine/animator.h"
#include "flow/game_start_once.h"
#include "flow/settings.h"
#include "scenes/shop_kit.h"
#include "scenes/shop_names.h"
#include "scenes/shop_parts.h"
#include "shop/offline_income.h"
#include "shop/rating.h"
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
using content::Hex;

const Vec4 kDim(0.23f, 0.18f, 0.23f, 0.55f);
const Vec4 kLocked(0.36f, 0.29f, 0.35f, 0.85f);

// A dimmed screen with a centred panel on it; taps outside the panel stay on the dimmer.
Transform* Popup(std::string name, Transform* parent, Vec2 size, std::string title) {
    // The cover is the root of the pop-up, but the function returns the panel inside it, since
    // that is what callers fill. To show or hide the whole pop-up they take the panel's parent;
    // hiding the panel alone would leave the dimmer on the screen.
    engine::RectTransform* cover = Cover(std::move(name), parent);
    auto* dim = cover->gameObject().AddComponent<engine::Image>();
    dim->color = kDim;
    // The level picker finds this box by the name "Panel", so the name has to stay the same here
    // and there.
    engine::Image* panel = Panel("Panel", &dim->transform(), {Vec2(0.5f), Vec2(0.0f), size},
                                 pal::kPanel, pal::kPanelBorder);
    Label("Title", &panel->transform(),
          {Vec2(0.5f, 1.0f), Vec2(0.0f, -45.0f), Vec2(size.x - 40.0f, 56.0f)}, std::move(title),
          40);
    return &panel->transform();
}

// One row of the mode table. The operations and the badge field are pointers to members of
// ShopUIManager, so one builder can wire every mode without a branch for each. The unlock and
// badge pointers go together: both are null for a mode that has no video lock.
struct ModeSpec {
    const char* name;
    const char* caption;
    const char* icon;
    Vec4 color;
    void (ShopUIManager::*enter)();
    void (ShopUIManager::*unlock)();
    engine::Ref<GameObject> ShopUIManager::*badge;
};

// The order of the rows decides the place in the panel, because BuildModePanel passes the row
// number on as the grid index. Thread is the one mode without a lock.
const std::array<ModeSpec, 6>& Modes() {
    static const std::array<ModeSpec, 6> kModes{{
        {"Thread", "THREAD", "\U0001F9F6", Hex(0xFF8FAB), &ShopUIManager::Thread, nullptr, nullptr},
        {"Beads", "BEADS", "\U0001F4FF", Hex(0xA3B1F5), &ShopUIManager::Beads,
         &ShopUIManager::UnlockBeadsWithAd, &ShopUIManager::beadsAd},
        {"Scoobie", "SCOOBIE", "\U0001FAA2", Hex(0x8FD3C8), &ShopUIManager::Scoobie,
         &ShopUIManager::UnlockScoobieWithAd, &ShopUIManager::scoobieAd},
        {"Typing", "LETTERS", "\U0001F524", Hex(0xFFB38A), &ShopUIManager::Typing,
         &ShopUIManager::UnlockTypingWithAd, &ShopUIManager::typingAd},
        {"Popit", "POP-IT", "\U0001F7E3", Hex(0xC8A8E9), &ShopUIManager::Popit,
         &ShopUIManager::UnlockPopitWithAd, &ShopUIManager::popitAd},
        {"Pearl", "RUNNER", "\U0001F3C3", Hex(0xFFD23F), &ShopUIManager::Pearl,
         &ShopUIManager::UnlockPearlWithAd, &ShopUIManager::pearlAd},
    }};
    return kModes;
}

void BuildModeButton(ShopUIManager& ui, Transform* panel, const ModeSpec& mode, int index) {
    // Two columns, filled row by row: the remainder picks the column and the whole-number division
    // the row. Index 3 gives x 110 and y 150 - 150 * 1 = 0; index 5 gives x 110 and y -150. Six
    // modes fill three rows, and a seventh would land at y -300, on the panel's lower edge.
    const Place place{Vec2(0.5f), Vec2(index % 2 ? 110.0f : -110.0f, 150.0f - 150.0f * (index / 2)),
                      Vec2(200.0f, 130.0f)};
    // The caption stays empty because the icon and the name are separate labels, each with its own
    // size and place.
    engine::Button* button = MakeButton(std::string(shop_names::kModeButtonPrefix) + mode.name,
                                        panel, place, "", mode.color, Call(&ui, mode.enter));
    Transform* b = &button->transform();
    Label("Icon", b, {Vec2(0.5f, 0.62f), Vec2(0.0f), Vec2(80.0f)}, mode.icon, 56)->bestFit = false;
    Label("Name", b, {Vec2(0.5f, 0.0f), Vec2(0.0f, 24.0f), Vec2(190.0f, 36.0f)}, mode.caption, 28,
          pal::kTextLight);
    // Leaving here also keeps a null unlock operation from being bound to a button, where a tap
    // would call through it.
    if (!mode.badge) return;
    // The badge covers the whole locked button: the tap asks for the unlocking video.
    engine::Button* badge =
        MakeButton(std::string("VideoBadge") + mode.name, b, {Vec2(0.5f), Vec2(0.0f), place.size},
                   "\U0001F512 " + std::string(mode.caption) + "\n\u25B6 WATCH AD", kLocked,
                   Call(&ui, mode.unlock), 28);
    // Stores the badge in the field the table names, for example ui.beadsAd for Beads.
    // BuildModePanel copies these fields afterwards.
    ui.*mode.badge = &badge->gameObject();
}

// One half of an on/off pair. The two halves are given the same y and so cover the same spot.
engine::Button* Toggle(std::string name, Transform* panel, float y, std::string caption, Vec4 color,
                       std::function<void()> onClick) {
    return MakeButton(std::move(name), panel, {Vec2(0.5f), Vec2(0.0f, y), Vec2(320.0f, 80.0f)},
                      std::move(caption), color, std::move(onClick), 32);
}

// Banknotes that burst out and shrink away, and the cash counting up in its badge.
GameObject* BuildCashAnimation(OfflineIncome& o, Transform* overlay) {
    engine::RectTransform* cash = Cover("CashAnim", overlay);
    // The notes have a node of their own so that one scale track moves all five together, without
    // touching the cash badge beside them.
    engine::RectTransform* notes =
        Node("Notes", &cash->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(300.0f)});
    // The notes stand at x -120, -60, 0, 60 and 120, with the second and fourth 30 lower, which
    // makes a loose zigzag.
    for (int i = 0; i < 5; ++i)
        Label("Note" + std::to_string(i), &notes->transform(),
              {Vec2(0.5f), Vec2(-120.0f + 60.0f * i, -30.0f * (i % 2)), Vec2(70.0f)}, "\U0001F4B5",
              50)
            ->bestFit = false;
    // Over the shop's own cash badge while the sum counts up (at most 2.5 s), then gone, so it
    // never hides a later purchase.
    engine::Image* badge = Panel("OfflineCashBadge", &cash->transform(),
                                 {Vec2(0.5f, 1.0f), Vec2(20.0f, -50.0f), Vec2(190.0f, 56.0f)},
                                 pal::kCash, pal::kCash * 0.8f);
    // Panel makes an image that catches the pointer. This one is only for show, so it lets taps
    // through to what lies below.
    badge->raycastTarget = false;
    o.myCashText = Label("OfflineCashText", &badge->transform(),
                         {Vec2(0.5f), Vec2(0.0f), Vec2(180.0f, 50.0f)}, "", 32, pal::kTextLight);
    engine::AnimationClip collect;
    collect.name = "Collect";
    collect.length = 3.2f;
    engine::TransformTrack burst;
    burst.target = &notes->transform();
    // Keys are a time in seconds and a scale: the notes swell from 0.6 to 1.2 by 0.4 s, are gone
    // at 1.2 s, and stay at zero until the clip ends.
    burst.scale = {{0.0f, Vec3(0.6f)}, {0.4f, Vec3(1.2f)}, {1.2f, Vec3(0.0f)}, {3.2f, Vec3(0.0f)}};
    engine::TransformTrack shown;
    shown.target = &badge->transform();
    // The badge keeps its full size until 2.9 s, which leaves 0.4 s to read the final sum after
    // the longest count of 2.5 s, and shrinks away in the last 0.3 s. If the count is made longer,
    // these keys and the clip length have to grow with it.
    shown.scale = {{0.0f, Vec3(1.0f)}, {2.9f, Vec3(1.0f)}, {3.2f, Vec3(0.0f)}};
    collect.tracks = {std::move(burst), std::move(shown)};
    auto* animator = cash->gameObject().AddComponent<engine::Animator>();
    animator->AddState("Collect", std::move(collect));
    animator->SetDefaultState("Collect");
    // The animator starts switched off, so showing the object is not enough to run the clip; the
    // animator has to be enabled as well.
    animator->setEnabled(false);
    return Hidden(&cash->gameObject());
}

}  // namespace

void BuildModePanel(const Directors& d, Transform* canvas) {
    Transform* panel = Popup("SelectionUI", canvas, Vec2(490.0f, 600.0f), "CHOOSE A CRAFT");
    for (int i = 0; i < static_cast<int>(Modes().size()); ++i)
        BuildModeButton(*d.modes, panel, Modes()[static_cast<std::size_t>(i)], i);
    // The parent is the cover named "SelectionUI", so the close button and the mode director act
    // on the dimmer and the panel together.
    GameObject* selection = panel->parent() ? &panel->parent()->gameObject() : nullptr;
    MakeButton("ModePanelCloseButton", panel, {Vec2(1.0f), Vec2(-36.0f, -36.0f), Vec2(56.0f)},
               "\u2715", pal::kButtonBorder, SetShown(selection, false), 32);
    d.modes->SelectionUI = Hidden(selection);
    // The ad manager gets the same badges as the mode director. The copies must come after the
    // loop above, because BuildModeButton is what fills the fields; taken earlier, they would be
    // empty. A new locked mode needs a line here as well as a row in the table.
    d.selectionAds->beadsAd = d.modes->beadsAd;
    d.selectionAds->popitAd = d.modes->popitAd;
    d.selectionAds->scoobieAd = d.modes->scoobieAd;
    d.selectionAds->pearlAd = d.modes->pearlAd;
    d.selectionAds->typingAd = d.modes->typingAd;
}

void BuildSettingsPanel(const Directors& d, Transform* canvas) {
    Settings& s = *d.settings;
    Transform* panel = Popup("SettingsUI", canvas, Vec2(420.0f, 440.0f), "SETTINGS");
    // Each caption tells the present state and the tap does the opposite: the ON button turns
    // haptics off. The OFF button lies on the same spot, so just one of the two should be active
    // at a time. The sound pair below works the same way.
    s.vibrationOn = &Toggle("VibrationOnButton", panel, 70.0f, "\U0001F4F3 Haptics: ON",
                            pal::kButton, Call(&s, &Settings::TurnOffVibrations))
                         ->gameObject();
    s.vibrationOff = &Toggle("VibrationOffButton", panel, 70.0f, "\U0001F4F4 Haptics: OFF",
                             pal::kText, Call(&s, &Settings::TurnOnVibrations))
                          ->gameObject();
    s.musicOn = &Toggle("MusicOnButton", panel, -40.0f, "\U0001F50A Sound: ON", pal::kButton,
                        Call(&s, &Settings::TurnOffMusic))
                     ->gameObject();
    s.musicOff = &Toggle("MusicOffButton", panel, -40.0f, "\U0001F507 Sound: OFF", pal::kText,
                         Call(&s, &Settings::TurnOnMusic))
                      ->gameObject();
    MakeButton(shop_names::kSettingsCloseButton, panel,
               {Vec2(0.5f, 0.0f), Vec2(0.0f, 60.0f), Vec2(200.0f, 70.0f)}, "CLOSE", pal::kButtonAlt,
               Call(&s, &Settings::Close), 30);
    // BuildLevelPicker reads this field to find the panel, so the settings have to be built before
    // the level picker.
    s.settingsUI = Hidden(&panel->parent()->gameObject());
    // Both behaviours refer to one object: the shop's settings button goes through ShopUIManager,
    // while the close button above calls Settings.
    d.modes->settingsUI = s.settingsUI;
}

void BuildRatingPrompt(const Directors& d, Transform* canvas) {
    Transform* panel = Popup("RatingBox", canvas, Vec2(440.0f, 400.0f), "ENJOYING LOOMIQUE?");
    // The stars are a plain label, not buttons; the choice is made with the two buttons below.
    Label("Stars", panel, {Vec2(0.5f), Vec2(0.0f, 50.0f), Vec2(400.0f, 70.0f)},
          "\u2B50\u2B50\u2B50\u2B50\u2B50", 50);
    Label("Ask", panel, {Vec2(0.5f), Vec2(0.0f, -15.0f), Vec2(380.0f, 50.0f)},
          "Tell us with a rating!", 28);
    MakeButton(shop_names::kRateNowButton, panel,
               {Vec2(0.5f, 0.0f), Vec2(-100.0f, 70.0f), Vec2(180.0f, 72.0f)}, "RATE NOW",
               pal::kButton, Call(d.rating, &Rating::OpenAppStore), 28);
    MakeButton(shop_names::kRateLaterButton, panel,
               {Vec2(0.5f, 0.0f), Vec2(100.0f, 70.0f), Vec2(180.0f, 72.0f)}, "NOT NOW",
               pal::kButtonAlt, Call(d.rating, &Rating::NotNow), 28);
    // The whole pop-up with its dimmer is handed over, hidden, so the prompt appears only when
    // something activates it.
    d.rating->ratingBox = Hidden(&panel->parent()->gameObject());
}

void BuildOfflineIncomePanel(const Directors& d, Transform* overlay) {
    OfflineIncome& o = *d.offline;
    Transform* panel = Popup("OfflineIncomeScreen", overlay, Vec2(460.0f, 520.0f), "WELCOME BACK!");
    Label("While", panel, {Vec2(0.5f), Vec2(0.0f, 140.0f), Vec2(420.0f, 40.0f)},
          "Your shop earned while you were away", 24);
    // The sum and the rate are kept as fields of the behaviour; the texts given here are
    // placeholders until it writes real figures.
    o.offlineIncomeText =
        Label("OfflineIncomeText", panel, {Vec2(0.5f), Vec2(0.0f, 70.0f), Vec2(380.0f, 80.0f)},
              "$ 0", 64, pal::kCash);
    o.offlineIncomeRateText =
        Label("OfflineIncomeRateText", panel, {Vec2(0.5f), Vec2(0.0f, 0.0f), Vec2(300.0f, 40.0f)},
              "$0/MIN", 28);
    // Both buttons are anchored to the panel's bottom edge. The double offer spans 120 to 200
    // above it and the plain one 28 to 92, so they keep a gap of 28 even if the panel's height
    // changes.
    MakeButton(shop_names::kOfflineDoubleButton, panel,
               {Vec2(0.5f, 0.0f), Vec2(0.0f, 160.0f), Vec2(300.0f, 80.0f)}, "\u25B6 AD  CLAIM x2",
               pal::kButton, Call(&o, &OfflineIncome::Claim2x), 32);
    MakeButton(shop_names::kOfflineCollectButton, panel,
               {Vec2(0.5f, 0.0f), Vec2(0.0f, 60.0f), Vec2(220.0f, 64.0f)}, "COLLECT",
               pal::kButtonAlt, Call(&o, &OfflineIncome::noThanks), 28);
    // One screen is shared by two behaviours, the launch sequence and the offline income, so
    // either of them can show or hide it.
    GameObject* screen = Hidden(&panel->parent()->gameObject());
    o.offlineIncomeUI = screen;
    d.launch->offlineIncomeScreen = screen;
    // The animation is a sibling of the offer's screen, not its child, so it can still play once
    // that screen is hidden.
    o.cashanim = BuildCashAnimation(o, overlay);
    o.cashCollect = Sound("CashCollectSound", overlay, content::SoundId::CashRegister);
}

}  // namespace scenes::shop
