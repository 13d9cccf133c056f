// The beads mode's interface (canvas2): the top bar with the day, the step markers and the
// restart button; the scroll's twelve slots over its 3D beads; the palette; the hints; the hook
// panel with its video locks; the charm panel; and the three next buttons.
#include "content/palette.h"
#include "engine/camera.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/prefab.h"
#include "engine/ui/canvas.h"
#include "flow/global_level_manager.h"
#include "modes/beads/chain_movment.h"
#include "modes/beads/g2_level_manager.h"
#include "modes/beads/g2_select_chain_holder.h"
#include "modes/beads/gameplay2_manager.h"
#include "modes/beads/hook_selection_g2.h"
#include "modes/beads/prop_colour_selecter.h"
#include "modes/beads/prop_data.h"
#include "modes/beads/stop_instanciating.h"
#include "scenes/crafting_beads_names.h"
#include "scenes/crafting_items.h"
#include "scenes/crafting_parts.h"
#include "scenes/shop_kit.h"
#include "shared/chain_properties.h"
#include "shared/ui_manager.h"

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
using namespace beads;

// BottomPanel centres a panel half this height above the screen's lower edge, so the panel rests
// on that edge. The next buttons of the hook and charm panels sit at 290 + 50 = 340; being 80
// high, they start at 300, just clear of the panel's top. Change the height and both follow.
constexpr float kPanelHeight = 290.0f;
// The alpha of 0.8 lets the choice under a lock show through faintly.
const Vec4 kLocked(0.36f, 0.29f, 0.35f, 0.8f);
// At this scale the 200 by 480 slot canvas covers 2.0 by 4.8 world units, about the size of the
// scroll's backing, and a 70 unit slot covers 0.7.
constexpr float kScrollPerUnit = 0.01f;  // world units per canvas unit on the scroll
// The palette's swatches, in their order.
const std::array<Vec4, 8> kSwatches{Hex(0xFF4D6D), Hex(0xFF9F1C), Hex(0xFFE66D), Hex(0x7AE582),
                                    Hex(0x4CC9F0), Hex(0x4361EE), Hex(0xB5179E), Hex(0xC0C4CC)};

// Puts the mode's prefix before a name constant, for the restart button and for the hook and charm
// choices with their locks.
std::string Prefixed(const char* name) {
    return std::string(names::kBeadsPrefix) + name;
}

// Each next button starts hidden. It hangs on the canvas and not on its step's panel, so hiding
// the panel does not hide the button; whoever ends a step has to deal with both.
engine::Button* NextButton(std::string name, Transform* canvas, Vec2 anchor, Vec2 offset,
                           std::string caption, std::function<void()> onClick) {
    engine::Button* button =
        MakeButton(std::move(name), canvas, {anchor, offset, Vec2(220.0f, 80.0f)},
                   std::move(caption), pal::kButton, std::move(onClick), 34);
    Hidden(&button->gameObject());
    return button;
}

// A line of words in a soft bubble.
GameObject* Hint(std::string name, Transform* parent, Vec2 anchor, Vec2 offset, std::string words) {
    engine::Image* bubble = Panel(std::move(name), parent, {anchor, offset, Vec2(440.0f, 58.0f)},
                                  pal::kPanel, pal::kPanelBorder);
    // Neither the bubble nor its words are ray targets, so a drag can begin on whatever lies under
    // a hint.
    bubble->raycastTarget = false;
    Label("Words", &bubble->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(420.0f, 50.0f)},
          std::move(words), 24)
        ->raycastTarget = false;
    return &bubble->gameObject();
}

// A cover with an image of zero alpha: nothing is seen, yet the image is there to catch touches.
// It starts hidden, since while active it would lie over the controls beneath it.
GameObject* Blocker(std::string name, Transform* canvas) {
    engine::RectTransform* cover = kit::Cover(std::move(name), canvas);
    cover->gameObject().AddComponent<engine::Image>()->color = Vec4(1.0f, 1.0f, 1.0f, 0.0f);
    return Hidden(&cover->gameObject());
}

// The step dots; each marker lights its dot when the step is reached.
GameObject* StepBar(std::string name, Transform* bar, const std::vector<const char*>& icons,
                    std::vector<engine::Ref<GameObject>*> markers) {
    // The first step is where the mode begins, so its lit dot stays on and has no marker. The
    // markers list therefore needs one entry fewer than the icons, and a shorter one would be read
    // past its end.
    engine::RectTransform* steps =
        Node(std::move(name), bar, {Vec2(0.5f, 0.0f), Vec2(0.0f, 30.0f), Vec2(300.0f, 50.0f)});
    // The dots are centred in equal shares of 280 units: two icons give a gap of 140 and dots at
    // -70 and 70, three give about 93 and dots at -93, 0 and 93.
    const float gap = 280.0f / static_cast<float>(icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const Vec2 at(-140.0f + gap * (static_cast<float>(i) + 0.5f), 0.0f);
        Panel("Dot" + std::to_string(i + 1), &steps->transform(), {Vec2(0.5f), at, Vec2(48.0f)},
              Hex(0xFAD2D8), pal::kPanelBorder);
        GameObject* lit = &Panel("Reached" + std::to_string(i + 1), &steps->transform(),
                                 {Vec2(0.5f), at, Vec2(48.0f)}, pal::kButton, pal::kButtonBorder)
                               ->gameObject();
        // Icon i writes marker i - 1 straight into the manager's field through the pointer; for i
        // = 0 there is nothing to write.
        if (i > 0) *markers[i - 1] = Hidden(lit);
        // Added after both panels, so the icon is drawn over the dot whether or not it is lit.
        Label("Icon" + std::to_string(i + 1), &steps->transform(), {Vec2(0.5f), at, Vec2(40.0f)},
              icons[i], 26)
            ->bestFit = false;
    }
    // The two bars built by BuildTopBar take the same place under the top bar, so both start
    // hidden and only one should be shown at a time.
    return Hidden(&steps->gameObject());
}

void BuildTopBar(const Directors& d, Transform* canvas) {
    GamePlay2Manager& g = *d.beads.manager;
    G2LevelManager& levels = *d.beads.levels;
    engine::Image* bar =
        Panel("BeadsTopUI", canvas, {Vec2(0.5f, 1.0f), Vec2(0.0f, -62.0f), Vec2(520.0f, 116.0f)},
              pal::kPanel, pal::kPanelBorder);
    Transform* b = &bar->transform();
    g.TopUI = &bar->gameObject();
    engine::Text* day =
        Label("BeadsLevelText", b, {Vec2(0.5f, 1.0f), Vec2(0.0f, -30.0f), Vec2(240.0f, 44.0f)},
              "DAY - 1", 34);
    // The same label goes out twice: the level manager gets the text component to write the day,
    // the play manager gets the object.
    levels.levelText = day;
    g.levelText = &day->gameObject();
    engine::Button* restart = MakeButton(
        Prefixed(names::kRestartButton), b, {Vec2(0.0f, 1.0f), Vec2(48.0f, -34.0f), Vec2(64.0f)},
        "\u21BB", pal::kButtonAlt, Call(d.restart, &UIManager::Restart), 36);
    g.restartButton = &restart->gameObject();
    levels.topUIWithoutCharms =
        StepBar("BeadsStepsWithoutCharms", b, {"\U0001F4FF", "\U0001FA9D"}, {&g.stepIndicatorHook});
    // This bar has its own hook marker, stepIndicatorHook2, because a marker field holds one
    // object and stepIndicatorHook already points into the other bar.
    levels.topUIWithCharms =
        StepBar("BeadsStepsWithCharms", b, {"\U0001F4FF", "\U0001FA9D", "\U0001F48E"},
                {&g.stepIndicatorHook2, &g.stepIndicatorChain});
}

// Swatches recolour the slot last touched; the palette opens when a slot is let go.
GameObject* BuildPalette(const BeadsSet& set, Transform* panel) {
    engine::Image* palette = Panel(names::kBeadsPalette, panel,
                                   {Vec2(0.5f, 0.5f), Vec2(0.0f, -14.0f), Vec2(420.0f, 128.0f)},
                                   pal::kPanel, pal::kPanelBorder);
    Label("Title", &palette->transform(),
          {Vec2(0.5f, 1.0f), Vec2(0.0f, -18.0f), Vec2(400.0f, 30.0f)}, "RECOLOUR THAT BEAD", 22)
        ->raycastTarget = false;
    for (std::size_t i = 0; i < kSwatches.size(); ++i) {
        // Eight swatches of 42 units at steps of 47 run from -165 to 164, which fits the 420 wide
        // palette; a ninth would stick out of it.
        const Vec2 at(-165.0f + 47.0f * static_cast<float>(i), -14.0f);
        engine::Image* swatch =
            Fill(std::string(names::kBeadSwatch) + std::to_string(i + 1), &palette->transform(),
                 {Vec2(0.5f), at, Vec2(42.0f)}, kSwatches[i]);
        auto* selecter = swatch->gameObject().AddComponent<PropColourSelecter>();
        selecter->colourPallet = &palette->gameObject();
        // Every swatch knows all the scroll's beads, with slot k's bead at entry k - 1, the order
        // in which BuildScrollBeads filled them.
        for (std::size_t k = 0; k < set.scrollBeads.size(); ++k)
            selecter->scroll3dUImodels[k] = set.scrollBeads[k];
    }
    // Starts hidden; BuildSlots gives this same object to every slot as its colorPallet.
    return Hidden(&palette->gameObject());
}

// The slots lie on a canvas in the world, each over its 3D bead on the scroll.
void BuildSlots(const Directors& d, const BeadsSet& set, GameObject* palette, GameObject* blocker) {
    // BuildScroll must have set scrollUI before this runs. Hanging the canvas under it makes the
    // slots slide in together with their beads.
    Transform* scroll = &d.beads.levels->scrollUI->transform();
    engine::Canvas* canvas =
        WorldCanvas("BeadScroll", scroll, Vec3(kScrollX, kScrollY, kSetZ - 0.35f), Vec3(0.0f),
                    Vec2(200.0f, 480.0f), kScrollPerUnit);
    for (int k = 1; k <= kSlots; ++k) {
        const Vec3 at = ScrollSlotAt(k);
        // Turns the slot's world place into canvas units from the scroll's middle. Slot 1 is 0.42
        // left and 1.8 up, which gives (-42, 180); slot 12 gives (42, -180). With kScrollPerUnit
        // the slots stay over the beads if ScrollSlotAt changes.
        const Vec2 offset((at.x - kScrollX) / kScrollPerUnit, (at.y - kScrollY) / kScrollPerUnit);
        // The slot's own image is fully transparent: it takes the touch while the 3D bead behind
        // it is what the player sees.
        engine::Image* slot =
            Fill(std::string(names::kBeadSlot) + std::to_string(k), &canvas->transform(),
                 {Vec2(0.5f), offset, Vec2(70.0f)}, Vec4(1.0f, 1.0f, 1.0f, 0.0f));
        auto* data = slot->gameObject().AddComponent<PropData>();
        // Slot numbers count from 1, while the bead arrays count from 0.
        data->propIndex = k;
        // The default template has gravity off, unlike the dispenser's, so a bead held by the
        // finger does not drop away.
        data->prefab = BeadTemplate();
        data->child3dDisplay = set.scrollBeads[static_cast<std::size_t>(k - 1)];
        data->colorPallet = palette;
        data->parentThread = set.thread;
        data->snapPosition = set.snap;
        // All the slots share one blocker, so a bead taken from any of them shuts off the others
        // too.
        data->avoidMultipleBeadsInstanciate = blocker;
        data->scrollModel = {set.scrollBeadGroup};
        data->mask = Mask(beads::kTouchPlaneLayer);
        // The effect object is made by BuildVolumes, so the set has to be built before the
        // interface.
        data->effect = set.entryEffect->GetComponent<engine::ParticleSystem>();
    }
}

void BuildBeadsStepUI(const Directors& d, const BeadsSet& set, Transform* canvas,
                      GameObject* blocker) {
    GamePlay2Manager& g = *d.beads.manager;
    // Only a holder: fill and border are transparent and it is no ray target, so it does not stand
    // between the finger and the thread.
    engine::Image* panel =
        Panel("BeadsUI", canvas, {Vec2(0.5f, 0.0f), Vec2(0.0f, 90.0f), Vec2(540.0f, 180.0f)},
              Vec4(1.0f, 1.0f, 1.0f, 0.0f), Vec4(1.0f, 1.0f, 1.0f, 0.0f));
    panel->raycastTarget = false;
    g.BeadsUI = &panel->gameObject();
    Hint("BeadsHint", &panel->transform(), Vec2(0.5f, 1.0f), Vec2(0.0f, 20.0f),
         "Drag beads onto the thread, or tap the box");
    GameObject* palette = BuildPalette(set, &panel->transform());
    // The hints go with the beads step's panel.
    auto* stop = set.stop->GetComponent<StopInstanciating>();
    stop->removeBeadsInstruction =
        Hidden(Hint("RemoveBeadsInstruction", &panel->transform(), Vec2(0.5f, 1.0f),
                    Vec2(0.0f, 610.0f), "Tap a bead on the thread to take it off"));
    engine::Button* next =
        NextButton(names::kBeadsNextToHook, canvas, Vec2(0.5f, 0.0f), Vec2(0.0f, 295.0f),
                   "NEXT \u25B6", Call(&g, &GamePlay2Manager::Gameplay2Step2));
    g.NextButtonBeadsToHook = &next->gameObject();
    // The manager and the thread's top volume hold the same button, so a change made by one is
    // seen by the other.
    stop->G2GotoStep2Button = &next->gameObject();
    BuildSlots(d, set, palette, blocker);
    // The first visit's pointing hand bobs between the scroll and the thread.
    GameObject* hand = HandHint(names::kBeadsHandAnimation, &panel->transform(),
                                {Vec2(0.5f, 1.0f), Vec2(-20.0f, 330.0f), Vec2(90.0f)});
    // The pointing hand lies over the play area and must not take the drag it is inviting.
    hand->GetComponent<engine::Text>()->raycastTarget = false;
    g.handAnimation = Hidden(hand);
}

Transform* BottomPanel(std::string name, Transform* canvas, std::string title) {
    engine::Image* panel =
        Panel(std::move(name), canvas,
              {Vec2(0.5f, 0.0f), Vec2(0.0f, kPanelHeight * 0.5f), Vec2(540.0f, kPanelHeight)},
              pal::kPanel, pal::kPanelBorder);
    Label("Title", &panel->transform(), {Vec2(0.5f, 1.0f), Vec2(0.0f, -28.0f), Vec2(400.0f, 40.0f)},
          std::move(title), 28);
    return &panel->transform();
}

// Six to a row, counting from 0: slot 0 is at (-215, -112) and slot 7 at (-129, -224). The second
// row ends 276 below the panel's top, inside its 290, so a panel holds twelve choices; a
// thirteenth would fall below it.
Place Slot(int i) {
    return {Vec2(0.5f, 1.0f),
            Vec2(-215.0f + 86.0f * static_cast<float>(i % 6),
                 -112.0f - 112.0f * static_cast<float>(i / 6)),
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

// The lock is exactly as large as the choice and is added after its labels, so it covers the
// choice and takes its taps. The owner is kept by the button's callback and must outlive it.
template <typename Owner>
GameObject* Lock(std::string name, Transform* choice, Owner* owner, void (Owner::*unlock)()) {
    engine::Button* lock =
        MakeButton(std::move(name), choice, {Vec2(0.5f), Vec2(0.0f), Vec2(80.0f, 104.0f)},
                   "\U0001F512\n\u25B6 AD", kLocked, Call(owner, unlock), 20);
    return &lock->gameObject();
}

// Takes k from 1 to 12; 0 would wrap round to a huge index.
const char* HookIcon(int k) {
    static const std::array<const char*, kHooks> icons{
        "\u25EF",     "\U0001F48D", "\u2796",     "\U0001F40D", "\u2764\uFE0F", "\u2022",
        "\U0001F41F", "\U0001F476", "\U0001F600", "\U0001F331", "\U0001F498",   "\U0001F60E"};
    return icons[static_cast<std::size_t>(k - 1)];
}

void BuildHookPanel(const Directors& d, const BeadsSet& set, Transform* canvas) {
    GamePlay2Manager& g = *d.beads.manager;
    Transform* panel = BottomPanel(names::kBeadsHookUI, canvas, "PICK A HOOK");
    g.HookUI = Hidden(&panel->gameObject());
    engine::Button* next = NextButton(names::kBeadsNextToCharms, canvas, Vec2(0.5f, 0.0f),
                                      Vec2(-130.0f, kPanelHeight + 50.0f), "NEXT \u25B6",
                                      Call(&g, &GamePlay2Manager::Gameplay2Step3));
    g.NextButtonHookToChains = &next->gameObject();
    // BuildBeadsRing must have filled the halves by now. Each choice gets all 24, its own pair
    // included, so hiding this list has to come before showing the chosen pair.
    std::vector<engine::Ref<GameObject>> halves;
    for (int k = 0; k < kHooks; ++k) {
        halves.emplace_back(set.hookTops[static_cast<std::size_t>(k)]);
        halves.emplace_back(set.hookBottoms[static_cast<std::size_t>(k)]);
    }
    for (int k = 1; k <= kHooks; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        engine::Image* choice = Choice(Prefixed(names::kHookChoice) + std::to_string(k), panel,
                                       k - 1, HookIcon(k), kHookNames[i]);
        auto* hook = choice->gameObject().AddComponent<HookSelectionG2>();
        hook->attachmentIndex = k;
        hook->disableHooks = halves;
        hook->enableHookTop = set.hookTops[i];
        hook->enableHookBottom = set.hookBottoms[i];
        hook->effect1Top = set.hookTopEffect->GetComponent<engine::ParticleSystem>();
        hook->effect1Bottom = set.hookBottomEffect->GetComponent<engine::ParticleSystem>();
        hook->gotoStep3NextButton = &next->gameObject();
        hook->attachmentHolder = &d.beads.chainHolder->gameObject();
        if (k < kFirstLockedHook) continue;
        // The table must follow the hooks' numbers without gaps: entry 0 belongs to hook
        // kFirstLockedHook and the last to hook kHooks.
        const LockedHook& locked = LockedHooks()[static_cast<std::size_t>(k - kFirstLockedHook)];
        // The table holds pointers to members, and the index binds before the arrow-star, so this
        // picks entry 1 and then writes that field of d.hooks. Entry 1 is the one used for this
        // mode, for locks and choices alike.
        d.hooks->*locked.locks[1] = Lock(Prefixed(names::kHookLock) + locked.name,
                                         &choice->transform(), d.hooks, locked.unlock);
        d.hooks->*locked.choices[1] = &choice->gameObject();
    }
}

// The charm's face, and a small gem that still shows when the ring turns the face away.
GameObject* CharmModel(Transform* charm, const char* icon) {
    GameObject* model = Group("Model", charm);
    engine::Canvas* face = WorldCanvas("Face", &model->transform(), Vec3(0.0f, 0.0f, -0.1f),
                                       Vec3(0.0f), Vec2(100.0f), 0.009f);
    Label("Ring", &face->transform(), {Vec2(0.5f, 1.0f), Vec2(0.0f, -6.0f), Vec2(30.0f)}, "\u25CB",
          24, Hex(0xC0C4CC));
    Label("Icon", &face->transform(), {Vec2(0.5f), Vec2(0.0f, -6.0f), Vec2(86.0f)}, icon, 70)
        ->bestFit = false;
    Part("Gem", &model->transform(), UnitSphere(), Paint(pal::kGold), Vec3(0.0f, -0.05f, 0.0f),
         Vec3(0.3f));
    return model;
}

// The build function runs long after this call returns, so it captures copies. The icon is copied
// only as a pointer, so its text must live as long as the prefab.
engine::Prefab CharmTemplate(std::string name, const char* icon, GameObject* showOff) {
    const engine::Ref<GameObject> button(showOff);
    engine::Prefab prefab;
    prefab.name = name;
    prefab.build = [name, icon, button]() {
        GameObject* charm = GameObject::Create(name);
        charm->tag = "Charms";
        charm->setLayer(kItemLayer);            // where the charm remover's taps look
        CharmModel(&charm->transform(), icon);  // the first child: what a tap hides
        // A trigger, so a charm overlaps the ring's boxes without being pushed by them. Its depth
        // of 1.0 reaches further along the view than the face does.
        auto* box = charm->AddComponent<engine::BoxCollider>();
        box->setSize(Vec3(0.4f, 0.4f, 1.0f));
        box->setIsTrigger(true);
        auto* p = charm->AddComponent<ChainProperties>();
        p->NextButtonShowOff = button;
        p->effect = Sparkles("Effect", &charm->transform(), Vec3(0.0f), pal::kGold, 0.2f)
                        ->GetComponent<engine::ParticleSystem>();
        return charm;
    };
    return prefab;
}

void BuildCharmPanel(const Directors& d, Transform* canvas) {
    GamePlay2Manager& g = *d.beads.manager;
    Transform* panel = BottomPanel(names::kBeadsCharmUI, canvas, "DRAG A CHARM ONTO THE RING");
    g.CharmUI = Hidden(&panel->gameObject());
    engine::Button* next = NextButton(names::kBeadsNextToShowOff, canvas, Vec2(0.5f, 0.0f),
                                      Vec2(-130.0f, kPanelHeight + 50.0f), "DONE \u2728",
                                      Call(&g, &GamePlay2Manager::Gameplay2ShowOff));
    g.NextButtonChainToShowOff = &next->gameObject();
    d.level->nextButtonG2 = &next->gameObject();
    // Made after the panel and its button, so it already lies above them when shown.
    GameObject* blocker = Blocker("BeadsAvoidMultipleCharms", canvas);
    int slot = 0;
    for (const CharmItem& item : Charms()) {
        // The slot number grows only for charms that get a choice, so a skipped one leaves no gap
        // in the rows.
        if (item.halloween) continue;
        engine::Image* choice =
            Choice(Prefixed(names::kCharmChoice) + item.name, panel, slot++, item.icon, item.name);
        auto* drag = choice->gameObject().AddComponent<ChainMovment>();
        drag->prefab =
            CharmTemplate(std::string("BeadsCharm") + item.name, item.icon, &next->gameObject());
        drag->avoidMultipleBeadsInstanciate = blocker;
        drag->mask = Mask(beads::kTouchPlaneLayer);
        // A null entry means the charm has no lock in this mode and can be dragged from the start.
        if (item.locks[1])
            d.charms->*item.locks[1] = Lock(Prefixed(names::kCharmLock) + item.name,
                                            &choice->transform(), d.charms, item.unlock);
    }
}

}  // namespace

// Runs after BuildBeadsSet and BuildBeadsRing, as it reads the scroll, the stop volume, the hook
// halves and the effects they made.
void BuildBeadsInterface(const Directors& d, const BeadsSet& set) {
    GlobalLevelManager& level = *d.level;
    Transform* canvas = ModeCanvas(names::kBeadsCanvas, level.canvas2)->parent();
    GamePlay2Manager& g = *d.beads.manager;
    g.canvas2 = canvas->gameObject().GetComponent<engine::Canvas>();
    // The last camera found among the level's gameplay objects, or null if none of them carries
    // one.
    g.Camera2 = set.mainCamera;
    BuildTopBar(d, canvas);
    // While a bead is held this swallows every other touch.
    GameObject* blocker = Blocker("BeadsAvoidMultipleBeads", canvas);
    BuildBeadsStepUI(d, set, canvas, blocker);
    BuildHookPanel(d, set, canvas);
    BuildCharmPanel(d, canvas);
    // The hook and charm panels were added after this blocker and would lie above it, so it is
    // moved to the last place among the canvas's children.
    blocker->transform().SetSiblingIndex(canvas->childCount() - 1);
}

}  // namespace scenes::crafting
