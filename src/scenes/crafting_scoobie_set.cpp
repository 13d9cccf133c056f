// The scoobie mode's world: the two spool sets with their laces, scissors and covers; the cord
// with its segments, hooks and holder sets; and the weaving layout of four laces as ropes, their
// ball paths, drag planes, rest and reach points.
#include <cmath>

#include "content/palette.h"
#include "content/primitive_meshes.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/effects/particle_system.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rope.h"
#include "flow/global_level_manager.h"
#include "modes/scoobie/bend_scoobie.h"
#include "modes/scoobie/change_scooie_parent.h"
#include "modes/scoobie/g3_select_chain_holder.h"
#include "modes/scoobie/gameplay3_manager.h"
#include "modes/scoobie/path_balls_trigger.h"
#include "modes/scoobie/rolling_rope.h"
#include "modes/scoobie/rotate_bended_scoobie.h"
#include "modes/scoobie/scoobie_level_manager.h"
#include "modes/scoobie/thread_color.h"
#include "modes/scoobie/thread_fall_particle.h"
#include "modes/scoobie/thread_movement2.h"
#include "modes/scoobie/thread_movment.h"
#include "scenes/crafting_parts.h"
#include "scenes/crafting_scoobie_names.h"
#include "scenes/crafting_thread_parts.h"
#include "scenes/shop_kit.h"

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

constexpr float kSpoolY = 6.0f;
// With the spools at y 6, a lace end starts at 6 - 1.4 = 4.6 and its destination lies at 4.6 - 7 =
// -2.4.
constexpr float kLaceDrop = 7.0f;  // how far a lace end slides down before the lace grows
const std::array<float, 3> kSpoolX{-5.0f, 0.0f, 5.0f};

// Each call makes a new material, so recolouring one part leaves every other part alone, even
// where two materials share a name.
engine::MaterialPtr LaceMaterial(const std::string& name, Vec4 color) {
    auto m = std::make_shared<engine::Material>(name, engine::ShaderKind::Lit);
    m->setColor(color);
    return m;
}

// Unwraps the sparkle object to the particle system on it, which is the form the directors' effect
// fields take.
engine::ParticleSystem* Burst(std::string name, Transform* parent, Vec3 at, Vec4 color,
                              float size = 0.5f) {
    return Sparkles(std::move(name), parent, at, color, size)
        ->GetComponent<engine::ParticleSystem>();
}

// The size is in the object's own units, so the object's scale multiplies it: a box of 1 on a ball
// scaled to 0.35 is 0.35 wide. Leaving out the tag sets it to "Untagged", and the same object
// comes back so that calls can be nested.
GameObject* Box(GameObject* object, Vec3 size, bool trigger, std::string tag = "Untagged") {
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->setSize(size);
    box->setIsTrigger(trigger);
    object->tag = std::move(tag);
    return object;
}

// The animator is left switched off, so the clip does not run from the moment the scene is built;
// whoever wants the motion enables it. The name is used twice, for the state and as the default,
// so it must not be moved into the first call.
engine::Animator* OneClip(GameObject* object, std::string name, engine::AnimationClip clip) {
    auto* animator = object->AddComponent<engine::Animator>();
    animator->AddState(name, std::move(clip));
    animator->SetDefaultState(name);
    animator->setEnabled(false);
    return animator;
}

// Only the turn about Z is keyed: 0 degrees, 25 at half the length, then 0 again. Because the
// first and last keys agree, a looping clip repeats without a jump. At a length of 0.3 the peak
// comes at 0.15 seconds.
engine::AnimationClip Wobble(float length, bool loop) {
    engine::AnimationClip clip;
    clip.name = "Wobble";
    clip.length = length;
    clip.loop = loop;
    clip.tracks.push_back(engine::TransformTrack{{},
                                                 {},
                                                 {{0.0f, engine::Euler(0.0f, 0.0f, 0.0f)},
                                                  {length * 0.5f, engine::Euler(0.0f, 0.0f, 25.0f)},
                                                  {length, engine::Euler(0.0f, 0.0f, 0.0f)}},
                                                 {}});
    return clip;
}

// --- the spools ---

struct Spool {
    // Plain pointers to objects that live in the scene under the spool set; this struct only
    // carries them from BuildSpool to the wiring and owns nothing.
    GameObject *destination, *move, *roll, *button, *fakeThread;
    engine::ParticleSystem* effect;
};

// A spool: the touchable reel, the lace wound on it, the lace end below it and the lace that
// grows down from it (child 0 while growing, child 1 once full).
Spool BuildSpool(Transform* set, int spool, float x, Vec4 color) {
    const std::string n = std::to_string(spool);
    // Spools count from 1 to 6 across both sets, but the tags restart in each set: spool 5 gives
    // (5 - 1) % 3 = 1, hence "Button2", the same tag as spool 2.
    const auto slot = static_cast<std::size_t>((spool - 1) % 3);
    Spool s{};
    s.button = Part(names::kScoobieSpool + n, set, UnitCylinder(), LaceMaterial("Spool" + n, color),
                    Vec3(x, kSpoolY, 0.0f), Vec3(2.6f, 3.0f, 2.6f), Vec3(0.0f, 0.0f, 90.0f));
    s.button->setLayer(kSpoolLayer);
    // The reel's scale applies to this box. Along the row it is 1.2 * 3.0 = 3.6 wide after the
    // quarter turn, and the spools stand 5 apart, so neighbouring touch areas keep a gap of 1.4.
    Box(s.button, Vec3(1.4f, 1.2f, 1.4f), true, std::string("Button") + std::to_string(slot + 1));
    s.roll = Part("RollRope" + n, set, UnitCylinder(), LaceMaterial("RollRope" + n, color),
                  Vec3(x, kSpoolY, -0.2f), Vec3(2.2f, 2.2f, 2.2f), Vec3(0.0f, 0.0f, 90.0f));
    Part("Stripe", &s.roll->transform(), UnitBox(), Paint(Vec4(1.0f)), Vec3(0.0f, 0.0f, 0.52f),
         Vec3(1.02f, 0.1f, 0.05f));
    s.move = Part("LaceEnd" + n, set, UnitSphere(), Paint(Hex(0xFFFFFF)),
                  Vec3(x, kSpoolY - 1.4f, -0.8f), Vec3(0.6f));
    // Shares the lace end's x and z, so the way from one to the other is straight down by
    // kLaceDrop.
    s.destination = Group("Destination" + n, set, Vec3(x, kSpoolY - 1.4f - kLaceDrop, -0.8f));
    s.fakeThread = Hidden(Group("FakeThread" + n, set, Vec3(x, kSpoolY - 1.2f, -0.8f)));
    s.fakeThread->transform().setLocalScale(Vec3(0.57f, 0.12f, 0.57f));
    // The order of the two names matters: the rope look becomes child 0 and the solid look child
    // 1, and BuildRollingStep fetches them by those indexes. Anything else parented here, such as
    // the landing sparkle, has to be added afterwards. Both start with their renderers off, so
    // showing the parent alone draws neither.
    for (const char* look : {"RopeFakeThread", "SolidFakeThread"}) {
        // The half-unit offset downward is scaled with the parent, so raising the parent's y scale
        // pushes the lace down from its upper end instead of growing it both ways.
        GameObject* part = Part(look + n, &s.fakeThread->transform(), UnitCylinder(),
                                LaceMaterial(look + n, color), Vec3(0.0f, -0.5f, 0.0f));
        part->GetComponent<engine::MeshRenderer>()->setEnabled(false);
    }
    // After the cut the lace springs up a little and settles.
    engine::AnimationClip lift;
    lift.name = "Lift";
    lift.length = 0.8f;
    // The keys hold local positions, so the resting place is read here, after the object has been
    // placed. The clip then ends exactly where it began, with a peak 0.8 higher at 0.4 seconds.
    const Vec3 at = s.fakeThread->transform().localPosition();
    lift.tracks.push_back(engine::TransformTrack{
        {}, {{0.0f, at}, {0.4f, at + Vec3(0.0f, 0.8f, 0.0f)}, {0.8f, at}}, {}, {}});
    // As the cut lace lands, a sparkle and a success haptic.
    auto* fall = s.fakeThread->AddComponent<ThreadFallParticle>();
    fall->effect1 = Burst("LandSparkle" + n, &s.fakeThread->transform(), Vec3(0.0f, -0.5f, 0.0f),
                          content::shop::kGold);
    // The event outlives this function, so it holds a checked reference instead of the raw
    // pointer; if the component is gone by then, the event does nothing. It fires at 0.8 seconds,
    // on the clip's last key.
    const engine::Ref<ThreadFallParticle> landed(fall);
    lift.events.push_back({0.8f,
                           [landed](const std::string&) {
                               if (landed) landed->PlayEffect1();
                           },
                           "PlayEffect1"});
    // The clip is moved into the animator, so its track and event must already be in place by this
    // line.
    OneClip(s.fakeThread, "Lift", std::move(lift));
    s.effect = Burst("CutSparkle" + n, set, Vec3(x, kSpoolY - 1.4f - kLaceDrop, -1.5f),
                     content::shop::kGold);
    return s;
}

template <typename Set>
void WireSpoolSet(Set& r, Transform* set, const std::array<Spool, 3>& s, GameObject* cord,
                  GameObject* parentThread) {
    // Slots() gives pointers to the set's own fields, so writing through them fills the director
    // itself. This and the matching field names let one template serve both RollingRope and
    // RollingRope2.
    auto slots = r.Slots();
    for (std::size_t i = 0; i < 3; ++i) {
        *slots[i].destination = s[i].destination, *slots[i].move = s[i].move;
        *slots[i].roll = s[i].roll, *slots[i].button = s[i].button;
        *slots[i].fakeThread = s[i].fakeThread, *slots[i].effect = s[i].effect;
    }
    // Two thin boxes crossed at plus and minus 18 degrees form the blades. The cutting clip turns
    // this whole group, not one blade against the other.
    GameObject* scissors = Hidden(Group("Scissors", set, Vec3(12.0f, kSpoolY - 6.0f, -2.0f)));
    for (float side : {-1.0f, 1.0f})
        Part("Blade", &scissors->transform(), UnitBox(), Paint(Hex(0xC0C4CC)),
             Vec3(0.0f, 0.0f, 0.0f), Vec3(3.0f, 0.35f, 0.2f), Vec3(0.0f, 0.0f, 18.0f * side));
    Part("Handle", &scissors->transform(), UnitTorus(), Paint(Hex(0xFF5D8F)),
         Vec3(1.8f, 0.0f, 0.0f), Vec3(1.2f), Vec3(90.0f, 0.0f, 0.0f));
    OneClip(scissors, "Cut", Wobble(0.3f, true));
    r.scissors = scissors;
    // A separate sibling at the scissors' first position, so it stays put while the scissors move
    // and can still tell where they began.
    r.scissorsStartPos = Group("ScissorsStartPos", set, Vec3(12.0f, kSpoolY - 6.0f, -2.0f));
    // The ray sees this one layer, which is why the cover below must share it with the spools: on
    // another layer it would be passed through and block nothing.
    r.mask = Mask(kSpoolLayer);
    // In front of the spools: once up, the finger's ray meets it before any spool.
    GameObject* cover = Hidden(Group("CoverToAvoidTouch", set, Vec3(0.0f, kSpoolY, -3.0f)));
    cover->setLayer(kSpoolLayer);
    // Spans x from -10 to 10 and y from 3 to 9. The outer reels' touch boxes end at x 6.8 either
    // way and stay within y 4.2 to 7.8, so all three lie behind it.
    Box(cover, Vec3(20.0f, 6.0f, 0.2f), true);
    r.coverToAvoidTouch = cover;
    r.parentThread = parentThread;
    r.scoobie = cord;
}

struct SpoolSets {
    std::array<Spool, 6> spools{};
};

// Three colours per set, changed by the palettes.
const std::array<Vec4, 6> kStartColours{Hex(0xFF5D8F), Hex(0x4CC9F0), Hex(0xFFD166),
                                        Hex(0x9B5DE5), Hex(0x06D6A0), Hex(0xF15BB5)};

// The cord must already exist, since both spool sets keep a pointer to it. Both sets also share
// the one "CutLaces" parent, while each gets its own scissors and cover.
void BuildRollingStep(const Directors& d, ScoobieSet& out, Transform* root, GameObject* cord) {
    GameObject* step = Group(names::kScoobieRollingStep, root);
    Transform* s = &step->transform();
    d.scoobie.manager->rollingStep = step;
    Block("SpoolShelf", s, Paint(Hex(0xD4B89E)), Vec3(0.0f, kSpoolY + 1.9f, 1.0f),
          Vec3(17.0f, 0.6f, 3.0f));
    Block("SpoolWall", s, Paint(Hex(0xFFF4E0)), Vec3(0.0f, 0.0f, 8.0f), Vec3(60.0f, 60.0f, 0.5f));
    GameObject* parentThread = Group("CutLaces", s);
    ThreadColor& colours = *d.scoobie.colours;
    std::array<Spool, 6> spools{};
    for (int set = 1; set <= 2; ++set) {
        GameObject* group =
            Group(set == 1 ? names::kScoobieSpoolSet1 : names::kScoobieSpoolSet2, s);
        // The second set waits hidden; the first set is handed its object further down.
        if (set == 2) Hidden(group);
        std::array<Spool, 3> three{};
        for (int i = 0; i < 3; ++i) {
            // Runs from 1 to 6 over both sets: set 2 with i = 1 gives 3 + 1 + 1 = 5. That spool
            // takes start colour 4, counted from 0, and the middle x.
            const int spool = (set - 1) * 3 + i + 1;
            three[static_cast<std::size_t>(i)] =
                BuildSpool(&group->transform(), spool, kSpoolX[static_cast<std::size_t>(i)],
                           kStartColours[static_cast<std::size_t>(spool - 1)]);
            spools[static_cast<std::size_t>(spool - 1)] = three[static_cast<std::size_t>(i)];
        }
        if (set == 1) {
            out.set1 = group->AddComponent<RollingRope>();
            WireSpoolSet(*out.set1, &group->transform(), three, cord, parentThread);
        } else {
            out.set2 = group->AddComponent<RollingRope2>();
            WireSpoolSet(*out.set2, &group->transform(), three, cord, parentThread);
        }
    }
    // Has to follow the loop, because out.set2 is null until the second pass has made it.
    out.set1->rollingRopeSet2 = &out.set2->gameObject();
    // ThreadColor has numbered fields instead of arrays, so these tables of pointers to its fields
    // let one loop fill them. Entry k of each table must belong to spool k + 1, or a palette would
    // recolour parts of different spools.
    std::array<engine::Ref<GameObject>*, 6> buttons{&colours.button1, &colours.button2,
                                                    &colours.button3, &colours.button4,
                                                    &colours.button5, &colours.button6};
    std::array<engine::Ref<GameObject>*, 6> solid{
        &colours.solidFakeThread1, &colours.solidFakeThread2, &colours.solidFakeThread3,
        &colours.solidFakeThread4, &colours.solidFakeThread5, &colours.solidFakeThread6};
    std::array<engine::Ref<GameObject>*, 6> growing{
        &colours.ropeFakeThread1, &colours.ropeFakeThread2, &colours.ropeFakeThread3,
        &colours.ropeFakeThread4, &colours.ropeFakeThread5, &colours.ropeFakeThread6};
    std::array<engine::Ref<GameObject>*, 6> rolls{&colours.rollRope1, &colours.rollRope2,
                                                  &colours.rollRope3, &colours.rollRope4,
                                                  &colours.rollRope5, &colours.rollRope6};
    for (std::size_t k = 0; k < 6; ++k) {
        *buttons[k] = spools[k].button;
        *growing[k] = &spools[k].fakeThread->transform().GetChild(0)->gameObject();
        *solid[k] = &spools[k].fakeThread->transform().GetChild(1)->gameObject();
        *rolls[k] = spools[k].roll;
    }
    // These repeat the colours the spools were just painted with: entries 0 to 2 for the first
    // set, 3 to 5 for the second. Both come from the same table, so the recorded colours and the
    // visible ones agree at the start.
    colours.col1ForThread1 = kStartColours[0], colours.col2ForThread1 = kStartColours[1];
    colours.col3ForThread1 = kStartColours[2], colours.col1ForThread2 = kStartColours[3];
    colours.col2ForThread2 = kStartColours[4], colours.col3ForThread2 = kStartColours[5];
}

// --- the cord ---

// A woven column from y0 to y1 in the cord's units: rows of four square stitches whose colours
// alternate like a box stitch, sub-mesh 0 in the first lace colour and 1 in the second.
engine::MeshPtr WovenColumn(float y0, float y1) {
    // Aims at rows 0.015 high and rounds to a whole number. The knot from 0 to 0.03 gets 2 rows; a
    // segment 0.08 long gives 5.33, so 5 rows of 0.016. The minimum of 1 keeps the division below
    // from dividing by zero for a very short piece.
    const int rows = std::max(1, static_cast<int>(std::round((y1 - y0) / (kCordWidth * 0.5f))));
    const float h = (y1 - y0) / static_cast<float>(rows);
    // Stitches are 0.015 wide and centred 0.0075 either side of the axis, so together they fill
    // the cord's width of 0.03. Their height is cut to 96 percent of a row, which leaves a thin
    // groove between rows.
    const float q = kCordWidth * 0.25f;
    auto stitch = std::shared_ptr<const engine::Mesh>(
        content::MakeBox(Vec3(kCordWidth * 0.5f, h * 0.96f, kCordWidth * 0.5f)));
    // The outer index becomes the sub-mesh number, so it must keep the order of the two materials
    // set on the parts that use this mesh.
    std::vector<std::vector<engine::Mesh::CombineInstance>> groups(2);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 4; ++c) {
            // c runs through the four corners, x changing first. With (r + c) % 2, row 0 puts both
            // stitches at -q in the first colour and both at +q in the second; row 1 swaps the
            // sides.
            const float x = c % 2 == 0 ? -q : q, z = c < 2 ? -q : q;
            const Vec3 at(x, y0 + h * (static_cast<float>(r) + 0.5f), z);
            groups[static_cast<std::size_t>((r + c) % 2)].push_back(
                {stitch, 0, glm::translate(engine::Mat4(1.0f), at), true});
        }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->CombineGroups(groups);
    mesh->name = "WovenColumn";
    return mesh;
}

// The material order follows WovenColumn's sub-meshes, first lace then second. The names must stay
// the same as on the cord's own renderer, because the merge groups by material name and a
// different name would give an extra sub-mesh.
GameObject* TwoColourPart(std::string name, Transform* parent, engine::MeshPtr mesh) {
    GameObject* part = Group(std::move(name), parent);
    part->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
    part->AddComponent<engine::MeshRenderer>()->setMaterials(
        {LaceMaterial(names::kScoobieLaceA, kStartColours[0]),
         LaceMaterial(names::kScoobieLaceB, kStartColours[3])});
    return part;
}

// Gives the turn that points +Z along the direction, with no roll: pitch from its height, yaw from
// x and z. For (1, 0, 0) that is a yaw of 90 degrees. The direction must not be zero, since it is
// normalised first.
Quat LookAlong(const Vec3& direction) {
    const Vec3 d = glm::normalize(direction);
    return engine::Euler(glm::degrees(-std::asin(d.y)), glm::degrees(std::atan2(d.x, d.z)), 0.0f);
}

float RingRadius() {
    // Radius is arc length over angle. With the fallback of 373 degrees, or 6.51 radians, it is
    // 0.27 / 6.51 = 0.0415, about 1.04 in the world. That ring's circumference is 0.2606, less
    // than the cord's 0.27, so the ends overlap a little and leave no gap.
    return kCordLength / glm::radians(G3SelectChainHolder::BendAngleFor(1).value_or(373.0f));
}

// The cord's bend: where a point `along` the cord lands once it is a ring, in its own units.
Vec3 OnRing(float along, float towardCamera) {
    // The cord's base stays at the origin and the ring's centre is at (0, 0, radius), so the
    // column curls toward +Z round the X axis. A quarter of the way round, the point is at y =
    // radius, z = radius. The second argument shifts it along the ring's axis.
    const float radius = RingRadius();
    const float phi = along / radius;
    return Vec3(towardCamera, radius * std::sin(phi), radius - radius * std::cos(phi));
}

// A charm takes its holder's turn, so each holder faces the camera that frames the ring.
GameObject* HolderSet(Transform* cube, int hook, const Quat& facing) {
    // One hidden set for each hook, all with the same six places; the hook number only goes into
    // the name.
    GameObject* set = Hidden(Group("AttachmentsBoxSet" + std::to_string(hook), cube));
    struct Spot {
        float along;
        bool sticker;
    };
    // At 373 degrees for 0.27 units, the charms sit at about 69, 138 and 221 degrees round the
    // ring and the stickers at 104, 180 and 276, so the two kinds alternate and the closest pair
    // is still 35 degrees apart.
    static constexpr std::array<Spot, 6> kSpots{{{0.05f, false},
                                                 {0.1f, false},
                                                 {0.16f, false},
                                                 {0.075f, true},
                                                 {0.13f, true},
                                                 {0.2f, true}}};
    // Counts through both kinds without restarting, so the charm holders end in 1 to 3 and the
    // sticker holders in 4 to 6.
    int index = 0;
    for (const Spot& spot : kSpots) {
        GameObject* holder = Group(
            std::string(spot.sticker ? names::kScoobieStickerHolder : names::kScoobieCharmHolder) +
                std::to_string(++index),
            &set->transform(), OnRing(spot.along, kCordWidth));
        // The holders hang under a frame turned by kWeaveEuler. Undoing that turn first makes the
        // holder's turn in the world equal to `facing`; if the frame's turn changes, this line has
        // to change with it.
        holder->transform().setLocalRotation(glm::inverse(engine::Euler(kWeaveEuler)) * facing);
        Box(holder, Vec3(0.05f, 0.05f, 0.05f), true,
            spot.sticker ? "StickerAttachmentBox" : "ChainAttachmentBox");
    }
    return set;
}

Vec4 HookColor(int k) {
    return k % 2 == 0 ? Hex(0xFFD166) : Hex(0xC0C4CC);
}

void BuildHooks(ScoobieSet& set, Transform* pose) {
    GameObject* list = Group("ScoobieHookList", pose);
    set.hookList = list;
    // The hook arrays in ScoobieSet have 12 places, so kHookCount must not exceed that.
    for (int k = 1; k <= kHookCount; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // Cycles through four widths: hook 1 gets 1.1, hook 3 gets 1.3 and hook 4 is back at 1.0.
        // The bottom piece takes HookColor(k + 1), so a hook's two ends have different colours.
        const float wide = 1.0f + 0.1f * static_cast<float>(k % 4);
        set.hookTops[i] = Hidden(Part(
            "HookTop" + std::to_string(k), &list->transform(), UnitTorus(), Paint(HookColor(k)),
            Vec3(0.0f, kCordLength + 0.012f, 0.0f), Vec3(0.03f * wide), Vec3(0.0f, 90.0f, 0.0f)));
        set.hookBottoms[i] =
            Hidden(Part("HookBottom" + std::to_string(k), &list->transform(),
                        k % 2 == 0 ? UnitSphere() : UnitBox(), Paint(HookColor(k + 1)),
                        Vec3(0.0f, -0.01f, 0.0f), Vec3(0.022f * wide, 0.02f, 0.022f * wide)));
    }
    set.hookTopEffect = Sparkles("HookSparkleTop", &list->transform(),
                                 Vec3(0.0f, kCordLength, 0.0f), content::shop::kGold, 0.02f);
    set.hookBottomEffect =
        Sparkles("HookSparkleBottom", &list->transform(), Vec3(0.0f), content::shop::kGold, 0.02f);
}

// The cord and the pieces that join it: its top knot (its own mesh), six loose lace stubs that
// fall away at the close-off, and in the frame it is left in after each weave, the three
// segments, the hooks and the holder sets.
void BuildCord(const Directors& d, ScoobieSet& set, Transform* root, Levels& layout) {
    const Quat pose = engine::Euler(kWeaveEuler);
    // OnRing(0, 0) is the origin, so the centre comes out one radius, about 1.04 world units, from
    // the cord's base along its own Z. The sum is scaled and turned here by hand because no cord
    // object exists yet.
    set.ringCentre = kWeaveOrigin + pose * (kCordScale * OnRing(0.0f, 0.0f) +
                                            Vec3(0.0f, 0.0f, kCordScale * RingRadius()));
    GameObject* turn = Group("ScoobieTurn", root, set.ringCentre);
    set.ringAxis = glm::normalize(pose * Vec3(1.0f, 0.0f, 0.0f));
    // The pose keeps the cord's own size when the director scales it for the hand.
    turn->transform().setLocalScale(Vec3(kCordScale / Gameplay3Manager::kShowOffScale));
    turn->setLayer(kBraceletLayer);
    // The size divides out the scale set above, which leaves a cube 8 world units wide whatever
    // the show-off scale is.
    Box(turn, Vec3(8.0f * Gameplay3Manager::kShowOffScale / kCordScale), true);
    auto* rotate = turn->AddComponent<RotateBendedScoobie>();
    rotate->speed = 0.4f;
    rotate->mask = Mask(kBraceletLayer);
    // Stays off until the ring is there to be turned, so touches on this box do nothing before
    // that.
    rotate->setEnabled(false);
    set.turnParent = turn;
    // Dragged charms and stickers slide on this plane, just in front of the ring.
    GameObject* plane = Group("DecoratePlane", root, set.ringCentre + set.ringAxis * 0.7f);
    const Vec3 a = set.ringAxis;
    // The same turn as LookAlong(a): the plane's thin Z side lies along the ring's axis, and its
    // broad face is square to it.
    plane->transform().setRotation(
        engine::Euler(glm::degrees(-std::asin(a.y)), glm::degrees(std::atan2(a.x, a.z)), 0.0f));
    plane->setLayer(kDecoratePlaneLayer);
    Box(plane, Vec3(40.0f, 40.0f, 0.05f), true);

    GameObject* cord = Group(names::kScoobieCord, root, kWeaveOrigin);
    cord->transform().setRotation(pose);
    cord->transform().setLocalScale(Vec3(kCordScale));
    // Only the lowest 0.03 of the cord is its own mesh. The rest comes from the three segments,
    // whose first cut starts at the same 0.03.
    cord->AddComponent<engine::MeshFilter>()->sharedMesh = WovenColumn(0.0f, 0.03f);
    cord->AddComponent<engine::MeshRenderer>()->setMaterials(
        {LaceMaterial(names::kScoobieLaceA, kStartColours[0]),
         LaceMaterial(names::kScoobieLaceB, kStartColours[3])});
    cord->AddComponent<ChangeScooieParent>()->Parent = turn;
    OneClip(cord, "Sway", Wobble(1.0f, true));
    // These are the only children the cord gets here, and their number is tied to
    // ThreadMovement2's constant. Parts meant to stay must not be slipped in among them; the
    // segments and hooks go under the separate frame below.
    for (int i = 0; i < ThreadMovement2::kDetachedChildren; ++i)
        Hidden(Part("LaceStub" + std::to_string(i + 1), &cord->transform(), UnitCylinder(),
                    Paint(Vec4(1.0f)), Vec3(0.0f, kCordLength, 0.0f), Vec3(0.004f, 0.02f, 0.004f)));
    set.cord = cord;

    // A second object with the cord's exact place, turn and scale. Pieces below it can be laid out
    // in the cord's units and still line up with it, yet they do not follow when the cord itself
    // is moved or swayed.
    GameObject* frame = Group("ScoobieCordPose", root, kWeaveOrigin);
    frame->transform().setRotation(pose);
    frame->transform().setLocalScale(Vec3(kCordScale));
    set.cordPose = frame;
    Transform* f = &frame->transform();
    // Neighbouring segments share a cut, so the column has no gaps: three pieces of 0.08 from 0.03
    // up to the full 0.27.
    const std::array<float, 4> cuts{0.03f, 0.11f, 0.19f, kCordLength};
    std::array<GameObject*, 3> segments{};
    for (int i = 0; i < 3; ++i)
        segments[static_cast<std::size_t>(i)] = Hidden(TwoColourPart(
            "Segment" + std::to_string(i + 1), f,
            WovenColumn(cuts[static_cast<std::size_t>(i)], cuts[static_cast<std::size_t>(i + 1)])));
    layout.segment1 = segments[0], layout.segment2 = segments[1], layout.segment3 = segments[2];
    layout.scoobie = &cord->transform();
    BuildHooks(set, f);
    GameObject* cube = Group("ChainAttachmentCubesScoobie", f);
    // Hook k's set goes in place k - 1. The holders look along the negative axis, which is the way
    // the framing camera looks, since that camera stands out along the positive one.
    for (int k = 1; k <= kHookCount; ++k)
        d.scoobie.chainHolder->AttachmentsBoxSet[static_cast<std::size_t>(k - 1)] =
            HolderSet(&cube->transform(), k, LookAlong(-set.ringAxis));
    d.scoobie.manager->chainAttachmentCubesScoobie = cube;
    d.scoobie.bend->speed = 4.0f;
}

// --- the weaving ---

// Where the laces come out of the cord, in the world, once the cord is left in its pose.
Vec3 KnotPoint() {
    // The cord's top end: 0.27 * 25 = 6.75 world units from kWeaveOrigin along the turned Y axis.
    return kWeaveOrigin + engine::Euler(kWeaveEuler) * Vec3(0.0f, kCordLength * kCordScale, 0.0f);
}

// Lace n lies toward one side of the knot; its path takes it over to the far side.
Vec3 Side(int lace) {
    static const std::array<Vec3, 4> sides{Vec3(-1.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f),
                                           Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, -1.0f)};
    // Lace numbers must be 1 to 4. Laces 1 and 3 lie opposite each other, as do 2 and 4, and `lace
    // % 4 + 1` gives the neighbour a quarter turn on, with 4 wrapping back to 1.
    return sides[static_cast<std::size_t>(lace - 1)];
}

constexpr float kPlaneLift = 0.6f;
constexpr float kRestReach = 2.2f;
constexpr int kBallsPerPath = 6;

GameObject* BuildPath(Transform* weave, int lace, Vec3 knot) {
    GameObject* path = Group(names::kScoobieThreadPath + std::to_string(lace), weave);
    // The knot passed in is already raised by kPlaneLift, so the balls lie at the same height as
    // the lace ends.
    const Vec3 from = knot + Side(lace) * kRestReach;
    // It ends past the next lace's rest, so that lace's end never touches the final ball.
    const Vec3 to = knot + Side(lace % 4 + 1) * (kRestReach * 1.9f);
    // The middle control point of a quadratic curve; it pushes the path outward so that it goes
    // round the knot and not across it. For lace 1, relative to the knot in x and z, the three
    // points are (-2.2, 0), (-2.42, 2.42) and (0, 4.18).
    const Vec3 bulge = knot + (Side(lace) + Side(lace % 4 + 1)) * (kRestReach * 1.1f);
    for (int b = 1; b <= kBallsPerPath; ++b) {
        // t starts at 1/6, not 0, so no ball sits on the lace's own rest. Lace 1's first ball
        // lands at about (-2.2, 0.79), clear of the resting end's box, and the sixth has t = 1 and
        // lies exactly on `to`.
        const float t = static_cast<float>(b) / static_cast<float>(kBallsPerPath);
        const Vec3 at = (1 - t) * (1 - t) * from + 2 * (1 - t) * t * bulge + t * t * to;
        const bool last = b == kBallsPerPath;
        GameObject* ball =
            Part((last ? "PathBallFinal" : "PathBall") + std::to_string(b), &path->transform(),
                 UnitSphere(), Paint(last ? content::shop::kGold : Hex(0xFFFFFF)), at,
                 Vec3(last ? 0.55f : 0.35f));
        // The tag is what sets the final ball apart from the ones before it for a trigger, so the
        // two tags must stay different.
        Box(ball, Vec3(1.0f), true, last ? "PathBallFinal" : "PathBalls");
    }
    return Hidden(path);
}

// Runs after BuildCord, because the three segments are read from the layout at the end.
void BuildWeaving(const Directors& d, Transform* root, Levels& layout) {
    GameObject* step = Hidden(Group(names::kScoobieLoopStep, root));
    d.scoobie.manager->loop_HookStep = step;
    Transform* s = &step->transform();
    const Vec3 knot = KnotPoint();
    Block("WeaveTable", s, Paint(Hex(0xC8A8E9)), knot + Vec3(0.0f, -3.0f, 0.0f),
          Vec3(40.0f, 0.5f, 40.0f));
    // Alpha is 0. The weaving and the swipe director share this one material, so a change to it
    // shows in both.
    auto transparent = std::make_shared<engine::Material>("Transparent", engine::ShaderKind::Lit);
    transparent->setColor(Vec4(1.0f, 1.0f, 1.0f, 0.0f));
    d.scoobie.weaving->transparentMat = transparent;
    GameObject* laces = Group("Thread", s);
    layout.thread = laces;
    // The lace roots are children of this object, so moving it carries the start of all four ropes
    // along while their free ends stay where they are.
    GameObject* threads = Group("ScoobieThreads", s, knot);
    layout.scoobieThread = &threads->transform();
    layout.scoobieMoveUpPos1 = &Group("ScoobieMoveUpPos1", s, knot)->transform();
    layout.scoobieMoveUpPos2 = &Group("ScoobieMoveUpPos2", s, knot)->transform();
    GameObject* attach = Hidden(Group("AttachmentParent", s, knot));
    layout.attachmentParent = &attach->transform();
    layout.puffParticle = Burst("PuffParticle", s, knot, Vec4(1.0f), 1.2f);
    // Picks the numbered layout field for a lace, with any number other than 1 to 3 taken as 4.
    // The decltype(auto) return keeps it a reference; a plain auto would return a copy, and the
    // assignments below would never reach the layout. The four members passed in must share one
    // type.
    auto field = [&layout](int lace, auto member1, auto member2, auto member3,
                           auto member4) -> decltype(auto) {
        return lace == 1   ? layout.*member1
               : lace == 2 ? layout.*member2
               : lace == 3 ? layout.*member3
                           : layout.*member4;
    };
    for (int lace = 1; lace <= 4; ++lace) {
        const std::string n = std::to_string(lace);
        const Vec3 rest = knot + Side(lace) * kRestReach + Vec3(0.0f, kPlaneLift, 0.0f);
        GameObject* end = Group(names::kScoobieLaceEnd + n + names::kScoobieLaceEndSuffix, s, rest);
        Box(end, Vec3(0.5f), true);
        auto* popper = end->AddComponent<PathBallsTrigger>();
        popper->ballPop = Sound("BallPop", &end->transform(), content::SoundId::Pop);
        // Placed on the same rest point but beside the end, not under it, so dragging the end does
        // not take this mark along.
        GameObject* copy = Group("CopyThread" + n + "ControlAttachment", s, rest);
        GameObject* from = Group("LaceRoot" + n, &threads->transform(), Side(lace) * 0.4f);
        GameObject* ropeObject = Group("Thread" + n + "Rope", &laces->transform());
        auto* rope = ropeObject->AddComponent<engine::Rope>();
        rope->startAnchor = &from->transform();
        rope->endAnchor = &end->transform();
        rope->segments = 12;
        // 3.52 units, while root and end are only about 1.9 apart at rest (1.8 sideways, 0.6 up),
        // so the lace starts slack and there is room to pull the end away.
        rope->length = kRestReach * 1.6f;
        rope->radius = 0.28f;
        rope->sides = 8;
        ropeObject->AddComponent<engine::MeshRenderer>()->setSharedMaterial(
            LaceMaterial("Thread" + n, kStartColours[lace <= 1 ? 0 : 3]));
        // The four planes lie in the same place and all start hidden, so which lace can be dragged
        // depends on which plane is shown. They sit at the height of the rests and balls, so an
        // end following the ray's hit runs through its path.
        GameObject* plane =
            Hidden(Group("ThreadMovementPlane" + n, s, knot + Vec3(0.0f, kPlaneLift, 0.0f)));
        plane->setLayer(kWeavePlaneLayer);
        Box(plane, Vec3(60.0f, 0.05f, 60.0f), true);
        GameObject* reach = Group(names::kScoobieReachPoint + n, s,
                                  knot + Side(lace) * 5.0f + Vec3(0.0f, kPlaneLift, 0.0f));
        engine::ParticleSystem* sparkle =
            Burst("ThreadReachEndParticle" + n, s, rest, content::shop::kGold);
        field(lace, &Levels::thread1ControlAttachment, &Levels::thread2ControlAttachment,
              &Levels::thread3ControlAttachment, &Levels::thread4ControlAttachment) = end;
        field(lace, &Levels::copyThread1ControlAttachment, &Levels::copyThread2ControlAttachment,
              &Levels::copyThread3ControlAttachment, &Levels::copyThread4ControlAttachment) = copy;
        field(lace, &Levels::thread1Rope, &Levels::thread2Rope, &Levels::thread3Rope,
              &Levels::thread4Rope) = ropeObject;
        field(lace, &Levels::threadPath1, &Levels::threadPath2, &Levels::threadPath3,
              &Levels::threadPath4) = BuildPath(s, lace, knot + Vec3(0.0f, kPlaneLift, 0.0f));
        field(lace, &Levels::threadMovementPlane1, &Levels::threadMovementPlane2,
              &Levels::threadMovementPlane3, &Levels::threadMovementPlane4) = plane;
        field(lace, &Levels::reachPoint1, &Levels::reachPoint2, &Levels::reachPoint3,
              &Levels::reachPoint4) = reach;
        field(lace, &Levels::threadReachEndParticle1, &Levels::threadReachEndParticle2,
              &Levels::threadReachEndParticle3, &Levels::threadReachEndParticle4) = sparkle;
    }
    ThreadMovement2& w = *d.scoobie.weaving;
    w.mask = Mask(kWeavePlaneLayer);
    // The swipe weaving never starts here: it keeps the colours and paints the segments.
    ThreadMovment& swipe = *d.scoobie.swipe;
    swipe.segment1 = layout.segment1, swipe.segment2 = layout.segment2;
    // The layout's third segment goes into the swipe director's top knot field; the first two keep
    // their numbers.
    swipe.SegmentTopKnot = layout.segment3;
    swipe.thread1Rope = layout.thread1Rope;
    swipe.transparentMat = transparent;
}

// The camera's move from the spools to the weaving table, and back out ("Reverse") to frame
// the finished cord for the hook and charm steps.
void AnimateCamera(const Directors& d, const ScoobieSet& set) {
    // This list's order is relied on twice: entry 1 must be the camera here, and entry 0 is handed
    // over as the light in BuildScoobieSet.
    GameObject* camera = d.level->enableGameplayObjects[1].get();
    const Vec3 knot = KnotPoint();
    auto look = [](Vec3 from, Vec3 at) {
        const Vec3 dir = glm::normalize(at - from);
        return engine::Euler(glm::degrees(-std::asin(dir.y)),
                             glm::degrees(std::atan2(dir.x, dir.z)), 0.0f);
    };
    // The first key is read from where the camera stands now, so the camera must be in its place
    // before this runs; a later move would make the clip begin with a jump.
    const Vec3 start = camera->transform().position();
    const Quat startTurn = camera->transform().rotation();
    // 17 up and 13 back from the knot, which makes the camera look down at about 53 degrees.
    const Vec3 weave = knot + Vec3(0.0f, 17.0f, -13.0f);
    // From the lit side of the ring, taking in the straight cord beside it.
    const Vec3 target = set.ringCentre + engine::Euler(kWeaveEuler) * Vec3(0.0f, 2.0f, 0.0f);
    const Vec3 framed = target + set.ringAxis * 13.0f + Vec3(0.0f, 1.5f, 0.0f);
    engine::AnimationClip in;
    in.name = "ToWeaving";
    in.length = 1.5f;
    in.tracks.push_back(engine::TransformTrack{
        {}, {{0.0f, start}, {1.5f, weave}}, {{0.0f, startTurn}, {1.5f, look(weave, knot)}}, {}});
    engine::AnimationClip out;
    out.name = "Reverse";
    out.length = 1.2f;
    // Starts with the same position and turn that \"ToWeaving\" ends on, so the camera does not
    // jump between the two clips. Change the weaving view in both.
    out.tracks.push_back(
        engine::TransformTrack{{},
                               {{0.0f, weave}, {1.2f, framed}},
                               {{0.0f, look(weave, knot)}, {1.2f, look(framed, target)}},
                               {}});
    auto* animator = camera->AddComponent<engine::Animator>();
    animator->AddState("ToWeaving", std::move(in));
    animator->AddState("Reverse", std::move(out));
    animator->SetDefaultState("ToWeaving");
    animator->AddTransition("ToWeaving", "Reverse", "Reverse", true);
    // Off at first, so the camera keeps its view of the spools until the animator is enabled; the
    // default state then takes it to the table.
    animator->setEnabled(false);
    d.scoobie.manager->camera1 = camera;
    d.scoobie.weaving->cam = camera->GetComponent<engine::Camera>();
}

}  // namespace

ScoobieSet BuildScoobieSet(const Directors& d) {
    ScoobieSet set;
    Transform* root = &d.scoobie.root->transform();
    Levels layout;
    // The cord comes first: the rolling step needs set.cord, the weaving needs the segments stored
    // in the layout, and the camera needs the ring's centre and axis. The directors must have been
    // created before any of it.
    BuildCord(d, set, root, layout);
    BuildRollingStep(d, set, root, set.cord);
    BuildWeaving(d, root, layout);
    // Stores a copy of the layout, so it has to wait until BuildCord and BuildWeaving have both
    // filled it in; later changes to the local would not arrive.
    d.scoobie.layouts->level = {layout};
    GameObject* threadParent = Group("ThreadParent", root);
    // Unlike the cord's sway, this wobble does not loop: once enabled it plays for one second and
    // ends at its starting turn.
    OneClip(threadParent, "Settle", Wobble(1.0f, false));
    d.scoobie.manager->threadParent = threadParent;
    d.scoobie.manager->directionLight = d.level->enableGameplayObjects[0];
    AnimateCamera(d, set);
    return set;
}

}  // namespace scenes::crafting
