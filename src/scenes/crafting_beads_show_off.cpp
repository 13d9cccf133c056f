// The beads show-off: a hand whose wrist passes through the ring where the director poses it, a
// camera of its own over a soft backdrop, and the two picture cameras (the square showcase
// picture and the tall share picture) that frame the same wrist.
#include <algorithm>
#include <cmath>

#include "content/palette.h"
#include "engine/camera.h"
#include "modes/beads/bend_thread.h"
#include "modes/beads/gameplay2_manager.h"
#include "scenes/crafting_beads_names.h"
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
namespace names = crafting_names;

// The hand's scale makes the posed ring keep its own size in the world.
constexpr float kHandScale = 1.0f / GamePlay2Manager::kShowOffScale;
const Vec4 kSkin = Hex(0xF5C6A5);
// The ring is small; the hand is built to fit through it.
const float kRing = beads::RingRadius(BendThread::kDefaultBendAngle);
const float kLimb = kRing / 1.35f;

struct Wrist {
    Vec3 centre;
    Vec3 axis;
};

// The ring's centre is its parent's origin; its axis is the parent's right.
Wrist PosedWrist() {
    const Quat pose = engine::Euler(GamePlay2Manager::kShowOffEuler);
    return {GamePlay2Manager::kShowOffPosition, glm::normalize(pose * Vec3(1.0f, 0.0f, 0.0f))};
}

Quat FromUp(const Vec3& to) {
    const Vec3 up(0.0f, 1.0f, 0.0f);
    const Vec3 axis = glm::cross(up, to);
    const float dot = glm::dot(up, glm::normalize(to));
    if (glm::length(axis) < 1e-5f)
        return dot > 0.0f ? engine::Identity() : engine::AngleAxis(180.0f, Vec3(1, 0, 0));
    return engine::AngleAxis(glm::degrees(std::acos(std::clamp(dot, -1.0f, 1.0f))),
                             glm::normalize(axis));
}

Quat LookAlong(const Vec3& direction) {
    const Vec3 d = glm::normalize(direction);
    return engine::Euler(glm::degrees(-std::asin(d.y)), glm::degrees(std::atan2(d.x, d.z)), 0.0f);
}

void Limb(std::string name, Transform* parent, Vec3 at, Vec3 along, Vec3 size) {
    GameObject* limb = Part(std::move(name), parent, UnitSphere(), Paint(kSkin), at, size * kLimb);
    limb->transform().setRotation(FromUp(along));
}

// A forearm through the ring, the palm beyond it, four fingers and a thumb.
void BuildHandModel(Transform* step, const Wrist& w) {
    GameObject* model = Group("BeadsHandModel", step);
    Transform* m = &model->transform();
    const Vec3 a = w.axis;
    Part("Forearm", m, UnitCylinder(), Paint(kSkin), w.centre + a * 5.0f * kLimb,
         Vec3(1.5f, 12.0f, 1.4f) * kLimb)
        ->transform()
        .setRotation(FromUp(a));
    Limb("Palm", m, w.centre - a * 2.0f * kLimb, a, Vec3(1.9f, 3.0f, 1.0f));
    // Fingers and thumb spread across the view, so none hides behind another.
    const Vec3 side = glm::normalize(glm::cross(a, Vec3(0.0f, 0.0f, 1.0f)));
    for (int i = 0; i < 4; ++i) {
        const float across = -0.75f + 0.5f * static_cast<float>(i);
        Limb("Finger" + std::to_string(i + 1), m,
             w.centre - a * (4.3f - 0.2f * std::abs(across)) * kLimb + side * across * kLimb, a,
             Vec3(0.45f, 2.4f - 0.2f * std::abs(across + 0.3f), 0.45f));
    }
    Limb("Thumb", m, w.centre - (a * 2.4f + side * 1.2f) * kLimb, a - side * 0.8f,
         Vec3(0.5f, 1.8f, 0.5f));
}

// From the front and a little to the side, so the ring shows as a loop round the wrist.
Vec3 ViewDirection(const Wrist& w) {
    const Vec3 side = glm::normalize(glm::cross(w.axis, Vec3(0.0f, 0.0f, 1.0f)));
    return -glm::normalize(Vec3(0.0f, 0.0f, -1.0f) + 0.45f * side - 0.35f * w.axis);
}

engine::Camera* Lens(std::string name, Transform* parent, const Wrist& w, float distance,
                     float depth) {
    const Vec3 look = ViewDirection(w);
    GameObject* object = Group(std::move(name), parent, w.centre - look * distance);
    object->transform().setRotation(LookAlong(look));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = 40.0f;
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 100.0f;
    camera->depth = depth;
    camera->backgroundColor = Hex(0xE8E4FF);
    return camera;
}

void BuildPictureCameras(Transform* step, const Wrist& w) {
    engine::Camera* showcase = Lens("BeadsShowcaseCamera", step, w, 5.0f, -2.0f);
    showcase->gameObject().AddComponent<ScreenshotHandler>()->screenshotCamera = showcase;
    engine::Camera* share = Lens("BeadsShareCamera", step, w, 6.5f, -3.0f);
    share->gameObject().AddComponent<ShareScreenshotCamera>()->shareScreenshotCamera = share;
}

void BuildBackdrop(Transform* step, const Wrist& w) {
    const Vec3 look = ViewDirection(w);
    GameObject* wall = Block("BeadsShowOffWall", step, Paint(Hex(0xE8E4FF)), w.centre + look * 8.0f,
                             Vec3(60.0f, 60.0f, 0.3f));
    wall->transform().setRotation(LookAlong(look));
    Sparkles("BeadsConfetti", step, w.centre - look * 1.5f + Vec3(0.0f, 1.5f, 0.0f),
             content::shop::kGold, 0.3f)
        ->SetActive(true);
}

}  // namespace

void BuildBeadsShowOff(const Directors& d, BeadsSet&) {
    const Wrist w = PosedWrist();
    GameObject* step = Hidden(Group(names::kBeadsShowOffStep, &d.beads.root->transform()));
    Transform* s = &step->transform();
    GameObject* hand = Group("BeadsHand", s, GamePlay2Manager::kShowOffPosition);
    hand->transform().setLocalScale(Vec3(kHandScale));
    BuildHandModel(s, w);
    BuildBackdrop(s, w);
    d.beads.manager->Camera3 = Lens("BeadsShowOffCamera", s, w, 8.0f, 1.0f);
    BuildPictureCameras(s, w);
    d.beads.manager->ShowOffStep = step;
    d.beads.manager->hand = hand;
}

}  // namespace scenes::crafting
