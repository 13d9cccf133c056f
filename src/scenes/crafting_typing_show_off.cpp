// The typing mode's show-off stage, far below the set: a raised forearm and hand, the six finished
// bracelets round its wrist (one per word length, three to eight characters, hidden until the
// show-off picks one), its own view camera and the two picture cameras, flowers and sparkles.
#include <cmath>

#include "content/palette.h"
#include "content/primitive_meshes.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/effects/particle_system.h"
#include "modes/typing/gameplay4_manager.h"
#include "modes/typing/keyboard_printing.h"
#include "modes/typing/pearl_thread_bend.h"
#include "scenes/crafting_parts.h"
#include "scenes/shop_kit.h"
#include "shop/screenshot_handler.h"

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes::crafting {
namespace {

using content::Hex;

constexpr float kBeadStep = 0.85f, kBeadSize = 0.8f, kEndRoom = 0.45f;
constexpr float kBendSpeed = 2.5f;  // degrees per tick: -370 within the five seconds
const Vec4 kSkin = Hex(0xF2C6A0);
const Vec4 kGold = Hex(0xF4C95D);
const Vec3 kWrist = kTypingShowOffAt;  // the ring's centre, on the forearm's axis

Quat LookAlong(const Vec3& direction) {
    const Vec3 d = glm::normalize(direction);
    return engine::Euler(glm::degrees(-std::asin(d.y)), glm::degrees(std::atan2(d.x, d.z)), 0.0f);
}

float BraceletLength(int letters) {
    return static_cast<float>(8 + letters) * kBeadStep + 2.0f * kEndRoom;
}

// Along its Z axis: pearls 2 to 5, the letters from child 10, pearls 6 to 9; the bend curls it
// toward -X round a centre one radius from its first end.
GameObject* Bracelet(int letters, Transform* parent) {
    const float length = BraceletLength(letters);
    const float start = -0.5f * length;
    GameObject* bracelet = Hidden(Group("PreMadeBracelet" + std::to_string(letters), parent));
    Transform* b = &bracelet->transform();
    Part("Cord", b, UnitCylinder(), Paint(Hex(0xF7F1E3)), Vec3(0.0f), Vec3(0.12f, length, 0.12f),
         Vec3(90.0f, 0.0f, 0.0f));
    Part("Clasp", b, UnitSphere(), Paint(kGold), Vec3(0.0f, 0.0f, start + 0.15f), Vec3(0.35f));
    auto at = [&](int place) {
        return Vec3(0.0f, 0.0f, start + kEndRoom + kBeadStep * (static_cast<float>(place) + 0.5f));
    };
    for (int i = 0; i < 8; ++i) {
        const int place = i < 4 ? i : letters + i;
        Part("Pearl" + std::to_string(i + 2), b, UnitSphere(), Paint(Vec4(1.0f)), at(place),
             Vec3(kBeadSize));
    }
    for (int k = 0; k < letters; ++k)
        Part("Letter" + std::to_string(k + 1), b, UnitBox(), Paint(Vec4(1.0f)), at(4 + k),
             Vec3(kBeadSize));
    // Turned so the middle of the word, half way round the ring, faces the cameras.
    const float radius = length / glm::radians(-PearlThreadBend::kRingAngle);
    b->setLocalRotation(engine::Euler(0.0f, -90.0f, 0.0f));
    b->setPosition(kWrist + Vec3(start, 0.0f, radius));
    auto* bend = bracelet->AddComponent<PearlThreadBend>();
    bend->speed = kBendSpeed;
    return bracelet;
}

GameObject* Limb(std::string name, Transform* parent, engine::MeshPtr mesh, Vec3 at, Vec3 size) {
    return Part(std::move(name), parent, std::move(mesh), Paint(kSkin), at, size);
}

// A forearm held up through the ring, the palm and fingers above it; the fingers wiggle once the
// hand is shown.
GameObject* BuildHand(Transform* step) {
    GameObject* hand = Group("TypingHand", step);
    Transform* h = &hand->transform();
    Limb("Forearm", h, UnitCylinder(), kWrist + Vec3(0.0f, -4.0f, 0.0f), Vec3(2.3f, 14.0f, 2.2f));
    Limb("Palm", h, UnitSphere(), kWrist + Vec3(0.0f, 4.6f, 0.0f), Vec3(3.2f, 4.2f, 1.8f));
    GameObject* fingers = Group("Fingers", h, kWrist + Vec3(0.0f, 6.0f, 0.0f));
    for (int i = 0; i < 4; ++i)
        Limb("Finger" + std::to_string(i + 1), &fingers->transform(), UnitSphere(),
             Vec3(-1.1f + 0.73f * static_cast<float>(i), 1.6f, 0.0f),
             Vec3(0.7f, 3.0f, 0.7f));
    engine::AnimationClip clip;
    clip.name = "Wave";
    clip.length = 2.4f;
    clip.loop = true;
    clip.tracks.push_back(engine::TransformTrack{
        &fingers->transform(),
        {},
        {},
        {{0.0f, Vec3(1.0f)}, {1.2f, Vec3(1.08f, 1.0f, 1.08f)}, {2.4f, Vec3(1.0f)}}});
    auto* animator = hand->AddComponent<engine::Animator>();
    animator->AddState("Wave", std::move(clip));
    animator->SetDefaultState("Wave");
    animator->setEnabled(false);
    return hand;
}

engine::Camera* Lens(std::string name, Transform* parent, float distance, float depth) {
    const Vec3 look = glm::normalize(Vec3(0.0f, -0.35f, 1.0f));
    GameObject* object = Group(std::move(name), parent, kWrist - look * distance);
    object->transform().setRotation(LookAlong(look));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = 40.0f;
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = 200.0f;
    camera->depth = depth;
    camera->backgroundColor = Hex(0xFFE3EC);
    return camera;
}

void BuildCameras(Transform* step) {
    Lens("TypingShowOffCamera", step, 17.0f, 1.0f);
    engine::Camera* showcase = Lens("TypingShowcaseCamera", step, 11.0f, -2.0f);
    showcase->gameObject().AddComponent<ScreenshotHandler>()->screenshotCamera = showcase;
    engine::Camera* share = Lens("TypingShareCamera", step, 15.0f, -3.0f);
    share->gameObject().AddComponent<ShareScreenshotCamera>()->shareScreenshotCamera = share;
}

engine::ParticleSystem* Burst(std::string name, Transform* parent, Vec3 at, Vec4 color) {
    return Sparkles(std::move(name), parent, at, color, 0.5f)
        ->GetComponent<engine::ParticleSystem>();
}

}  // namespace

void BuildTypingShowOff(const Directors& d, const TypingSet&) {
    Gameplay4Manager& m = *d.typing.manager;
    GameObject* step = Hidden(Group("ShowoffStep", &d.typing.root->transform()));
    Transform* s = &step->transform();
    Part("ShowoffWall", s, UnitBox(), Paint(Hex(0xFFE3EC)), kWrist + Vec3(0.0f, 0.0f, 20.0f),
         Vec3(120.0f, 120.0f, 0.5f));
    GameObject* hand = BuildHand(s);
    // Out of the hidden stage, so the chosen one is merged while the typing step still shows.
    GameObject* bracelets = Group("PreMadeBracelets", &d.typing.root->transform());
    for (int n = Gameplay4Manager::kShortestWord; n <= Gameplay4Manager::kLongestWord; ++n)
        m.pre_madeBracelets[n - Gameplay4Manager::kShortestWord] =
            Bracelet(n, &bracelets->transform());
    BuildCameras(s);
    m.showoffStep = step;
    m.hand = hand;
    m.flower1 = Burst("Flower1", s, kWrist + Vec3(-5.0f, 5.0f, -2.0f), Hex(0xFF8FB1));
    m.flower2 = Burst("Flower2", s, kWrist + Vec3(5.0f, 5.0f, -2.0f), Hex(0xF9C74F));
    m.flower3 = Burst("Flower3", s, kWrist + Vec3(0.0f, 8.0f, -2.0f), Hex(0xB5E8FF));
    m.sparkle = Burst("Sparkle", s, kWrist + Vec3(0.0f, 1.0f, -4.0f), kGold);
    m.showoffSound = Sound("ShowoffSound", s, content::SoundId::Ting);
    m.completeBracelet = Burst("CompleteBracelet", &d.typing.root->transform(),
                               kPearlThreadAt + Vec3(0, 1, -1), kGold);
}

}  // namespace scenes::crafting
