// The shop's fixed set: the counter with its till and bracelet stand, the door frame, the street
// outside, the shop sign of the opening and the sun.
#include "content/palette.h"
#include "content/procedural_textures.h"
#include "engine/render/light.h"
#include "flow/game_start_once.h"
#include "scenes/shop_kit.h"
#include "scenes/shop_parts.h"
#include "shared/scene_ambient.h"
#include "shop/shop_scene_manager.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes::shop {
namespace {

namespace pal = content::shop;

// This key joins the counter's Pattern call to the entry in RoomPatterns. If the two used
// different strings, the wood prepared ahead would not be the one the counter asks for.
constexpr const char* kCounterWood = "counter-wood";

engine::TexturePtr CounterWood() {
    return content::MakeWood(pal::kCounter, pal::kShelf);
}

Transform* BuildCounter(Transform* room) {
    GameObject* counter = Group("Counter", room, Vec3(0.0f, 0.0f, kCounterZ));
    Transform* c = &counter->transform();
    Block("CounterFront", c, Paint(pal::kCounterFront), Vec3(0.0f, 3.3f, 0.0f),
          Vec3(16.0f, 6.6f, 4.0f));
    Block("CounterTop", c, Pattern(kCounterWood, CounterWood), Vec3(0.0f, 6.8f, 0.0f),
          Vec3(17.0f, 0.5f, 4.6f));
    // The front's face is at z -2, so the stripe's outer side at -2.045 stands just proud of it
    // instead of being buried.
    Block("CounterStripe", c, Paint(pal::kAwning), Vec3(0.0f, 5.6f, -2.02f),
          Vec3(16.0f, 0.6f, 0.05f));
    GameObject* till =
        Block("Till", c, Paint(pal::kButtonAlt), Vec3(5.5f, 8.1f, 0.6f), Vec3(3.0f, 2.0f, 2.2f));
    // A child of a block takes on its scale, so these numbers are fractions of the till: 0.7 of
    // its width 3 is 2.1 units, and y 0.6 of its height 2 lifts the screen's centre by 1.2.
    Block("TillScreen", &till->transform(), Paint(pal::kText), Vec3(0.0f, 0.6f, -0.35f),
          Vec3(0.7f, 0.35f, 0.1f));
    // A stand of finished bracelets beside the till, so the shop shows what it sells.
    GameObject* stand = Part("BraceletStand", c, UnitCylinder(), Paint(pal::kShelf),
                             Vec3(-5.5f, 8.6f, 0.6f), Vec3(0.3f, 3.0f, 0.3f));
    for (int i = 0; i < 3; ++i)
        Part("StandBracelet" + std::to_string(i), &stand->transform(), UnitTorus(),
             Paint(content::ThreadColor(i * 5)), Vec3(0.0f, -0.25f + 0.22f * i, 0.0f),
             Vec3(4.0f, 0.4f, 4.0f), Vec3(90.0f, 0.0f, 0.0f));
    // An empty group rather than the top block, so what stands on it is not stretched by the
    // block's scale. Its y is the top's surface, 6.8 + 0.25; if the top is moved or thickened,
    // change this too, or the gift boxes and the doll will sink or float.
    return &Group("CounterTopSpot", c, Vec3(0.0f, 7.05f, -1.2f))->transform();
}

// The posts are 0.8 wide and centred 0.4 outside the opening, so the gap between them is exactly
// kDoorWidth: x 4 to 12 in the room. The lintel is 1.6 wider than the gap to cover both posts, and
// its underside lies at kDoorHeight.
void BuildDoorFrame(Transform* room) {
    GameObject* door = Group("Door", room, Vec3(kDoorX, 0.0f, kFrontZ));
    Transform* t = &door->transform();
    const auto frame = Paint(pal::kButtonBorder);
    const float half = kDoorWidth * 0.5f;
    Block("DoorPostLeft", t, frame, Vec3(-half - 0.4f, kDoorHeight * 0.5f, 0.0f),
          Vec3(0.8f, kDoorHeight, 1.4f));
    Block("DoorPostRight", t, frame, Vec3(half + 0.4f, kDoorHeight * 0.5f, 0.0f),
          Vec3(0.8f, kDoorHeight, 1.4f));
    Block("DoorLintel", t, frame, Vec3(0.0f, kDoorHeight + 0.4f, 0.0f),
          Vec3(kDoorWidth + 1.6f, 0.8f, 1.4f));
    // The door stands open against the wall, its glass toward the room.
    GameObject* leaf = Block("DoorLeaf", t, Paint(pal::kWindow), Vec3(-half - 3.6f, 9.0f, 1.0f),
                             Vec3(kDoorWidth - 1.0f, 17.0f, 0.4f));
    // Fractions of the leaf again: the leaf is only 0.4 thick, so a depth of 2.0 makes a handle
    // 0.8 deep that sticks out of the glass.
    Block("DoorHandle", &leaf->transform(), Paint(pal::kGold), Vec3(0.4f, 0.0f, 1.0f),
          Vec3(0.06f, 0.04f, 2.0f));
    Block("WelcomeMat", t, Paint(pal::kAwning), Vec3(0.0f, 0.06f, 2.5f), Vec3(6.0f, 0.1f, 3.0f));
}

// For i from 0 to 4 the houses stand at x -40, -24, -8, 8 and 24; being 14 wide, they leave gaps
// of 2. Heights repeat every three houses: 16, 21, 26, 16, 21.
void BuildHouse(Transform* street, int i) {
    const float x = -40.0f + 16.0f * static_cast<float>(i);
    const float height = 16.0f + 5.0f * static_cast<float>(i % 3);
    GameObject* house = Group("House" + std::to_string(i), street, Vec3(x, 0.0f, -64.0f));
    Transform* h = &house->transform();
    Block("Body", h, Paint(content::ThreadColor(2 + i * 3)), Vec3(0.0f, height * 0.5f, 0.0f),
          Vec3(14.0f, height, 8.0f));
    Part("Roof", h, UnitBox(), Paint(pal::kButtonBorder), Vec3(0.0f, height + 1.0f, 0.0f),
         Vec3(15.0f, 2.0f, 9.0f));
    // The body's face toward the shop is at z 4, so panes centred at 4.05 show 0.15 in front of
    // it.
    for (int w = 0; w < 2; ++w)
        Block("Window" + std::to_string(w), h, Paint(pal::kWindow),
              Vec3(-3.5f + 7.0f * w, height * 0.6f, 4.05f), Vec3(3.0f, 3.5f, 0.2f));
}

void BuildTree(Transform* street, Vec3 at, int i) {
    GameObject* tree = Group("Tree" + std::to_string(i), street, at);
    Part("Trunk", &tree->transform(), UnitCylinder(), Paint(content::Hex(0x8D6E63)),
         Vec3(0.0f, 3.0f, 0.0f), Vec3(1.0f, 6.0f, 1.0f));
    // The crown spans y 5 to 12 and so hides the top of the trunk, which ends at 6.
    Part("Crown", &tree->transform(), UnitSphere(), Paint(pal::kPlant), Vec3(0.0f, 8.5f, 0.0f),
         Vec3(7.0f));
}

// The street in front of the shop: seen through the door while the camera comes in.
GameObject* BuildStreet(Transform* room) {
    // Everything outside hangs under this one object, because BuildRoom hands the street to two
    // directors as a single reference.
    GameObject* street = Group("outerworld", room);
    Transform* s = &street->transform();
    Block("Road", s, Paint(content::Hex(0x8E8A9B)), Vec3(-10.0f, -0.05f, -45.0f),
          Vec3(140.0f, 0.1f, 26.0f));
    // The pavement's top is at y 0.1 and the road's at 0, so where they overlap, between z -33 and
    // -32, the pavement covers the road.
    Block("Pavement", s, Paint(content::Hex(0xE7DED6)), Vec3(-10.0f, 0.0f, -27.0f),
          Vec3(140.0f, 0.2f, 12.0f));
    for (int i = 0; i < 5; ++i)
        Block("RoadLine" + std::to_string(i), s, Paint(pal::kTextLight),
              Vec3(-40.0f + 18.0f * i, 0.02f, -45.0f), Vec3(8.0f, 0.05f, 0.6f));
    for (int i = 0; i < 5; ++i) BuildHouse(s, i);
    // Both trees stand on the pavement, 14 units to either side of the door's centre at x 8.
    BuildTree(s, Vec3(-6.0f, 0.0f, -28.0f), 0);
    BuildTree(s, Vec3(22.0f, 0.0f, -28.0f), 1);
    // The shop's face: a striped awning over the door and the name above it.
    for (int i = 0; i < 6; ++i)
        Block("Awning" + std::to_string(i), s, Paint(i % 2 ? pal::kAwningStripe : pal::kAwning),
              Vec3(kDoorX - 6.25f + 2.5f * i, kDoorHeight + 2.5f, kFrontZ - 2.5f),
              Vec3(2.5f, 0.4f, 5.0f));
    engine::Canvas* sign =
        WorldCanvas("StreetSign", s, Vec3(kDoorX, kDoorHeight + 6.0f, kFrontZ - 0.8f), Vec3(0.0f),
                    Vec2(600.0f, 120.0f), 0.03f);
    Label("Name", &sign->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(600.0f, 120.0f)},
          "LOOMIQUE \u2728", 90, pal::kButtonBorder);
    return street;
}

// The sign inside over the door and a garland of little flags, read from behind the counter.
GameObject* BuildShopSign(std::string name, Transform* room) {
    GameObject* sign = Group(std::move(name), room, Vec3(0.0f, 0.0f, kFrontZ + 0.8f));
    Transform* t = &sign->transform();
    Block("Board", t, Paint(pal::kPanel), Vec3(0.0f, 26.8f, 0.0f), Vec3(18.0f, 5.0f, 0.4f));
    // Turned half round, unlike the street sign, so that it reads from inside the room. At 0.03
    // units per canvas unit it measures 16.8 by 4.5, which fits the 18 by 5 board, and it floats
    // 0.1 in front of the board's face.
    engine::Canvas* words = WorldCanvas("Words", t, Vec3(0.0f, 26.8f, 0.3f),
                                        Vec3(0.0f, 180.0f, 0.0f), Vec2(560.0f, 150.0f), 0.03f);
    Label("Name", &words->transform(), {Vec2(0.5f, 0.65f), Vec2(0.0f), Vec2(540.0f, 90.0f)},
          "LOOMIQUE", 80, pal::kButtonBorder);
    Label("Motto", &words->transform(), {Vec2(0.5f, 0.2f), Vec2(0.0f), Vec2(540.0f, 50.0f)},
          "bracelets \u00b7 beads \u00b7 charms", 40, pal::kText);
    for (int i = 0; i < 12; ++i)
        Block("Flag" + std::to_string(i), t, Paint(content::ThreadColor(i * 2)),
              Vec3(-30.0f + 5.0f * i, 23.6f - (i % 2) * 0.5f, 0.2f), Vec3(1.8f, 1.8f, 0.1f));
    return sign;
}

// A high sun through the roof and a warm fill, so the walls facing away from it still glow.
void BuildSun() {
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform().setEulerAngles(Vec3(62.0f, 160.0f, 0.0f));
    auto* light = sun->AddComponent<engine::Light>();
    light->color = content::Hex(0xFFF1DC);
    light->intensity = 0.8f;
    sun->AddComponent<SceneAmbient>()->color = content::Hex(0x9C8C8A);
}

}  // namespace

// Pairs the key with the painting function itself, so calling this paints nothing yet.
kit::PatternList RoomPatterns() {
    return {{kCounterWood, CounterWood}};
}

// Needs d.launch and d.stage to exist already, as both are written to without a check.
Room BuildRoom(const Directors& d) {
    Room room;
    room.root = GameObject::Create("Shop");
    Transform* t = &room.root->transform();
    room.counterTop = BuildCounter(t);
    BuildDoorFrame(t);
    GameObject* street = BuildStreet(t);
    // Two copies of the sign in the same place, one for each director. Both start hidden, since
    // showing them together would draw one inside the other.
    GameObject* intro = Hidden(BuildShopSign("IntroShop", t));
    GameObject* store = Hidden(BuildShopSign("UpgradeStore", t));
    BuildSun();
    d.launch->outerworld = street;
    d.launch->introShop = intro;
    d.stage->outerWorld = street;
    d.stage->upgradeStore = store;
    return room;
}

}  // namespace scenes::shop
