// The nine pieces of furniture, each in four looks that grow richer with every step: new
// colours, bigger sizes and extra parts (cushions, jars, lamps, trims). Every look starts as an
// empty hidden group that fills itself the first time it is shown; each piece's upgrade button
// shows the look of its stored stage.
#include <functional>

#include "content/palette.h"
#include "content/procedural_textures.h"
#include "flow/saved_keys.h"
#include "platform/services.h"
#include "scenes/shop_furniture_look.h"
#include "scenes/shop_kit.h"
#include "scenes/shop_parts.h"
#include "shop/upgrade_button_control.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes::shop {
namespace {

namespace pal = content::shop;
using content::Hex;

// The shell's papers, the floors and the rugs, one per look.
const std::function<engine::TexturePtr()> kPapers[] = {
    [] { return content::MakeSolid(pal::kWall); },
    [] { return content::MakeStripes(pal::kWall, Hex(0xFCE1E4), 10); },
    [] { return content::MakeStripes(Hex(0xE3F1FF), Hex(0xD6EAF8), 14); },
    [] { return content::MakeChecker(Hex(0xFFF4E0), Hex(0xF8E1C0), 10); }};

// Each entry is a function, so a texture is made only when its entry is called. The index is the
// look number, 0 to 3, and WallLook, FloorLook and MatLook read these tables without a range
// check.
const std::function<engine::TexturePtr()> kFloors[] = {
    [] { return content::MakeWood(pal::kFloor, pal::kFloorDark, 3); },
    [] { return content::MakeChecker(Hex(0xFFF4E0), Hex(0xF4C7C3), 12); },
    [] { return content::MakeStripes(Hex(0xC98B55), Hex(0xB07443), 16, true); },
    [] { return content::MakeNoise(11, Hex(0xF3D9E0), Hex(0xFFFFFF)); }};

const std::function<engine::TexturePtr()> kRugs[] = {
    [] { return content::MakeSolid(Hex(0xD7CCC8)); },
    [] { return content::MakeStripes(Hex(0xFAD2D8), Hex(0xFFFFFF), 6); },
    [] { return content::MakeChecker(Hex(0x8ECAE6), Hex(0xFFF1A8), 6); },
    [] { return content::MakeStripes(Hex(0x7B4FA0), pal::kGold, 10, true); }};

// The colours of a piece's four looks: plain, friendly, bold, luxurious.
struct Tones {
    Vec4 main, accent;
};

// Width, height and the number of boards all grow with the look: look 0 is 8 wide and 10 high with
// two boards, look 3 is 12.5 wide and 19 high with five. The look indexes kTones directly, so it
// must be 0 to 3.
void ShelfLook(Transform* t, int look) {
    static const Tones kTones[] = {{Hex(0xE8C9A0), Hex(0xC9A27A)},
                                   {Hex(0xF7D9A8), Hex(0xFF8FAB)},
                                   {Hex(0x8FD3C8), Hex(0xFFFDF8)},
                                   {Hex(0xFFFDF8), pal::kGold}};
    const Tones& c = kTones[look];
    const float width = 8.0f + 1.5f * look, height = 10.0f + 3.0f * look;
    const int boards = 2 + look;
    Block("SideL", t, Paint(c.main), Vec3(-width * 0.5f, height * 0.5f, 0.0f),
          Vec3(0.5f, height, 2.5f));
    Block("SideR", t, Paint(c.main), Vec3(width * 0.5f, height * 0.5f, 0.0f),
          Vec3(0.5f, height, 2.5f));
    if (look >= 2)
        Block("Back", t, Paint(c.accent), Vec3(0.0f, height * 0.5f, 1.1f),
              Vec3(width, height, 0.2f));
    for (int i = 0; i < boards; ++i) {
        // Spreads the boards evenly from 2 up to half a unit below the top. At look 3 that gives
        // 2, 6.125, 10.25, 14.375 and 18.5. There are at least two boards, so the divisor is never
        // zero.
        const float y =
            2.0f + (height - 2.5f) * static_cast<float>(i) / static_cast<float>(boards - 1);
        Block("Board" + std::to_string(i), t, Paint(look == 3 ? c.accent : c.main),
              Vec3(0.0f, y, 0.0f), Vec3(width, 0.35f, 2.5f));
        // A board holds at most four jars, so i * 4 + j gives each jar on the shelf its own
        // number.
        for (int j = 0; j < 1 + look; ++j)  // jars and bracelet rolls on every board
            Part("Jar" + std::to_string(i * 4 + j), t, UnitCylinder(),
                 Paint(content::ThreadColor(i * 5 + j * 7 + look)),
                 Vec3(-width * 0.35f + 2.0f * j, y + 0.9f, -0.2f), Vec3(1.0f, 1.4f, 1.0f));
    }
    if (look == 3)
        Part("Crown", t, UnitSphere(), Paint(pal::kGold), Vec3(0.0f, height + 1.0f, 0.0f),
             Vec3(2.0f));
}

// Shared by both sofas, which differ only in the tones they pass; the array needs four entries.
// Look 0 is a bare seat 7 wide, and look 3 reaches 14.5 with backrest, arms, three cushions and
// legs. The backrest lies toward +z, so the yaw of the piece decides which way the sofa faces.
void SofaLook(Transform* t, int look, const Tones* tones) {
    const Tones& c = tones[look];
    const float width = 7.0f + 2.5f * look;
    Block("Seat", t, Paint(c.main), Vec3(0.0f, 1.6f, 0.0f), Vec3(width, 1.6f + 0.3f * look, 4.0f));
    if (look >= 1)
        Block("Backrest", t, Paint(c.main), Vec3(0.0f, 3.6f, 1.7f),
              Vec3(width, 3.0f + 0.5f * look, 0.9f));
    if (look >= 1) {
        Block("ArmL", t, Paint(c.accent), Vec3(-width * 0.5f, 2.4f, 0.0f), Vec3(0.9f, 2.6f, 4.0f));
        Block("ArmR", t, Paint(c.accent), Vec3(width * 0.5f, 2.4f, 0.0f), Vec3(0.9f, 2.6f, 4.0f));
    }
    for (int i = 0; i < look; ++i)  // cushions
        Block("Cushion" + std::to_string(i), t, Paint(c.accent),
              Vec3(-width * 0.3f + width * 0.3f * i, 3.2f, 1.0f), Vec3(1.8f, 1.8f, 0.6f));
    // Bit by bit: i % 2 picks the side and i < 2 the end, so the four values reach the four
    // corners. At this look's width of 14.5 the legs stand at x = -6.525 and 6.525.
    if (look == 3)
        for (int i = 0; i < 4; ++i)
            Part("Leg" + std::to_string(i), t, UnitCylinder(), Paint(pal::kGold),
                 Vec3((i % 2 ? 0.45f : -0.45f) * width, 0.4f, (i < 2 ? -1.6f : 1.6f)),
                 Vec3(0.5f, 0.8f, 0.5f));
}

void SofaOneLook(Transform* t, int look) {
    static const Tones kTones[] = {{Hex(0xC0C4CC), Hex(0xA7ABB5)},
                                   {Hex(0xF4A6B8), Hex(0xFAD2D8)},
                                   {Hex(0x2A9D8F), Hex(0xFFD23F)},
                                   {Hex(0x7B4FA0), pal::kGold}};
    SofaLook(t, look, kTones);
}

void SofaTwoLook(Transform* t, int look) {
    static const Tones kTones[] = {{Hex(0xD7CCC8), Hex(0xBCAAA4)},
                                   {Hex(0xFFB38A), Hex(0xFFF1A8)},
                                   {Hex(0x219EBC), Hex(0xFAFAFA)},
                                   {Hex(0xE63946), pal::kGold}};
    SofaLook(t, look, kTones);
}

// The shell's look: plaster, wallpaper, panelling, and gold-trimmed silk.
void WallLook(Transform* t, int look) {
    // The name carries the look number because each look has its own paper.
    // StoredFurniturePatterns builds the same names from the same table, so a change to either
    // must be made in both.
    const auto paper = Pattern("wall" + std::to_string(look), kPapers[look]);
    const float midX = (kLeftX + kRightX) * 0.5f, width = kRightX - kLeftX, h = kWallHeight;
    const float depth = kBackZ - kFrontZ, midZ = (kBackZ + kFrontZ) * 0.5f;
    // The walls are one unit thick and pushed out by half of that, which puts their inner faces
    // exactly on the room's bounds. The back wall is two units wider than the room, so it also
    // covers the ends of the side walls.
    Block("BackWall", t, paper, Vec3(midX, h * 0.5f, kBackZ + 0.5f), Vec3(width + 2.0f, h, 1.0f));
    Block("LeftWall", t, paper, Vec3(kLeftX - 0.5f, h * 0.5f, midZ), Vec3(1.0f, h, depth));
    Block("RightWall", t, paper, Vec3(kRightX + 0.5f, h * 0.5f, midZ), Vec3(1.0f, h, depth));
    // The front wall leaves the door open: a long piece left of it, a short one right, a lintel.
    const float doorL = kDoorX - kDoorWidth * 0.5f, doorR = kDoorX + kDoorWidth * 0.5f;
    // Each front piece is centred midway between its two edges and is as wide as the gap between
    // them, so the opening follows kDoorX and kDoorWidth. The lintel does the same in height, from
    // kDoorHeight up to the wall's top.
    Block("FrontLeft", t, paper, Vec3((kLeftX + doorL) * 0.5f, h * 0.5f, kFrontZ),
          Vec3(doorL - kLeftX, h, 1.0f));
    Block("FrontRight", t, paper, Vec3((doorR + kRightX) * 0.5f, h * 0.5f, kFrontZ),
          Vec3(kRightX - doorR, h, 1.0f));
    Block("FrontTop", t, paper, Vec3(kDoorX, (h + kDoorHeight) * 0.5f, kFrontZ),
          Vec3(kDoorWidth, h - kDoorHeight, 1.0f));
    if (look >= 1)  // skirting
        Block("Skirting", t, Paint(look == 3 ? pal::kGold : pal::kWallTrim),
              Vec3(midX, 0.6f, kBackZ - 0.1f), Vec3(width, 1.2f, 0.4f));
    if (look >= 2)  // wainscot panels along the back wall
        Block("Wainscot", t, Paint(look == 3 ? Hex(0xFFFDF8) : Hex(0xB8E0D2)),
              Vec3(midX, 3.0f, kBackZ - 0.15f), Vec3(width, 4.0f, 0.3f));
    if (look == 3)
        Block("Cornice", t, Paint(pal::kGold), Vec3(midX, h - 0.5f, kBackZ - 0.2f),
              Vec3(width, 1.0f, 0.6f));
}

void FloorLook(Transform* t, int look) {
    const float width = kRightX - kLeftX, depth = kBackZ - kFrontZ;
    // Half a unit thick and centred at -0.25, so the top surface lies at y = 0, the height the
    // furniture is placed at.
    Block("Boards", t, Pattern("floor" + std::to_string(look), kFloors[look]),
          Vec3((kLeftX + kRightX) * 0.5f, -0.25f, (kBackZ + kFrontZ) * 0.5f),
          Vec3(width, 0.5f, depth));
    // Raised slightly, with its top at 0.045, so it shows above the boards. Its place and length
    // are fixed numbers, x from -33 to 11, and don't follow the room's bounds.
    if (look == 3)  // a gold inlay round the room
        Block("Inlay", t, Paint(pal::kGold), Vec3(-11.0f, 0.02f, 2.0f), Vec3(44.0f, 0.05f, 1.0f));
}

// Three lamps round the lounge; each look a taller, warmer lamp, the last with globes.
void LampLook(Transform* t, int look) {
    static const Vec4 kShades[] = {Hex(0xFAFAFA), Hex(0xFFF1A8), Hex(0xF8A5C2), pal::kGold};
    static const Vec3 kSpots[] = {
        {-33.0f, 0.0f, -17.0f}, {-33.0f, 0.0f, 8.0f}, {11.0f, 0.0f, 21.0f}};
    const float height = 8.0f + 2.0f * look;
    for (int i = 0; i < 3; ++i) {
        GameObject* lamp = Group("Lamp" + std::to_string(i), t, kSpots[i]);
        // From here on t is the lamp's own group, not the piece, so the parts below are placed
        // relative to the lamp's spot.
        Transform* t = &lamp->transform();
        Part("Pole", t, UnitCylinder(), Paint(look == 3 ? pal::kGold : pal::kText),
             Vec3(0.0f, height * 0.5f, 0.0f), Vec3(0.4f, height, 0.4f));
        Part("Shade", t, look >= 2 ? UnitSphere() : UnitCylinder(), Paint(kShades[look]),
             Vec3(0.0f, height + 1.0f, 0.0f),
             Vec3(2.5f + 0.5f * look, 2.0f + 0.3f * look, 2.5f + 0.5f * look));
        if (look == 3)
            Part("Globe", t, UnitSphere(), Paint(Hex(0xFFFDE7)), Vec3(1.8f, height - 1.5f, 0.0f),
                 Vec3(1.4f));
    }
}

// Look 0 is a box 4 by 2.8. Later looks are round and grow by 1.2 each time, up to 7.6 across. The
// top stays at the same height, its upper face at 2.4, which is where the vase's base rests.
void CoffeeTableLook(Transform* t, int look) {
    static const Tones kTones[] = {{Hex(0xC9A27A), Hex(0xA67C52)},
                                   {Hex(0xF7D9A8), Hex(0xFFFDF8)},
                                   {Hex(0xCDE7F7), pal::kGold},
                                   {Hex(0xFAFAFA), pal::kGold}};
    const Tones& c = kTones[look];
    const float across = 4.0f + 1.2f * look;
    Part("Top", t, look == 0 ? UnitBox() : UnitCylinder(), Paint(c.main), Vec3(0.0f, 2.2f, 0.0f),
         Vec3(across, 0.4f, across * (look == 0 ? 0.7f : 1.0f)));
    Part("Stem", t, UnitCylinder(), Paint(c.accent), Vec3(0.0f, 1.0f, 0.0f),
         Vec3(0.8f, 2.0f, 0.8f));
    if (look >= 2)
        Part("Vase", t, UnitCylinder(), Paint(Hex(0x9BE3C3)), Vec3(0.0f, 3.2f, 0.0f),
             Vec3(0.8f, 1.6f, 0.8f));
    if (look == 3)
        for (int i = 0; i < 3; ++i)
            Part("Flower" + std::to_string(i), t, UnitSphere(), Paint(content::ThreadColor(16 + i)),
                 Vec3(-0.4f + 0.4f * i, 4.3f, 0.0f), Vec3(0.8f));
}

void BarTableLook(Transform* t, int look) {
    static const Tones kTones[] = {{Hex(0xBCAAA4), Hex(0x8D6E63)},
                                   {Hex(0xFFFDF8), Hex(0x8FD3C8)},
                                   {Hex(0xF4A6B8), Hex(0x5B4B5A)},
                                   {Hex(0x23395B), pal::kGold}};
    const Tones& c = kTones[look];
    const float height = 5.0f + 0.8f * look;
    Part("Top", t, UnitCylinder(), Paint(c.main), Vec3(0.0f, height, 0.0f),
         Vec3(4.0f + 0.6f * look, 0.3f, 4.0f + 0.6f * look));
    Part("Leg", t, UnitCylinder(), Paint(c.accent), Vec3(0.0f, height * 0.5f, 0.0f),
         Vec3(0.5f, height, 0.5f));
    // Look 0 has one stool, look 1 two, looks 2 and 3 three. They fill the places at x = -3, 0 and
    // 3 from the left, so a single stool stands to one side. Their height stays fixed while the
    // table grows.
    for (int i = 0; i <= std::min(look, 2); ++i) {  // one more stool per look, up to three
        const Vec3 at((i - 1) * 3.0f, 0.0f, 3.0f);
        Part("Stool" + std::to_string(i), t, UnitCylinder(), Paint(c.accent),
             at + Vec3(0.0f, 3.6f, 0.0f), Vec3(2.0f, 0.4f, 2.0f));
        Part("StoolLeg" + std::to_string(i), t, UnitCylinder(), Paint(c.main),
             at + Vec3(0.0f, 1.8f, 0.0f), Vec3(0.3f, 3.6f, 0.3f));
    }
    if (look == 3)
        Part("Lamp", t, UnitSphere(), Paint(Hex(0xFFFDE7)), Vec3(0.0f, height + 1.0f, 0.0f),
             Vec3(1.2f));
}

// Grows from 8 to 17 across, with the depth three quarters of that. Look 1 is a cylinder scaled
// the same way, so it comes out as an oval of 11 by 8.25. The underside sits at 0.01, just clear
// of the floor.
void MatLook(Transform* t, int look) {
    const float across = 8.0f + 3.0f * look;
    Part("Rug", t, look == 1 ? UnitCylinder() : UnitBox(),
         Pattern("rug" + std::to_string(look), kRugs[look]), Vec3(0.0f, 0.06f, 0.0f),
         Vec3(across, 0.1f, across * 0.75f));
    // Eight tassels per end, spread over nine tenths of the width: at 17 across, from x = -7.65 to
    // 7.65. Their centres at z = 6.8 and -6.8 put the inner ends at 6.4, just past the rug's edge
    // at 6.375.
    if (look == 3)  // tassels along both ends
        for (int i = 0; i < 8; ++i)
            for (float end : {-1.0f, 1.0f})
                Block("Tassel", t, Paint(pal::kGold),
                      Vec3(-across * 0.45f + across * 0.9f * i / 7.0f, 0.08f, end * across * 0.4f),
                      Vec3(0.3f, 0.1f, 0.8f));
}

// One row of the furniture table. The name is also the key the piece's stage is saved under, and
// look is the function that adds the parts for a given look number. There are three prices to four
// looks, as the first look has none.
struct PieceSpec {
    std::string_view name;
    const char* caption;
    Vec3 at;
    float yaw;
    void (*look)(Transform*, int);
    std::vector<std::int32_t> prices;
};

// Walls, floor and lamps sit at the origin without a turn because their look functions work in
// room coordinates; moving such a row shifts everything it draws. The table and the rug share one
// spot, so the table stands on the rug.
const std::vector<PieceSpec>& Pieces() {
    static const std::vector<PieceSpec> kPieces = {
        {keys::Shelf, "SHELF", {7.0f, 0.0f, 22.0f}, 0.0f, ShelfLook, {300, 800, 1500}},
        {keys::Sofa, "SOFA", {-32.0f, 0.0f, 2.0f}, -90.0f, SofaOneLook, {350, 900, 1600}},
        {keys::Sofa2, "SOFA 2", {-20.0f, 0.0f, 16.0f}, 0.0f, SofaTwoLook, {400, 950, 1700}},
        {keys::Wall, "WALLS", {0.0f, 0.0f, 0.0f}, 0.0f, WallLook, {500, 1200, 2000}},
        {keys::Floor, "FLOOR", {0.0f, 0.0f, 0.0f}, 0.0f, FloorLook, {450, 1100, 1900}},
        {keys::Lampset, "LAMPS", {0.0f, 0.0f, 0.0f}, 0.0f, LampLook, {250, 700, 1300}},
        {keys::CoffeeTable, "TABLE", {-22.0f, 0.0f, 3.0f}, 0.0f, CoffeeTableLook, {200, 600, 1200}},
        {keys::BarTable, "BAR", {10.0f, 0.0f, -3.0f}, 0.0f, BarTableLook, {300, 850, 1500}},
        {keys::Mat, "RUG", {-22.0f, 0.0f, 3.0f}, 0.0f, MatLook, {150, 500, 1000}},
    };
    return kPieces;
}

// The look's group, built hidden and empty; its parts come when it is first shown.
GameObject* EmptyLook(Transform* piece, int look, void (*parts)(Transform*, int)) {
    // Group names count from one while looks count from zero: look 0 becomes "Upgrade1".
    GameObject* g = Group("Upgrade" + std::to_string(look + 1), piece);
    // Switched off before the component is added, so the group is never active while build is
    // still unset. The lambda copies the function pointer and the look number because it runs long
    // after this call has returned.
    g->SetActive(false);
    g->AddComponent<FurnitureLook>()->build = [parts, look](Transform* t) { parts(t, look); };
    return g;
}

}  // namespace

// Pairs the pattern names of the stored wall, floor and rug looks with their makers, without
// calling a maker. With a rug stage of 1 the entry is "rug1" with kRugs[1], the same pair MatLook
// asks for at look 1. The clamped stage is used as a table index, so ClampStage must keep it
// within 0 to 3.
kit::PatternList StoredFurniturePatterns() {
    const platform::Preferences& prefs = platform::Prefs();
    auto stage = [&](std::string_view key) {
        return UpgradeButtonControl::ClampStage(prefs.GetInt(key));
    };
    const int wall = stage(keys::Wall), floor = stage(keys::Floor), rug = stage(keys::Mat);
    return {{"wall" + std::to_string(wall), kPapers[wall]},
            {"floor" + std::to_string(floor), kFloors[floor]},
            {"rug" + std::to_string(rug), kRugs[rug]}};
}

// Creates one placed and turned group per row, with four empty looks beneath it, and returns the
// pieces in table order. No parts are built here. The position in looks equals the look number, so
// the stored stage can pick its group directly.
std::vector<Furniture> BuildFurniture(Transform* room) {
    std::vector<Furniture> built;
    for (const PieceSpec& spec : Pieces()) {
        GameObject* piece = Group(std::string(spec.name), room, spec.at);
        piece->transform().setLocalEulerAngles(Vec3(0.0f, spec.yaw, 0.0f));
        Furniture f{std::string(spec.name), spec.caption, {}, spec.prices};
        // All hidden: the upgrade button shows the look of the stored stage when it starts.
        for (int look = 0; look < 4; ++look)
            f.looks[look] = Hidden(EmptyLook(&piece->transform(), look, spec.look));
        built.push_back(std::move(f));
    }
    return built;
}

}  // namespace scenes::shop
