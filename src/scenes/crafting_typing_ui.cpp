// The typing mode's interface (canvas4): the top bar with the day, its opening scroll and the two
// step dots; the six pearl slots over the scroll's pearls; the keyboard panel with its letter and
// emoji pages, erase, page keys and limit message; and the two next-step buttons.
#include <cmath>

#include "content/palette.h"
#include "engine/animator.h"
#include "engine/ui/canvas.h"
#include "modes/beads/prop_colour_selecter.h"
#include "modes/scoobie/self_destruct_ui.h"
#include "modes/typing/chosen_pearl_marker.h"
#include "modes/typing/g4_level_manager.h"
#include "modes/typing/gameplay4_manager.h"
#include "modes/typing/keyboard_printing.h"
#include "modes/typing/pearl_data.h"
#include "modes/typing/stop_insatanciating_pearls.h"
#include "scenes/crafting_parts.h"
#include "scenes/crafting_typing_names.h"
#include "scenes/shop_kit.h"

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

// Places two things: the panel's centre, half this height above the screen's bottom edge, and the
// DONE button, 60 units above the panel's top.
constexpr float kKeyboardHeight = 400.0f;
// Ten keys make a row 500 wide, which leaves 20 units free on either side of the 540-wide panel. A
// wider key needs a wider panel.
constexpr float kKeyWidth = 50.0f, kKeyHeight = 64.0f;
// The main camera of the crafting scene: at z -40, 46 degrees high, the canvas 960 units high.
constexpr float kCameraZ = -40.0f, kCameraY = -0.8f, kHalfFov = 23.0f, kCanvasHalf = 480.0f;

// Where a world point near the plane z 0 shows on the canvas, from its centre.
Vec2 CanvasOffset(Vec3 world) {
    // Half the view's height at the point's own depth is depth times tan(23 degrees), and that
    // half covers 480 canvas units. At z -0.6 the depth is 39.4, giving about 28.7 units per world
    // unit. The result holds only while the constants above match the scene's camera and the
    // canvas stays 960 units high.
    const float perUnit = kCanvasHalf / ((world.z - kCameraZ) * std::tan(glm::radians(kHalfFov)));
    // The camera's height is taken off so that a point level with it lands on the canvas centre.
    // The camera's x is taken as 0. The first slot, at (5.5, 8.0, -0.6), comes out at about (158,
    // 253).
    return Vec2(world.x, world.y - kCameraY) * perUnit;
}

engine::AnimationClip ScrollIntro() {
    engine::AnimationClip clip;
    clip.name = "Scroll";
    clip.length = 1.2f;
    clip.loop = true;
    // The track names no target, so it scales the object that carries the animator. The first and
    // last keys are equal, so the loop closes without a jump.
    clip.tracks.push_back(engine::TransformTrack{
        {}, {}, {}, {{0.0f, Vec3(1.0f)}, {0.6f, Vec3(1.05f, 1.0f, 1.0f)}, {1.2f, Vec3(1.0f)}}});
    return clip;
}

void BuildTopBar(const Directors& d, Transform* canvas) {
    engine::Image* bar =
        Panel("TypingTopUI", canvas, {Vec2(0.5f, 1.0f), Vec2(0.0f, -75.0f), Vec2(540.0f, 150.0f)},
              pal::kPanel, pal::kPanelBorder);
    Transform* b = &bar->transform();
    G4LevelManager& levels = *d.typing.levels;
    levels.levelText =
        Label("LevelText", b, {Vec2(0.5f, 1.0f), Vec2(0.0f, -38.0f), Vec2(300.0f, 56.0f)},
              "DAY - 1", 38, pal::kButtonBorder);
    engine::RectTransform* scroll =
        Node("ScrollUI", b, {Vec2(0.5f, 0.0f), Vec2(0.0f, 36.0f), Vec2(300.0f, 50.0f)});
    auto* animator = scroll->gameObject().AddComponent<engine::Animator>();
    animator->AddState("Scroll", ScrollIntro());
    animator->SetDefaultState("Scroll");
    levels.scrollUI = &scroll->gameObject();
    Gameplay4Manager& m = *d.typing.manager;
    Transform* s = &scroll->transform();
    Panel("Dot1", s, {Vec2(0.5f), Vec2(-70.0f, 0.0f), Vec2(46.0f)}, pal::kButton,
          pal::kButtonBorder);
    Label("Icon1", s, {Vec2(0.5f), Vec2(-70.0f, 0.0f), Vec2(40.0f)}, "\u26AA", 24);
    // The bar is 94 long because the dots are 46 wide and centred at -70 and 70, which leaves
    // exactly the stretch from -47 to 47 between them.
    m.step2Fill =
        Hidden(&Fill("Step2Fill", s, {Vec2(0.5f), Vec2(0.0f), Vec2(94.0f, 10.0f)}, pal::kButton)
                    ->gameObject());
    Panel("Dot2", s, {Vec2(0.5f), Vec2(70.0f, 0.0f), Vec2(46.0f)}, Hex(0xFAD2D8),
          pal::kPanelBorder);
    // Has the same place and size as Dot2, in the colours of Dot1, so showing it makes the second
    // dot look reached. It is made after Dot2 and before Icon2 to lie between them.
    m.stepIndicatorTyping =
        Hidden(&Panel("StepIndicatorTyping", s, {Vec2(0.5f), Vec2(70.0f, 0.0f), Vec2(46.0f)},
                      pal::kButton, pal::kButtonBorder)
                    ->gameObject());
    Label("Icon2", s, {Vec2(0.5f), Vec2(70.0f, 0.0f), Vec2(40.0f)}, "\U0001F524", 24);
}

// Returns the button already hidden, so the caller must hand its object to whatever shows it when
// the step is done.
engine::Button* NextButton(std::string name, Transform* canvas, Vec2 anchor, Vec2 offset,
                           std::string caption, std::function<void()> onClick) {
    engine::Button* button =
        MakeButton(std::move(name), canvas, {anchor, offset, Vec2(200.0f, 76.0f)},
                   std::move(caption), pal::kButton, std::move(onClick), 32);
    Hidden(&button->gameObject());
    return button;
}

// The palette's swatches: the bead colours the game offers, chosen to show on a pale pearl.
constexpr std::array<int, kPearlSwatches> kSwatchColours{0, 3, 4, 6, 10, 11, 14, 16};

// A gold ring round the scroll pearl the swatches will tint, shown while the palette is open.
void MarkChosenPearl(const TypingSet& set, Transform* ui, GameObject* palette) {
    // The ring goes under the pearls' own parent, so it shares their coordinates and is hidden
    // along with their step. The scroll pearls must therefore exist before this runs.
    Transform* scroll = set.scrollPearls[0]->transform().parent();
    GameObject* ring = Hidden(Part("ChosenPearlRing", scroll, UnitTorus(), Paint(Hex(0xF4C95D)),
                                   Vec3(0.0f), Vec3(2.8f), Vec3(90.0f, 0.0f, 0.0f)));
    // The marker sits on the pearl interface and not on the ring, because the ring starts hidden
    // and something that is still running has to show it.
    auto* marker = ui->gameObject().AddComponent<ChosenPearlMarker>();
    marker->palette = palette;
    marker->ring = ring;
    marker->pearls.assign(set.scrollPearls.begin(), set.scrollPearls.end());
}

// The palette opens from its button, between the thread and the scroll; a swatch tints the pearl
// last touched on the scroll, so the pearls taken from it afterwards come in that colour.
void BuildPalette(const TypingSet& set, Transform* ui) {
    engine::Image* palette =
        Panel(names::kPearlPalette, ui, {Vec2(0.5f), Vec2(-10.0f, 30.0f), Vec2(220.0f, 400.0f)},
              pal::kPanel, pal::kPanelBorder);
    Transform* p = &palette->transform();
    Label("Title", p, {Vec2(0.5f, 1.0f), Vec2(0.0f, -44.0f), Vec2(200.0f, 70.0f)},
          "Tap a pearl,\nthen a colour", 24, pal::kButtonBorder)
        ->raycastTarget = false;
    GameObject* shown = &palette->gameObject();
    MakeButton("Close", p, {Vec2(1.0f, 1.0f), Vec2(-4.0f, -4.0f), Vec2(44.0f)}, "\u2715",
               pal::kButtonAlt, SetShown(shown, false), 24);
    // Two columns and four rows: i % 2 picks the column and i / 2 the row. Swatch 8 (i = 7) lands
    // at (45, -336), so its lower edge at -368 still fits the 400-high panel. More swatches would
    // need a taller one.
    for (int i = 0; i < kPearlSwatches; ++i) {
        const Vec2 at(-45.0f + 90.0f * static_cast<float>(i % 2),
                      -120.0f - 72.0f * static_cast<float>(i / 2));
        engine::Image* swatch = Fill(std::string(names::kPearlSwatch) + std::to_string(i + 1), p,
                                     {Vec2(0.5f, 1.0f), at, Vec2(64.0f)}, PearlSwatchColour(i + 1));
        auto* selecter = swatch->gameObject().AddComponent<PropColourSelecter>();
        selecter->colourPallet = shown;
        // Any of the pearls may be the one to tint, so a swatch gets the whole row and not a
        // single pearl.
        for (std::size_t k = 0; k < set.scrollPearls.size(); ++k)
            selecter->scroll3dUImodels[k] = set.scrollPearls[k];
    }
    MarkChosenPearl(set, ui, shown);
    MakeButton(names::kPearlPaletteButton, ui,
               {Vec2(0.0f, 0.0f), Vec2(90.0f, 120.0f), Vec2(150.0f, 70.0f)}, "\U0001F3A8 COLOUR",
               pal::kButtonAlt, SetShown(shown, true), 24);
    // Hidden last, once its contents are built. The open and close buttons hold this same object,
    // so they keep working on it.
    Hidden(shown);
}

// Each slot is a clear touch area over its 3D pearl on the scroll.
void BuildPearlSlots(const Directors& d, const TypingSet& set, Transform* canvas) {
    // Needs a finished set: the slots take the scroll pearls, their places, the thread, the snap
    // point and the entry effect from it, and the counter is written to at the end.
    Gameplay4Manager& m = *d.typing.manager;
    engine::RectTransform* ui = Cover("PearlUI", canvas);
    m.pearlUI = &ui->gameObject();
    // A single clear area, far larger than the canvas is high, starts hidden and is shared by the
    // six slots.
    engine::Image* blocker = Fill("AvoidMultiplePearls", &ui->transform(),
                                  {Vec2(0.5f), Vec2(0.0f), Vec2(2000.0f)}, Vec4(0.0f));
    GameObject* avoid = Hidden(&blocker->gameObject());
    std::vector<engine::Ref<GameObject>> models(set.scrollPearls.begin(), set.scrollPearls.end());
    for (int k = 0; k < kPearlSlots; ++k) {
        // Neighbouring pearls stand 3 world units apart, about 86 canvas units at their depth, so
        // touch areas of 84 nearly meet without overlapping. The faint alpha keeps the slot unseen
        // over its pearl.
        engine::Image* slot = Fill(
            std::string(names::kPearlSlot) + std::to_string(k + 1), &ui->transform(),
            {Vec2(0.5f), CanvasOffset(set.slotAt[k]), Vec2(84.0f)}, Vec4(1.0f, 1.0f, 1.0f, 0.01f));
        auto* pearl = slot->gameObject().AddComponent<PearlData>();
        // Counts from 1, like the slot's name, while the arrays here count from 0.
        pearl->propIndex = k + 1;
        // The template is the same for all slots and is painted with the first look; what sets a
        // slot apart is its index and its display pearl.
        pearl->prefab = PearlTemplate();
        pearl->child3dDisplay = set.scrollPearls[k];
        pearl->parentThread = set.thread;
        pearl->snapPosition = set.snapPosition;
        pearl->avoidMultipleBeadsInstanciate = avoid;
        pearl->scrollModel = models;
        // Must stay the layer given to the drag plane in the typing set, or the finger's rays
        // would find no plane to move the pearl on.
        pearl->mask = Mask(kTypingDragLayer);
        pearl->effect = set.entryEffect;
    }
    Label("PearlHint", &ui->transform(),
          {Vec2(0.5f, 0.0f), Vec2(0.0f, 210.0f), Vec2(480.0f, 90.0f)},
          "Drag four pearls\nonto the thread!", 34, pal::kButtonBorder);
    BuildPalette(set, &ui->transform());
    engine::Button* next =
        NextButton(names::kNextButtonToTyping, canvas, Vec2(0.5f, 0.0f), Vec2(0.0f, 120.0f),
                   "NEXT \u25B6", Call(&m, &Gameplay4Manager::GotoTypingStep));
    m.nextButtonToTyping = &next->gameObject();
    // The pearl counter and the manager hold the same button, so either can show or hide it.
    set.counter->G4GotoStep2Button = m.nextButtonToTyping;
}

// A light key with its character in the beads' own deep pink.
engine::Button* Key(std::string name, Transform* parent, Vec2 at, Vec2 size, std::string face,
                    std::function<void()> onClick, int fontSize = 28) {
    engine::Button* key = MakeButton(std::move(name), parent, {Vec2(0.5f, 1.0f), at, size},
                                     std::move(face), Hex(0xFFF7FA), std::move(onClick), fontSize);
    // The keyboard panel is already hidden when its keys are made, so the search has to include
    // inactive children to find the caption.
    if (auto* caption = key->gameObject().GetComponentInChildren<engine::Text>(true))
        caption->color = Hex(0xC72B6B);
    return key;
}

// Rows of keys from the top of the page: ten, nine, then seven with room for the page key.
void BuildKeyPage(KeyboardPrinting& keys, Transform* page, int first,
                  const std::array<int, 3>& rows) {
    // The key number runs on from row to row and doubles as the index into the key table and the
    // face lookup. Rows of 10, 9 and 7 use 26 numbers: 0 to 25 for the letters, 26 to 51 for the
    // emojis.
    int key = first;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const float rowWidth = kKeyWidth * static_cast<float>(rows[r]);
        for (int c = 0; c < rows[r]; ++c, ++key) {
            const auto& k = KeyboardPrinting::Keys()[static_cast<std::size_t>(key)];
            // Centres the row whatever its length. Ten keys run from x -225 to 225, seven from
            // -150 to 150.
            const Vec2 at(-0.5f * rowWidth + kKeyWidth * (static_cast<float>(c) + 0.5f),
                          -50.0f - (kKeyHeight + 8.0f) * static_cast<float>(r));
            Key(names::KeyName(k.material), page, at, Vec2(kKeyWidth - 4.0f, kKeyHeight),
                KeyFace(key), Call(&keys, k.press), key >= 26 ? 30 : 28);
        }
    }
}

}  // namespace

engine::Vec4 PearlSwatchColour(int swatch) {
    // Swatches count from 1, so 0 and 9 both fall out of range and give white, and swatch 5 reads
    // entry 4, which is thread colour 10.
    if (swatch < 1 || swatch > kPearlSwatches) return Vec4(1.0f);
    return content::ThreadColor(kSwatchColours[static_cast<std::size_t>(swatch - 1)]);
}

KeyboardPrinting* CreateKeyboard(const Directors& d, TypingSet& set) {
    // Scales the canvas by height alone, so it stays 960 units high on any screen shape. The pearl
    // slots rely on this to sit over their 3D pearls.
    set.canvas->gameObject().GetComponent<engine::Canvas>()->matchWidthOrHeight = 1.0f;
    engine::Image* panel =
        Panel(names::kTypingKeyboard, set.canvas,
              {Vec2(0.5f, 0.0f), Vec2(0.0f, kKeyboardHeight * 0.5f), Vec2(540.0f, kKeyboardHeight)},
              Hex(0xFCE4EC), pal::kPanelBorder);
    // The panel is hidden before the keyboard component is added, and stays so until the typing
    // step.
    d.typing.manager->keyboard = Hidden(&panel->gameObject());
    auto* keys = panel->gameObject().AddComponent<KeyboardPrinting>();
    // Gives the looks without their faces; the painter on the play root gets this keyboard to fill
    // them in later.
    GiveKeysTheirLooks(*keys);
    return keys;
}

void BuildTypingInterface(const Directors& d, TypingSet& set) {
    Transform* canvas = set.canvas;
    BuildTopBar(d, canvas);
    BuildPearlSlots(d, set, canvas);
    KeyboardPrinting& keys = *set.keys;
    Transform* panel = &keys.transform();
    engine::RectTransform* letters = Cover("AlphabetKeyboard", panel);
    BuildKeyPage(keys, &letters->transform(), 0, {10, 9, 7});
    engine::RectTransform* emojis = Cover("EmojiKeyboard", panel);
    BuildKeyPage(keys, &emojis->transform(), 26, {10, 9, 7});
    keys.alphabetKeyboard = &letters->gameObject();
    keys.emojiKeyboard = Hidden(&emojis->gameObject());
    // One row below the three rows of keys: -50 - 3 * 72 = -266. The page keys and the erase key
    // share it, with outer edges at -250 and 250.
    const float bottom = -50.0f - 3.0f * (kKeyHeight + 8.0f);
    // A page key belongs to the page it leaves, so it disappears with that page and the other
    // page's key takes its place.
    Key(names::kEmojiPageKey, &letters->transform(), Vec2(-180.0f, bottom),
        Vec2(140.0f, kKeyHeight), "\U0001F60A  \u263A",
        Call(&keys, &KeyboardPrinting::SwitchToEmoji));
    Key(names::kLetterPageKey, &emojis->transform(), Vec2(-180.0f, bottom),
        Vec2(140.0f, kKeyHeight), "ABC", Call(&keys, &KeyboardPrinting::SwitchToAlphabets));
    // Hangs on the panel and not on a page, so it stays in reach while either page shows.
    Key(names::kEraseKey, panel, Vec2(180.0f, bottom), Vec2(140.0f, kKeyHeight), "\u232B",
        Call(&keys, &KeyboardPrinting::Erase), 34);
    // The 8 is plain text here and in the hint below. It must be changed by hand if the number of
    // letter slots changes.
    engine::Text* limit = Label(names::kMaxCharacter, panel,
                                {Vec2(0.5f, 1.0f), Vec2(0.0f, 30.0f), Vec2(460.0f, 50.0f)},
                                "Only 8 letters fit!", 30, Hex(0xD62246));
    limit->gameObject().AddComponent<SelfDestructUI>()->delay = 1.5f;
    keys.maxCharacter = Hidden(&limit->gameObject());
    Label("TypingHint", panel, {Vec2(0.5f, 1.0f), Vec2(80.0f, 300.0f), Vec2(300.0f, 120.0f)},
          "Type a name:\n3 to 8 letters\nor emojis", 30, pal::kButtonBorder)
        ->raycastTarget = false;
    Gameplay4Manager& m = *d.typing.manager;
    engine::Button* showOff = NextButton(names::kNextButtonToShowoff, canvas, Vec2(1.0f, 0.0f),
                                         Vec2(-120.0f, kKeyboardHeight + 60.0f), "DONE \u2714",
                                         Call(&m, &Gameplay4Manager::GotoShowoff));
    // Both the manager and the keyboard get this button, as the keyboard follows the word's length
    // while the manager runs the steps.
    m.nextButtonToShowoff = &showOff->gameObject();
    keys.nextShowOffButton = m.nextButtonToShowoff;
    // Nothing is placed under this group here: the keyboard hangs on the canvas and the thread
    // under the play root, so hiding the group hides neither.
    GameObject* typingStep = Group("TypingStep", &d.typing.root->transform());
    m.typingStep = Hidden(typingStep);
}

}  // namespace scenes::crafting
