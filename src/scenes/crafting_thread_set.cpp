// The thread mode's world: the camera and light, the backgrounds (ordinary and Halloween), the
// nail board with its three nails, the three threads between their two ends, the clips the
// threads hang into, the twisting step's counter boxes and placement mat, and the dissolve's
// loose-thread copies.
#include "content/content_cache.h"
#include "content/palette.h"
#include "content/primitive_meshes.h"
#include "content/procedural_textures.h"
#include "engine/camera.h"
#include "engine/effects/particle_system.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rope.h"
#include "engine/render/light.h"
#include "flow/global_level_manager.h"
#include "modes/thread/bracelet_thread_movement.h"
#include "modes/thread/check_roap_nailed.h"
#include "modes/thread/fixed_control_movement.h"
#include "modes/thread/fixed_point.h"
#include "modes/thread/g1_level_manager.h"
#include "modes/thread/gameplay1_manager.h"
#include "modes/thread/moveable_point.h"
#include "modes/thread/nails_data.h"
#include "modes/thread/thread_box_properties.h"
#include "modes/thread/transfer_thread_color.h"
#include "modes/thread/twist_counter.h"
#include "platform/services.h"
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

using content::Hex;
namespace names = crafting_names;

// Nail n's place on the board; the threads' tied ends sit between them, at the knot.
const std::array<Vec3, 3> kNailAt{Vec3(-2.6f, 10.7f, kPlaneZ), Vec3(-0.6f, 11.6f, kPlaneZ),
                                  Vec3(1.6f, 10.2f, kPlaneZ)};
// Clip n's rest place; a thread tied to nail n hangs to clip n.
// The depth a grabbed clip crosses at, and the counting boxes around it: 3 deep, short of the
// settled depth (-1) and of the mirror's depth (1).
constexpr float kCrossingDepth = -3.0f;
const Vec3 kCountBoxSize{0.6f, 6.0f, 3.0f};
const std::array<Vec3, 3> kClipAt{Vec3(-4.0f, kClipY, -1.0f), Vec3(0.0f, kClipY, -1.0f),
                                  Vec3(4.0f, kClipY, -1.0f)};

// Each thread's own name keeps its colour apart when the loose threads are merged.
engine::MaterialPtr ThreadMaterial(int n) {
    auto m = std::make_shared<engine::Material>("Thread" + std::to_string(n),
                                                engine::ShaderKind::Dissolve);
    m->setColor(Vec4(1.0f));
    m->SetFloat("_Distance", 30.0f);  // fully shown until the dissolve runs
    return m;
}

GameObject* Trigger(GameObject* object, Vec3 size, std::string tag = "Untagged") {
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->setSize(size);
    box->setIsTrigger(true);
    object->tag = std::move(tag);
    return object;
}

engine::ParticleSystem* Burst(std::string name, Transform* parent, Vec3 at, Vec4 color) {
    return Sparkles(std::move(name), parent, at, color, 0.5f)
        ->GetComponent<engine::ParticleSystem>();
}

void BuildCameraAndLight(const Directors& d) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().setPosition(Vec3(0.0f, -0.8f, -40.0f));
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->fieldOfView = 46.0f;
    lens->nearClipPlane = 1.0f;
    lens->farClipPlane = 200.0f;
    lens->backgroundColor = content::shop::kSkyTop;
    GameObject* sun = GameObject::Create("Light");
    sun->transform().setEulerAngles(Vec3(35.0f, 20.0f, 0.0f));
    sun->AddComponent<engine::Light>();
    d.level->enableGameplayObjects = {sun, camera};
}

GameObject* Backdrop(std::string name, Transform* parent, Vec4 top, Vec4 bottom, float z) {
    const std::string key = name;
    return Part(std::move(name), parent, content::MakeQuad(70.0f, 70.0f),
                Pattern(key, [&] { return content::MakeGradient(top, bottom); }),
                Vec3(0.0f, -1.0f, z), Vec3(1.0f), Vec3(0.0f, 0.0f, 0.0f));
}

// The craft table behind the board, a soft-lit wall; the Halloween one is dusk with pumpkins.
void BuildBackgrounds(const Directors& d, Transform* root) {
    GameObject* ordinary = Group("Environment", root);
    GameObject* wall =
        Backdrop("CraftWall", &ordinary->transform(), Hex(0xFFE3EC), Hex(0xE3F1FF), 30.0f);

    GameObject* halloween = Hidden(Group("HalloweenEnvironment", root));
    GameObject* dusk =
        Backdrop("HalloweenWall", &halloween->transform(), Hex(0x6B3FA0), Hex(0xFF9F1C), 30.0f);
    for (int i = 0; i < 4; ++i)
        Part("Pumpkin" + std::to_string(i), &halloween->transform(), UnitSphere(),
             Paint(Hex(0xFF8C1A)), Vec3(-9.0f + 6.0f * static_cast<float>(i), -12.0f, 24.0f),
             Vec3(2.6f, 2.0f, 2.6f));
    d.thread.levels->background = {wall};
    d.thread.levels->haloweenBackground = {dusk, halloween};
}

// The decorating backdrop, shown from the end of twisting until the show-off.
void BuildSecondEnvironment(const Directors& d, ThreadSet& set, Transform* root) {
    GameObject* stage = Hidden(Group("Environment2", root));
    Backdrop("StageWall", &stage->transform(), Hex(0xFFF4E0), Hex(0xF8A5C2), 28.0f);
    Part("Spotlight", &stage->transform(), UnitCylinder(), Paint(Hex(0xFFFDF8)),
         Vec3(0.0f, 1.0f, 12.0f), Vec3(16.0f, 0.2f, 16.0f), Vec3(90.0f, 0.0f, 0.0f));
    // The pedestal under the ring steps aside while an item is dragged over it.
    set.decorationStage =
        Part("DecorationPedestal", &stage->transform(), UnitCylinder(), Paint(Hex(0xC8A8E9)),
             Vec3(0.0f, -6.2f, 4.0f), Vec3(9.0f, 0.8f, 4.0f));
    d.thread.manager->environment2 = stage;
}

// The plane the finger's rays land on while it drags threads, charms and stickers.
void BuildTouchPlane(Transform* root) {
    GameObject* plane = Group("TouchPlane", root, Vec3(0.0f, 0.0f, kPlaneZ + 0.1f));
    plane->setLayer(kTouchPlaneLayer);
    plane->AddComponent<engine::BoxCollider>()->setSize(Vec3(60.0f, 60.0f, 0.05f));
}

void BuildNail(const Directors& d, ThreadSet& set, Transform* board, int n) {
    const auto i = static_cast<std::size_t>(n - 1);
    // The nail object has no children: the thread tied to it becomes its first child.
    GameObject* nail =
        Part(std::string(names::kNail) + std::to_string(n), board, UnitCylinder(),
             Paint(Hex(0xC0C4CC)), kNailAt[i], Vec3(0.6f, 1.2f, 0.6f), Vec3(90.0f, 0.0f, 0.0f));
    Trigger(nail, Vec3(2.4f, 2.0f, 2.4f), "Nails");
    auto* data = nail->AddComponent<NailsData>();
    data->isNail1 = n == 1, data->isNail2 = n == 2, data->isNail3 = n == 3;
    set.nails[i] = nail;
    (n == 1   ? d.thread.transfer->nail1
     : n == 2 ? d.thread.transfer->nail2
              : d.thread.transfer->nail3) = nail;
}

constexpr const char* kPlank = "craft/plank";

engine::TexturePtr PlankWood() {
    return content::MakeWood(Hex(0xF7D9A8), Hex(0xD4B89E));
}

void BuildBoard(const Directors& d, ThreadSet& set, Transform* root) {
    GameObject* board = Group("NailBoard", root);
    Part("Plank", &board->transform(), UnitBox(), Pattern(kPlank, PlankWood),
         Vec3(-0.5f, 10.9f, 1.6f), Vec3(9.0f, 3.4f, 1.0f));
    for (int n = 1; n <= 3; ++n) BuildNail(d, set, &board->transform(), n);
    // The check sees the tied ends, which sit at the knot whichever nail took them.
    GameObject* check = &d.thread.nailCheck->gameObject();
    check->transform().setPosition(kKnot);
    Trigger(check, Vec3(4.0f, 3.0f, 4.0f));
}

GameObject* BuildClip(ThreadSet& set, Transform* parent, int n) {
    const auto i = static_cast<std::size_t>(n - 1);
    const std::string tag = "G1ThreadHolderBox" + std::to_string(n);
    GameObject* clip =
        Group(std::string(names::kThreadHolder) + std::to_string(n), parent, kClipAt[i]);
    clip->setLayer(kHolderLayer);
    clip->tag = tag;
    clip->AddComponent<engine::BoxCollider>()->setSize(Vec3(3.0f, 3.0f, 1.2f));
    clip->AddComponent<ThreadBoxProperties>()->isThread1 = n == 1;
    // The middle clip has no thread of its own, so it shows nothing.
    GameObject* look =
        Part("Clip", &clip->transform(), UnitBox(), Paint(content::ThreadColor(14 + n)), Vec3(0.0f),
             Vec3(1.6f, 0.9f, 0.9f));
    Part("Spring", &look->transform(), UnitTorus(), Paint(Hex(0xC0C4CC)), Vec3(0.0f, 0.65f, 0.0f),
         Vec3(0.62f, 1.1f, 1.1f), Vec3(90.0f, 0.0f, 0.0f));
    if (n == 2) look->SetActive(false);
    GameObject* inside = Group("Inside", &clip->transform());
    inside->setLayer(kHolderLayer);
    inside->tag = tag;
    inside->AddComponent<engine::BoxCollider>()->setSize(Vec3(4.0f, 4.0f, 0.6f));
    set.clips[i] = clip;
    set.clipInsides[i] = inside;
    // The thread's wool end rides on its clip, so the thread follows the clip while twisting.
    GameObject* woolEnd =
        Trigger(Group("MoveablePoint" + std::to_string(n), &clip->transform()), Vec3(0.3f));
    woolEnd->AddComponent<MoveablePoint>();
    set.moveablePoints[i] = woolEnd;
    return clip;
}

// The thread's free end: tied to a nail it takes the nail's knot; the knot is its first renderer.
GameObject* BuildFreeEnd(ThreadSet& set, Transform* parent, int n) {
    const auto i = static_cast<std::size_t>(n - 1);
    const std::string tag = n == 1 ? "RopeFixedPoint" : "RopeFixedPoint" + std::to_string(n);
    GameObject* end = Trigger(Group("FixedPoint" + std::to_string(n), parent, kClipAt[i]),
                              Vec3(0.9f, 0.9f, 1.4f), tag);
    GameObject* knot = Hidden(Part("Knot" + std::to_string(n), &end->transform(), UnitSphere(),
                                   Paint(Vec4(1.0f)), Vec3(0.0f), Vec3(0.9f)));
    auto* point = end->AddComponent<FixedPoint>();
    point->knotRope = knot;
    point->effect1 = Burst("TieSparkle1", &end->transform(), Vec3(0.0f), Vec4(1.0f));
    point->effect2 = Burst("TieSparkle2", &end->transform(), Vec3(0.0f), Vec4(1.0f));
    point->effect3 = Burst("TieSparkle3", &end->transform(), Vec3(0.0f), content::shop::kGold);
    set.fixedPoints[i] = end;
    set.knots[i] = knot;
    set.endEffects[i] = Sparkles("ThreadEndEffect" + std::to_string(n), &end->transform(),
                                 Vec3(0.0f), content::shop::kGold, 0.4f);
    return end;
}

GameObject* BuildRope(Transform* parent, int n, GameObject* freeEnd, GameObject* woolEnd) {
    GameObject* object = Group("Rope" + std::to_string(n), parent);
    auto* rope = object->AddComponent<engine::Rope>();
    rope->startAnchor = &freeEnd->transform();
    rope->endAnchor = &woolEnd->transform();
    rope->segments = 20;
    rope->length = n == 2 ? 1.0f : 23.6f;
    rope->radius = 0.22f;
    rope->sides = 10;
    object->AddComponent<engine::MeshRenderer>()->setSharedMaterial(ThreadMaterial(n));
    return object;
}

void BuildThreads(const Directors& d, ThreadSet& set, Transform* root) {
    GameObject* clips = Group("ThreadHolders", root);
    std::array<GameObject*, 3> clip{};
    for (int n = 1; n <= 3; ++n)
        clip[static_cast<std::size_t>(n - 1)] = BuildClip(set, &clips->transform(), n);
    GameObject* threads = Group("Threads", root);
    GameObject* destinations = Group("DestinationPoints", root);
    for (int n = 1; n <= 3; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        GameObject* end = BuildFreeEnd(set, &threads->transform(), n);
        set.destinations[i] =
            Group("DestinationPoint" + std::to_string(n), &destinations->transform(), kClipAt[i]);
        set.ropes[i] = BuildRope(&threads->transform(), n, end, set.moveablePoints[i]);
    }
    // Rope 2 is never drawn: its ends wait together behind the board.
    set.fixedPoints[1]->transform().setPosition(Vec3(-0.6f, 10.9f, 3.0f));
    set.moveablePoints[1]->transform().setPosition(Vec3(-0.6f, 10.2f, 3.0f));
    Gameplay1Manager& g = *d.thread.manager;
    g.rope1 = set.ropes[0], g.rope2 = set.ropes[1], g.rope3 = set.ropes[2];
    g.movementPoint1 = clip[0];
    g.movementPoint3 = clip[2];
    g.finalPosition1 = Group("FinalPosition1", root, Vec3(-0.7f, kClipY, -1.0f));
    g.finalPosition3 = Group("FinalPosition3", root, Vec3(0.7f, kClipY, -1.0f));
    TransferThreadColor& t = *d.thread.transfer;
    t.roap1 = set.ropes[0], t.roap2 = set.ropes[1], t.roap3 = set.ropes[2];
    t.knot1 = set.knots[0], t.knot2 = set.knots[1], t.knot3 = set.knots[2];
}

// The 3D balls in their basket above the strip; each spins while its thread is drawn.
void BuildWoolBasket(ThreadSet& set, Transform* step, int balls) {
    GameObject* basket = Group("WoolBasket", step, Vec3(0.0f, -9.6f, -2.0f));
    Part("Basket", &basket->transform(), UnitCylinder(), Paint(Hex(0xC98B55)),
         Vec3(0.0f, -0.9f, 0.6f), Vec3(15.0f, 1.2f, 2.2f));
    for (int i = 0; i < balls; ++i) {
        const float x = -6.0f + 12.0f * static_cast<float>(i) / static_cast<float>(balls - 1);
        auto material = std::make_shared<engine::Material>("Wool", engine::ShaderKind::Lit);
        material->setMainTexture(content::Cache().Texture("craft/wool", [] {
            return content::MakeStripes(Vec4(1.0f), Vec4(0.82f, 0.82f, 0.82f, 1.0f), 10, 64);
        }));
        set.woolBalls.push_back(Part("Wool3D" + std::to_string(i + 1), &basket->transform(),
                                     UnitSphere(), material, Vec3(x, 0.0f, 0.0f), Vec3(1.8f)));
    }
}

// The twisting step: the clip drag, the two boxes that count crossings, the placement mat.
void BuildTwistingStep(const Directors& d, ThreadSet& set, Transform* root) {
    GameObject* step = Hidden(Group(names::kTwistingStep, root));
    d.thread.manager->threadTwistingStep = step;
    Transform* s = &step->transform();
    auto* drag = Group("BraceletThreadMovement", s)->AddComponent<BraceletThreadMovement>();
    drag->mask = Mask(kHolderLayer);
    for (int n = 1; n <= 3; ++n) {
        GameObject* clip = set.clips[static_cast<std::size_t>(n - 1)];
        GameObject* inside = set.clipInsides[static_cast<std::size_t>(n - 1)];
        (n == 1 ? drag->threadBox1 : n == 2 ? drag->threadBox2 : drag->threadBox3) = clip;
        (n == 1   ? drag->threadBoxInside1
         : n == 2 ? drag->threadBoxInside2
                  : drag->threadBoxInside3) = inside;
    }
    drag->effect1 = Burst("TwistSparkleLeft", s, Vec3(-3.0f, kClipY + 1.5f, -2.0f), Hex(0xFF8FC7));
    drag->effect2 = Burst("TwistSparkleRight", s, Vec3(3.0f, kClipY + 1.5f, -2.0f), Hex(0xA3B1F5));
    // The counting boxes stand only where a grabbed clip crosses, in front (depth -3): the
    // counting clip's return as the mirror, behind (depth 1), and the settle at depth -1 pass
    // clear of them, so every crossing in front counts +1 and none is taken back.
    Trigger(Group("CountBoxLeft", s, Vec3(-1.6f, kClipY, kCrossingDepth)), kCountBoxSize,
            "TwistCounter");
    Trigger(Group("CountBoxRight", s, Vec3(1.6f, kClipY, kCrossingDepth)), kCountBoxSize,
            "TwistCounter2");
    // The counting body rides on clip 1 and passes both boxes when it crosses in front.
    GameObject* clip1 = drag->threadBox1.get();
    GameObject* body = Trigger(Group("TwistCounterBody", &clip1->transform()), Vec3(0.5f));
    set.twistCounter = body->AddComponent<TwistCounter>();
    GameObject* mat = Part("PlacementBox", s, UnitBox(), Paint(Hex(0xB8E0D2)),
                           Vec3(0.0f, kClipY - 0.2f, 2.0f), Vec3(22.0f, 4.6f, 0.4f));
    mat->tag = "PlacementBox";
    mat->setLayer(kHolderLayer);
    mat->AddComponent<engine::BoxCollider>();
    d.thread.manager->placementBox = mat;
}

// The dissolve: copies of the threads fade out while sparkles cover the change.
void BuildTransition(const Directors& d, Transform* root) {
    Gameplay1Manager& g = *d.thread.manager;
    GameObject* parent = Group("CombineThreadParent", root);
    for (int n = 1; n <= 3; ++n) {
        GameObject* copy = Group("Thread" + std::to_string(n) + "Transfer", &parent->transform());
        copy->AddComponent<engine::MeshFilter>();
        copy->AddComponent<engine::MeshRenderer>();
        (n == 1 ? g.thread1Transfer : n == 2 ? g.thread2Transfer : g.thread3Transfer) = copy;
    }
    g.combineThreadParent = parent;
    GameObject* transition =
        Hidden(Group("ParticleEffectTransition", root, Vec3(-0.5f, 0.0f, -3.0f)));
    Sparkles("Glitter", &transition->transform(), Vec3(0.0f), content::shop::kGold, 0.8f)
        ->SetActive(true);
    g.particleEffectTransition = transition;
    g.effect1 = Burst("DissolveSparkleTop", root, Vec3(-0.5f, 6.0f, -3.0f), Hex(0xFF8FC7));
    g.effect2 = Burst("DissolveSparkleBottom", root, Vec3(-0.5f, -8.0f, -3.0f), Hex(0xA3B1F5));
    g.voilaSound = Sound("VoilaSound", root, content::SoundId::Voila);
    g.showOffSound = Sound("ShowOffSound", root, content::SoundId::Ting);
}

}  // namespace

void WireWoolDrag(FixedControlMovement& m, const ThreadSet& set) {
    m.rope1 = set.ropes[0], m.rope2 = set.ropes[1], m.rope3 = set.ropes[2];
    m.fixedPoint1 = set.fixedPoints[0], m.fixedPoint2 = set.fixedPoints[1];
    m.fixedPoint3 = set.fixedPoints[2];
    m.moveablePoint1 = set.moveablePoints[0], m.moveablePoint2 = set.moveablePoints[1];
    m.moveablePoint3 = set.moveablePoints[2];
    m.destinationPoint1 = set.destinations[0], m.destinationPoint2 = set.destinations[1];
    m.destinationPoint3 = set.destinations[2];
    m.nail1 = &set.nails[0]->transform(), m.nail2 = &set.nails[1]->transform();
    m.nail3 = &set.nails[2]->transform();
    m.knot1 = set.knots[0], m.knot2 = set.knots[1], m.knot3 = set.knots[2];
    m.threadEndEffect1 = set.endEffects[0]->GetComponent<engine::ParticleSystem>();
    m.threadEndEffect2 = set.endEffects[1]->GetComponent<engine::ParticleSystem>();
    m.threadEndEffect3 = set.endEffects[2]->GetComponent<engine::ParticleSystem>();
    m.mask = Mask(kTouchPlaneLayer);
}

kit::PatternList ThreadSetPatterns() {
    return {{kPlank, PlankWood}};
}

ThreadSet BuildThreadSet(const Directors& d) {
    ThreadSet set;
    BuildCameraAndLight(d);
    Transform* root = &d.thread.root->transform();
    d.level->gp1 = d.thread.root;
    BuildBackgrounds(d, root);
    BuildSecondEnvironment(d, set, root);
    BuildTouchPlane(root);
    BuildBoard(d, set, root);
    BuildThreads(d, set, root);
    GameObject* selection = Group("ThreadSelectionStep", root);
    d.thread.manager->threadSelectionStep = selection;
    // The check belongs to the first step: it must stop offering that step's next button.
    d.thread.nailCheck->transform().SetParent(&selection->transform(), true);
    BuildWoolBasket(set, &selection->transform(), 6);
    BuildTwistingStep(d, set, root);
    BuildTransition(d, root);
    return set;
}

}  // namespace scenes::crafting
