// The show-off: a hand whose wrist passes through the ring where the director poses the bracelet,
// a camera of its own that frames it over a soft backdrop, and the two picture cameras (the
// square showcase picture and the tall share picture) that frame the same wrist.
#include <cmath>

#include "content/palette.h"
#include "content/primitive_meshes.h"
#include "content/procedural_textures.h"
#include "engine/camera.h"
#include "modes/thread/gameplay1_manager.h"
#include "scenes/crafting_parts.h"
#include "scenes/crafting_thread_names.h"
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

namespace names = crafting_names;

using content::Hex;

// The hand's scale makes the posed bracelet keep its own size in the world.
constexpr float kHandScale = 1.0f / Gameplay1Manager::kShowOffScale;
const Vec4 kSkin = Hex(0xF5C6A5);

// The ring's centre and axis once the director has posed the bracelet root.
struct Wrist {
    Vec3 centre;
    Vec3 axis;
};

Wrist PosedWrist() {
    const Quat pose =
        engine::Euler(Gameplay1Manager::kShowOffEuler) * engine::Euler(Vec3(0.0f, 0.0f, -90.0f));
    const float radius = (kBraceletLength + 1.2f) / glm::radians(560.0f);
    return {Gameplay1Manager::kShowOffPosition + pose * Vec3(-1.2f, radius, 0.0f),
            glm::normalize(pose * Vec3(0.0f, 0.0f, 1.0f))};
}

// The rotation that turns +Y onto `to`.
Quat FromUp(const Vec3& to) {
    const Vec3 up(0.0f, 1.0f, 0.0f);
    const Vec3 axis = glm::cross(up, to);
    const float dot = glm::dot(up, glm::normalize(to));
    if (glm::length(axis) < 1e-5f)
        return dot > 0.0f ? engine::Identity() : engine::AngleAxis(180.0f, Vec3(1, 0, 0));
    return engine::AngleAxis(glm::degrees(std::acos(std::clamp(dot, -1.0f, 1.0f))),
                             glm::normalize(axis));
}

// A camera's rotation looking along `direction` with the world's up kept up.
Quat LookAlong(const Vec3& direction) {
    const Vec3 d = glm::normalize(direction);
    return engine::Euler(glm::degrees(-std::asin(d.y)), glm::degrees(std::atan2(d.x, d.z)), 0.0f);
}

GameObject* Limb(std::string name, Transform* parent, engine::MeshPtr mesh, Vec3 at, Vec3 along,
                 Vec3 size) {
    GameObject* limb = Part(std::move(name), parent, std::move(mesh), Paint(kSkin), at, size);
    limb->transform().setRotation(FromUp(along));
    return limb;
}

// A forearm through the ring, the palm beyond it and four fingers with a thumb.
void BuildHandModel(Transform* step, const Wrist& w) {
    GameObject* model = Group("HandModel", step);
    Transform* m = &model->transform();
    const Vec3 a = w.axis;
    Limb("Forearm", m, UnitCylinder(), w.centre + a * 5.0f, a, Vec3(2.7f, 14.0f, 2.5f));
    Limb("Palm", m, UnitSphere(), w.centre - a * 2.6f, a, Vec3(3.4f, 4.2f, 1.9f));
    const Vec3 side = glm::normalize(glm::cross(a, Vec3(0.0f, 1.0f, 0.0f)));
    const Vec3 lift = glm::normalize(glm::cross(side, a));
    for (int i = 0; i < 4; ++i) {
        const float across = -1.1f + 0.75f * static_cast<float>(i);
        Limb("Finger" + std::to_string(i + 1), m, UnitSphere(),
             w.centre - a * (5.4f - 0.25f * std::abs(across)) + lift * across, a,
             Vec3(0.7f, 3.4f - 0.3f * std::abs(across + 0.4f), 0.7f));
    }
    Limb("Thumb", m, UnitSphere(), w.centre - a * 3.0f - lift * 1.9f, a - lift,
         Vec3(0.8f, 2.6f, 0.8f));
}

// Looks at the wrist from the front and a little to the side, so the ring shows as a loop.
Vec3 ViewDirection(const Wrist& w) {
    const Vec3 side = glm::normalize(glm::cross(w.axis, Vec3(0.0f, 1.0f, 0.0f)));
    const Vec3 toCamera = glm::normalize(-0.75f * w.axis + 0.55f * side + Vec3(0.0f, 0.25f, 0.0f));
    return -toCamera;
}

engine::Camera* Lens(std::string name, Transform* parent, const Wrist& w, float distance,
                     float depth) {
    const Vec3 look = ViewDirection(w);
    GameObject* object = Group(std::move(name), parent, w.centre - look * distance);
    object->transform().setRotation(LookAlong(look));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = 40.0f;
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = 200.0f;
    camera->depth = depth;
    camera->backgroundColor = Hex(0xFFC9D9);
    return camera;
}

void BuildPictureCameras(Transform* step, const Wrist& w) {
    engine::Camera* showcase = Lens("ShowcaseCamera", step, w, 15.0f, -2.0f);
    auto* square = showcase->gameObject().AddComponent<ScreenshotHandler>();
    square->screenshotCamera = showcase;
    engine::Camera* share = Lens("ShareCamera", step, w, 20.0f, -3.0f);
    auto* tall = share->gameObject().AddComponent<ShareScreenshotCamera>();
    tall->shareScreenshotCamera = share;
}

// A pastel wall far behind the wrist, facing the show-off camera.
void BuildShowOffBackdrop(Transform* step, const Wrist& w) {
    const Vec3 look = ViewDirection(w);
    // A thin slab rather than a one-sided quad, so it shows whichever way it is turned.
    GameObject* wall = Block("ShowOffWall", step, Paint(Hex(0xFFC9D9)), w.centre + look * 14.0f,
                             Vec3(120.0f, 120.0f, 0.5f));
    wall->transform().setRotation(LookAlong(look));
    Sparkles("Confetti", step, w.centre - look * 3.0f + Vec3(0.0f, 4.0f, 0.0f),
             content::shop::kGold, 0.6f)
        ->SetActive(true);
}

}  // namespace

void BuildShowOff(const Directors& d, ThreadSet&) {
    const Wrist w = PosedWrist();
    GameObject* step = Hidden(Group(names::kShowOffStep, &d.thread.root->transform()));
    Transform* s = &step->transform();
    GameObject* hand = Group("Hand", s, Gameplay1Manager::kShowOffPosition);
    hand->transform().setLocalScale(Vec3(kHandScale));
    BuildHandModel(s, w);
    BuildShowOffBackdrop(s, w);
    Lens("ShowOffCamera", s, w, 27.0f, 1.0f);
    BuildPictureCameras(s, w);
    d.thread.manager->ShowOffStep = step;
    d.thread.manager->hand = hand;
}

}  // namespace scenes::crafting
