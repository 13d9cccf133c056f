// The beads mode's world: the backdrop, the plane the finger's rays land on, the upright thread in
// BeadscombinedThreadParent with its entry, its top volume, its kinematic zone and the knot the
// beads stack on, the beads' template, the twelve beads of the scroll, and the dispenser over the
// thread's top with the box a tap on drops a bead.
#include <cmath>

#include "content/content_cache.h"
#include "content/palette.h"
#include "content/primitive_meshes.h"
#include "content/procedural_textures.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/deform/tube_mesh.h"
#include "engine/effects/particle_system.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "flow/global_level_manager.h"
#include "modes/beads/bend_thread.h"
#include "modes/beads/destroy_beads.h"
#include "modes/beads/g2_level_manager.h"
#include "modes/beads/gameplay2_manager.h"
#include "modes/beads/instantiated_prop_property.h"
#include "modes/beads/kenimatic_beads.h"
#include "modes/beads/prop_instanciate.h"
#include "modes/beads/rotate_bended_thread.h"
#include "modes/beads/rotate_ui_beads.h"
#include "modes/beads/scale_down_beads.h"
#include "modes/beads/stop_instanciating.h"
#include "scenes/crafting_beads_names.h"
#include "scenes/crafting_parts.h"
#include "scenes/shop_kit.h"
#include "shared/rotate_beads.h"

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
// The parent's origin in the beads step; the thread stands on it, kRing behind, so the bent ring's
// centre falls on the origin.
const Vec3 kParentAt{1.3f, -2.1f, kSetZ - kRing};
// Heights along the thread, from its knot end, in the parent's frame.
constexpr float kKnotTop = 0.2f;
constexpr float kStopVolumeAt = 4.05f, kStopVolumeHeight = 0.4f;
constexpr float kSnapAt = 4.45f;
constexpr float kEntryAt = 4.5f;
// The dispenser drops its beads just over the thread's top, inside the entry. Its volume reaches
// down into the top volume, so beads stacked to the top stop it as they stop the slots.
constexpr float kSpoutAt = 4.75f;
constexpr float kDispenserVolumeFrom = 3.9f, kDispenserVolumeTo = 4.9f;
// The box a tap on drops a bead, right of the thread's top and in front of the touch plane.
const Vec3 kDispenserBoxAt{2.1f, 1.55f, kSetZ - 0.45f};
constexpr float kDispenserBoxSize = 0.55f;
const Vec4 kDispenserColour = Hex(0xFF8FB8);

GameObject* Volume(GameObject* object, Vec3 size, std::string tag = "Untagged") {
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->setSize(size);
    box->setIsTrigger(true);
    object->tag = std::move(tag);
    return object;
}

Vec3 OnThread(float height) {
    return Vec3(0.0f, height, kRing);
}

// A place along the thread as it stands in the beads step, in the world.
Vec3 OnThreadInWorld(float height) {
    return kParentAt + OnThread(height);
}

constexpr const char* kBeadsWall = "craft/beadswall";

engine::TexturePtr BeadsWall() {
    return content::MakeGradient(Hex(0xFFF0F5), Hex(0xE8E4FF));
}

void BuildBackdrop(Transform* root) {
    Part("BeadsWall", root, content::MakeQuad(40.0f, 50.0f), Pattern(kBeadsWall, BeadsWall),
         Vec3(0.0f, -0.8f, -12.0f));
}

// A thin trigger sheet across the view: the slots' and charms' rays land on its front, at kSetZ.
void BuildTouchPlane(Transform* root) {
    GameObject* plane = Group("BeadsTouchPlane", root, Vec3(0.0f, 0.0f, kSetZ + 0.05f));
    plane->setLayer(beads::kTouchPlaneLayer);
    Volume(plane, Vec3(60.0f, 60.0f, 0.1f));
}

// The thread's mesh runs along its own Z, -2.3 to 2.3, in small steps so the bend curves it.
engine::MeshPtr ThreadMesh() {
    std::vector<Vec3> path;
    for (int i = 0; i <= 46; ++i)
        path.emplace_back(0.0f, 0.0f, -kThreadLength * 0.5f + 0.1f * static_cast<float>(i));
    return engine::TubeMesh::Capped(path, 0.035f, 8);
}

GameObject* BuildThread(const Directors& d, Transform* parent) {
    GameObject* thread = Group("BeadsThread", parent, OnThread(kThreadLength * 0.5f));
    thread->transform().setLocalEulerAngles(Vec3(-90.0f, 0.0f, 0.0f));  // its Z stands up
    engine::MeshPtr mesh = ThreadMesh();
    thread->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto material = std::make_shared<engine::Material>("BeadThread", engine::ShaderKind::Lit);
    material->setColor(Hex(0xFFFDF8));
    thread->AddComponent<engine::MeshRenderer>()->setSharedMaterial(material);
    thread->setLayer(kThreadLayer);
    // Switched on once the thread is full; a trigger, so it never pushes the stacked beads.
    auto* collider = thread->AddComponent<engine::MeshCollider>();
    collider->setSharedMesh(mesh);
    collider->setIsTrigger(true);
    collider->setEnabled(false);
    d.beads.bend->thread = thread;
    d.beads.bend->speed = 2.5f;
    d.beads.scaleDown->thread = thread;
    return thread;
}

// The knot at the thread's lower end: the beads stack on it, and it closes the ring.
void BuildKnot(Transform* parent) {
    GameObject* knot = Part("BeadsKnot", parent, UnitSphere(), Paint(Hex(0xFFFDF8)),
                            OnThread(kKnotTop * 0.5f), Vec3(0.22f));
    knot->AddComponent<engine::BoxCollider>()->setSize(Vec3(1.4f, kKnotTop / 0.22f, 1.4f));
}

void BuildVolumes(BeadsSet& set, Transform* parent) {
    GameObject* stop = Volume(Group("StopInstanciating", parent, OnThread(kStopVolumeAt)),
                              Vec3(0.36f, kStopVolumeHeight, 0.36f));
    stop->AddComponent<StopInstanciating>()->thread = set.thread;
    set.stop = stop;
    Volume(Group("KenimaticBeads", parent, OnThread(kThreadLength * 0.5f)),
           Vec3(0.6f, kThreadLength, 0.6f))
        ->AddComponent<KenimaticBeads>();
    Volume(Group(names::kBeadsThreadEntry, parent, OnThread(kEntryAt)), Vec3(1.0f, 0.9f, 1.5f),
           "InstantiateCube");
    set.snap = Group("BeadsSnapPosition", parent, OnThread(kSnapAt));
    set.entryEffect =
        Sparkles("BeadsEntrySparkle", parent, OnThread(kEntryAt), content::shop::kGold, 0.4f);
}

// Drags sideways over the bent ring turn it; the box covers the ring in the parent's frame.
void BuildRingTouch(Transform* parent) {
    GameObject* touch = Group("RingTouch", parent);
    touch->setLayer(kRingLayer);
    Volume(touch, Vec3(0.6f, 2.0f * kRing + 0.6f, 2.0f * kRing + 0.6f));
}

void BuildParent(const Directors& d, BeadsSet& set, Transform* step) {
    GameObject* parent = Group("BeadscombinedThreadParent", step, kParentAt);
    set.parent = parent;
    Transform* p = &parent->transform();
    set.thread = BuildThread(d, p);
    BuildKnot(p);
    BuildVolumes(set, p);
    BuildRingTouch(p);
    auto* turn = parent->AddComponent<RotateBendedThread>();
    turn->speed = 0.5f;
    turn->mask = Mask(kRingLayer);
    turn->setEnabled(false);
    d.beads.manager->BeadscombinedThreadParent = parent;
    d.beads.destroy->mask = Mask(kBeadLayer) | Mask(InstantiatedPropProperty::kTouchedBeadLayer);
}

// The scroll's 3D beads, two columns of six; slot k's bead is entry k-1.
void BuildScrollBeads(const Directors& d, BeadsSet& set, Transform* scroll) {
    GameObject* group = Group("ScrollBeads", scroll);
    set.scrollBeadGroup = group;
    for (int k = 1; k <= kSlots; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        auto material = std::make_shared<engine::Material>("ScrollBead" + std::to_string(k),
                                                           engine::ShaderKind::Lit);
        GameObject* bead =
            Part("ScrollBead" + std::to_string(k), &group->transform(),
                 content::MakeSphere(0.5f, 16, 10), material,
                 ScrollSlotAt(k) + Vec3(0.0f, 0.0f, -0.3f), Vec3(0.44f, 0.4f, 0.44f));
        bead->AddComponent<RotateUIBeads>();
        set.scrollBeads[i] = bead;
        d.beads.levels->scroll3dBeads[i] = bead;
    }
}

void BuildScroll(const Directors& d, BeadsSet& set, Transform* step) {
    GameObject* scroll = Group("BeadScrollUI", step);
    Block("ScrollBacking", &scroll->transform(), Paint(Hex(0xFFD6E5)),
          Vec3(kScrollX, kScrollY, kSetZ + 0.3f), Vec3(1.9f, 4.8f, 0.2f));
    BuildScrollBeads(d, set, &scroll->transform());
    // It slides in from the left; the level manager stops the animator where it ends.
    engine::AnimationClip clip;
    clip.name = "ScrollIn";
    clip.length = 0.8f;
    clip.tracks.push_back(
        engine::TransformTrack{{}, {{0.0f, Vec3(-4.0f, 0.0f, 0.0f)}, {0.8f, Vec3(0.0f)}}, {}, {}});
    auto* animator = scroll->AddComponent<engine::Animator>();
    animator->AddState("ScrollIn", std::move(clip));
    animator->SetDefaultState("ScrollIn");
    d.beads.levels->scrollUI = scroll;
}

// The box the player taps: a pink crate with a bead turning on its lid, a chute to the thread's
// top and a "TAP" sign.
GameObject* BuildDispenserBox(Transform* step, const engine::MaterialPtr& beadLook) {
    GameObject* box = Block(names::kBeadsDispenserBox, step, Paint(Hex(0xFFD6E5)), kDispenserBoxAt,
                            Vec3(kDispenserBoxSize));
    box->tag = "InstantiateBox";
    box->AddComponent<engine::BoxCollider>()->setIsTrigger(true);  // a target for rays alone
    const Vec3 lid = kDispenserBoxAt + Vec3(0.0f, kDispenserBoxSize * 0.5f + 0.12f, 0.0f);
    GameObject* bead = Part("BeadsDispenserBead", step, content::MakeSphere(0.5f, 16, 10), beadLook,
                            lid, Vec3(0.36f, 0.24f, 0.36f));
    bead->AddComponent<RotateBeads>()->speed = 2.0f;
    // It ends just right of the thread's top, where the beads come out.
    const Vec3 spout = OnThreadInWorld(kThreadLength) + Vec3(0.08f, 0.0f, 0.0f);
    const Vec3 from = kDispenserBoxAt + Vec3(-kDispenserBoxSize * 0.5f, 0.15f, 0.0f);
    const Vec3 along = spout - from;
    Part("BeadsDispenserChute", step, UnitCylinder(), Paint(Hex(0xFFD6E5)), from + along * 0.5f,
         Vec3(0.09f, glm::length(along), 0.09f),
         Vec3(0.0f, 0.0f, glm::degrees(std::atan2(-along.x, along.y))));
    engine::Canvas* sign =
        WorldCanvas("BeadsDispenserSign", step, kDispenserBoxAt + Vec3(0.0f, 0.0f, -0.31f),
                    Vec3(0.0f), Vec2(60.0f, 30.0f), 0.01f);
    Label("Tap", &sign->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(60.0f, 30.0f)}, "TAP", 22)
        ->raycastTarget = false;
    return box;
}

// The dispenser's beads go onto the thread as the scroll's do, already falling.
void BuildDispenser(BeadsSet& set, Transform* step) {
    const Vec3 spout = OnThreadInWorld(kSpoutAt);
    GameObject* object = Group("PropInstanciate", step, spout);
    auto* volume = object->AddComponent<engine::BoxCollider>();
    volume->setIsTrigger(true);
    volume->setCenter(
        Vec3(0.0f, (kDispenserVolumeFrom + kDispenserVolumeTo) * 0.5f - kSpoutAt, 0.0f));
    volume->setSize(Vec3(0.36f, kDispenserVolumeTo - kDispenserVolumeFrom, 0.36f));
    auto* dispenser = object->AddComponent<PropInstanciate>();
    dispenser->propToInstanciate = BeadTemplate(true);
    dispenser->color = kDispenserColour;
    dispenser->parentThread = set.thread;
    dispenser->effect = Sparkles("BeadsDispenserSparkle", step, spout, content::shop::kGold, 0.3f)
                            ->GetComponent<engine::ParticleSystem>();
    // The lid's bead shows the dispenser's colour through the template's own material.
    dispenser->propMaterial =
        std::make_shared<engine::Material>("BeadsDispenserLook", engine::ShaderKind::Lit);
    dispenser->ChangeColor();
    BuildDispenserBox(step, dispenser->propMaterial);
    set.dispenser = object;
}

}  // namespace

kit::PatternList BeadsSetPatterns() {
    return {{kBeadsWall, BeadsWall}};
}

BeadsSet BuildBeadsSet(const Directors& d) {
    BeadsSet set;
    Transform* root = &d.beads.root->transform();
    if (!d.level->enableGameplayObjects.empty())
        for (const auto& o : d.level->enableGameplayObjects)
            if (auto* camera = o ? o->GetComponent<engine::Camera>() : nullptr)
                set.mainCamera = camera;
    BuildBackdrop(root);
    BuildTouchPlane(root);
    GameObject* beadsStep = Group(names::kBeadsStep, root);
    set.beadsStep = beadsStep;
    d.beads.manager->BeadsStep = beadsStep;
    set.hooksStep = Hidden(Group("HooksCharmStep", root));
    d.beads.manager->HooksCharmStep = set.hooksStep;
    BuildParent(d, set, &beadsStep->transform());
    BuildScroll(d, set, &beadsStep->transform());
    BuildDispenser(set, &beadsStep->transform());
    d.beads.manager->voilaSound = Sound("BeadsVoilaSound", root, content::SoundId::Voila);
    d.beads.manager->showOffSound = Sound("BeadsShowOffSound", root, content::SoundId::Ting);
    return set;
}

engine::Prefab BeadTemplate(bool falling) {
    engine::Prefab prefab;
    prefab.name = "Bead";
    prefab.build = [falling] {
        GameObject* bead = GameObject::Create("Bead");
        bead->tag = "Beads";
        bead->setLayer(kBeadLayer);
        bead->AddComponent<engine::BoxCollider>()->setSize(Vec3(kBeadSize));
        auto* body = bead->AddComponent<engine::Rigidbody>();
        body->setUseGravity(falling);  // a slot's bead only once it goes on the thread
        // It slides along the upright thread and stacks, never leaving it.
        body->setConstraints(engine::FreezePositionX | engine::FreezePositionZ |
                             engine::FreezeRotation);
        bead->AddComponent<InstantiatedPropProperty>();
        auto material = std::make_shared<engine::Material>("Bead", engine::ShaderKind::Lit);
        Part("Look", &bead->transform(), content::MakeSphere(0.5f, 16, 10), material, Vec3(0.0f),
             Vec3(0.36f, 0.32f, 0.36f));
        return bead;
    };
    return prefab;
}

}  // namespace scenes::crafting
