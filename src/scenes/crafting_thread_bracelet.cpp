// The bracelet being made: its pivot (posed by an animator while it bends, turned by drags), the
// two-thread and three-thread twisted models revealed by the dissolve, the twelve hooks' parts
// and the twelve sets of charm and sticker holders, each placed on the ring its hook's bend makes.
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "content/bracelet_meshes.h"
#include "content/palette.h"
#include "content/primitive_meshes.h"
#include "engine/animator.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "modes/thread/bend_bracelet.h"
#include "modes/thread/g1_level_manager.h"
#include "modes/thread/g1_select_chain_holder.h"
#include "modes/thread/gameplay1_manager.h"
#include "modes/thread/holder_glow.h"
#include "modes/thread/rotate_bracelet.h"
#include "modes/thread/transfer_thread_color.h"
#include "scenes/crafting_parts.h"
#include "scenes/crafting_thread_names.h"
#include "scenes/shop_kit.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes::crafting {
namespace {

namespace names = crafting_names;

using content::Hex;

// The models run along their own X from the knot down to the clips; in the root, X points down.
const Vec3 kModelEuler{0.0f, 0.0f, -90.0f};
constexpr float kDrift = 0.6f;
// Every hook's top loop reaches this far past the knot, so every ring starts at the same place.
constexpr float kHookReach = 1.2f;
// While the player picks a hook it waits this far down the braid, on the braid below the nail
// board; NEXT settles it on the braid's top, where the ring joins, before the ring bends.
constexpr float kHookWait = 3.4f;
// The root's decorating pose: twice the size, the ring in the middle of the screen.
constexpr float kPresentScale = 2.0f;
// Degrees per frame tick: every hook's ring closes within three and a half seconds at 60 Hz.
constexpr float kBendSpeed = 3.0f;

engine::MaterialPtr Named(std::string name, engine::ShaderKind shader, Vec4 color) {
    auto m = std::make_shared<engine::Material>(std::move(name), shader);
    m->setColor(color);
    if (shader == engine::ShaderKind::Dissolve) m->SetFloat("_Distance", 0.0f);
    return m;
}

GameObject* TwistedModel(std::string name, Transform* root, int threads) {
    GameObject* model = Group(std::move(name), root);
    model->transform().setLocalEulerAngles(kModelEuler);
    model->AddComponent<engine::MeshFilter>()->sharedMesh =
        content::MakeTwistedThreads(threads, kBraceletLength, 0.24f, 0.22f, 16, kDrift);
    std::vector<engine::MaterialPtr> materials;
    for (int i = 0; i < threads; ++i)
        materials.push_back(Named("TwistedThread" + std::to_string(i + 1),
                                  engine::ShaderKind::Dissolve, content::ThreadColor(i * 5)));
    model->AddComponent<engine::MeshRenderer>()->setMaterials(materials);
    return model;
}

// Where a point of the thread's centre line ends up once the ring is bent by `degrees`, in the
// model's own space: the same arc the bend deformer makes from the hook's loop to the far end.
Vec3 OnRing(float along, float degrees) {
    const float lower = -kHookReach, length = kBraceletLength + kHookReach;
    const float theta = glm::radians(degrees);
    const float radius = length / theta;
    const float phi = theta * (along - lower) / length;
    const float z = kDrift * along / kBraceletLength;
    return Vec3(lower + radius * std::sin(phi), radius - radius * std::cos(phi), z - 0.5f);
}

// The point `turn` degrees round the ring's first loop.
Vec3 RingPoint(float turn, float degrees) {
    const float length = kBraceletLength + kHookReach;
    return OnRing(-kHookReach + length * turn / degrees, degrees);
}

struct HolderSpot {
    float turn;
    bool sticker;
};
// Charms hang round the lower half, stickers sit on the upper half.
constexpr std::array<HolderSpot, 8> kSpots{{{55.0f, false},
                                            {90.0f, false},
                                            {125.0f, false},
                                            {215.0f, false},
                                            {325.0f, false},
                                            {165.0f, true},
                                            {250.0f, true},
                                            {290.0f, true}}};

// A soft disc just behind a holder's spot, shown while an item that fits it is carried.
GameObject* HolderMark(Transform* set, const std::string& name, Vec3 at) {
    static const engine::MaterialPtr glow = [] {
        auto m = std::make_shared<engine::Material>("HolderGlow", engine::ShaderKind::Unlit);
        m->setColor(Hex(0xFFF3B0));
        return m;
    }();
    return Hidden(Part(name + "Glow", set, UnitCylinder(), glow, at + Vec3(0.0f, 0.0f, 0.7f),
                       Vec3(1.5f, 0.05f, 1.5f), Vec3(90.0f, 0.0f, 0.0f)));
}

GameObject* HolderSet(Transform* cube, int hook, HolderGlow& glow) {
    const float degrees = *G1SelectChainHolder::BendAngleFor(hook);
    GameObject* set = Hidden(Group("AttachmentsBoxSet" + std::to_string(hook), cube));
    int index = 0;
    for (const HolderSpot& spot : kSpots) {
        GameObject* holder =
            Group(std::string(spot.sticker ? names::kStickerHolder : names::kCharmHolder) +
                      std::to_string(++index),
                  &set->transform(), RingPoint(spot.turn, degrees));
        holder->tag = spot.sticker ? "StickerAttachmentBox" : "ChainAttachmentBox";
        holder->transform().setLocalEulerAngles(-kModelEuler);  // items face the camera
        auto* box = holder->AddComponent<engine::BoxCollider>();
        box->setSize(Vec3(1.4f, 1.4f, 4.0f));
        box->setIsTrigger(true);
        GameObject* mark =
            HolderMark(&set->transform(), holder->name, RingPoint(spot.turn, degrees));
        (spot.sticker ? glow.stickerGlows : glow.charmGlows).emplace_back(mark);
    }
    return set;
}

void BuildHolders(const Directors& d, Transform* root) {
    GameObject* cube = Group("ChainAttachmentCube", root);
    auto* glow = cube->AddComponent<HolderGlow>();
    cube->transform().setLocalEulerAngles(kModelEuler);
    for (int k = 1; k <= kHookCount; ++k)
        d.thread.chainHolder->AttachmentsBoxSet[static_cast<std::size_t>(k - 1)] =
            HolderSet(&cube->transform(), k, *glow);
    d.thread.manager->chainAttachmentCube = cube;
}

Vec4 HookColor(int k) {
    static const std::array<Vec4, kHookCount> colors{
        Hex(0xC0C4CC), Hex(0xFFD166), Hex(0xC0C4CC), Hex(0xFFD166), Hex(0xFF8FAB), Hex(0xC0C4CC),
        Hex(0x8ECAE6), Hex(0xFF8FC7), Hex(0xFFD23F), Hex(0x9BE3C3), Hex(0xE63946), Hex(0xC8A8E9)};
    return colors[static_cast<std::size_t>(k - 1)];
}

float HookWide(int k) {
    return k % 3 == 0 ? 1.25f : 1.0f;
}

// On the ring: the loop past the knot and the clasp just below it.
Vec3 JoinedTop(int k) {
    return Vec3(-kHookReach + 0.45f * HookWide(k), 0.0f, 0.0f);
}
Vec3 JoinedBottom() {
    return Vec3(0.25f, 0.0f, -0.2f);
}
// In front of the braid, so the whole hook shows while it waits.
const Vec3 kWaiting{kHookWait, 0.0f, -0.7f};

// A hook is a loop and a clasp; each hook's own shape and colour.
void BuildHookParts(ThreadSet& set, Transform* list, int k) {
    const auto i = static_cast<std::size_t>(k - 1);
    const Vec4 color = HookColor(k);
    auto metal = [&](const char* part) {
        return Named("Hook" + std::to_string(k) + part, engine::ShaderKind::Lit, color);
    };
    GameObject* top =
        Part("HookTop" + std::to_string(k), list, UnitTorus(), metal("Top"),
             JoinedTop(k) + kWaiting, Vec3(0.9f * HookWide(k)), Vec3(90.0f, 0.0f, 0.0f));
    engine::MeshPtr claspShape = k % 2 == 0 ? UnitSphere() : UnitBox();
    GameObject* bottom = Part("HookBottom" + std::to_string(k), list, claspShape, metal("Bottom"),
                              JoinedBottom() + kWaiting,
                              Vec3(0.7f, 0.55f + 0.05f * static_cast<float>(k % 4), 0.6f));
    set.hookTops[i] = Hidden(top);
    set.hookBottoms[i] = Hidden(bottom);
}

void BuildHooks(ThreadSet& set, Transform* scene) {
    // Put-away hooks wait in the model's own frame, so a chosen one sits right on the knot.
    GameObject* list = Group("HookList", scene, kKnot);
    list->transform().setLocalEulerAngles(kModelEuler);
    for (int k = 1; k <= kHookCount; ++k) BuildHookParts(set, &list->transform(), k);
    set.hookList = list;
    set.hookTopEffect =
        Sparkles("HookSparkleTop", &list->transform(), Vec3(-kHookReach, 0.0f, -1.0f) + kWaiting,
                 content::shop::kGold, 0.5f);
    set.hookBottomEffect = Sparkles("HookSparkleBottom", &list->transform(),
                                    Vec3(0.3f, 0.0f, -1.0f) + kWaiting, content::shop::kGold, 0.5f);
}

// The ring's centre in the bracelet's own frame, from the hook's loop at the knot, for the usual
// bend of 560 degrees.
Vec3 RingCentre() {
    const float radius = (kBraceletLength + kHookReach) / glm::radians(560.0f);
    return Vec3(radius, kHookReach, 0.0f);
}

// Where the ring's centre is shown while decorating: high enough that the lowest holder stays
// clear of the hint over the charm and sticker panels, low enough to stay off the nail board.
const Vec3 kPresentedCentre{0.0f, 2.2f, kPlaneZ};

// The turning pivot's own right axis is the ring's axis, toward the camera: turning about it
// spins the ring in place, face-on.
const Vec3 kPivotEuler{0.0f, 90.0f, 0.0f};

// While it bends, the bracelet grows and moves to the middle of the screen; the pivot at the
// ring's centre carries it there.
engine::Animator* AddPresentMove(GameObject* pivot) {
    engine::AnimationClip clip;
    clip.name = "Present";
    clip.length = 1.6f;
    clip.tracks.push_back(
        engine::TransformTrack{{},
                               {{0.0f, kKnot + RingCentre()}, {1.6f, kPresentedCentre}},
                               {},
                               {{0.0f, Vec3(1.0f)}, {1.6f, Vec3(kPresentScale)}}});
    auto* animator = pivot->AddComponent<engine::Animator>();
    animator->AddState("Present", std::move(clip));
    animator->SetDefaultState("Present");
    animator->setEnabled(false);
    return animator;
}

// The turning pivot at the ring's centre, and below it the bracelet's own frame at the knot,
// turned back so the models, hooks and holders keep the scene's axes.
GameObject* BuildPivot(Transform* scene) {
    GameObject* pivot = Group("BraceletTurn", scene, kKnot + RingCentre());
    pivot->transform().setLocalEulerAngles(kPivotEuler);
    auto* turn = pivot->AddComponent<RotateBracelet>();
    turn->speed = 0.4f;
    turn->mask = Mask(kBraceletLayer);
    turn->setEnabled(false);
    AddPresentMove(pivot);
    GameObject* root = Group("BraceletRoot", &pivot->transform(),
                             glm::inverse(engine::Euler(kPivotEuler)) * -RingCentre());
    root->transform().setLocalEulerAngles(-kPivotEuler);
    return root;
}

void BuildRoot(const Directors& d, ThreadSet& set, Transform* scene) {
    GameObject* root = BuildPivot(scene);
    set.braceletRoot = root;
    Transform* r = &root->transform();
    set.twoThreadMix = Hidden(TwistedModel("TwoThreadMix", r, 2));
    GameObject* three = Hidden(TwistedModel("ThreeThreadMix", r, 3));
    d.thread.transfer->twoThreadMix = set.twoThreadMix;
    d.thread.transfer->threethreadMix = three;
    d.thread.manager->twistedthreadRopeModel = set.twoThreadMix;
    d.thread.levels->braceletList = {set.twoThreadMix, three};
    d.thread.bend->bracelet = set.twoThreadMix;
    d.thread.bend->speed = kBendSpeed;
    // Drags on the ring turn it; the box covers the ring of the widest bend.
    const float radius = (kBraceletLength + kHookReach) / glm::radians(543.25f);
    root->setLayer(kBraceletLayer);
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->setCenter(Vec3(radius, kHookReach, 0.5f));
    box->setSize(Vec3(2.0f * radius + 1.5f, 2.0f * radius + 1.5f, 2.0f));
    BuildHolders(d, r);
}

}  // namespace

std::function<void()> SettleHooksOnTheJoin(const ThreadSet& set) {
    std::vector<std::pair<engine::Ref<GameObject>, Vec3>> joins;
    for (int k = 1; k <= kHookCount; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        joins.emplace_back(set.hookTops[i], JoinedTop(k));
        joins.emplace_back(set.hookBottoms[i], JoinedBottom());
    }
    // Put away or fitted, every part is in the braid's own frame until the ring bends.
    return [joins = std::move(joins)] {
        for (const auto& [part, at] : joins)
            if (part) part->transform().setLocalPosition(at);
    };
}

void BuildBracelet(const Directors& d, ThreadSet& set) {
    Transform* scene = &d.thread.root->transform();
    BuildRoot(d, set, scene);
    BuildHooks(set, scene);
}

}  // namespace scenes::crafting
