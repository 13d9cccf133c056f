// The play's world: the camera and light, the ten pop-it toys (each a soft slab of its shape with
// its rows of rainbow bubbles, every bubble with its collider, its magnet deformer and a pearl
// inside), the pearl box below with its trigger and floor, and the toys' and camera's end
// animations.
#include <string>

#include "content/content_cache.h"
#include "content/palette.h"
#include "content/primitive_meshes.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/deform/magnet_deformer.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/light.h"
#include "modes/popit/enable_pearl_collider.h"
#include "modes/popit/fidget_game_manager.h"
#include "modes/popit/fidget_wobble.h"
#include "modes/popit/popit_tags.h"
#include "modes/popit/popping_control.h"
#include "scenes/popit_names.h"
#include "scenes/popit_parts.h"
#include "scenes/shop_kit.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;
using ::popit::Toy;

namespace scenes::popit {

// The cache key holds the name but not the colour, so each colour needs a name of its own. The
// prefix keeps these names apart from those of other scenes in the shared cache.
engine::MaterialPtr NamedPaint(const std::string& name, Vec4 color) {
    return content::Cache().Material("popit/" + name, [&] {
        auto m = std::make_shared<engine::Material>(name, engine::ShaderKind::Lit);
        m->setColor(color);
        return m;
    });
}

namespace {

using content::Hex;
namespace names = popit_names;

const Vec3 kBubbleScale{0.64f, 0.64f, 0.42f};
constexpr float kBubbleFront = -0.2f;  // bubbles stand proud of the slab, toward the camera
// The pearl's size in the toy's units, before BuildPearl corrects it for the bubble's scale.
constexpr float kPearlSize = 0.36f;
const Vec3 kCameraAt{0.0f, -0.7f, -15.0f};
const Vec3 kCameraLooksAt{0.0f, -0.9f, 0.0f};

// The radius of 0.5 matches the collider that BuildBubble adds, so the touch area follows the
// visible bubble; change both together.
engine::MeshPtr BubbleMesh() {
    return content::Cache().Mesh("popit/bubble", [] { return content::MakeSphere(0.5f, 20, 14); });
}

// A bubble's pearl: hidden inside until the pop, held still until it drops, a trigger until it
// lands in the box, and out of the finger's rays throughout.
GameObject* BuildPearl(Transform* bubble, Vec4 colour) {
    // The bubble's uneven scale would squash its child, so the size is divided by it: 0.36 / 0.64
    // = 0.5625 across and 0.36 / 0.42 = 0.857 in depth, which the bubble's scale brings back to
    // 0.36 on each axis.
    GameObject* pearl = Part("Pearl", bubble, UnitSphere(), Paint(colour), Vec3(0.0f, 0.0f, 0.25f),
                             Vec3(kPearlSize) / kBubbleScale);
    pearl->tag = popit_tags::kPearlPopGame;
    pearl->setLayer(kPearlLayer);
    // Only the drawing is switched off; the object stays active with its body and collider.
    pearl->GetComponent<engine::MeshRenderer>()->setEnabled(false);
    auto* body = pearl->AddComponent<engine::Rigidbody>();
    // Two separate holds: gravity can pull the pearl down only after the body stops being
    // kinematic and its gravity is turned on.
    body->setIsKinematic(true);
    body->setUseGravity(false);
    body->setMass(0.05f);
    // As a trigger the pearl pushes nothing, so it can rest inside the bubble without knocking the
    // toy.
    pearl->AddComponent<engine::SphereCollider>()->setIsTrigger(true);
    return pearl;
}

// Makes one bubble in its resting state and hands PoppingControl all the objects that the pop
// works on. The paint is the material shared by the row's bubbles, while the colour goes to the
// pearl. The number becomes part of the name, so the first is "Bubble1".
void BuildBubble(GameObject* toy, Transform* pearlBox, engine::AudioSource* popSound, Vec2 at,
                 engine::MaterialPtr paint, Vec4 colour, int number) {
    GameObject* bubble =
        Part(std::string(names::kBubble) + std::to_string(number), &toy->transform(), BubbleMesh(),
             paint, Vec3(at, kBubbleFront), kBubbleScale);
    bubble->setLayer(kBubbleLayer);
    bubble->AddComponent<engine::SphereCollider>()->setRadius(0.5f);
    // The magnet is the first child and the pearl the second, as the pop expects.
    GameObject* magnet = Group("Magnet", &bubble->transform(), Vec3(0.0f, 0.0f, -1.0f));
    auto* deformer = bubble->AddComponent<engine::MagnetDeformer>();
    deformer->target = &magnet->transform();
    deformer->strength = 0.8f;
    deformer->radius = 1.1f;  // reaches the whole bubble from its rest behind it
    // Off at the start, so the bubble keeps its round shape until the deformer is enabled.
    deformer->setEnabled(false);
    GameObject* pearl = BuildPearl(&bubble->transform(), colour);
    auto* pop = bubble->AddComponent<PoppingControl>();
    pop->magnet = &magnet->transform();
    pop->pearl = &pearl->transform();
    pop->pearlBox = pearlBox;
    pop->fidget = toy;
    pop->transfer = bubble;  // the bubble keeps its popped shape
    pop->popSound = popSound;
    // A bit mask, not a layer number: 1 shifted by 9 is 512, which leaves out the pearls on layer
    // 10.
    pop->layer = 1u << kBubbleLayer;
}

// The slab: one soft lozenge per row, so the toy takes the outline of its bubbles.
void BuildSlab(const ToyLook& look, Transform* toy) {
    engine::MaterialPtr paint = NamedPaint(std::string(look.name) + "Body", look.body);
    for (int r = 0; r < static_cast<int>(look.rows.size()); ++r) {
        const std::string row = look.rows[static_cast<std::size_t>(r)];
        // The ends are the outermost bubbles, so a gap between them is bridged: each butterfly row
        // gets one lozenge across both wings.
        const int first = static_cast<int>(row.find_first_of('o'));
        const int last = static_cast<int>(row.find_last_of('o'));
        const Vec2 from = BubbleAt(look, r, first), to = BubbleAt(look, r, last);
        // The extra 1.35 steps, about 1.0, give a margin past the outer bubbles. Four bubbles span
        // 2.22 between centres, so their lozenge is about 3.22 wide.
        const float width = to.x - from.x + kBubbleSpacing * 1.35f;
        // At 1.55 steps, about 1.15 high, with rows only 0.666 apart, the lozenges overlap and
        // read as one body.
        Part("Slab", toy, UnitSphere(), paint, Vec3((from + to) * 0.5f, 0.05f),
             Vec3(width, kBubbleSpacing * 1.55f, 0.4f));
    }
}

// What makes a toy read as its thing besides its outline.
void BuildTrim(const ToyLook& look, Transform* toy) {
    // The height of the first row's centres; the trim is placed from it and so follows the number
    // of rows.
    const float top = BubbleAt(look, 0, 0).y;
    switch (look.toy) {
        case Toy::Pineapple:
            // Each angle also sets the leaf's place: -28 puts it at x = -0.336. The rotation takes
            // the opposite sign so that the outer leaves lean away from the middle.
            for (const float tilt : {-28.0f, 0.0f, 28.0f})
                Part("Leaf", toy, UnitSphere(), NamedPaint("Leaf", Hex(0x4FBF6A)),
                     Vec3(tilt * 0.012f, top + 0.85f, 0.05f), Vec3(0.34f, 1.1f, 0.2f),
                     Vec3(0.0f, 0.0f, -tilt));
            break;
        case Toy::Unicorn:
            Part("Horn", toy, UnitCylinder(), NamedPaint("Horn", content::shop::kGold),
                 Vec3(0.9f, top + 0.75f, 0.05f), Vec3(0.22f, 0.9f, 0.22f),
                 Vec3(0.0f, 0.0f, -20.0f));
            // The same material name and colour as the slab, so the ears match the body.
            for (const float x : {-0.9f, 0.3f})
                Part("Ear", toy, UnitSphere(),
                     NamedPaint(std::string(look.name) + "Body", look.body),
                     Vec3(x, top + 0.45f, 0.05f), Vec3(0.4f, 0.6f, 0.3f));
            break;
        case Toy::IceCream:
            Part("Cherry", toy, UnitSphere(), NamedPaint("Cherry", Hex(0xE8344E)),
                 Vec3(0.0f, top + 0.62f, -0.05f), Vec3(0.45f));
            break;
        case Toy::CupCake:
            Part("Candle", toy, UnitCylinder(), NamedPaint("Candle", Hex(0xFFF2F6)),
                 Vec3(0.0f, top + 0.75f, 0.05f), Vec3(0.16f, 0.7f, 0.16f));
            break;
        case Toy::Butterfly:
            // Centred between rows 0 and 3, the butterfly's first and last, so a change in its row
            // count needs a change here. The body stands at x = 0, where the '.' of each row
            // falls.
            Part("Body", toy, UnitSphere(), NamedPaint("ButterflyBody", Hex(0x6B4E71)),
                 Vec3(0.0f, (top + BubbleAt(look, 3, 0).y) * 0.5f, -0.05f),
                 Vec3(0.34f, 3.2f, 0.34f));
            break;
        default:
            break;
    }
}

// Builds one toy under the shared parent, records it in the game director's field for that toy and
// leaves it hidden. Bubbles are numbered from the top row down and from left to right, with gaps
// skipped: the unicorn's first row is 1 to 4 and its second starts at 5.
GameObject* BuildToy(const Directors& d, const ToyLook& look, Transform* toys, Transform* box,
                     engine::AudioSource* popSound) {
    GameObject* toy = Group(look.name, toys);
    auto* body = toy->AddComponent<engine::Rigidbody>();
    // Nothing pulls the toy down, and the constraints below leave only turning about x and y free,
    // so it can tip and swing but not roll.
    body->setUseGravity(false);
    // Heavy and damped, so a knock rocks it by a few degrees and it soon calms.
    body->setMass(10.0f);
    body->setAngularDrag(6.0f);
    // Held in place; the knocks of the pops only rock it.
    body->setConstraints(engine::FreezePosition | engine::FreezeRotationZ);
    toy->AddComponent<FidgetWobble>();
    BuildSlab(look, &toy->transform());
    BuildTrim(look, &toy->transform());
    int number = 0;
    for (int r = 0; r < static_cast<int>(look.rows.size()); ++r) {
        const std::string row = look.rows[static_cast<std::size_t>(r)];
        // Wraps round when there are more rows than colours: the unicorn has six rows and five
        // colours, so its last row takes the first colour again.
        const Vec4 colour = look.colours[static_cast<std::size_t>(r) % look.colours.size()];
        engine::MaterialPtr paint =
            NamedPaint(std::string(look.name) + "Bubble" + std::to_string(r), colour);
        for (int c = 0; c < static_cast<int>(row.size()); ++c)
            if (row[static_cast<std::size_t>(c)] == 'o')
                BuildBubble(toy, box, popSound, BubbleAt(look, r, c), paint, colour, ++number);
    }
    // ToyObject gives access to the director's own field, so this assignment is what lets the game
    // find the toy.
    d.game->ToyObject(look.toy) = Hidden(toy);
    return toy;
}

// A low glass-edged tray: a trigger over its floor turns the falling pearls solid.
Transform* BuildPearlBox(Transform* world) {
    GameObject* box = Group(names::kPearlBox, world, kBoxAt);
    Transform* b = &box->transform();
    engine::MaterialPtr wood = NamedPaint("BoxWood", Hex(0xF7C6D9));
    engine::MaterialPtr rim = NamedPaint("BoxRim", Hex(0xE891B4));
    Block("Floor", b, wood, Vec3(0.0f, -0.55f, 0.0f), Vec3(6.4f, 0.3f, 2.2f))
        ->AddComponent<engine::BoxCollider>();
    Block("Back", b, wood, Vec3(0.0f, 0.0f, 1.05f), Vec3(6.4f, 1.4f, 0.15f))
        ->AddComponent<engine::BoxCollider>();
    // The front edge tops out at 0.05 against 0.7 for the back, so the camera looks over it into
    // the tray.
    Block("Front", b, rim, Vec3(0.0f, -0.25f, -1.05f), Vec3(6.4f, 0.6f, 0.15f))
        ->AddComponent<engine::BoxCollider>();
    for (const float x : {-3.15f, 3.15f})
        Block("Side", b, rim, Vec3(x, -0.1f, 0.0f), Vec3(0.15f, 1.0f, 2.2f))
            ->AddComponent<engine::BoxCollider>();
    GameObject* catcher = Group("PearlCatcher", b, Vec3(0.0f, 0.3f, 0.0f));
    auto* volume = catcher->AddComponent<engine::BoxCollider>();
    // Reaches from -0.4, the top of the floor, up to 1.0. A falling pearl is still a trigger and
    // would pass through the floor, so it has to meet this volume first.
    volume->setSize(Vec3(6.2f, 1.4f, 2.0f));
    volume->setIsTrigger(true);
    catcher->AddComponent<EnablePearlCollider>();
    return b;
}

// Wraps a single track in a clip. In the calls below, the track's lists after the empty first
// entry are the position, rotation and scale keys.
engine::AnimationClip Clip(std::string name, float length, engine::TransformTrack track) {
    engine::AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.tracks.push_back(std::move(track));
    return clip;
}

// After the last pop the toy lifts, spins once and shrinks away while the camera sinks to the
// pearls in the box.
void BuildEndAnimations(const Directors& d, GameObject* toys, GameObject* camera) {
    // The animator sits on the parent of all the toys, so one clip serves whichever toy is shown.
    // Its first position key is kToyAt, where the parent already stands, so the start makes no
    // jump.
    auto* toyAnim = toys->AddComponent<engine::Animator>();
    // The turn is split at 180 and stops at 359 because rotations of 0 and 360 degrees are the
    // same orientation, and blending between them directly would show no spin.
    toyAnim->AddState("Done",
                      Clip("Done", 3.0f,
                           {{},
                            {{0.0f, kToyAt},
                             {1.2f, kToyAt + Vec3(0.0f, 0.6f, 0.0f)},
                             {3.0f, kToyAt + Vec3(0.0f, 3.5f, 4.0f)}},
                            {{0.0f, engine::Identity()},
                             {1.5f, engine::Euler(Vec3(0.0f, 180.0f, 0.0f))},
                             {3.0f, engine::Euler(Vec3(0.0f, 359.0f, 0.0f))}},
                            {{0.0f, Vec3(1.0f)}, {1.2f, Vec3(1.08f)}, {3.0f, Vec3(0.4f)}}}));
    toyAnim->SetDefaultState("Done");
    // Disabled until the end, or the default state could carry the toys away during play; the
    // camera's animator is held back the same way.
    toyAnim->setEnabled(false);
    d.game->fidgetAnim = toyAnim;
    auto* cameraAnim = camera->AddComponent<engine::Animator>();
    // The final aim is found by turning the real camera toward the box and reading its rotation,
    // so the camera must already stand at its starting place.
    const engine::Quat from = camera->transform().rotation();
    camera->transform().LookAt(kBoxAt);
    const engine::Quat to = camera->transform().rotation();
    // Puts the play's view back after the measurement.
    camera->transform().setRotation(from);
    // The camera sinks from (0, -0.7, -15) to (0, -1.4, -8.3) in the same three seconds as the
    // toys' clip; its scale list is empty because its size does not change.
    cameraAnim->AddState("Done",
                         Clip("Done", 3.0f,
                              {{},
                               {{0.0f, kCameraAt}, {3.0f, kBoxAt + Vec3(0.0f, 3.0f, -8.0f)}},
                               {{0.0f, from}, {3.0f, to}},
                               {}}));
    cameraAnim->SetDefaultState("Done");
    cameraAnim->setEnabled(false);
    d.game->cameraAnim = cameraAnim;
}

// The camera and light are created outside the play's world object, so hiding that world at the
// show-off does not hide them. The camera is returned for the end animation.
GameObject* BuildCameraAndLight() {
    GameObject* camera = GameObject::Create(names::kMainCamera);
    camera->tag = "MainCamera";
    camera->transform().setPosition(kCameraAt);
    camera->transform().LookAt(kCameraLooksAt);
    auto* lens = camera->AddComponent<engine::Camera>();
    // From 15 units away, 42 degrees cover about 11.5 units, enough for the toy at 0.9 and the box
    // at -4.4 together.
    lens->fieldOfView = 42.0f;
    lens->nearClipPlane = 0.5f;
    // The show-off stage is more than 120 units away, beyond this limit, so it stays out of the
    // play's view.
    lens->farClipPlane = 80.0f;
    lens->backgroundColor = Hex(0xFFF0F5);
    GameObject* sun = GameObject::Create("Light");
    sun->transform().setEulerAngles(Vec3(40.0f, 25.0f, 0.0f));
    sun->AddComponent<engine::Light>();
    return camera;
}

}  // namespace

// Needs the game director and the play's world object to be set in d. The box comes before the
// toys because each bubble keeps a pointer to it, and the animations come last because they need
// both the toys' parent and the camera.
void BuildPlay(const Directors& d) {
    GameObject* camera = BuildCameraAndLight();
    Transform* world = &d.popGame->transform();
    Block("Backdrop", world, NamedPaint("Backdrop", Hex(0xFFE1EC)), Vec3(0.0f, 0.0f, 6.0f),
          Vec3(60.0f, 40.0f, 0.5f));
    // The table's top lies at -5.0 and the tray's underside at -5.1, so the tray sinks in slightly
    // and shows no gap.
    Block("Table", world, NamedPaint("Table", Hex(0xFFF7FA)), Vec3(0.0f, -5.2f, 1.0f),
          Vec3(40.0f, 0.4f, 12.0f));
    Transform* box = BuildPearlBox(world);
    GameObject* toys = Group("Toys", world, kToyAt);
    // One audio source is shared by the bubbles of all the toys.
    engine::AudioSource* popSound = Sound("PopSound", world, content::SoundId::Pop);
    for (const ToyLook& look : ToyLooks()) BuildToy(d, look, &toys->transform(), box, popSound);
    BuildEndAnimations(d, toys, camera);
}

}  // namespace scenes::popit
