// The end's show-off: a pearl bracelet in the colours of the popped toy turning slowly on a
// cushion, on a stage far from the play, its own camera over the whole screen, and the two
// picture cameras that frame it for the showcase and share pictures.
#include <cmath>
#include <string>

#include "content/content_cache.h"
#include "content/palette.h"
#include "content/primitive_meshes.h"
#include "engine/camera.h"
#include "modes/popit/fidget_game_manager.h"
#include "modes/popit/fidget_material_parse.h"
#include "modes/runner/show_off_pearl_materials.h"
#include "scenes/popit_names.h"
#include "scenes/popit_parts.h"
#include "scenes/shop_kit.h"
#include "shared/rotate_beads.h"
#include "shop/screenshot_handler.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes::popit {
namespace {

using content::Hex;

constexpr int kBraceletPearls = 24;
constexpr float kRingRadius = 2.3f;
const Vec4 kBackdrop = Hex(0xFFE1EC);

// The pearls' colours of one toy, one material for each of its bubble colours.
FidgetMaterials PearlsOf(::popit::Toy toy) {
    const ToyLook& look = LookOf(toy);
    FidgetMaterials set;
    for (std::size_t i = 0; i < look.colours.size(); ++i)
        set.materiallist.push_back(
            NamedPaint(std::string(look.name) + "Pearl" + std::to_string(i), look.colours[i]));
    return set;
}

// Entry k of each list is pair k's toy; entry 0 is never read.
void FillColours(FidgetMaterialParse& colours) {
    colours.level.assign(1, {});
    colours.levelType2.assign(1, {});
    for (const ::popit::ToyPair& pair : ::popit::kPairTable) {
        colours.level.push_back(PearlsOf(pair.coolToy));
        colours.levelType2.push_back(PearlsOf(pair.simpleToy));
    }
}

// The string, its clasp, then the pearls: the order the show-off's dressing relies on.
GameObject* BuildBracelet(Transform* stage, Vec3 centre) {
    // The spin turns about its own right axis, which faces the cameras.
    GameObject* spin = Group("BraceletSpin", stage, centre);
    spin->transform().setEulerAngles(Vec3(0.0f, 68.0f, 0.0f));
    spin->AddComponent<RotateBeads>()->speed = 0.35f;
    GameObject* thread = Group("PearlBracelet", &spin->transform());
    Transform* t = &thread->transform();
    engine::MeshPtr string = content::Cache().Mesh(
        "popit/string", [] { return content::MakeTorus(kRingRadius, 0.05f, 64, 8); });
    Part("String", t, string, NamedPaint("BraceletString", Hex(0xF2B8C6)), Vec3(0.0f), Vec3(1.0f),
         Vec3(0.0f, 0.0f, 90.0f));
    Block("Clasp", t, NamedPaint("BraceletClasp", content::shop::kGold),
          Vec3(0.0f, -kRingRadius, 0.0f), Vec3(0.3f, 0.25f, 0.55f));
    for (int i = 0; i < kBraceletPearls; ++i) {
        // Leaves a gap at the bottom where the clasp sits.
        const float a = glm::radians(-90.0f + 360.0f * (static_cast<float>(i) + 0.75f) /
                                                  (static_cast<float>(kBraceletPearls) + 0.5f));
        Part("BraceletPearl" + std::to_string(i + 1), t, UnitSphere(),
             NamedPaint("PearlPlain", Hex(0xFFF8EE)),
             Vec3(0.0f, kRingRadius * std::sin(a), kRingRadius * std::cos(a)), Vec3(0.6f));
    }
    return thread;
}

engine::Camera* Lens(std::string name, Transform* stage, Vec3 at, Vec3 lookAt, float fov,
                     float depth) {
    GameObject* object = Group(std::move(name), stage, at);
    object->transform().LookAt(lookAt);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = fov;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 60.0f;
    camera->depth = depth;
    camera->backgroundColor = kBackdrop;
    return camera;
}

void BuildPictureCameras(Transform* stage, Vec3 centre) {
    engine::Camera* showcase =
        Lens("ShowcaseCamera", stage, centre + Vec3(0.0f, 0.6f, -9.0f), centre, 38.0f, -2.0f);
    showcase->gameObject().AddComponent<ScreenshotHandler>()->screenshotCamera = showcase;
    engine::Camera* share = Lens("ShareCamera", stage, centre + Vec3(0.0f, 0.3f, -11.5f),
                                 centre + Vec3(0.0f, -0.6f, 0.0f), 44.0f, -3.0f);
    share->gameObject().AddComponent<ShareScreenshotCamera>()->shareScreenshotCamera = share;
}

// A soft wall, a velvet cushion and a few bubbles floating behind the bracelet.
void BuildStage(Transform* stage, Vec3 centre) {
    Block("ShowOffWall", stage, NamedPaint("ShowOffWall", kBackdrop),
          centre + Vec3(0.0f, 0.0f, 7.0f), Vec3(80.0f, 60.0f, 0.5f));
    Part("Cushion", stage, UnitSphere(), NamedPaint("Cushion", Hex(0xB8E2F2)),
         centre + Vec3(0.0f, -kRingRadius - 0.6f, 0.8f), Vec3(7.0f, 1.4f, 3.0f));
    const Vec3 floats[] = {
        {-4.2f, 2.8f, 3.0f}, {4.0f, 3.4f, 3.5f}, {-3.6f, -1.2f, 4.0f}, {4.4f, -0.6f, 3.0f}};
    for (const Vec3& at : floats)
        Part("FloatingBubble", stage, UnitSphere(), NamedPaint("FloatingBubble", Hex(0xFFC6DC)),
             centre + at, Vec3(0.9f));
    Sparkles("Confetti", stage, centre + Vec3(0.0f, 3.5f, -1.0f), content::shop::kGold, 0.5f)
        ->SetActive(true);
}

void BuildCaption(GameObject* showOff) {
    engine::Canvas* canvas = ScreenCanvas("ShowOffCanvas", 3);
    canvas->transform().SetParent(&showOff->transform(), false);
    Label("Caption", &canvas->transform(),
          {Vec2(0.5f, 1.0f), Vec2(0.0f, -130.0f), Vec2(480.0f, 80.0f)}, "POP-IT PEARLS!", 40,
          Hex(0xE0607E))
        ->raycastTarget = false;
}

}  // namespace

void BuildShowOff(const Directors& d) {
    GameObject* showOff = Hidden(GameObject::Create(popit_names::kShowOff));
    Transform* stage = &showOff->transform();
    const Vec3 centre = kShowOffAt;
    d.showOff->thread = BuildBracelet(stage, centre);
    FillColours(*d.colours);
    BuildStage(stage, centre);
    Lens("ShowOffCamera", stage, centre + Vec3(0.0f, 0.8f, -13.0f),
         centre + Vec3(0.0f, -0.4f, 0.0f), 40.0f, 1.0f);
    BuildPictureCameras(stage, centre);
    BuildCaption(showOff);
    d.game->showOff = showOff;
}

}  // namespace scenes::popit
