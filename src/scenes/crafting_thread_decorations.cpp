// The thread mode's decoration panels: twelve hook choices, the charm panel (ordinary and
// Halloween charms) and the sticker panel, each locked item under a video lock; and the charm
// and sticker templates a drag creates.
#include "content/palette.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/prefab.h"
#include "modes/thread/charm_movement_bracelet.h"
#include "modes/thread/destroy_charms_stickers.h"
#include "modes/thread/g1_level_manager.h"
#include "modes/thread/g1_select_chain_holder.h"
#include "modes/thread/gameplay1_manager.h"
#include "modes/thread/hook_choice_mark.h"
#include "modes/thread/hook_selection.h"
#include "modes/thread/sticker_movement_bracelet.h"
#include "scenes/crafting_items.h"
#include "scenes/crafting_parts.h"
#include "scenes/crafting_thread_names.h"
#include "scenes/shop_kit.h"
#include "shared/chain_properties.h"
#include "shared/sticker_properties.h"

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

// Alpha 0.8 lets the item's icon and caption show faintly through the lock, so the player can see
// what the video would unlock.
const Vec4 kLocked(0.36f, 0.29f, 0.35f, 0.8f);
constexpr float kPanelHeight = 330.0f;

// A line over a panel that says what to do with it.
void PanelHint(Transform* panel, std::string words) {
    // Hung from the panel's top edge: centred 34 above it and 50 high, the bubble covers 9 to 59
    // above the panel. NEXT on the hook panel starts 68 above, so the two stay 9 apart; moving or
    // enlarging either one uses up that gap.
    engine::Image* bubble =
        Panel("Hint", panel, {Vec2(0.5f, 1.0f), Vec2(0.0f, 34.0f), Vec2(400.0f, 50.0f)},
              pal::kPanel, pal::kPanelBorder);
    bubble->raycastTarget = false;
    Label("Words", &bubble->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(380.0f, 44.0f)},
          std::move(words), 24)
        ->raycastTarget = false;
}

Transform* BottomPanel(std::string name, Transform* canvas, std::string title) {
    engine::Image* panel =
        Panel(std::move(name), canvas,
              {Vec2(0.5f, 0.0f), Vec2(0.0f, kPanelHeight * 0.5f), Vec2(540.0f, kPanelHeight)},
              pal::kPanel, pal::kPanelBorder);
    // The charm and sticker panels pass an empty title, because their tab pair takes this strip
    // instead.
    if (!title.empty())
        Label("Title", &panel->transform(),
              {Vec2(0.5f, 1.0f), Vec2(0.0f, -32.0f), Vec2(400.0f, 44.0f)}, std::move(title), 30);
    return &panel->transform();
}

// Slot i of a panel's grid of six columns and two rows.
Place Slot(int i) {
    // Positions are measured from the middle of the panel's top edge. Slot 7 is column 1, row 1: x
    // = -215 + 86 = -129 and y = -125 - 112 = -237. Slot 11 is the last that fits, its lower edge
    // at -289 in a panel 330 high; slot 12 would be centred at -349, below the panel.
    return {Vec2(0.5f, 1.0f),
            Vec2(-215.0f + 86.0f * static_cast<float>(i % 6),
                 -125.0f - 112.0f * static_cast<float>(i / 6)),
            Vec2(80.0f, 104.0f)};
}

engine::Image* Choice(std::string name, Transform* panel, int slot, const char* icon,
                      const std::string& caption, Vec4 fill) {
    engine::Image* choice = Panel(std::move(name), panel, Slot(slot), fill, pal::kPanelBorder);
    Label("Icon", &choice->transform(), {Vec2(0.5f, 0.6f), Vec2(0.0f), Vec2(64.0f)}, icon, 44)
        ->bestFit = false;
    Label("Name", &choice->transform(), {Vec2(0.5f, 0.0f), Vec2(0.0f, 14.0f), Vec2(76.0f, 22.0f)},
          caption, 16)
        ->raycastTarget = false;
    return choice;
}

// A lock over a choice: a tap asks for the video that unlocks the item.
template <typename Owner>
GameObject* Lock(std::string name, Transform* choice, Owner* owner, void (Owner::*unlock)()) {
    // The button has the same 80 by 104 size as a slot and is a child of the choice, so it covers
    // the whole choice. The caller stores the returned object in the director that owns the unlock
    // method.
    engine::Button* lock =
        MakeButton(std::move(name), choice, {Vec2(0.5f), Vec2(0.0f), Vec2(80.0f, 104.0f)},
                   "\U0001F512\n\u25B6 AD", kLocked, Call(owner, unlock), 20);
    return &lock->gameObject();
}

// --- hooks ---

const char* HookIcon(int k) {
    // Indexed by hook number, from 1 to kHookCount. The lookup has no bounds check, and a k of 0
    // would wrap to a huge index.
    static const std::array<const char*, kHookCount> icons{
        "\u25EF",     "\U0001F48D", "\u2796",     "\U0001F40D", "\u2764\uFE0F", "\u2022",
        "\U0001F41F", "\U0001F476", "\U0001F600", "\U0001F331", "\U0001F498",   "\U0001F60E"};
    return icons[static_cast<std::size_t>(k - 1)];
}

// A bright frame over the choice while its hook is on the bracelet.
void MarkWhenFitted(engine::Image& choice, HookSelection& hook) {
    // At 88 by 112 the frame stands out 4 units past the slot on each side. It lies over the
    // choice as its child, so it must not be a raycast target, or it would take the taps meant for
    // the hook.
    engine::Image* frame =
        Panel("Picked", &choice.transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(88.0f, 112.0f)},
              Vec4(1.0f, 0.82f, 0.25f, 0.35f), pal::kButton);
    frame->raycastTarget = false;
    // The mark goes on the choice and not on the frame, since the frame itself starts out hidden.
    auto* mark = choice.gameObject().AddComponent<HookChoiceMark>();
    mark->choice = &hook;
    mark->frame = Hidden(&frame->gameObject());
}

// BuildBracelet has to run first: the hook parts and the list are copied out of the set here, and
// the two sparkle objects are dereferenced without a null check.
void BuildHookPanel(const Directors& d, const ThreadSet& set, Transform* canvas) {
    Transform* panel = BottomPanel("HookUI", canvas, "PICK A HOOK");
    PanelHint(panel, "\U0001F447 Tap a hook for your bracelet");
    d.thread.manager->hookUI = Hidden(&panel->gameObject());
    // NEXT is a child of the canvas, not of the panel, so it is shown and hidden separately from
    // the hook choices.
    engine::Button* next = MakeButton(
        names::kNextToCharms, canvas,
        {Vec2(0.5f, 0.0f), Vec2(0.0f, kPanelHeight + 110.0f), Vec2(260.0f, 84.0f)}, "NEXT \u25B6",
        pal::kButton,
        [settle = SettleHooksOnTheJoin(set),
         next = Call(d.thread.manager, &Gameplay1Manager::NextButtonHooktoCharm)] {
            // The hooks must reach the join before the step changes and the ring starts to bend.
            // Hook 1's top part, for example, goes from x 2.65 to -0.75 along the braid. Both
            // callables are captured by value, so the tap doesn't depend on the set still
            // existing.
            settle();
            next();
        },
        36);
    d.thread.manager->nextButtonCharmSticker = Hidden(&next->gameObject());
    // Holds 24 parts, a top and a bottom for each hook. The same list goes to all the choices, so
    // it also contains the chosen hook's own two parts.
    std::vector<engine::Ref<GameObject>> allParts;
    for (int k = 0; k < kHookCount; ++k) {
        allParts.emplace_back(set.hookTops[static_cast<std::size_t>(k)]);
        allParts.emplace_back(set.hookBottoms[static_cast<std::size_t>(k)]);
    }
    for (int k = 1; k <= kHookCount; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        engine::Image* choice = Choice(std::string(names::kHookChoice) + std::to_string(k), panel,
                                       k - 1, HookIcon(k), kHookNames[i], Hex(0xFFF4E0));
        auto* hook = choice->gameObject().AddComponent<HookSelection>();
        MarkWhenFitted(*choice, *hook);
        // Counts from 1, like the holder sets' names and the argument of BendAngleFor, while the
        // arrays here are read at k - 1.
        hook->attachmentIndex = k;
        hook->enableHookTop = set.hookTops[i];
        hook->enableHookBottom = set.hookBottoms[i];
        hook->disableHooks = allParts;
        hook->HookList = set.hookList;
        hook->effect1Top = set.hookTopEffect->GetComponent<engine::ParticleSystem>();
        hook->effect1Bottom = set.hookBottomEffect->GetComponent<engine::ParticleSystem>();
        hook->gotoStep3NextButton = &next->gameObject();
        hook->attachmentHolder = &d.thread.chainHolder->gameObject();
        // Hooks 1 to 3 get no lock. Hook 4 reads entry 0 of the locked table and hook 12 reads
        // entry 8, so the table needs nine entries in the same order as the hooks.
        if (k < kFirstLockedHook) continue;
        const LockedHook& locked = LockedHooks()[static_cast<std::size_t>(k - kFirstLockedHook)];
        // The table holds pointers to members: each entry says which field of the rewarded
        // director receives this lock, and the one below which field receives the choice. A new
        // locked hook therefore needs its own fields there as well as a table row.
        d.hooks->*locked.locks[0] = Lock(std::string(names::kHookLock) + locked.name,
                                         &choice->transform(), d.hooks, locked.unlock);
        d.hooks->*locked.choices[0] = &choice->gameObject();
    }
}

// --- charm and sticker templates ---

GameObject* ItemModel(Transform* item, const char* icon, bool sticker) {
    // A canvas of 100 units at scale 0.02 is 2 world units wide. The camera looks along +Z, so z
    // -0.3 brings the face in front of the item's own origin.
    engine::Canvas* face =
        WorldCanvas("Model", item, Vec3(0.0f, 0.0f, -0.3f), Vec3(0.0f), Vec2(100.0f), 0.02f);
    Transform* f = &face->transform();
    if (sticker)
        Panel("Backing", f, {Vec2(0.5f), Vec2(0.0f), Vec2(96.0f)}, Vec4(1.0f), Hex(0xFFD166));
    else
        Label("Ring", f, {Vec2(0.5f, 1.0f), Vec2(0.0f, -6.0f), Vec2(30.0f)}, "\u25CB", 24,
              Hex(0xC0C4CC));
    Label("Icon", f, {Vec2(0.5f), Vec2(0.0f, sticker ? 0.0f : -6.0f), Vec2(86.0f)}, icon, 70)
        ->bestFit = false;
    return &face->gameObject();
}

engine::Prefab ItemTemplate(std::string name, const char* icon, bool sticker, GameObject* showOff) {
    const engine::Ref<GameObject> button(showOff);
    engine::Prefab prefab;
    prefab.name = name;
    // Nothing is created until the prefab is built, and each build makes a separate item. The
    // closure outlives this call, so it captures copies of its inputs and a Ref to the show-off
    // button.
    prefab.build = [name, icon, sticker, button]() {
        GameObject* item = GameObject::Create(name);
        item->tag = sticker ? "Sticker" : "Charms";
        item->setLayer(kItemLayer);
        ItemModel(&item->transform(), icon, sticker);  // the first child: what a tap hides
        auto* box = item->AddComponent<engine::BoxCollider>();
        box->setSize(Vec3(1.2f, 1.2f, 2.0f));
        box->setIsTrigger(true);
        // Must come after ItemModel: adding the sparkles first would make them child 0 in place of
        // the model.
        auto* sparkle = Sparkles("Effect", &item->transform(), Vec3(0.0f), pal::kGold, 0.3f)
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

// One set of these three objects is shared by all the charm and sticker choices.
struct DragWiring {
    GameObject* overlay;
    GameObject* preview;
    GameObject* showOff;
};

// A template because the charm and sticker drags are separate classes; it needs only that both
// have these four members under the same names.
template <typename Drag>
void WireItemDrag(Drag& drag, const DragWiring& w, std::string name, const char* icon,
                  bool sticker) {
    drag.prefab = ItemTemplate(std::move(name), icon, sticker, w.showOff);
    drag.avoidMultipleBeadsInstanciate = w.overlay;
    drag.scrollModel = {w.preview};
    // Limits the drag to the touch plane's layer, so the bracelet and the items already placed,
    // which are on other layers, don't catch it.
    drag.mask = Mask(kTouchPlaneLayer);
}

// A tab pair: the open tab's name and a button that opens the other panel.
engine::Button* Tabs(Transform* panel, const char* open, std::string otherName, const char* other,
                     std::function<void()> onClick) {
    // The open tab is a plain label, so only the other tab can be tapped.
    Label("OpenTab", panel, {Vec2(0.5f, 1.0f), Vec2(-100.0f, -34.0f), Vec2(180.0f, 44.0f)}, open,
          28);
    return MakeButton(std::move(otherName), panel,
                      {Vec2(0.5f, 1.0f), Vec2(110.0f, -34.0f), Vec2(180.0f, 50.0f)}, other,
                      pal::kButtonAlt, std::move(onClick), 24);
}

void BuildCharmPanel(const Directors& d, Transform* canvas, const DragWiring& w) {
    Transform* panel = BottomPanel(names::kCharmPanel, canvas, "");
    PanelHint(panel, "\u261D Drag a charm onto the bracelet");
    d.thread.manager->charmUI = Hidden(&panel->gameObject());
    engine::Button* toStickers =
        Tabs(panel, "\U0001F48E CHARMS", names::kStickerTab, "\u2728 STICKERS",
             Call(d.thread.manager, &Gameplay1Manager::Stickers));
    d.thread.levels->stickerToggle = &toStickers->gameObject();
    engine::Text* badge =
        Label("NewBadge", &toStickers->transform(),
              {Vec2(1.0f), Vec2(-8.0f, -4.0f), Vec2(60.0f, 26.0f)}, "NEW!", 18, pal::kButton);
    badge->raycastTarget = false;
    // Despite the field's name, what it holds here is the NEW! badge. As a child of the sticker
    // tab, the badge also disappears whenever the tab does.
    d.thread.manager->gameplay2NextLevelButton = &badge->gameObject();
    // Each kind counts its slots from 0, so the third ordinary charm and the third Halloween charm
    // both land in slot 2. The two groups share the grid and must not be shown together; the
    // Halloween one starts hidden.
    int ordinary = 0, halloween = 0;
    for (const CharmItem& item : Charms()) {
        const int slot = item.halloween ? halloween++ : ordinary++;
        engine::Image* choice =
            Choice(std::string(names::kCharmChoice) + item.name, panel, slot, item.icon, item.name,
                   item.halloween ? Hex(0xFFE0C2) : Hex(0xFFF4E0));
        WireItemDrag(*choice->gameObject().AddComponent<CharmMovementBracelet>(), w,
                     std::string("Charm") + item.name, item.icon, false);
        (item.halloween ? d.thread.levels->haloweenCharm : d.thread.levels->charm)
            .emplace_back(&choice->gameObject());
        if (item.halloween) Hidden(&choice->gameObject());
        // A null member pointer marks a free item, which gets no lock.
        if (item.locks[0])
            d.charms->*item.locks[0] = Lock(std::string(names::kCharmLock) + item.name,
                                            &choice->transform(), d.charms, item.unlock);
    }
}

void BuildStickerPanel(const Directors& d, Transform* canvas, const DragWiring& w) {
    Transform* panel = BottomPanel(names::kStickerPanel, canvas, "");
    PanelHint(panel, "\u261D Drag a sticker onto the bracelet");
    d.thread.manager->stickerUI = Hidden(&panel->gameObject());
    engine::Button* toCharms = Tabs(panel, "\u2728 STICKERS", names::kCharmTab, "\U0001F48E CHARMS",
                                    Call(d.thread.manager, &Gameplay1Manager::Charms));
    d.thread.levels->charmToggle = &toCharms->gameObject();
    int slot = 0;
    for (const StickerItem& item : Stickers()) {
        engine::Image* choice = Choice(std::string(names::kStickerChoice) + item.name, panel,
                                       slot++, item.icon, item.name, Hex(0xFFF4E0));
        WireItemDrag(*choice->gameObject().AddComponent<StickerMovementBracelet>(), w,
                     std::string("Sticker") + item.name, item.icon, true);
        if (item.locks[0])
            d.stickers->*item.locks[0] = Lock(std::string(names::kStickerLock) + item.name,
                                              &choice->transform(), d.stickers, item.unlock);
    }
}

}  // namespace

void BuildDecorationPanels(const Directors& d, const ThreadSet& set, Transform* canvas,
                           GameObject* showOffButton) {
    BuildHookPanel(d, set, canvas);
    // While an item is dragged this swallows every other touch.
    engine::RectTransform* cover = Cover("AvoidMultipleItems", canvas);
    // Alpha 0 keeps the cover invisible, while the image still gives touches something to hit.
    cover->gameObject().AddComponent<engine::Image>()->color = Vec4(1.0f, 1.0f, 1.0f, 0.0f);
    const DragWiring w{Hidden(&cover->gameObject()), set.decorationStage, showOffButton};
    BuildCharmPanel(d, canvas, w);
    BuildStickerPanel(d, canvas, w);
    // The cover has to exist before the panels, whose drags point to it, yet lie above them to
    // block touches, so it is moved to the end once they are built. Anything added to the canvas
    // later would sit above it.
    cover->transform().SetSiblingIndex(canvas->childCount() - 1);
    // Must match the layer ItemTemplate gives its items, or taps would no longer find them.
    d.remover->mask = Mask(kItemLayer);
}

}  // namespace scenes::crafting
