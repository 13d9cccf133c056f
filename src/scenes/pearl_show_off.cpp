/*
 * Builds one hidden stage for a scene's win and hands back the object to show and the bracelet to
 * recolour. Each piece hangs under a single show-off object that is not moved here; `centre` is
 * added to the offsets instead, so props and cameras share the same coordinates. Colours come from
 * the caller's paint function and the string from its mesh name, which keeps each scene's cached
 * pieces its own.
 */
#include "scenes/pearl_show_off.h"

#include <cmath>

#include "content/content_cache.h"
#include "content/palette.h"
#include "content/primitive_meshes.h"
#include "engine/camera.h"
#include "shared/rotate_beads.h"
#include "shop/screenshot_handler.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using namespace scenes::kit;

namespace scenes {
namespace {

using content::Hex;

constexpr float kRingRadius = 2.3f;

// The string, its clasp, then the pearls: the order the show-off's dressing relies on.
GameObject* BuildBracelet(Transform* stage, Vec3 centre, const PearlShowOff& look) {
    // The spin turns about its own right axis, which faces the cameras.
    GameObject* spin = Group("BraceletSpin", stage, centre);
    // The ring lies in this group's YZ plane, so its axis is +X. The 68 degree yaw swings that
    // axis to about (0.37, 0, -0.93), toward the cameras at -Z but 22 degrees short of face-on.
    spin->transform().setEulerAngles(Vec3(0.0f, 68.0f, 0.0f));
    spin->AddComponent<RotateBeads>()->speed = 0.35f;
    GameObject* thread = Group("PearlBracelet", &spin->transform());
    Transform* t = &thread->transform();
    engine::MeshPtr string = content::Cache().Mesh(
        look.stringMesh, [] { return content::MakeTorus(kRingRadius, 0.05f, 64, 8); });
    Part("String", t, string, look.paint("BraceletString", Hex(0xF2B8C6)), Vec3(0.0f), Vec3(1.0f),
         Vec3(0.0f, 0.0f, 90.0f));
    Block("Clasp", t, look.paint("BraceletClasp", content::shop::kGold),
          Vec3(0.0f, -kRingRadius, 0.0f), Vec3(0.3f, 0.25f, 0.55f));
    // With 24 pearls the step is 360 / 24.5, about 14.7 degrees. The first pearl sits 11 degrees
    // past the bottom and the last 11 degrees before it, so the clasp gets a 22 degree gap, one
    // and a half steps wide.
    const float pearls = static_cast<float>(look.pearls);
    for (int i = 0; i < look.pearls; ++i) {
        // Leaves a gap at the bottom where the clasp sits.
        const float a =
            glm::radians(-90.0f + 360.0f * (static_cast<float>(i) + 0.75f) / (pearls + 0.5f));
        Part("BraceletPearl" + std::to_string(i + 1), t, UnitSphere(),
             look.paint(look.pearlPaint, Hex(0xFFF8EE)),
             Vec3(0.0f, kRingRadius * std::sin(a), kRingRadius * std::cos(a)),
             Vec3(look.pearlSize));
    }
    // The inner group is returned, not the spin: its children are the string, then the clasp, then
    // pearl i at index i + 2.
    return thread;
}

engine::Camera* Lens(std::string name, Transform* stage, Vec3 at, Vec3 lookAt, float fov,
                     float depth, engine::Vec4 backdrop) {
    GameObject* object = Group(std::move(name), stage, at);
    object->transform().LookAt(lookAt);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = fov;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 60.0f;
    camera->depth = depth;
    camera->backgroundColor = backdrop;
    return camera;
}

void BuildPictureCameras(Transform* stage, Vec3 centre, engine::Vec4 backdrop) {
    engine::Camera* showcase = Lens("ShowcaseCamera", stage, centre + Vec3(0.0f, 0.6f, -9.0f),
                                    centre, 38.0f, -2.0f, backdrop);
    showcase->gameObject().AddComponent<ScreenshotHandler>()->screenshotCamera = showcase;
    // Farther back, wider in angle and aimed 0.6 below the centre, so this picture takes in more
    // of the cushion than the showcase one.
    engine::Camera* share = Lens("ShareCamera", stage, centre + Vec3(0.0f, 0.3f, -11.5f),
                                 centre + Vec3(0.0f, -0.6f, 0.0f), 44.0f, -3.0f, backdrop);
    share->gameObject().AddComponent<ShareScreenshotCamera>()->shareScreenshotCamera = share;
}

// A soft wall, a velvet cushion, any floating bubbles and a little confetti behind the bracelet.
void BuildStage(Transform* stage, Vec3 centre, const PearlShowOff& look) {
    Block("ShowOffWall", stage, look.paint("ShowOffWall", look.backdrop),
          centre + Vec3(0.0f, 0.0f, 7.0f), Vec3(80.0f, 60.0f, 0.5f));
    // The cushion's top lies 2.2 below the centre, just above the ring's lowest point at 2.3, so
    // the bracelet seems to rest in it.
    Part("Cushion", stage, UnitSphere(), look.paint("Cushion", look.cushion),
         centre + Vec3(0.0f, -kRingRadius - 0.6f, 0.8f), Vec3(7.0f, 1.4f, 3.0f));
    for (const Vec3& at : look.bubbles)
        Part("FloatingBubble", stage, UnitSphere(), look.paint("FloatingBubble", Hex(0xFFC6DC)),
             centre + at, Vec3(0.9f));
    Sparkles("Confetti", stage, centre + Vec3(0.0f, 3.5f, -1.0f), content::shop::kGold, 0.5f)
        ->SetActive(true);
}

// Words over the show-off, so the win reads as the player's own bracelet.
void BuildCaption(GameObject* showOff, const PearlShowOff& look) {
    engine::Canvas* canvas = ScreenCanvas("ShowOffCanvas", 3);
    // Moved under the show-off so that the caption hides and appears with it.
    canvas->transform().SetParent(&showOff->transform(), false);
    Label("Caption", &canvas->transform(), look.captionAt, look.caption, look.captionSize,
          Hex(0xE0607E))
        ->raycastTarget = false;
}

}  // namespace

PearlShowOffParts BuildPearlShowOff(Vec3 centre, const PearlShowOff& look) {
    GameObject* showOff = Hidden(GameObject::Create(look.name));
    Transform* stage = &showOff->transform();
    GameObject* bracelet = BuildBracelet(stage, centre, look);
    BuildStage(stage, centre, look);
    Lens("ShowOffCamera", stage, centre + look.cameraAt, centre + look.cameraLooksAt, 40.0f, 1.0f,
         look.backdrop);
    BuildPictureCameras(stage, centre, look.backdrop);
    BuildCaption(showOff, look);
    return {showOff, bracelet};
}

}  // namespace scenes
