// The thirteen customers: figures of capsules and spheres that differ in skin, clothes, hair and
// hats (the VIP customers 2, 5, 8 and 11 wear crowns), with faces painted on the head that the
// expression changer swaps, and the poses their animator plays. Also the door, counter and exit
// spots they walk between.
#include <array>

#include "content/content_cache.h"
#include "content/palette.h"
#include "content/primitive_meshes.h"
#include "engine/animator.h"
#include "engine/texture.h"
#include "scenes/shop_kit.h"
#include "scenes/shop_parts.h"
#include "shop/change_expression.h"
#include "shop/character_animation_control.h"
#include "shop/customer_pose_driver.h"

using engine::AnimationClip;
using engine::Euler;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes::shop {
namespace {

using content::Hex;

// Each style is a case in AddHair, so a new one has to be given its pieces there.
enum class Hair { Short, Bun, Ponytail, Long, Spiky, Bald };
// The pieces for these are chosen in AddHat. A hat goes on over the hair instead of replacing it,
// so new shapes should clear the hair's top.
enum class Hat { None, Cap, TopHat, Beret, Bow, Crown };

// One customer's appearance. The table below fills it by position, so reordering fields would
// silently swap colours of the same type, such as shirt and pants.
struct Look {
    Vec4 skin, shirt, pants, hair;
    Hair hairStyle;
    Hat hat;
    bool glasses;
    float height;  // scale of the whole figure
};

// The row number is the customer's index, and it also ends up in the object's name, so reordering
// rows changes who is who. The table is built on the first call and then shared. Rows missing from
// the 13 would still compile and be zero-filled, giving a figure of height 0.
const std::array<Look, 13>& Looks() {
    static const std::array<Look, 13> kLooks = {{
        {Hex(0xF6D2B8), Hex(0x8ECAE6), Hex(0x23395B), Hex(0x7B4B32), Hair::Short, Hat::Cap, false,
         1.0f},
        {Hex(0xE0AC84), Hex(0xFF8FC7), Hex(0x5B4B5A), Hex(0x2B2D42), Hair::Ponytail, Hat::None,
         false, 0.95f},
        {Hex(0xFFE0CC), Hex(0xC8A8E9), Hex(0x7B4FA0), Hex(0xFFD23F), Hair::Long, Hat::Crown, true,
         1.0f},
        {Hex(0x8D5A3B), Hex(0xB5E655), Hex(0x2A9D8F), Hex(0x2B2D42), Hair::Spiky, Hat::None, false,
         1.05f},
        {Hex(0xF6D2B8), Hex(0xFFB38A), Hex(0x219EBC), Hex(0xC98B55), Hair::Bun, Hat::Bow, false,
         0.92f},
        {Hex(0xC68B5E), Hex(0xE63946), Hex(0x2B2D42), Hex(0x23395B), Hair::Short, Hat::Crown, false,
         1.08f},
        {Hex(0xFFE0CC), Hex(0x9BE3C3), Hex(0xF4A6B8), Hex(0xE63946), Hair::Long, Hat::Beret, false,
         0.97f},
        {Hex(0x6B4226), Hex(0xFFD23F), Hex(0x7B4FA0), Hex(0x2B2D42), Hair::Bun, Hat::None, true,
         0.94f},
        {Hex(0xF6D2B8), Hex(0x2B2D42), Hex(0x2B2D42), Hex(0xFAFAFA), Hair::Bald, Hat::Crown, true,
         1.04f},
        {Hex(0xE0AC84), Hex(0xFF7F6B), Hex(0x23395B), Hex(0x7B4B32), Hair::Spiky, Hat::TopHat,
         false, 1.02f},
        {Hex(0xFFE0CC), Hex(0xA3B1F5), Hex(0xFAFAFA), Hex(0xFF9F1C), Hair::Ponytail, Hat::Cap,
         false, 0.96f},
        {Hex(0xC68B5E), Hex(0xFF8FAB), Hex(0xFFFFFF), Hex(0x2B2D42), Hair::Long, Hat::Crown, false,
         1.0f},
        {Hex(0xF6D2B8), Hex(0x2BA84A), Hex(0xC98B55), Hex(0xFFF1A8), Hair::Short, Hat::Beret, true,
         0.98f},
    }};
    return kLooks;
}

// --- Faces: painted on the head's sphere around u = 0.25, the side facing its +Z ---

constexpr int kFaceWidth = 256, kFaceHeight = 128;
// The face number picks the branches in FaceTexture and the place in the list from Faces, so a new
// face needs both this count and its own drawing.
constexpr int kFaces = 4;  // smile, grin, blink (face 2: shown briefly), wow

// Paints a filled disc by testing each pixel of the surrounding square against the radius. There
// is no clipping here, so callers keep to the texture: the faces below stay within about x 40 to
// 88 and y 44 to 77 of 256 by 128.
void Dot(engine::Texture& t, float cx, float cy, float r, Vec4 color) {
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
        for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) t.SetPixel(x, y, color);
}

// An arc of dots, its middle lowered by bend: a smile, or closed eyes with a negative bend.
void Arc(engine::Texture& t, float cx, float cy, float halfWidth, float bend, float r, Vec4 color) {
    // The ends (s at -1 and 1) sit at cy and the middle (s at 0) at cy - bend, as y grows upward.
    // Steps of 0.05 put dots at most 0.55 pixels apart sideways for the widest mouth, less than
    // their radius, so they merge into a line and a rounding error in the last step does not show.
    for (float s = -1.0f; s <= 1.0f; s += 0.05f)
        Dot(t, cx + s * halfWidth, cy + bend * (s * s - 1.0f), r, color);
}

engine::TexturePtr FaceTexture(Vec4 skin, int face) {
    // The whole sheet starts in the skin colour, since the texture wraps the entire head and not
    // just the face.
    auto t = std::make_shared<engine::Texture>(kFaceWidth, kFaceHeight, skin);
    t->keepPixels = false;  // painted once and only drawn
    // The cheek is an even mix of pink and skin, so the blush suits light and dark customers
    // alike.
    const Vec4 ink = Hex(0x3B2F3A), cheek = Hex(0xFF8FAB, 1.0f) * 0.5f + skin * 0.5f;
    // A quarter of 256 puts the middle of the face at pixel 64; the eyes then fall at 51 and 77.
    const float cx = kFaceWidth * 0.25f, eyeY = 72.0f, mouthY = 50.0f;
    for (float side : {-1.0f, 1.0f}) {
        if (face == 2)
            Arc(*t, cx + side * 13.0f, eyeY, 5.0f, -2.0f, 1.4f, ink);  // closed eyes
        else
            Dot(*t, cx + side * 13.0f, eyeY, face == 3 ? 5.0f : 4.0f, ink);
        Dot(*t, cx + side * 20.0f, 58.0f, 4.0f, cheek);
    }
    // The grin is wider and deeper than the smile: its ends are at y 53 and its middle at 47, over
    // 22 pixels, against 50 and 46 over 16.
    if (face == 3)
        Dot(*t, cx, mouthY, 4.5f, ink);  // a little "o"
    else
        Arc(*t, cx, mouthY + (face == 1 ? 3.0f : 0.0f), face == 1 ? 11.0f : 8.0f,
            face == 1 ? 6.0f : 4.0f, face == 1 ? 2.2f : 1.5f, ink);
    t->MarkChanged();
    return t;
}

// Makes one material per face, in face order. The key is built from the skin and the face number,
// so customers 0, 4, 8 and 12, who share a skin, ask for the same keys, as do the two calls made
// for each customer.
std::vector<engine::MaterialPtr> Faces(Vec4 skin) {
    std::vector<engine::MaterialPtr> faces;
    for (int face = 0; face < kFaces; ++face) {
        const std::string key = "face/" + std::to_string(skin.r) + std::to_string(skin.g) +
                                std::to_string(skin.b) + "/" + std::to_string(face);
        // The builder captures skin and face by reference, so it is valid only during this pass of
        // the loop and must not be kept for later.
        faces.push_back(Pattern(key, [&] { return FaceTexture(skin, face); }));
    }
    return faces;
}

// --- Figures ---

// Limbs, hair pieces, bows and jewels never fill much of the screen, even at the counter: their
// spheres take a third of the triangles a head's does and stay as round to the eye. The thin
// rings of glasses and crowns need few steps around their tube.
engine::MeshPtr PartSphere() {
    // A radius of 0.5 makes the sphere 1 across, so the scale given to a part is its size in
    // units.
    return content::Cache().Mesh("customer/part-sphere",
                                 [] { return content::MakeSphere(0.5f, 16, 12); });
}

// Lenses and crowns share this one mesh and differ only in scale, so a change to its shape alters
// both.
engine::MeshPtr ThinRing() {
    return content::Cache().Mesh("customer/thin-ring",
                                 [] { return content::MakeTorus(0.4f, 0.1f, 28, 8); });
}

// The transforms that the clips turn or move. They belong to the figure's objects; the rig just
// points at them and can be dropped once the tracks have copied the pointers.
struct Rig {
    Transform* figure;
    Transform* head;
    Transform* shoulderL;
    Transform* shoulderR;
    Transform* hipL;
    Transform* hipR;
};

Transform* Limb(const char* name, Transform* parent, Vec3 pivot, Vec4 color, float length) {
    GameObject* joint = Group(name, parent, pivot);
    Part("Limb", &joint->transform(), PartSphere(), Paint(color), Vec3(0.0f, -length * 0.5f, 0.0f),
         Vec3(1.1f, length, 1.1f));
    return &joint->transform();
}

// Positions are measured from the head's centre in figure units, where the head has a radius of
// 2.2. The parent must therefore be the rescaled group, not the head itself.
void AddHair(Transform* head, const Look& look) {
    const auto paint = Paint(look.hair);
    switch (look.hairStyle) {
        // The hair is wider than the head (2.35 to each side against 2.2) but set back by 0.3, so
        // its front ends at 1.95 and leaves the painted face uncovered.
        case Hair::Short:
            Part("Hair", head, UnitSphere(), paint, Vec3(0.0f, 0.5f, -0.3f),
                 Vec3(4.7f, 3.6f, 4.5f));
            break;
        case Hair::Bun:
            Part("Hair", head, UnitSphere(), paint, Vec3(0.0f, 0.5f, -0.3f),
                 Vec3(4.7f, 3.6f, 4.5f));
            Part("Bun", head, PartSphere(), paint, Vec3(0.0f, 2.6f, -0.6f), Vec3(2.0f));
            break;
        case Hair::Ponytail:
            Part("Hair", head, UnitSphere(), paint, Vec3(0.0f, 0.5f, -0.3f),
                 Vec3(4.7f, 3.6f, 4.5f));
            Part("Tail", head, PartSphere(), paint, Vec3(0.0f, -0.8f, -2.6f),
                 Vec3(1.6f, 4.0f, 1.6f), Vec3(-20.0f, 0.0f, 0.0f));
            break;
        case Hair::Long:
            Part("Hair", head, UnitSphere(), paint, Vec3(0.0f, 0.4f, -0.4f),
                 Vec3(4.9f, 3.8f, 4.6f));
            // The block spans z -2.2 to -0.2, behind the face, and hangs down to 4.05 below the
            // head's centre.
            Block("Locks", head, paint, Vec3(0.0f, -1.8f, -1.2f), Vec3(4.8f, 4.5f, 2.0f));
            break;
        // The spikes stand at x -1.6 to 1.6 in steps of 0.8 and tilt from -30 to 30 degrees, which
        // leaves the middle one upright.
        case Hair::Spiky:
            for (int i = 0; i < 5; ++i)
                Part("Spike" + std::to_string(i), head, PartSphere(), paint,
                     Vec3(-1.6f + 0.8f * i, 2.0f, -0.4f), Vec3(0.9f, 2.2f, 0.9f),
                     Vec3(0.0f, 0.0f, -30.0f + 15.0f * i));
            break;
        case Hair::Bald:
            break;
    }
}

// Expects the same rescaled group as AddHair. Only the cap takes its colours from the look, shirt
// for the dome and pants for the visor; the others have fixed colours.
void AddHat(Transform* head, const Look& look) {
    switch (look.hat) {
        case Hat::Cap:
            Part("Cap", head, UnitSphere(), Paint(look.shirt), Vec3(0.0f, 1.2f, 0.0f),
                 Vec3(4.8f, 2.6f, 4.8f));
            Block("Visor", head, Paint(look.pants), Vec3(0.0f, 1.3f, 2.4f),
                  Vec3(3.2f, 0.25f, 1.8f));
            break;
        case Hat::TopHat:
            Part("Brim", head, UnitCylinder(), Paint(Hex(0x2B2D42)), Vec3(0.0f, 2.0f, 0.0f),
                 Vec3(5.4f, 0.25f, 5.4f));
            Part("Crown", head, UnitCylinder(), Paint(Hex(0x2B2D42)), Vec3(0.0f, 3.6f, 0.0f),
                 Vec3(3.4f, 3.0f, 3.4f));
            break;
        case Hat::Beret:
            Part("Beret", head, UnitSphere(), Paint(Hex(0xE63946)), Vec3(0.4f, 2.0f, 0.0f),
                 Vec3(5.0f, 1.4f, 5.0f), Vec3(0.0f, 0.0f, -12.0f));
            break;
        case Hat::Bow:
            Part("BowL", head, PartSphere(), Paint(Hex(0xFF8FC7)), Vec3(-0.8f, 2.3f, 0.3f),
                 Vec3(1.6f, 1.1f, 0.6f));
            Part("BowR", head, PartSphere(), Paint(Hex(0xFF8FC7)), Vec3(0.8f, 2.3f, 0.3f),
                 Vec3(1.6f, 1.1f, 0.6f));
            break;
        case Hat::Crown:
            Part("Crown", head, ThinRing(), Paint(content::shop::kGold), Vec3(0.0f, 2.1f, 0.0f),
                 Vec3(3.6f));
            // The jewels sit at x -0.9, 0 and 0.9, pushed toward +Z so they show on the face's
            // side, and take thread colours 0, 8 and 16.
            for (int i = 0; i < 3; ++i)
                Part("Jewel" + std::to_string(i), head, PartSphere(),
                     Paint(content::ThreadColor(i * 8)), Vec3(-0.9f + 0.9f * i, 2.6f, 1.2f),
                     Vec3(0.6f));
            break;
        case Hat::None:
            break;
    }
}

Rig BuildFigure(GameObject* root, const Look& look) {
    Rig rig{};
    rig.figure = &Group("Figure", &root->transform())->transform();
    // Scaling from the feet keeps each customer standing on the floor: at 0.92 the head's centre
    // drops to about 9.75 while the soles stay at 0.
    rig.figure->setLocalScale(Vec3(look.height));
    // The head comes first so that it is the model's first renderer: its material is the face.
    GameObject* head = Part("Head", rig.figure, UnitSphere(), Faces(look.skin)[0],
                            Vec3(0.0f, 10.6f, 0.0f), Vec3(4.4f));
    rig.head = &head->transform();
    Transform* hairRoot = &Group("HeadWear", rig.head)->transform();
    // Children inherit the head's scale of 4.4, and this cancels it. Without it a bun placed 2.6
    // above the centre would float 11.44 above.
    hairRoot->setLocalScale(Vec3(1.0f / 4.4f));  // hair and hats in figure units
    AddHair(hairRoot, look);
    AddHat(hairRoot, look);
    // The ring mesh lies flat, as the crown uses it, so a quarter turn about X stands it up to
    // face forward. The offset of 0.75 follows the painted eyes: 13 of 256 pixels is about 18
    // degrees round, or about 0.7 sideways on a radius of 2.2.
    if (look.glasses)
        for (float side : {-1.0f, 1.0f})
            Part("Lens", hairRoot, ThinRing(), Paint(Hex(0x3B2F3A)),
                 Vec3(side * 0.75f, 0.35f, 2.05f), Vec3(1.3f), Vec3(90.0f, 0.0f, 0.0f));
    Part("Body", rig.figure, UnitSphere(), Paint(look.shirt), Vec3(0.0f, 6.3f, 0.0f),
         Vec3(4.0f, 5.6f, 3.0f));
    rig.shoulderL = Limb("ShoulderL", rig.figure, Vec3(-2.1f, 8.0f, 0.0f), look.shirt, 4.2f);
    rig.shoulderR = Limb("ShoulderR", rig.figure, Vec3(2.1f, 8.0f, 0.0f), look.shirt, 4.2f);
    rig.hipL = Limb("HipL", rig.figure, Vec3(-0.9f, 4.2f, 0.0f), look.pants, 4.2f);
    rig.hipR = Limb("HipR", rig.figure, Vec3(0.9f, 4.2f, 0.0f), look.pants, 4.2f);
    return rig;
}

// --- Poses ---

engine::TransformTrack Turns(Transform* target,
                             std::initializer_list<std::pair<float, Vec3>> keys) {
    // The track carries rotation keys only, so the joint keeps the position that Limb or
    // BuildFigure gave it.
    engine::TransformTrack track;
    track.target = target;
    for (const auto& [time, euler] : keys) track.rotation.push_back({time, Euler(euler)});
    return track;
}

// Looping clips here end on the same angles they begin with, so the wrap from the last key to the
// first makes no jump; new loops should keep to that.
AnimationClip Clip(std::string name, float length, bool loop,
                   std::vector<engine::TransformTrack> tracks) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.loop = loop;
    clip.tracks = std::move(tracks);
    return clip;
}

const Vec3 kRest(0.0f);
// A negative X angle swings a hanging arm forward, and -75 brings it nearly level. The Y angles
// are mirrored for the two sides.
const Vec3 kFoldL(-75.0f, 40.0f, 0.0f), kFoldR(-75.0f, -40.0f, 0.0f);

// A clip has tracks only for the joints it means to drive. Those with a single key, as in Nod and
// Refuse, hold a limb at one angle while the head moves.
void AddPoses(engine::Animator& a, const Rig& r) {
    a.AddState("Idle",
               Clip("Idle", 2.0f, true,
                    {Turns(r.head, {{0.0f, kRest}, {1.0f, {0.0f, 6.0f, 2.0f}}, {2.0f, kRest}})}));
    a.AddState("FoldingHand",
               Clip("FoldingHand", 2.0f, true,
                    {Turns(r.shoulderL, {{0.0f, kFoldL}, {2.0f, kFoldL}}),
                     Turns(r.shoulderR, {{0.0f, kFoldR}, {2.0f, kFoldR}}),
                     Turns(r.head, {{0.0f, kRest}, {1.0f, {0.0f, -8.0f, 0.0f}}, {2.0f, kRest}})}));
    // Opposite legs, and the arm and leg on one side, are always half a cycle apart: at 0 the left
    // leg is forward with the right arm, and at 0.3 they have changed over.
    const Vec3 fwd(-25.0f, 0.0f, 0.0f), back(25.0f, 0.0f, 0.0f);
    a.AddState("Walk", Clip("Walk", 0.6f, true,
                            {Turns(r.hipL, {{0.0f, fwd}, {0.3f, back}, {0.6f, fwd}}),
                             Turns(r.hipR, {{0.0f, back}, {0.3f, fwd}, {0.6f, back}}),
                             Turns(r.shoulderL, {{0.0f, back}, {0.3f, fwd}, {0.6f, back}}),
                             Turns(r.shoulderR, {{0.0f, fwd}, {0.3f, back}, {0.6f, fwd}})}));
    const Vec3 down(16.0f, 0.0f, 0.0f);
    a.AddState(
        "Nod",
        Clip("Nod", 1.6f, false,
             {Turns(r.head,
                    {{0.0f, kRest}, {0.4f, down}, {0.8f, kRest}, {1.2f, down}, {1.6f, kRest}}),
              Turns(r.hipL, {{0.0f, kRest}}), Turns(r.hipR, {{0.0f, kRest}}),
              Turns(r.shoulderL, {{0.0f, kRest}}), Turns(r.shoulderR, {{0.0f, kRest}})}));
    const Vec3 left(0.0f, -22.0f, 0.0f), right(0.0f, 22.0f, 0.0f);
    a.AddState("Refuse",
               Clip("Refuse", 1.5f, false,
                    {Turns(r.head, {{0.0f, kRest},
                                    {0.3f, left},
                                    {0.6f, right},
                                    {0.9f, left},
                                    {1.2f, right},
                                    {1.5f, kRest}}),
                     Turns(r.shoulderL, {{0.0f, kFoldL}}), Turns(r.shoulderR, {{0.0f, kFoldR}})}));
    // This does not loop and its last key has the arm stretched out, so the clip itself never
    // brings the arm back.
    a.AddState("Reach", Clip("Reach", 0.5f, false,
                             {Turns(r.shoulderR, {{0.0f, kRest}, {0.5f, {-80.0f, -10.0f, 0.0f}}}),
                              Turns(r.shoulderL, {{0.0f, kRest}})}));
}

// Adds the four cheering clips, two that loop (React2, React4) and two that play through once.
void AddReactions(engine::Animator& a, const Rig& r) {
    engine::TransformTrack jump;
    // The hop moves the figure inside the root, leaving the root's own position free for walking
    // about the shop.
    jump.target = r.figure;
    jump.position = {{0.0f, Vec3(0.0f)},
                     {0.3f, Vec3(0.0f, 2.5f, 0.0f)},
                     {0.6f, Vec3(0.0f)},
                     {0.9f, Vec3(0.0f, 2.5f, 0.0f)},
                     {1.2f, Vec3(0.0f)}};
    // Half a turn raises the hanging arms straight up, reached at 0.3 seconds, the top of the
    // first hop.
    const Vec3 up(180.0f, 0.0f, 0.0f);
    a.AddState("React1", Clip("React1", 1.2f, false,
                              {jump, Turns(r.shoulderL, {{0.0f, kRest}, {0.3f, up}}),
                               Turns(r.shoulderR, {{0.0f, kRest}, {0.3f, up}})}));
    const Vec3 cheerL(0.0f, 0.0f, -150.0f), cheerR(0.0f, 0.0f, 150.0f);
    a.AddState(
        "React2",
        Clip("React2", 1.0f, true,
             {Turns(r.shoulderL, {{0.0f, cheerL}, {0.5f, {0.0f, 0.0f, -120.0f}}, {1.0f, cheerL}}),
              Turns(r.shoulderR, {{0.0f, cheerR}, {0.5f, {0.0f, 0.0f, 120.0f}}, {1.0f, cheerR}})}));
    // The full turn is cut into steps of 120 degrees because 0 and 360 are the same orientation:
    // with those two keys alone there would be no turn between them.
    a.AddState("React3", Clip("React3", 1.2f, false,
                              {Turns(r.figure, {{0.0f, kRest},
                                                {0.4f, {0.0f, 120.0f, 0.0f}},
                                                {0.8f, {0.0f, 240.0f, 0.0f}},
                                                {1.2f, {0.0f, 360.0f, 0.0f}}})}));
    // An arm 4.2 long turned 30 degrees inward covers about 2.1 sideways, the shoulder's distance
    // from the middle, so the hands meet at 0.25 seconds, twice a second.
    const Vec3 clapL(-80.0f, 30.0f, 0.0f), clapR(-80.0f, -30.0f, 0.0f);
    a.AddState(
        "React4",
        Clip(
            "React4", 0.5f, true,
            {Turns(r.shoulderL,
                   {{0.0f, {-80.0f, 0.0f, 0.0f}}, {0.25f, clapL}, {0.5f, {-80.0f, 0.0f, 0.0f}}}),
             Turns(r.shoulderR,
                   {{0.0f, {-80.0f, 0.0f, 0.0f}}, {0.25f, clapR}, {0.5f, {-80.0f, 0.0f, 0.0f}}})}));
}

// The index must lie within the table, as it is not checked. The figure comes before the clips
// because their tracks need its transforms.
GameObject* BuildCustomer(int index) {
    const Look& look = Looks()[static_cast<std::size_t>(index)];
    GameObject* root = GameObject::Create("Customer" + std::to_string(index));
    const Rig rig = BuildFigure(root, look);
    auto* animator = root->AddComponent<engine::Animator>();
    AddPoses(*animator, rig);
    AddReactions(*animator, rig);
    animator->SetDefaultState("Idle");
    auto* faces = root->AddComponent<ChangeExpression>();
    faces->expressions = Faces(look.skin);
    // Slot 0 is the head's material, which starts as face 0 of the same list.
    faces->materialIndexToChange = 0;
    root->AddComponent<CustomerPoseDriver>();
    return root;
}

}  // namespace

// Nothing is built here: each template only carries a recipe that makes a new customer when it is
// run. The list follows the table's size and order.
std::vector<engine::Prefab> CustomerTemplates() {
    std::vector<engine::Prefab> templates;
    for (int i = 0; i < static_cast<int>(Looks().size()); ++i) {
        engine::Prefab prefab;
        prefab.name = "Customer" + std::to_string(i);
        // The number is captured by value because the recipe runs after the loop variable is gone.
        prefab.build = [i] { return BuildCustomer(i); };
        templates.push_back(std::move(prefab));  // facing +Z: toward the counter's camera
    }
    return templates;
}

// The spots are empty objects without a parent, so their positions are world positions, and the
// customers' control keeps just their transforms.
void BuildCustomerSpots(const Directors& d) {
    CharacterAnimationControl& c = *d.customers;
    c.characters = CustomerTemplates();
    c.instanciatePoint = &Group("DoorSpot", nullptr, kDoorSpot)->transform();
    c.deskStandPoint = &Group("DeskSpot", nullptr, kDeskSpot)->transform();
    c.exitPoint = &Group("ExitSpot", nullptr, kExitSpot)->transform();
    // Where the customer at the counter holds the gift box: at hand height, toward the counter.
    c.handHoldPos = &Group("HandHoldPos", nullptr, kDeskSpot + Vec3(1.8f, 6.2f, 2.2f))->transform();
}

}  // namespace scenes::shop
