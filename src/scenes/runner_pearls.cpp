// The pearls and what catches them: the six material sets (plain, then five fancy ones), fifty
// pearls in groups that weave across four lanes plus a sparse lane by the left edge, and the
// collector, a little cart with a scoop in front, a jar behind and the pearls' path between.
#include <string>

#include "content/content_cache.h"
#include "content/palette.h"
#include "content/primitive_meshes.h"
#include "engine/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/mesh_lod.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/text_rasterizer.h"
#include "modes/runner/collector_movment.h"
#include "modes/runner/pearl_move_up.h"
#include "modes/runner/platform_pearl_material.h"
#include "modes/runner/runner_tags.h"
#include "modes/runner/self_destroy.h"
#include "scenes/runner_names.h"
#include "scenes/runner_parts.h"
#include "scenes/shop_kit.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes::runner {
namespace {

using content::Hex;

constexpr float kPearlSize = 0.62f;
// The path's two legs measure about 1.5 and 1.9 units, so at this speed a pearl needs roughly a
// quarter of a second from above the scoop to the jar.
constexpr float kPearlFlight = 14.0f;  // units per second into the jar
constexpr float kJarScale = 3.0f;      // a landed pearl's 0.08 is a quarter unit across
constexpr float kCollectorY = CollectorMovment::kHeight, kCollectorZ = CollectorMovment::kDepth;
// Under about 14 of the screen's 960 rows a pearl is drawn with a quarter of its triangles: most
// of the fifty lie far down the track at the start, where they are a few pixels across.
constexpr float kFarPearlShare = 14.0f / 960.0f;

struct PearlSet {
    const char* name;
    std::vector<Vec4> colours;
};

// Entry 0 the plain set; 1 to 5 the fancy sets.
const std::array<PearlSet, 6> kSets{{
    {"Plain", {Hex(0xFFF8EE), Hex(0xFAFAFA), Hex(0xFBE3E8)}},
    {"Rainbow", {Hex(0xFF8FC7), Hex(0x8ECAE6), Hex(0xFFD23F), Hex(0x9BE3C3), Hex(0xC8A8E9)}},
    {"Golden", {Hex(0xFFD166), Hex(0xF3E0B5), Hex(0xD9A066), Hex(0xF4B6A0)}},
    {"Ocean", {Hex(0x219EBC), Hex(0x8ECAE6), Hex(0x2A9D8F), Hex(0xBDE0FE)}},
    {"Berry", {Hex(0xE63946), Hex(0xFF8FC7), Hex(0x7B4FA0), Hex(0xC8A8E9)}},
    {"Garden", {Hex(0x9BE3C3), Hex(0xB5E655), Hex(0x2BA84A), Hex(0xFFF1A8)}},
}};

}  // namespace

// The position in each list becomes part of the paint's name, counted from 1: the second Rainbow
// colour is "PearlRainbow2". The sets differ in length, three colours in the plain one and five in
// Rainbow, so an index that fits one list may be past the end of another.
std::vector<PlatformPearl> PearlMaterials() {
    std::vector<PlatformPearl> level;
    for (const PearlSet& set : kSets) {
        PlatformPearl list;
        for (std::size_t i = 0; i < set.colours.size(); ++i)
            list.materialList.push_back(NamedPaint(
                "Pearl" + std::string(set.name) + std::to_string(i + 1), set.colours[i]));
        level.push_back(std::move(list));
    }
    return level;
}

namespace {

// Fifteen groups of three, each in one lane, weaving across lanes 1 to 4; five lone pearls in
// lane 0, too few to win with.
std::vector<Vec3> PearlPlaces() {
    std::vector<Vec3> places;
    constexpr std::array<int, 15> kLaneOfGroup{1, 2, 3, 4, 3, 2, 1, 2, 3, 4, 3, 2, 1, 2, 3};
    // 9.3 + 0.31 = 9.61. The pearls are flattened to 0.92 of their height, so they hover a hair
    // above the track instead of cutting into it.
    const float y = kTrackTop + kPearlSize * 0.5f;
    // Group g starts at 32 + 5.2g and its pearls are 1.5 apart: group 0 takes 32, 33.5 and 35, and
    // group 1 starts at 37.2, leaving 2.2 units to change lane. The last pearl lies at 107.8,
    // short of the finish at 116.
    for (std::size_t g = 0; g < kLaneOfGroup.size(); ++g)
        for (int k = 0; k < 3; ++k)
            places.emplace_back(
                kLaneX[static_cast<std::size_t>(kLaneOfGroup[g])], y,
                32.0f + 5.2f * static_cast<float>(g) + 1.5f * static_cast<float>(k));
    // These come after the 45 grouped pearls, so they are numbered 46 to 50; they lie at depths
    // 36, 52, 68, 84 and 100.
    for (int k = 0; k < 5; ++k)
        places.emplace_back(kLaneX[0], y, 36.0f + 16.0f * static_cast<float>(k));
    return places;
}

engine::TexturePtr EmojiTexture(const std::string& emoji) {
    // The emoji is part of the key, so each face has its own cached picture and asking for the
    // same one again reuses it.
    return content::Cache().Texture("runner/emoji/" + emoji, [&] {
        auto picture = std::make_shared<engine::Texture>();
        engine::TextRasterizer::Render(emoji, 64, Vec3(1.0f), engine::HorizontalAlignment::Center,
                                       *picture);
        return picture;
    });
}

// A handful of faces that float up from the scoop.
engine::ParticleSystem* FaceBurst(std::string name, Transform* parent, const std::string& emoji) {
    GameObject* object = Group(std::move(name), parent, Vec3(0.0f, 1.2f, 0.8f));
    auto* burst = object->AddComponent<engine::ParticleSystem>();
    // The system stays still until something plays it. With no loop and an emission rate of zero,
    // one play gives just the burst of three faces.
    burst->playOnAwake = false;
    burst->loop = false;
    burst->duration = 1.0f;
    burst->emissionRate = 0.0f;
    burst->burstCount = 3;
    burst->startSize = 0.7f;
    burst->startSpeed = 3.0f;
    burst->startLifetime = 0.8f;
    burst->coneAngle = 35.0f;
    burst->texture = EmojiTexture(emoji);
    return burst;
}

// The pick-up sparkle: a short burst where the pearl was, gone a moment later.
engine::Prefab PickUpBurst() {
    engine::Prefab burst;
    burst.name = "PickUpBurst";
    // The recipe captures nothing, so copies of the prefab can outlive this function and still
    // build their burst.
    burst.build = [] {
        GameObject* object =
            Sparkles("PickUpBurst", nullptr, Vec3(0.0f), content::shop::kGold, 0.25f);
        object->GetComponent<engine::ParticleSystem>()->burstCount = 14;
        object->AddComponent<SelfDestroy>()->delay = 1.2f;
        return object;
    };
    return burst;
}

// The faces are matched by index, so this order and the one in BuildCartEffects must change
// together. The sound and the face systems are shared by the fifty pearls; none has its own.
void WirePearl(PearlMoveUp& pearl, const CollectorParts& fx, const engine::Prefab& burst) {
    for (Transform* w : fx.path) pearl.waypoints.emplace_back(w);
    pearl.speed = kPearlFlight;
    pearl.particle = burst;
    pearl.whoosh = fx.whoosh;
    pearl.particleCool = fx.faces[0];
    pearl.particleSmile = fx.faces[1];
    pearl.particleStar = fx.faces[2];
    pearl.particleBless = fx.faces[3];
    pearl.particleLoveEye = fx.faces[4];
}

GameObject* LoosePearl(int n, Transform* parent, Vec3 at, const engine::MaterialPtr& look) {
    GameObject* pearl =
        Part(std::string(runner_names::kPearl) + std::to_string(n), parent, UnitSphere(), look,
             Vec3(0.0f), Vec3(kPearlSize, kPearlSize * 0.92f, kPearlSize));
    // The place is in world units, while the parent is turned and shifted, so it is set as a world
    // position after parenting. Passed to Part as a local offset, it would land elsewhere.
    pearl->transform().setPosition(at);
    auto* far = pearl->AddComponent<engine::MeshLod>();
    // Radius 0.5 matches the unit sphere's size, so the pearl doesn't change size when the meshes
    // swap; the cache lets the pearls share one copy.
    far->lighterMesh =
        content::Cache().Mesh("runner/far-pearl", [] { return content::MakeSphere(0.5f, 12, 8); });
    far->belowScreenHeight = kFarPearlShare;
    pearl->AddComponent<engine::SphereCollider>()->setIsTrigger(true);
    pearl->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
    return pearl;
}

// --- the collector ---

engine::AnimationClip Roll(const std::vector<Transform*>& wheels) {
    engine::AnimationClip clip;
    clip.name = "Roll";
    clip.length = 0.6f;
    clip.loop = true;
    // This track bobs by 0.06 and ends at the value it started from, so the loop closes without a
    // jump.
    clip.tracks.push_back(engine::TransformTrack{
        {}, {{0.0f, Vec3(0.0f)}, {0.3f, Vec3(0.0f, 0.06f, 0.0f)}, {0.6f, Vec3(0.0f)}}, {}, {}});
    for (Transform* wheel : wheels) {
        engine::TransformTrack spin{wheel, {}, {}, {}};
        // The full turn is cut into 120 degree steps because 0 and 360 are the same orientation:
        // with keys only at the ends the wheel would not turn. The 90 about Z repeats the tilt the
        // wheels are built with, which the track would otherwise lose.
        for (int k = 0; k <= 3; ++k)
            spin.rotation.push_back({0.2f * static_cast<float>(k),
                                     engine::Euler(120.0f * static_cast<float>(k), 0.0f, 90.0f)});
        clip.tracks.push_back(std::move(spin));
    }
    return clip;
}

// The cart's body, scoop and wheels, rolling while the finger drags.
engine::Animator* BuildCart(Transform* collector) {
    // The model is a child of its own so that the bob moves only the cart's looks; the trigger and
    // the jar hang from the collector and stay level.
    GameObject* model = Group("CartModel", collector);
    Transform* m = &model->transform();
    Block("Body", m, NamedPaint("CartBody", Hex(0x8FD3C8)), Vec3(0.0f, -0.15f, -0.2f),
          Vec3(1.5f, 0.45f, 2.0f));
    Block("Scoop", m, NamedPaint("CartScoop", Hex(0xFF8FAB)), Vec3(0.0f, -0.25f, 0.95f),
          Vec3(1.7f, 0.12f, 0.7f));
    for (const float side : {-1.0f, 1.0f})
        Block("ScoopSide", m, NamedPaint("CartScoop", Hex(0xFF8FAB)),
              Vec3(side * 0.82f, 0.0f, 0.95f), Vec3(0.08f, 0.45f, 0.7f));
    std::vector<Transform*> wheels;
    for (const float x : {-0.8f, 0.8f})
        for (const float z : {-0.85f, 0.45f})
            wheels.push_back(&Part("Wheel", m, UnitCylinder(), NamedPaint("Wheel", Hex(0x5B4B5A)),
                                   Vec3(x, -0.4f, z), Vec3(0.5f, 0.16f, 0.5f),
                                   Vec3(0.0f, 0.0f, 90.0f))
                                  ->transform());
    auto* animator = model->AddComponent<engine::Animator>();
    animator->AddState("Roll", Roll(wheels));
    animator->SetDefaultState("Roll");
    return animator;
}

// A glass jar of staves on the cart's back; its walls hold the landed pearls.
Transform* BuildJar(Transform* collector) {
    GameObject* body = Group("JarBody", collector, Vec3(0.0f, 0.1f, -0.65f));
    body->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
    Transform* b = &body->transform();
    const engine::MaterialPtr glass = NamedPaint("JarGlass", Hex(0xCDE7F7));
    Part("JarBottom", b, UnitCylinder(), glass, Vec3(0.0f), Vec3(1.5f, 0.1f, 1.5f));
    for (int i = 0; i < 12; ++i) {
        const float a = glm::radians(30.0f * static_cast<float>(i));
        Block("Stave", b, glass, Vec3(0.7f * std::cos(a), 0.55f, 0.7f * std::sin(a)),
              Vec3(0.08f, 1.1f, 0.08f));
    }
    engine::MeshPtr rim = content::Cache().Mesh(
        "runner/jar-rim", [] { return content::MakeTorus(0.72f, 0.06f, 32, 8); });
    Part("JarRim", b, rim, NamedPaint("JarRim", Hex(0xF2B8C6)), Vec3(0.0f, 1.1f, 0.0f));
    // Unseen boxes do the holding, since the staves have gaps of about 0.28 and a landed pearl is
    // only 0.24 across. The side walls' inner faces are 0.7 from the middle, in line with the
    // staves, and the floor's top is at 0.05.
    const struct {
        Vec3 at, size;
    } walls[] = {{Vec3(0.0f, -0.1f, 0.0f), Vec3(1.6f, 0.3f, 1.6f)},
                 {Vec3(-0.8f, 0.6f, 0.0f), Vec3(0.2f, 1.3f, 1.6f)},
                 {Vec3(0.8f, 0.6f, 0.0f), Vec3(0.2f, 1.3f, 1.6f)},
                 {Vec3(0.0f, 0.6f, -0.8f), Vec3(1.6f, 1.3f, 0.2f)},
                 {Vec3(0.0f, 0.6f, 0.8f), Vec3(1.6f, 1.3f, 0.2f)}};
    for (const auto& wall : walls)
        Group("JarWall", b, wall.at)->AddComponent<engine::BoxCollider>()->setSize(wall.size);
    // An empty, scaled point inside the jar, kept apart from the glass so that its scale doesn't
    // stretch the staves or walls. It is the last stop of the pearls' path.
    GameObject* jar = Group("Jar", b, Vec3(0.0f, 0.45f, 0.0f));
    jar->transform().setLocalScale(Vec3(kJarScale));
    return &jar->transform();
}

void BuildCartEffects(CollectorParts& parts, Transform* collector) {
    parts.whoosh = Sound("Whoosh", collector, content::SoundId::Whoosh);
    parts.faces = {FaceBurst("FaceCool", collector, "\U0001F60E"),
                   FaceBurst("FaceSmile", collector, "\U0001F60A"),
                   FaceBurst("FaceStar", collector, "\u2B50"),
                   FaceBurst("FaceBless", collector, "\U0001F607"),
                   FaceBurst("FaceLoveEye", collector, "\U0001F60D")};
}

}  // namespace

CollectorParts BuildCollector(const Directors& d) {
    GameObject* collector = Group(runner_names::kCollector, &d.runnerGame->transform(),
                                  Vec3(kLaneCentre, kCollectorY, kCollectorZ));
    collector->tag = runner_tags::kPearlCollector;
    auto* scoop = collector->AddComponent<engine::BoxCollider>();
    // The trigger reaches 0.75 to each side and a pearl 0.31, so pearls within about 1.06 of the
    // collector's middle touch it. Lanes are at least 1.8 apart: centred on one lane it takes that
    // lane alone, halfway between two it touches both.
    scoop->setSize(Vec3(1.5f, 1.0f, 1.6f));
    scoop->setCenter(Vec3(0.0f, 0.0f, 0.4f));
    scoop->setIsTrigger(true);
    collector->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
    Transform* c = &collector->transform();
    d.steer->collector = c;
    d.steer->anim = BuildCart(c);
    CollectorParts parts;
    Transform* jar = BuildJar(c);
    // The order is the flight order: up over the scoop, back over the jar, then down into it. The
    // points are children of the collector, so the path follows the cart as it is steered.
    parts.path = {&Group("AboveScoop", c, Vec3(0.0f, 1.9f, 0.8f))->transform(),
                  &Group("AboveJar", c, Vec3(0.0f, 2.4f, -0.65f))->transform(), jar};
    BuildCartEffects(parts, c);
    return parts;
}

void BuildPearls(const Directors& d, const CollectorParts& collector) {
    GameObject* mover = Mover("Pearls", &d.runnerGame->transform());
    // Placed before any pearl is added, since moving the parent afterwards would carry the pearls
    // off their places.
    mover->transform().setPosition(Vec3(kLaneCentre, kTrackTop, 0.0f));
    auto* looks = mover->AddComponent<PlatformPearlMaterial>();
    // Filled before the loop, which dresses each pearl in the first plain material from this list.
    looks->level = PearlMaterials();
    const engine::Prefab burst = PickUpBurst();
    int n = 0;
    for (const Vec3& at : PearlPlaces()) {
        GameObject* pearl =
            LoosePearl(++n, &mover->transform(), at, looks->level[0].materialList[0]);
        WirePearl(*pearl->AddComponent<PearlMoveUp>(), collector, burst);
    }
}

}  // namespace scenes::runner
