// The eight gift boxes: their models on the counter, each with a lid that closes over the
// bracelet, and the panel where the player picks one (free, bought with cash or with a video).
#include <array>

#include "content/palette.h"
#include "content/procedural_textures.h"
#include "engine/animator.h"
#include "scenes/shop_kit.h"
#include "scenes/shop_names.h"
#include "scenes/shop_parts.h"
#include "shop/character_animation_control.h"
#include "shop/gift_box.h"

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

// One box's colours, read by both its 3D model and its button on the panel, so the two match. The
// stripe colour goes only into the paper pattern, while the ribbon also paints the band, the bow
// and the swatch's border.
struct Wrapping {
    const char* caption;
    Vec4 paper, stripe, ribbon;
};

// Entry i belongs to box i + 1, the same order as kBoxFields, kSelect and kUnlock below. The
// builders loop to a fixed 8 while GiftPaperPatterns uses this table's size, so a new wrapping
// means extending all the tables and those loops together.
constexpr std::array<Wrapping, 8> kWrappings{{
    {"Kraft", Hex(0xD9B48F), Hex(0xC9A27A), Hex(0xFFFDF8)},
    {"Candy", Hex(0xFF8FAB), Hex(0xFFFFFF), Hex(0xE63946)},
    {"Mint", Hex(0x9BE3C3), Hex(0xFFFDF8), Hex(0xFFD166)},
    {"Royal", Hex(0x7B4FA0), Hex(0x9B6FC0), Hex(0xFFD166)},
    {"Ocean", Hex(0x219EBC), Hex(0x8ECAE6), Hex(0xFFFFFF)},
    {"Sunny", Hex(0xFFD23F), Hex(0xFFF1A8), Hex(0xFF7F6B)},
    {"Cherry", Hex(0xE63946), Hex(0xFF7F6B), Hex(0xFAFAFA)},
    {"Midnight", Hex(0x23395B), Hex(0x2B2D42), Hex(0xFFD166)},
}};

constexpr float kBoxSize = 2.6f;
// Positions of the lid's centre above the box's base. Open is 2.6 * 1.25 = 3.25 up and 0.9 along
// Z. Shut is 2.75 up, so a lid 0.4 thick has its underside at 2.55 and overlaps the box's top at
// 2.6 by 0.05, leaving no gap.
const Vec3 kLidOpen(0.0f, kBoxSize * 1.25f, 0.9f), kLidShut(0.0f, kBoxSize + 0.15f, 0.0f);

// Takes the index from 0, not the box number. PaperOf and GiftPaperPatterns must both get their
// key here, or a picture prepared ahead would not be found when the box is built.
std::string PaperKey(int box) {
    return "giftpaper" + std::to_string(box);
}

// The maker copies the colours and the index, so it can run later and on another thread without
// depending on this call. The last argument to MakeStripes runs from 6 for index 0 to 13 for index
// 7.
std::function<engine::TexturePtr()> PaperMaker(int box) {
    const Wrapping& w = kWrappings[static_cast<std::size_t>(box)];
    return [paper = w.paper, stripe = w.stripe, box] {
        return content::MakeStripes(paper, stripe, 6 + box);
    };
}

// The body and the lid of a box both ask for this, and the shared key gives them one material.
engine::MaterialPtr PaperOf(int box) {
    return Pattern(PaperKey(box), PaperMaker(box));
}

// The lid comes down from its open tilt and settles on the box.
engine::AnimationClip WrapClip(Transform* lid) {
    engine::AnimationClip clip;
    clip.name = "Wrap";
    clip.length = 1.0f;
    engine::TransformTrack track;
    track.target = lid;
    // The lid lands at 0.7 s and is held there to the end, because the scale track is still
    // running. The first position and rotation keys repeat the pose set in BuildLid, so the lid
    // does not jump when the clip starts.
    track.position = {{0.0f, kLidOpen}, {0.7f, kLidShut}, {1.0f, kLidShut}};
    track.rotation = {{0.0f, engine::Euler(Vec3(-35.0f, 0.0f, 0.0f))},
                      {0.7f, engine::Euler(Vec3(0.0f))},
                      {1.0f, engine::Euler(Vec3(0.0f))}};
    // The swelling outlasts the landing: it peaks at 1.08 at 0.85 s, when the lid is already shut,
    // and is back to full size at 1 s.
    track.scale = {{0.0f, Vec3(1.0f)}, {0.85f, Vec3(1.08f)}, {1.0f, Vec3(1.0f)}};
    clip.tracks.push_back(std::move(track));
    return clip;
}

// The pieces are all placed around the group's origin, so WrapClip moves the whole lid by its one
// transform. The starting position and tilt must stay equal to the clip's first keys.
GameObject* BuildLid(Transform* box, int index) {
    const Wrapping& w = kWrappings[static_cast<std::size_t>(index)];
    GameObject* lid = Group("Lid", box, kLidOpen);
    lid->transform().setLocalEulerAngles(Vec3(-35.0f, 0.0f, 0.0f));
    // At 2.9 across, the top overhangs the 2.6 box by 0.15 on each side.
    Block("LidTop", &lid->transform(), PaperOf(index), Vec3(0.0f),
          Vec3(kBoxSize + 0.3f, 0.4f, kBoxSize + 0.3f));
    // Both ribbons are 0.05 longer and taller than the lid's top, so their faces stand 0.025 clear
    // of it and do not flicker against the paper.
    Block("RibbonX", &lid->transform(), Paint(w.ribbon), Vec3(0.0f),
          Vec3(kBoxSize + 0.35f, 0.45f, 0.4f));
    Block("RibbonZ", &lid->transform(), Paint(w.ribbon), Vec3(0.0f),
          Vec3(0.4f, 0.45f, kBoxSize + 0.35f));
    // The two loops mirror each other: the one at x = -0.45 is turned -30 degrees and the one at
    // 0.45 is turned 30.
    for (float side : {-1.0f, 1.0f})
        Part("Bow", &lid->transform(), UnitSphere(), Paint(w.ribbon),
             Vec3(side * 0.45f, 0.45f, 0.0f), Vec3(0.9f, 0.5f, 0.5f),
             Vec3(0.0f, 0.0f, side * 30.0f));
    return lid;
}

// A small padlock hung on the box's front while it is locked.
GameObject* BuildPadlock(Transform* box, int index) {
    // The box's front face is at z = 1.3 and the lock's centre at 1.4. With a body 0.3 deep, its
    // back sits 0.05 inside the box, so the lock does not seem to float.
    GameObject* lock = Group("Lock" + std::to_string(index + 1), box,
                             Vec3(0.0f, kBoxSize * 0.5f, kBoxSize * 0.5f + 0.1f));
    Block("Body", &lock->transform(), Paint(pal::kGold), Vec3(0.0f), Vec3(0.9f, 0.8f, 0.3f));
    Part("Shackle", &lock->transform(), UnitTorus(), Paint(Hex(0xC0C4CC)), Vec3(0.0f, 0.5f, 0.0f),
         Vec3(0.9f), Vec3(90.0f, 0.0f, 0.0f));
    return lock;
}

// The box's origin is at the middle of its base, which is why the body is raised by half its size.
// The lid's transform is a child of the same box that holds the animator, so the clip's target
// lasts as long as its player.
GameObject* BuildBox(Transform* boxes, int index) {
    const Wrapping& w = kWrappings[static_cast<std::size_t>(index)];
    GameObject* box = Group("Giftbox" + std::to_string(index + 1), boxes);
    Transform* t = &box->transform();
    Block("Body", t, PaperOf(index), Vec3(0.0f, kBoxSize * 0.5f, 0.0f), Vec3(kBoxSize));
    // The band is 0.02 larger than the body in two directions, so it shows 0.01 outside the paper
    // instead of sharing its surface.
    Block("Band", t, Paint(w.ribbon), Vec3(0.0f, kBoxSize * 0.5f, 0.0f),
          Vec3(0.4f, kBoxSize + 0.02f, kBoxSize + 0.02f));
    // The bracelet waiting inside until the lid closes over it.
    Part("Bracelet", t, UnitTorus(), Paint(content::ThreadColor(index * 3 + 1)),
         Vec3(0.0f, kBoxSize + 0.1f, 0.0f), Vec3(2.0f, 2.0f, 2.0f));
    GameObject* lid = BuildLid(t, index);
    auto* animator = box->AddComponent<engine::Animator>();
    animator->AddState("Wrap", WrapClip(&lid->transform()));
    animator->SetDefaultState("Wrap");
    animator->setEnabled(false);  // the panel switches it on once a box is chosen
    return box;
}

using BoxRef = engine::Ref<GameObject> GiftBox::*;
// Pointers to members let a loop fill eight separately named fields by index.
constexpr std::array<BoxRef, 8> kBoxFields{
    &GiftBox::giftbox1, &GiftBox::giftbox2, &GiftBox::giftbox3, &GiftBox::giftbox4,
    &GiftBox::giftbox5, &GiftBox::giftbox6, &GiftBox::giftbox7, &GiftBox::giftbox8};

using Operation = void (GiftBox::*)();
constexpr std::array<Operation, 8> kSelect{&GiftBox::SelectGiftbox1, &GiftBox::SelectGiftbox2,
                                           &GiftBox::SelectGiftbox3, &GiftBox::SelectGiftbox4,
                                           &GiftBox::SelectGiftbox5, &GiftBox::SelectGiftbox6,
                                           &GiftBox::SelectGiftbox7, &GiftBox::SelectGiftbox8};
// The empty first slot keeps the indexes in step with kSelect. Box 1 has no lock, and
// BuildBoxButton returns before it would bind this null operation, which could not be called.
constexpr std::array<Operation, 8> kUnlock{nullptr,
                                           &GiftBox::UnlockGiftBox2,
                                           &GiftBox::UnlockGiftBox3,
                                           &GiftBox::UnlockGiftBox4,
                                           &GiftBox::UnlockGiftBox5,
                                           &GiftBox::UnlockGiftBox6,
                                           &GiftBox::UnlockGiftBox7,
                                           &GiftBox::UnlockGiftBox8};

// What unlocking box N asks: a price for boxes 2 and 3, a video for the rest.
std::string UnlockCaption(int box) {
    // Here the box is numbered from 1, unlike the index taken by the paper helpers. The prices
    // come from GiftBox's own constants, so the caption follows any change to them.
    if (box == 2) return "\U0001F512\n$ " + std::to_string(GiftBox::kBox2Price);
    if (box == 3) return "\U0001F512\n$ " + std::to_string(GiftBox::kBox3Price);
    return "\U0001F512\n\u25B6 AD";
}

void BuildBoxButton(GiftBox& g, Transform* grid, int index) {
    const int box = index + 1;
    const int column = index % 4, row = index / 4;
    // Four columns centred on the panel at x = -171, -57, 57 and 171. Index 5, for example, is
    // column 1, row 1, at (-57, -340) from the top centre. Steps of 114 and 150 leave gaps of 10
    // and 14 between buttons.
    const Place place{Vec2(0.5f, 1.0f), Vec2(-171.0f + 114.0f * column, -190.0f - 150.0f * row),
                      Vec2(104.0f, 136.0f)};
    const Wrapping& w = kWrappings[static_cast<std::size_t>(index)];
    // The caption is empty, so MakeButton adds no label of its own and the name can sit at the
    // bottom, under the swatch.
    engine::Button* button =
        MakeButton(shop_names::kGiftBoxButtonPrefix + std::to_string(box), grid, place, "",
                   pal::kPanel, Call(&g, kSelect[static_cast<std::size_t>(index)]));
    Transform* b = &button->transform();
    // A panel catches the pointer by default; turned off here, it lets a tap on the swatch reach
    // the button.
    Panel("Swatch", b, {Vec2(0.5f, 0.6f), Vec2(0.0f), Vec2(64.0f)}, w.paper, w.ribbon)
        ->raycastTarget = false;
    Label("Bow", b, {Vec2(0.5f, 0.6f), Vec2(0.0f), Vec2(60.0f)}, "\U0001F380", 40)->bestFit = false;
    Label("Name", b, {Vec2(0.5f, 0.0f), Vec2(0.0f, 18.0f), Vec2(100.0f, 28.0f)}, w.caption, 20);
    if (box == 1) return;
    // The lock covers the whole button, so a tap on a locked box goes to its unlock.
    engine::Button* lock = MakeButton(shop_names::kGiftBoxLockPrefix + std::to_string(box), b,
                                      {Vec2(0.5f), Vec2(0.0f), place.size}, UnlockCaption(box),
                                      Vec4(0.36f, 0.29f, 0.35f, 0.82f),
                                      Call(&g, kUnlock[static_cast<std::size_t>(index)]), 24);
    // GiftBox gets the lock's whole object, so hiding that one object uncovers the select button
    // beneath.
    g.LockUI(box) = &lock->gameObject();
}

}  // namespace

// The keys are left bare because kit::PreparePatterns adds the prefix itself. Keys and makers are
// the ones PaperOf uses, so a prepared picture is the same one the box would make.
kit::PatternList GiftPaperPatterns() {
    kit::PatternList papers;
    for (int box = 0; box < static_cast<int>(kWrappings.size()); ++box)
        papers.emplace_back(PaperKey(box), PaperMaker(box));
    return papers;
}

// Needs both directors set, since it writes into each. Every box is hidden as it is built, while
// the group around them stays active.
void BuildGiftBoxModels(const Directors& d, Transform* counterTop) {
    GiftBox& g = *d.giftBox;
    GameObject* boxes = Group("GiftBoxes", counterTop);
    for (int i = 0; i < 8; ++i) {
        GameObject* box = Hidden(BuildBox(&boxes->transform(), i));
        g.*kBoxFields[static_cast<std::size_t>(i)] = box;
        // Lock numbers start at 1, and box 1 gets no padlock.
        if (i > 0) g.Lock(i + 1) = BuildPadlock(&box->transform(), i);
    }
    // The boxes all stand at the same spot, so one burst at height 3, just over a shut lid's top
    // at 2.95, serves whichever is showing.
    g.particle =
        Sparkles("GiftBoxSparkles", &boxes->transform(), Vec3(0.0f, 3.0f, 0.0f), pal::kGold, 0.6f);
    d.customers->giftBox = boxes;
}

// Fills GiftBox's interface fields and hands the panel to the customers' director. The panel is
// hidden last, with the next button and the hand also hidden separately, so each has to be shown
// in its own right.
void BuildGiftBoxPanel(const Directors& d, Transform* canvas) {
    GiftBox& g = *d.giftBox;
    engine::Image* panel =
        Panel("GiftBoxUI", canvas, {Vec2(0.5f, 0.0f), Vec2(0.0f, 250.0f), Vec2(500.0f, 470.0f)},
              pal::kPanel, pal::kPanelBorder);
    Transform* p = &panel->transform();
    Label("Title", p, {Vec2(0.5f, 1.0f), Vec2(0.0f, -40.0f), Vec2(440.0f, 50.0f)},
          "PICK A GIFT BOX", 36);
    engine::Image* cash =
        Panel("CashBadge", p, {Vec2(0.5f, 1.0f), Vec2(0.0f, -88.0f), Vec2(170.0f, 40.0f)},
              pal::kCash, pal::kCash * 0.8f);
    g.mycashText = Label("GiftBoxCashText", &cash->transform(),
                         {Vec2(0.5f), Vec2(0.0f), Vec2(160.0f, 36.0f)}, "$ 0", 26, pal::kTextLight);
    for (int i = 0; i < 8; ++i) BuildBoxButton(g, p, i);
    // This calls the customers' director, not GiftBox: picking a box and moving on from it are
    // handled by different behaviours.
    engine::Button* next = MakeButton(
        "NextButton", p, {Vec2(0.5f, 0.0f), Vec2(0.0f, 42.0f), Vec2(220.0f, 64.0f)}, "NEXT \u25B6",
        pal::kButton,
        Call(d.customers, &CharacterAnimationControl::AfterSelectingGiftBox_NextButton), 32);
    Shining(next->gameObject().GetComponent<engine::Image>());
    g.nextButton = Hidden(&next->gameObject());
    // The hand sits just under the button of box 1, the one box without a lock: that button ends
    // 258 below the panel's top, and the hand begins at 255.
    g.hand =
        Hidden(HandHint("GiftBoxHand", p, {Vec2(0.5f, 1.0f), Vec2(-150.0f, -290.0f), Vec2(70.0f)}));
    d.customers->giftBoxUI = Hidden(&panel->gameObject());
}

}  // namespace scenes::shop
