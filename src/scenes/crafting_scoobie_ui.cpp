// The scoobie mode's interface (canvas3): the top bar with the day, the step markers and the
// restart button; the rolling step's hint, tutorial hand and the two palettes with their
// buttons; the weaving's hint and stretch meter; the hook panel with its twelve choices and
// video locks; the charm and sticker panels; and the four next buttons.
#include "content/palette.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/prefab.h"
#include "engine/ui/slider.h"
#include "flow/global_level_manager.h"
#include "modes/scoobie/chain_movement_scoobie.h"
#include "modes/scoobie/color_palette2.h"
#include "modes/scoobie/colour_pallet.h"
#include "modes/scoobie/g3_level_manager.h"
#include "modes/scoobie/g3_select_chain_holder.h"
#include "modes/scoobie/gameplay3_manager.h"
#include "modes/scoobie/hook_selection_g3.h"
#include "modes/scoobie/rolling_rope.h"
#include "modes/scoobie/self_destruct_ui.h"
#include "modes/scoobie/sticker_movement_scoobie.h"
#include "modes/scoobie/thread_movement2.h"
#include "scenes/crafting_items.h"
#include "scenes/crafting_parts.h"
#include "scenes/crafting_scoobie_names.h"
#include "scenes/shop_kit.h"
#include "shared/chain_properties.h"
#include "shared/sticker_properties.h"
#include "shared/ui_manager.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;
using namespace scenes::crafting::scoobie_set;

namespace scenes::crafting {
namespace {

namespace pal = content::shop;
namespace names = crafting_names;
using content::Hex;

// Partly transparent (alpha 0.8), so the choice under a lock still shows through.
const Vec4 kLocked(0.36f, 0.29f, 0.35f, 0.8f);
// Shared by the hook, charm and sticker panels. The hook step's next button and the charm guide
// are placed from it too, so a new height moves them along with the panels.
constexpr float kPanelHeight = 330.0f;
// Counted from 1, while the lock and choice tables are indexed from 0, so lookups subtract one:
// mode 3 reads entry 2.
constexpr int kScoobieMode = 3;

// Every button made here starts hidden. Callers store the returned button's object in the manager
// or another component, and that reference is how it can be shown later.
engine::Button* NextButton(std::string name, Transform* canvas, Place place, std::string caption,
                           std::function<void()> onClick) {
    engine::Button* button = MakeButton(std::move(name), canvas, place, std::move(caption),
                                        pal::kButton, std::move(onClick), 34);
    Hidden(&button->gameObject());
    return button;
}

// Used by both the button that leaves the rolling step and the DONE button, so only one of the two
// should be visible at a time.
const Place kCornerNext{Vec2(1.0f, 1.0f), Vec2(-110.0f, -190.0f), Vec2(190.0f, 76.0f)};

// Neither the bubble nor its words take touches, so a hint may lie over something the player has
// to hold or drag. Bubbles narrower than 400 use the smaller font: the 310 wide rotation guide
// gets size 22, the default 440 gets 26.
GameObject* Hint(std::string name, Transform* parent, Vec2 anchor, Vec2 offset, std::string words,
                 float width = 440.0f) {
    engine::Image* bubble = Panel(std::move(name), parent, {anchor, offset, Vec2(width, 64.0f)},
                                  pal::kPanel, pal::kPanelBorder);
    bubble->raycastTarget = false;
    Label("Words", &bubble->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(width - 20.0f, 56.0f)},
          std::move(words), width < 400.0f ? 22 : 26)
        ->raycastTarget = false;
    return &bubble->gameObject();
}

// Step dots; a marker lights dot i + 1 when its step is reached.
GameObject* StepBar(std::string name, Transform* bar, const std::vector<const char*>& icons,
                    std::vector<engine::Ref<GameObject>*> markers) {
    engine::RectTransform* steps =
        Node(std::move(name), bar, {Vec2(0.5f, 0.0f), Vec2(0.0f, 30.0f), Vec2(360.0f, 50.0f)});
    // The dots share 340 units and each sits in the middle of its share. Three icons give a gap of
    // about 113 and dots at -113, 0 and 113; four give a gap of 85 and dots at -127.5, -42.5, 42.5
    // and 127.5.
    const float gap = 340.0f / static_cast<float>(icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const Vec2 at(-170.0f + gap * (static_cast<float>(i) + 0.5f), 0.0f);
        // The first step counts as reached from the start, so its lit panel stays visible and
        // needs no marker.
        const bool reached = i == 0;
        GameObject* dot = &Panel("Dot" + std::to_string(i + 1), &steps->transform(),
                                 {Vec2(0.5f), at, Vec2(48.0f)}, Hex(0xFAD2D8), pal::kPanelBorder)
                               ->gameObject();
        // Made after the plain dot and at the same place and size, so that showing it covers the
        // dot. The icon comes later still and stays on top of both.
        GameObject* lit = &Panel("Reached" + std::to_string(i + 1), &steps->transform(),
                                 {Vec2(0.5f), at, Vec2(48.0f)}, pal::kButton, pal::kButtonBorder)
                               ->gameObject();
        (void)dot;
        // Marker 0 belongs to the second dot, marker 1 to the third, and so on. The list must
        // therefore hold at least one entry fewer than there are icons, in step order; the index
        // is not checked.
        if (!reached) *markers[i - 1] = Hidden(lit);
        Label("Icon" + std::to_string(i + 1), &steps->transform(), {Vec2(0.5f), at, Vec2(40.0f)},
              icons[i], 26)
            ->bestFit = false;
    }
    return &steps->gameObject();
}

void BuildTopBar(const Directors& d, Transform* canvas) {
    Gameplay3Manager& g = *d.scoobie.manager;
    G3LevelManager& levels = *d.scoobie.levels;
    ThreadMovement2& w = *d.scoobie.weaving;
    engine::Image* bar =
        Panel("TopUI", canvas, {Vec2(0.5f, 1.0f), Vec2(0.0f, -70.0f), Vec2(520.0f, 130.0f)},
              pal::kPanel, pal::kPanelBorder);
    Transform* b = &bar->transform();
    g.TopUI = &bar->gameObject();
    engine::Text* day = Label(
        "LevelText", b, {Vec2(0.5f, 1.0f), Vec2(0.0f, -32.0f), Vec2(240.0f, 48.0f)}, "DAY - 1", 36);
    // The level manager gets the text component, to change the words, while the gameplay manager
    // gets the object that carries it.
    levels.levelText = day;
    g.levelText = &day->gameObject();
    engine::Button* restart =
        MakeButton(names::kRestartButton, b, {Vec2(0.0f, 1.0f), Vec2(48.0f, -34.0f), Vec2(64.0f)},
                   "\u21BB", pal::kButtonAlt, Call(d.restart, &UIManager::Restart), 36);
    g.restartButton = &restart->gameObject();
    // Both bars are built at the same spot and start hidden, so one can be picked for the day.
    // Each has its own set of indicators, because a marker refers to the lit panel of one bar
    // only. The bar without charms has three steps and so two markers.
    levels.topUIWithoutCharms =
        Hidden(StepBar("StepsWithoutCharms", b, {"\U0001F9F5", "\U0001F9F6", "\U0001FA9D"},
                       {&g.loopStepIndicator, &w.hoolStepIndicator}));
    levels.topUIWithCharms = Hidden(
        StepBar("StepsWithCharms", b, {"\U0001F9F5", "\U0001F9F6", "\U0001FA9D", "\U0001F48E"},
                {&g.loopStepIndicator2, &w.hoolStepIndicator2, &g.charmStepIndicator}));
}

// --- the palettes ---

template <typename Swatch>
GameObject* BuildPalette(const Directors& d, Transform* canvas, int palette, const char* name,
                         void (Gameplay3Manager::*close)()) {
    // Reaches from 120 to 480 above the bottom edge, directly over the 120 high row with the
    // palette buttons, so an open palette does not cover them.
    engine::Image* panel =
        Panel(name, canvas, {Vec2(0.5f, 0.0f), Vec2(0.0f, 300.0f), Vec2(520.0f, 360.0f)},
              pal::kPanel, pal::kPanelBorder);
    Transform* p = &panel->transform();
    Label("Title", p, {Vec2(0.5f, 1.0f), Vec2(0.0f, -30.0f), Vec2(400.0f, 44.0f)},
          palette == 1 ? "COLOURS OF THE FIRST LACE" : "COLOURS OF THE SECOND LACE", 26);
    MakeButton(names::kScoobieClosePalette, p,
               {Vec2(1.0f, 1.0f), Vec2(-36.0f, -30.0f), Vec2(52.0f)}, "\u2715", pal::kButtonAlt,
               Call(d.scoobie.manager, close), 28);
    // Filled by the first loop and read by the second. Every swatch component needs references to
    // all twelve swatch objects, so none can be wired until the last one exists.
    std::array<GameObject*, 12> swatches{};
    for (int n = 1; n <= 12; ++n) {
        // Six to a row, by whole-number division: swatch 1 lies at (-210, -110), swatch 6 at (210,
        // -110), and swatch 7 starts the second row at (-210, -220).
        const Vec2 at(-210.0f + 84.0f * static_cast<float>((n - 1) % 6),
                      -110.0f - 110.0f * static_cast<float>((n - 1) / 6));
        engine::Image* swatch =
            Panel(names::kScoobieSwatch + std::to_string(n), p,
                  {Vec2(0.5f, 1.0f), at, Vec2(76.0f, 96.0f)}, Vec4(1.0f), pal::kPanelBorder);
        // Three bars side by side, one for each spool's colour, at -22, 0 and 22. They let touches
        // through, so a tap anywhere on them lands on the swatch, which carries the component.
        for (int spool = 0; spool < 3; ++spool)
            Fill("Colour" + std::to_string(spool + 1), &swatch->transform(),
                 {Vec2(0.5f), Vec2(-22.0f + 22.0f * static_cast<float>(spool), 0.0f),
                  Vec2(20.0f, 70.0f)},
                 ScoobieSwatchColour(palette, n, spool))
                ->raycastTarget = false;
        swatches[static_cast<std::size_t>(n - 1)] = &swatch->gameObject();
    }
    for (int n = 1; n <= 12; ++n) {
        // The component type is the template parameter, so both palettes share this code. It
        // compiles only for types with the members palette1 to palette12 and isPalette1 to
        // isPalette12.
        auto* s = swatches[static_cast<std::size_t>(n - 1)]->AddComponent<Swatch>();
        std::array<engine::Ref<GameObject>*, 12> all{
            &s->palette1, &s->palette2, &s->palette3, &s->palette4,  &s->palette5,  &s->palette6,
            &s->palette7, &s->palette8, &s->palette9, &s->palette10, &s->palette11, &s->palette12};
        // Must stay in the same order as the swatches, since the position alone links a flag to
        // its swatch: for n = 3, entry 2 is isPalette3. Exactly one flag is set on each component,
        // which tells it which of the twelve it is.
        std::array<bool*, 12> flags{&s->isPalette1,  &s->isPalette2,  &s->isPalette3,
                                    &s->isPalette4,  &s->isPalette5,  &s->isPalette6,
                                    &s->isPalette7,  &s->isPalette8,  &s->isPalette9,
                                    &s->isPalette10, &s->isPalette11, &s->isPalette12};
        for (std::size_t m = 0; m < 12; ++m) *all[m] = swatches[m];
        *flags[static_cast<std::size_t>(n - 1)] = true;
    }
    return Hidden(&panel->gameObject());
}

void BuildRollingInterface(const Directors& d, const ScoobieSet& set, Transform* canvas) {
    Gameplay3Manager& g = *d.scoobie.manager;
    engine::RectTransform* ui = Cover("RollingStepUI", canvas);
    // Only the hint and the hand live under this object. The button row, the palettes and the next
    // button hang from the canvas itself, so hiding the rolling interface leaves them as they are
    // and each needs its own switch.
    g.rollingStepUI = &ui->gameObject();
    Hint("RollingHint", &ui->transform(), Vec2(0.5f, 1.0f), Vec2(0.0f, -180.0f),
         "Hold a spool to roll out its lace");
    GameObject* hand = Hidden(HandHint(names::kScoobieHandAnimation, &ui->transform(),
                                       {Vec2(0.5f, 0.5f), Vec2(-120.0f, 130.0f), Vec2(90.0f)}));
    // The hand lies over the play area, so it must not catch the press it is demonstrating.
    hand->GetComponent<engine::Text>()->raycastTarget = false;
    hand->AddComponent<SelfDestructUI>()->delay = 4.0f;
    g.handAnimation = hand;
    // Only a layout row: its palette buttons hide once a spool is held, and a backing panel
    // would then sit empty across the bottom of the screen.
    engine::RectTransform* dash =
        Node("BottomDash", canvas, {Vec2(0.5f, 0.0f), Vec2(0.0f, 60.0f), Vec2(540.0f, 120.0f)});
    g.bottomDash = &dash->gameObject();
    // The palettes are built before the buttons and ropes are wired, because the ropes below need
    // pointers to them. Both occupy the same place and come back hidden.
    GameObject* palette1 = BuildPalette<ColourPallet>(d, canvas, 1, names::kScoobiePalette1,
                                                      &Gameplay3Manager::CloseColorPalette);
    GameObject* palette2 = BuildPalette<ColorPalette2>(d, canvas, 2, names::kScoobiePalette2,
                                                       &Gameplay3Manager::CloseColorPalette2);
    g.colorPalette = palette1, g.colorPalette2 = palette2;
    engine::Button* open1 =
        MakeButton(names::kScoobiePaletteButton1, &dash->transform(),
                   {Vec2(0.5f), Vec2(0.0f), Vec2(260.0f, 76.0f)}, "\U0001F3A8 COLOURS",
                   pal::kButtonAlt, Call(&g, &Gameplay3Manager::OpenColorPalette), 30);
    engine::Button* open2 =
        MakeButton(names::kScoobiePaletteButton2, &dash->transform(),
                   {Vec2(0.5f), Vec2(0.0f), Vec2(260.0f, 76.0f)}, "\U0001F3A8 COLOURS",
                   pal::kButtonAlt, Call(&g, &Gameplay3Manager::OpenColorPalette2), 30);
    // The two open buttons share one place in the row and carry the same caption. Only the first
    // lace's button is visible at first; the second has to be shown in its stead.
    Hidden(&open2->gameObject());
    // Each lace's set gets its own button and menu: set1 the first palette, set2 the second.
    // Crossing them would leave a lace controlling the other one's palette.
    set.set1->colourPaletteButton = &open1->gameObject();
    set.set1->colourPaletteMenu = palette1;
    set.set2->colourPaletteButton = &open2->gameObject();
    set.set2->colourPaletteMenu = palette2;
    engine::Button* toLoop = NextButton(names::kScoobieNextToLoop, canvas, kCornerNext,
                                        "NEXT \u25B6", Call(&g, &Gameplay3Manager::Gameplay3Step2));
    g.nextButtonRollingToLoop_Hook = &toLoop->gameObject();
    // The second lace's set holds the same button as the manager, so either of them can bring it
    // up. The first set gets no reference to it.
    set.set2->nextG3S1toS2 = &toLoop->gameObject();
}

void BuildWeavingInterface(const Directors& d, Transform* canvas) {
    Gameplay3Manager& g = *d.scoobie.manager;
    ThreadMovement2& w = *d.scoobie.weaving;
    engine::RectTransform* ui = Cover("LoopStepUI", canvas);
    Hidden(&ui->gameObject());
    // Holds only the drag hint. The stretch hint and the meter are children of the canvas, so they
    // can be shown whether or not this object is active.
    g.loop_HookStepUI = &ui->gameObject();
    GameObject* hint = Hint("LoopHint", &ui->transform(), Vec2(0.5f, 1.0f), Vec2(0.0f, -180.0f),
                            "Drag each lace along its dots");
    hint->AddComponent<SelfDestructUI>()->delay = 5.0f;
    w.step2guideMiddle = Hidden(Hint("StretchHint", canvas, Vec2(0.5f, 0.0f), Vec2(0.0f, 260.0f),
                                     "Hold anywhere to pull the laces tight"));
    // The meter covers 160 to 200 above the bottom edge and the stretch hint 228 to 292, so both
    // can be on screen together.
    engine::RectTransform* meter =
        Node(names::kScoobieStretchMeter, canvas,
             {Vec2(0.5f, 0.0f), Vec2(0.0f, 180.0f), Vec2(400.0f, 40.0f)});
    Transform* m = &meter->transform();
    Fill("Track", m, {Vec2(0.5f), Vec2(0.0f), Vec2(400.0f, 24.0f)}, Hex(0xFAD2D8))->raycastTarget =
        false;
    // Two units smaller than the track on each side, which leaves the track visible as a rim round
    // the fill.
    engine::RectTransform* area =
        Node("FillArea", m, {Vec2(0.5f), Vec2(0.0f), Vec2(396.0f, 20.0f)});
    // Anchored to the left end with no width, so the bar starts empty and grows to the right as
    // the slider stretches it.
    engine::Image* fill = Fill("Fill", &area->transform(),
                               {Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(0.0f, 20.0f)}, pal::kButton);
    fill->raycastTarget = false;
    Label("Emoji", m, {Vec2(1.0f, 0.5f), Vec2(30.0f, 0.0f), Vec2(44.0f)}, "\U0001F4AA", 30)
        ->raycastTarget = false;
    // The slider sits on the fill area, not on the meter's root, so a full bar is 396 wide and
    // stays within the track.
    auto* slider = area->gameObject().AddComponent<engine::Slider>();
    slider->fillRect = fill->gameObject().GetComponent<engine::RectTransform>();
    // The meter only displays a value. Left interactable, it could be dragged by the very touch
    // that pulls the laces.
    slider->interactable = false;
    w.emojiSliderUI = Hidden(&meter->gameObject());
    g.voilaSound = Sound("VoilaSound", canvas, content::SoundId::Voila);
    g.showOffSound = Sound("ShowOffSound", canvas, content::SoundId::Ting);
}

// --- the decoration panels ---

Transform* BottomPanel(std::string name, Transform* canvas, std::string title) {
    engine::Image* panel =
        Panel(std::move(name), canvas,
              {Vec2(0.5f, 0.0f), Vec2(0.0f, kPanelHeight * 0.5f), Vec2(540.0f, kPanelHeight)},
              pal::kPanel, pal::kPanelBorder);
    // The charm and sticker panels pass an empty title, because their tabs take up that strip at
    // the top.
    if (!title.empty())
        Label("Title", &panel->transform(),
              {Vec2(0.5f, 1.0f), Vec2(0.0f, -32.0f), Vec2(400.0f, 44.0f)}, std::move(title), 30);
    return &panel->transform();
}

// Slots count from 0, six to a row: slot 0 is at (-215, -125), slot 5 at (215, -125) and slot 6 at
// (-215, -237). The second row ends 289 below the top of a 330 high panel, so slot 12 would
// already fall outside it.
Place Slot(int i) {
    return {Vec2(0.5f, 1.0f),
            Vec2(-215.0f + 86.0f * static_cast<float>(i % 6),
                 -125.0f - 112.0f * static_cast<float>(i / 6)),
            Vec2(80.0f, 104.0f)};
}

engine::Image* Choice(std::string name, Transform* panel, int slot, const char* icon,
                      const std::string& caption) {
    engine::Image* choice =
        Panel(std::move(name), panel, Slot(slot), Hex(0xFFF4E0), pal::kPanelBorder);
    Label("Icon", &choice->transform(), {Vec2(0.5f, 0.6f), Vec2(0.0f), Vec2(64.0f)}, icon, 44)
        ->bestFit = false;
    Label("Name", &choice->transform(), {Vec2(0.5f, 0.0f), Vec2(0.0f, 14.0f), Vec2(76.0f, 22.0f)},
          caption, 16)
        ->raycastTarget = false;
    return choice;
}

// The button has the same size as a slot and is added after the icon and the name, so it covers
// the whole choice and takes the touches meant for it until it is hidden. The unlock method is
// called on the owner, which must outlive the button.
template <typename Owner>
GameObject* Lock(std::string name, Transform* choice, Owner* owner, void (Owner::*unlock)()) {
    engine::Button* lock =
        MakeButton(std::move(name), choice, {Vec2(0.5f), Vec2(0.0f), Vec2(80.0f, 104.0f)},
                   "\U0001F512\n\u25B6 AD", kLocked, Call(owner, unlock), 20);
    return &lock->gameObject();
}

const char* HookIcon(int k) {
    // In the same order as kHookNames, as both are indexed by the hook's number. That number runs
    // from 1 to kHookCount; a 0 would wrap round to a huge index.
    static const std::array<const char*, kHookCount> icons{
        "\u25EF",     "\U0001F48D", "\u2796",     "\U0001F40D", "\u2764\uFE0F", "\u2022",
        "\U0001F41F", "\U0001F476", "\U0001F600", "\U0001F331", "\U0001F498",   "\U0001F60E"};
    return icons[static_cast<std::size_t>(k - 1)];
}

void BuildHookPanel(const Directors& d, const ScoobieSet& set, Transform* canvas) {
    Gameplay3Manager& g = *d.scoobie.manager;
    Transform* panel = BottomPanel(names::kScoobieHookPanel, canvas, "PICK A HOOK");
    g.hookUI = Hidden(&panel->gameObject());
    // The weaving gets the same panel as the manager, so both act on one object.
    d.scoobie.weaving->hookUI = g.hookUI;
    engine::Button* next =
        NextButton(names::kScoobieNextToCharms, canvas,
                   {Vec2(0.5f, 0.0f), Vec2(0.0f, kPanelHeight + 60.0f), Vec2(260.0f, 84.0f)},
                   "NEXT \u25B6", Call(&g, &Gameplay3Manager::Gameplay3Step3));
    g.nextButtonHookToCharm = &next->gameObject();
    // Gathers the top and bottom of every hook before any choice is wired. Each choice receives
    // the full list, its own two parts included, so picking one hook can clear whichever was
    // chosen before.
    std::vector<engine::Ref<GameObject>> allParts;
    for (int k = 0; k < kHookCount; ++k) {
        allParts.emplace_back(set.hookTops[static_cast<std::size_t>(k)]);
        allParts.emplace_back(set.hookBottoms[static_cast<std::size_t>(k)]);
    }
    for (int k = 1; k <= kHookCount; ++k) {
        // The hook number k counts from 1 and is what the component stores; i is the matching
        // position in the arrays, which count from 0.
        const auto i = static_cast<std::size_t>(k - 1);
        engine::Image* choice =
            Choice(std::string(names::kScoobiePrefix) + names::kHookChoice + kHookNames[i], panel,
                   k - 1, HookIcon(k), kHookNames[i]);
        auto* hook = choice->gameObject().AddComponent<HookSelectionG3>();
        hook->attachmentIndex = k;
        hook->enableHookTop = set.hookTops[i];
        hook->enableHookBottom = set.hookBottoms[i];
        hook->disableHooks = allParts;
        hook->HookList = set.hookList;
        hook->effect1Top = set.hookTopEffect->GetComponent<engine::ParticleSystem>();
        hook->effect1Bottom = set.hookBottomEffect->GetComponent<engine::ParticleSystem>();
        hook->gotoStep3NextButton = &next->gameObject();
        hook->attachmentHolder = &d.scoobie.chainHolder->gameObject();
        // Hooks below this number are free and are finished here. Wiring that every hook needs
        // must stay above this line.
        if (k < kFirstLockedHook) continue;
        // The locked hooks are matched by position: hook kFirstLockedHook takes entry 0, the next
        // one entry 1. The table therefore needs one entry for each remaining hook, in the same
        // order and without gaps.
        const LockedHook& locked = LockedHooks()[static_cast<std::size_t>(k - kFirstLockedHook)];
        d.hooks->*locked.locks[kScoobieMode - 1] =
            Lock(std::string(names::kScoobiePrefix) + names::kHookLock + locked.name,
                 &choice->transform(), d.hooks, locked.unlock);
        d.hooks->*locked.choices[kScoobieMode - 1] = &choice->gameObject();
    }
}

GameObject* ItemModel(Transform* item, const char* icon, bool sticker) {
    // A canvas of 100 units at a scale of 0.008 comes out 0.8 wide in the world, slightly larger
    // than the 0.7 wide collider of the item that carries it.
    engine::Canvas* face =
        WorldCanvas("Model", item, Vec3(0.0f, 0.0f, 0.0f), Vec3(0.0f), Vec2(100.0f), 0.008f);
    Transform* f = &face->transform();
    if (sticker)
        Panel("Backing", f, {Vec2(0.5f), Vec2(0.0f), Vec2(96.0f)}, Vec4(1.0f), Hex(0xFFD166));
    Label("Icon", f, {Vec2(0.5f), Vec2(0.0f), Vec2(86.0f)}, icon, 70)->bestFit = false;
    return &face->gameObject();
}

// Nothing is created here: the returned prefab holds a function that builds a new item whenever it
// is run. The function keeps its own copies of the name, the facing and the button reference, but
// only the bare pointer of the icon, so that text must outlive the prefab.
engine::Prefab ItemTemplate(std::string name, const char* icon, bool sticker, GameObject* showOff,
                            engine::Quat facing) {
    const engine::Ref<GameObject> button(showOff);
    engine::Prefab prefab;
    prefab.name = name;
    prefab.build = [name, icon, sticker, button, facing]() {
        GameObject* item = GameObject::Create(name);
        // The tag and the properties component must agree on the kind of item; both follow from
        // the same flag.
        item->tag = sticker ? "Sticker" : "Charms";
        item->setLayer(kItemLayer);
        item->transform().setRotation(facing);
        ItemModel(&item->transform(), icon, sticker);
        auto* box = item->AddComponent<engine::BoxCollider>();
        // Deeper than it is wide. The item is turned so that its depth runs along the ring's axis,
        // which lets the trigger reach further through the ring than to its sides.
        box->setSize(Vec3(0.7f, 0.7f, 1.6f));
        box->setIsTrigger(true);
        auto* sparkle = Sparkles("Effect", &item->transform(), Vec3(0.0f), pal::kGold, 0.2f)
                            ->GetComponent<engine::ParticleSystem>();
        if (sticker) {
            auto* p = item->AddComponent<StickerProperties>();
            p->NextButtonShowOff = button;
            p->effect = sparkle;
        } else {
            auto* p = item->AddComponent<ChainProperties>();
            p->NextButtonShowOff = button;
            p->effect = sparkle;
        }
        return item;
    };
    return prefab;
}

// What all charm and sticker drags have in common. The pointers are borrowed: the objects belong
// to the scene.
struct DragWiring {
    GameObject* overlay;
    GameObject* showOff;
    engine::Quat facing;
};

// A template, since the charm and sticker drags are separate types that offer the same three
// members. All of them share one overlay, and the mask limits them to the layer of the decorating
// plane.
template <typename Drag>
void WireItemDrag(Drag& drag, const DragWiring& w, std::string name, const char* icon,
                  bool sticker) {
    drag.prefab = ItemTemplate(std::move(name), icon, sticker, w.showOff, w.facing);
    drag.avoidMultipleBeadsInstanciate = w.overlay;
    drag.mask = Mask(kDecoratePlaneLayer);
}

// The open tab is a plain label and only the other one is a button. Each panel has its own pair,
// so changing tabs means swapping panels, not restyling a tab.
engine::Button* Tabs(Transform* panel, const char* open, std::string otherName, const char* other,
                     std::function<void()> onClick) {
    Label("OpenTab", panel, {Vec2(0.5f, 1.0f), Vec2(-100.0f, -34.0f), Vec2(180.0f, 44.0f)}, open,
          28);
    return MakeButton(std::move(otherName), panel,
                      {Vec2(0.5f, 1.0f), Vec2(110.0f, -34.0f), Vec2(180.0f, 50.0f)}, other,
                      pal::kButtonAlt, std::move(onClick), 24);
}

void BuildCharmAndStickerPanels(const Directors& d, Transform* canvas, const DragWiring& w) {
    Gameplay3Manager& g = *d.scoobie.manager;
    G3LevelManager& levels = *d.scoobie.levels;
    engine::RectTransform* chain = Cover("ChainUI", canvas);
    // The whole group is hidden, but the charm panel inside it stays active, so showing the group
    // opens on the charms.
    g.chainUI = Hidden(&chain->gameObject());
    Transform* c = &chain->transform();
    // The charm panel comes first: days 6 to 10 have no tabs and show only it.
    Transform* charms = BottomPanel(names::kScoobieCharmPanel, c, "");
    g.charms = &charms->gameObject();
    engine::Button* toStickers = Tabs(charms, "\U0001F48E CHARMS", names::kScoobieStickerTab,
                                      "\u2728 STICKERS", Call(&g, &Gameplay3Manager::Stickers));
    levels.stcikerToggle = &toStickers->gameObject();
    engine::Text* badge =
        Label("NewBadge", &toStickers->transform(),
              {Vec2(1.0f), Vec2(-8.0f, -4.0f), Vec2(60.0f, 26.0f)}, "NEW!", 18, pal::kButton);
    // The badge overlaps the corner of the sticker tab, and a touch there should still reach the
    // tab.
    badge->raycastTarget = false;
    // Whatever its name suggests, this member receives the NEW! badge here, so code that hides or
    // shows it acts on the badge.
    g.gameplay2NextLevelButton = &badge->gameObject();
    // Narrow and to the left: the DONE button shares its row in the corner.
    g.charmRotationGuide = Hint("RotationGuide", c, Vec2(0.0f, 1.0f), Vec2(172.0f, -190.0f),
                                "\u2194 Drag to turn the ring", 310.0f);
    g.charmsRotationGuide2 =
        Hint("CharmGuide", c, Vec2(0.5f, 0.0f), Vec2(0.0f, kPanelHeight + 40.0f),
             "\u261D Drag a charm onto the ring");
    // Advances only for items that are really placed. Skipped charms leave no hole in the grid.
    int slot = 0;
    for (const CharmItem& item : Charms()) {
        if (item.halloween) continue;  // the VIP customers' charms are the thread mode's
        engine::Image* choice =
            Choice(std::string(names::kScoobiePrefix) + names::kCharmChoice + item.name, charms,
                   slot++, item.icon, item.name);
        WireItemDrag(*choice->gameObject().AddComponent<ChainMovementScoobie>(), w,
                     std::string("Charm") + item.name, item.icon, false);
        // An item without a lock for this mode has a null member pointer here and is free from the
        // start. The check must come first, as a null member pointer cannot be applied.
        if (item.locks[kScoobieMode - 1])
            d.charms->*item.locks[kScoobieMode - 1] =
                Lock(std::string(names::kScoobiePrefix) + names::kCharmLock + item.name,
                     &choice->transform(), d.charms, item.unlock);
        // Slots 0 to 11 fill both rows. The test comes after the lock is wired, so the twelfth
        // item is complete before the loop ends.
        if (slot == 12) break;
    }
    Transform* stickers = BottomPanel(names::kScoobieStickerPanel, c, "");
    // Both members refer to the same panel. It starts hidden because the charm panel takes up the
    // same place.
    g.stickers = g.stickerUI = Hidden(&stickers->gameObject());
    engine::Button* toCharms = Tabs(stickers, "\u2728 STICKERS", names::kScoobieCharmTab,
                                    "\U0001F48E CHARMS", Call(&g, &Gameplay3Manager::Charms));
    levels.charmToggle = &toCharms->gameObject();
    // The sticker panel has a grid of its own, so the count starts again.
    slot = 0;
    for (const StickerItem& item : Stickers()) {
        engine::Image* choice =
            Choice(std::string(names::kScoobiePrefix) + names::kStickerChoice + item.name, stickers,
                   slot++, item.icon, item.name);
        WireItemDrag(*choice->gameObject().AddComponent<StickerMovementScoobie>(), w,
                     std::string("Sticker") + item.name, item.icon, true);
        // Sticker locks are read at a fixed index, not through kScoobieMode, so changing that
        // constant does not affect them.
        if (item.locks[1])
            d.stickers->*item.locks[1] =
                Lock(std::string(names::kScoobiePrefix) + names::kStickerLock + item.name,
                     &choice->transform(), d.stickers, item.unlock);
        if (slot == 12) break;
    }
}

}  // namespace

// Twelve trios per palette, each swatch its own: three steps round the 24 colours repeat after
// eight swatches, so the last four sit one colour over.
Vec4 ScoobieSwatchColour(int palette, int swatch, int spool) {
    // Swatches count from 1 and spools from 0. In palette 1, swatch 1 gives 20, 25 and 30. Swatch
    // 9 would give 44, which is 20 again after a full round of 24; the extra one makes it 45, 50
    // and 55. The index goes up to 81, for the last spool of swatch 12 in palette 2, so the lookup
    // has to accept numbers beyond the 24 colours.
    return content::ThreadColor(palette * 17 + swatch * 3 + spool * 5 + (swatch > 8 ? 1 : 0));
}

void BuildScoobieInterface(const Directors& d, ScoobieSet& set) {
    GlobalLevelManager& level = *d.level;
    Transform* panel = ModeCanvas(names::kScoobieCanvas, level.canvas3);
    // The interface is built on the canvas, the parent of the panel that ModeCanvas returns.
    Transform* c = panel->parent();
    BuildTopBar(d, c);
    BuildRollingInterface(d, set, c);
    BuildWeavingInterface(d, c);
    BuildHookPanel(d, set, c);
    // Must exist before the charm and sticker panels, because every item template carries a
    // reference to it.
    engine::Button* showOff =
        NextButton(names::kScoobieNextToShowOff, c, kCornerNext, "DONE \u2728",
                   Call(d.scoobie.manager, &Gameplay3Manager::Gameplay3Showoff));
    d.scoobie.manager->nextButtonCharmToShowOff = &showOff->gameObject();
    level.nextButtonG3 = &showOff->gameObject();
    // While an item is dragged this swallows every other touch.
    engine::RectTransform* cover = Cover("AvoidMultipleItems", c);
    // Fully transparent, yet needed: a bare rectangle draws nothing and gives a touch nothing to
    // hit.
    cover->gameObject().AddComponent<engine::Image>()->color = Vec4(1.0f, 1.0f, 1.0f, 0.0f);
    // The items face the camera that frames the ring.
    const engine::Vec3 look = -set.ringAxis;
    // Pitch from the height, yaw from the ground direction, no roll. With a ring axis of (-1, 0,
    // 0) the look is (1, 0, 0), which gives pitch 0 and yaw 90. The vector is not normalised here,
    // so the axis must have length 1 for the arcsine to be right.
    const engine::Quat facing = engine::Euler(glm::degrees(-std::asin(look.y)),
                                              glm::degrees(std::atan2(look.x, look.z)), 0.0f);
    const DragWiring w{Hidden(&cover->gameObject()), &showOff->gameObject(), facing};
    BuildCharmAndStickerPanels(d, c, w);
    // The cover had to be created before the panels, whose drags point to it, but that puts it
    // beneath them. Moving it to the last place lays it over everything on the canvas. Anything
    // added to the canvas after this line would lie above it and still take touches during a drag.
    cover->transform().SetSiblingIndex(c->childCount() - 1);
}

}  // namespace scenes::crafting
