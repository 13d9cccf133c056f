// The beaded thread's way to a ring: each hook's two halves at the thread's ends, the fold that
// turns the bending thread to face the player and brings it to the middle, and the charm boxes of
// each hook's set, placed where the ring will be.
#include <cmath>

#include "content/palette.h"
#include "engine/animator.h"
#include "engine/physics/box_collider.h"
#include "modes/beads/bend_thread.h"
#include "modes/beads/g2_select_chain_holder.h"
#include "modes/beads/gameplay2_manager.h"
#include "scenes/crafting_beads_names.h"
#include "scenes/crafting_parts.h"
#include "scenes/shop_kit.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes::crafting {
namespace {

using content::Hex;
using namespace beads;
namespace names = crafting_names;

const float kRing = RingRadius(BendThread::kDefaultBendAngle);
// Where the ring's centre comes to rest for the charms, facing the camera.
const Vec3 kRingAt{0.0f, -0.2f, kSetZ};
const Vec3 kFacing{0.0f, 90.0f, 0.0f};
constexpr float kFoldSeconds = 2.5f;  // about as long as the bend takes
// The charm boxes round the lower half of the ring, in degrees from its right.
constexpr float kCharmOut = 0.3f;
constexpr std::array<float, 5> kCharmSpots{210.0f, 240.0f, 270.0f, 300.0f, 330.0f};

Vec3 OnThread(float height) {
    return Vec3(0.0f, height, kRing);
}

Vec4 HookColor(int k) {
    static const std::array<Vec4, kHooks> colors{
        Hex(0xC0C4CC), Hex(0xFFD166), Hex(0xC0C4CC), Hex(0xFFD166), Hex(0xFF8FAB), Hex(0xC0C4CC),
        Hex(0x8ECAE6), Hex(0xFF8FC7), Hex(0xFFD23F), Hex(0x9BE3C3), Hex(0xE63946), Hex(0xC8A8E9)};
    return colors[static_cast<std::size_t>(k - 1)];
}

// A hook is a loop at the thread's upper end and a clasp at its knot; each its own colour.
void BuildHookHalves(BeadsSet& set, Transform* parent, int k) {
    const auto i = static_cast<std::size_t>(k - 1);
    const float wide = k % 3 == 0 ? 1.3f : 1.0f;
    set.hookTops[i] =
        Hidden(Part("BeadsHookTop" + std::to_string(k), parent, UnitTorus(), Paint(HookColor(k)),
                    OnThread(kThreadLength - 0.2f), Vec3(0.3f * wide), Vec3(90.0f, 0.0f, 0.0f)));
    set.hookBottoms[i] =
        Hidden(Part("BeadsHookBottom" + std::to_string(k), parent,
                    k % 2 == 0 ? UnitSphere() : UnitBox(), Paint(HookColor(k)), OnThread(-0.08f),
                    Vec3(0.18f, 0.14f + 0.02f * static_cast<float>(k % 4), 0.18f)));
}

// Idle through the beads and hook steps; "FoldAnimantion" turns the ring to face the camera
// and brings it, and the hooks' loops with the thread's end, to the middle.
void AddFold(const BeadsSet& set) {
    engine::AnimationClip fold;
    fold.name = "Fold";
    fold.length = kFoldSeconds;
    const Vec3 from = set.parent->transform().localPosition();
    fold.tracks.push_back(
        engine::TransformTrack{{},
                               {{0.0f, from}, {kFoldSeconds, kRingAt}},
                               {{0.0f, engine::Identity()}, {kFoldSeconds, engine::Euler(kFacing)}},
                               {}});
    for (GameObject* top : set.hookTops)
        fold.tracks.push_back(engine::TransformTrack{
            &top->transform(),
            {{0.0f, OnThread(kThreadLength - 0.2f)}, {kFoldSeconds, OnThread(0.05f)}},
            {},
            {}});
    auto* animator = set.parent->AddComponent<engine::Animator>();
    animator->AddState("Idle");
    animator->AddState("Fold", std::move(fold));
    animator->SetDefaultState("Idle");
    animator->AddTransition("Idle", "Fold", "FoldAnimantion", true);
    animator->setEnabled(false);
}

// Set k's boxes sit on the ring bent to k's angle, as it stands when the fold ends; they grow
// with the ring when it is hung on them.
GameObject* BoxSet(Transform* group, int k) {
    const float radius = RingRadius(*G2SelectChainHolder::BendAngleFor(k));
    GameObject* set = Hidden(Group("BeadsAttachmentsBoxSet" + std::to_string(k), group));
    int index = 0;
    for (const float spot : kCharmSpots) {
        const float a = glm::radians(spot);
        // Just outside the beads, so a hung charm dangles clear of them.
        GameObject* holder = Group(
            std::string(names::kBeadsCharmHolder) + std::to_string(++index), &set->transform(),
            kRingAt + (radius + kCharmOut) * Vec3(std::cos(a), std::sin(a), 0.0f));
        holder->tag = "ChainAttachmentBox";
        auto* box = holder->AddComponent<engine::BoxCollider>();
        box->setSize(Vec3(0.4f, 0.4f, 1.2f));
        box->setIsTrigger(true);
    }
    return set;
}

void BuildBoxSets(const Directors& d, const BeadsSet& set) {
    GameObject* group = Group("ChainAttachmentCubesBeads", &set.hooksStep->transform());
    for (int k = 1; k <= kHooks; ++k)
        d.beads.chainHolder->AttachmentsBoxSet[static_cast<std::size_t>(k - 1)] =
            BoxSet(&group->transform(), k);
    d.beads.manager->chainAttachmentCubesBeads = group;
}

}  // namespace

void BuildBeadsRing(const Directors& d, BeadsSet& set) {
    Transform* parent = &set.parent->transform();
    for (int k = 1; k <= kHooks; ++k) BuildHookHalves(set, parent, k);
    set.hookTopEffect = Sparkles("BeadsHookSparkleTop", parent, OnThread(kThreadLength),
                                 content::shop::kGold, 0.4f);
    set.hookBottomEffect =
        Sparkles("BeadsHookSparkleBottom", parent, OnThread(0.0f), content::shop::kGold, 0.4f);
    AddFold(set);
    BuildBoxSets(d, set);
}

}  // namespace scenes::crafting
