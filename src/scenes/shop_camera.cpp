// The shop's main camera and its moves: the opening glide from the street to the counter, and
// the moves between the customer view at the counter, the showcase wall and the top view.
#include "content/palette.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "flow/game_start_once.h"
#include "scenes/shop_kit.h"
#include "scenes/shop_parts.h"
#include "shop/shop_scene_manager.h"
#include "shop/showcase_camera_movement.h"

using engine::AnimationClip;
using engine::Euler;
using engine::GameObject;
using engine::Vec3;

namespace scenes::shop {
namespace {

struct Pose {
    Vec3 position;
    Vec3 euler;
};

// Behind the counter, looking over it at the customer and the door.
const Pose kCounterView{{0.0f, 15.0f, 20.0f}, {18.0f, 180.0f, 0.0f}};
// Facing the showcase wall at the height the panning keeps; x at the wall's right end.
const Pose kShowcaseView{
    {ShowcaseCameraMovement::kRightmostX, ShowcaseCameraMovement::kHeight, 2.0f},
    {0.0f, 0.0f, 0.0f}};
// High above the street, looking down over the front wall into the room: the furniture shows
// its lit fronts, the room fills the upper part of the screen above the upgrade buttons.
const Pose kTopView{{-11.0f, 84.0f, -42.0f}, {65.0f, 0.0f, 0.0f}};
// Half way up, looking down and turning from the door toward the back wall.
const Pose kRising{{-6.0f, 55.0f, -8.0f}, {80.0f, 90.0f, 0.0f}};

AnimationClip Move(std::string name, float length,
                   std::initializer_list<std::pair<float, Pose>> keys) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    engine::TransformTrack track;
    for (const auto& [time, pose] : keys) {
        track.position.push_back({time, pose.position});
        track.rotation.push_back({time, Euler(pose.euler)});
    }
    clip.tracks.push_back(std::move(track));
    return clip;
}

// The camera walks in from the street, through the door over the head of the customer waiting
// there, and turns round behind the counter.
AnimationClip Opening() {
    return Move("Opening", 4.3f,
                {{0.0f, {{kDoorX, 16.0f, -62.0f}, {8.0f, 0.0f, 0.0f}}},
                 {2.0f, {{kDoorX, 18.0f, -21.0f}, {14.0f, 0.0f, 0.0f}}},
                 {3.1f, {{9.0f, 19.0f, 8.0f}, {26.0f, 270.0f, 0.0f}}},
                 {4.3f, kCounterView}});
}

// Lifted over the counter, turning left toward the lounge wing, to the wall.
AnimationClip ToShowcase() {
    return Move(std::string(ShopSceneManager::kToShowcase), 2.0f,
                {{0.0f, kCounterView},
                 {1.0f, {{-3.0f, 17.0f, 12.0f}, {8.0f, 270.0f, 0.0f}}},
                 {2.0f, kShowcaseView}});
}

AnimationClip FromShowcase() {
    return Move(std::string(ShopSceneManager::kFromShowcase), 2.0f,
                {{0.0f, kShowcaseView},
                 {1.0f, {{-3.0f, 17.0f, 12.0f}, {8.0f, 270.0f, 0.0f}}},
                 {2.0f, kCounterView}});
}

AnimationClip ToTopView() {
    return Move(std::string(ShopSceneManager::kToUpgrade), 2.1f,
                {{0.0f, kCounterView}, {1.0f, kRising}, {2.1f, kTopView}});
}

AnimationClip FromTopView() {
    return Move(std::string(ShopSceneManager::kFromUpgrade), 2.1f,
                {{0.0f, kTopView}, {1.1f, kRising}, {2.1f, kCounterView}});
}

engine::Animator* AddMoves(GameObject* camera) {
    auto* animator = camera->AddComponent<engine::Animator>();
    animator->AddState("Opening", Opening());  // the default: the launch object plays it
    animator->AddState(std::string(ShopSceneManager::kToShowcase), ToShowcase());
    animator->AddState(std::string(ShopSceneManager::kFromShowcase), FromShowcase());
    animator->AddState(std::string(ShopSceneManager::kToUpgrade), ToTopView());
    animator->AddState(std::string(ShopSceneManager::kFromUpgrade), FromTopView());
    animator->SetDefaultState("Opening");
    animator->setEnabled(false);
    return animator;
}

}  // namespace

GameObject* BuildCamera(const Directors& d) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().setPosition(kCounterView.position);
    camera->transform().setEulerAngles(kCounterView.euler);
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->fieldOfView = 60.0f;
    lens->nearClipPlane = 0.5f;
    lens->farClipPlane = 400.0f;
    lens->backgroundColor = content::shop::kSkyBottom;
    AddMoves(camera);
    auto* pan = camera->AddComponent<ShowcaseCameraMovement>();
    pan->panSpeed = 20.0f;  // a full-width drag slides most of the wall's length
    pan->setEnabled(false);

    GameObject* view = GameObject::Create("CustomerView");
    view->transform().setPosition(kCounterView.position);
    view->transform().setEulerAngles(kCounterView.euler);

    d.launch->mainCamera = camera;
    d.stage->mainCamera = camera;
    d.stage->customerView = &view->transform();
    return camera;
}

}  // namespace scenes::shop
