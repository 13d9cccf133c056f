// The scoobie show-off: a hand whose wrist passes through the ring where the director poses the
// cord, a light of its own for when the scene's light goes off, a camera that frames the wrist
// and the two picture cameras (the square showcase and the tall share picture).
#include <cmath>

#include "content/palette.h"
#include "engine/camera.h"
#include "engine/render/light.h"
#include "modes/scoobie/g3_select_chain_holder.h"
#include "modes/scoobie/gameplay3_manager.h"
#include "scenes/crafting_parts.h"
#include "scenes/crafting_scoobie_names.h"
#include "scenes/shop_kit.h"
#include "shop/screenshot_handler.h"

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;
using namespace scenes::crafting::scoobie_set;

namespace scenes::crafting {
namespace {

namespace names = crafting_names;
using content::Hex;

const Vec4 kSkin = Hex(0xF5C6A5);

struct Wrist {
    Vec3 centre;
    Vec3 axis;
    float radius;
};

// The ring's centre and axis once the director has posed the cord on the hand.
Wrist PosedWrist() {
    const Quat pose = engine::Euler(Gameplay3Manager::kShowOffEuler);
    const float radius = kCordScale * kCordLength /
                         glm::radians(G3SelectChainHolder::BendAngleFor(1).value_or(373.0f));
    return {Gameplay3Manager::kShowOffPosition + pose * Vec3(0.0f, 0.0f, radius),
            // The charms hang on the ring's +X face, so the hand's palm side looks from there.
            glm::normalize(pose * Vec3(-1.0f, 0.0f, 0.0f)), radius};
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

void Limb(std::string name, Transform* parent, engine::MeshPtr mesh, Vec3 at, Vec3 along,
          Vec3 size) {
    GameObject* limb = Part(std::move(name), parent, std::move(mesh), Paint(kSkin), at, size);
    limb->transform().setRotation(FromUp(along));
}

// A forearm through the ring, the palm beyond it and four fingers with a thumb.
void BuildHandModel(Transform* step, const Wrist& w) {
    Transform* m = &Group("HandModel", step)->transform();
    const Vec3 a = w.axis;
    const float s = w.radius / 2.4f;  // the hand's size follows the ring's
    Limb("Forearm", m, UnitCylinder(), w.centre + a * 5.0f * s, a, Vec3(3.4f, 14.0f, 3.0f) * s);
    Limb("Palm", m, UnitSphere(), w.centre - a * 2.6f * s, a, Vec3(3.6f, 4.4f, 2.0f) * s);
    const Vec3 side = glm::normalize(glm::cross(a, Vec3(0.0f, 1.0f, 0.0f)));
    const Vec3 lift = glm::normalize(glm::cross(side, a));
    for (int i = 0; i < 4; ++i) {
        const float across = -1.1f + 0.75f * static_cast<float>(i);
        Limb("Finger" + std::to_string(i + 1), m, UnitSphere(),
             w.centre - a * (5.4f - 0.25f * std::abs(across)) * s + lift * across * s, a,
             Vec3(0.7f, 3.4f - 0.3f * std::abs(across + 0.4f), 0.7f) * s);
    }
    Limb("Thumb", m, UnitSphere(), w.centre - a * 3.0f * s - lift * 1.9f * s, a - lift,
         Vec3(0.8f, 2.6f, 0.8f) * s);
}

Vec3 ViewDirection(const Wrist& w) {
    const Vec3 side = glm::normalize(glm::cross(w.axis, Vec3(0.0f, 1.0f, 0.0f)));
    return -glm::normalize(-0.75f * w.axis + 0.55f * side + Vec3(0.0f, 0.25f, 0.0f));
}

engine::Camera* Lens(std::string name, Transform* parent, const Wrist& w, float distance,
                     float depth) {
    const Vec3 look = ViewDirection(w);
    GameObject* object = Group(std::move(name), parent, w.centre - look * distance);
    object->transform().setRotation(LookAlong(look));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = 40.0f;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 200.0f;
    camera->depth = depth;
    camera->backgroundColor = Hex(0xD8F3DC);
    return camera;
}

}  // namespace

void BuildScoobieShowOff(const Directors& d, const ScoobieSet&) {
    const Wrist w = PosedWrist();
    GameObject* step = Hidden(Group(names::kScoobieShowOffStep, &d.scoobie.root->transform()));
    Transform* s = &step->transform();
    GameObject* hand = Group("Hand", s, Gameplay3Manager::kShowOffPosition);
    BuildHandModel(s, w);
    const Vec3 look = ViewDirection(w);
    GameObject* wall = Block("ShowOffWall", s, Paint(Hex(0xD8F3DC)), w.centre + look * 14.0f,
                             Vec3(120.0f, 120.0f, 0.5f));
    wall->transform().setRotation(LookAlong(look));
    Sparkles("Confetti", s, w.centre - look * 2.0f + Vec3(0.0f, 2.0f, 0.0f), content::shop::kGold,
             0.4f)
        ->SetActive(true);
    GameObject* sun = Group("ShowOffLight", s);
    sun->transform().setRotation(LookAlong(look + Vec3(0.0f, -0.6f, 0.0f)));
    sun->AddComponent<engine::Light>();
    const float scale = w.radius / 2.4f;
    Lens("ShowOffCamera", s, w, 27.0f * scale, 1.0f);
    engine::Camera* showcase = Lens("ShowcaseCamera", s, w, 15.0f * scale, -2.0f);
    showcase->gameObject().AddComponent<ScreenshotHandler>()->screenshotCamera = showcase;
    engine::Camera* share = Lens("ShareCamera", s, w, 20.0f * scale, -3.0f);
    share->gameObject().AddComponent<ShareScreenshotCamera>()->shareScreenshotCamera = share;
    d.scoobie.manager->showoffStep = step;
    d.scoobie.manager->hand = hand;
}

}  // namespace scenes::crafting
