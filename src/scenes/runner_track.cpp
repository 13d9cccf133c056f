// The run's world: the camera behind the collector, the light, the sky and the meadow, the track
// pieces that slide toward the camera, the finish arch and the five decoration pairs beside the
// track, of which the entry count shows one.
#include <string>

#include "content/content_cache.h"
#include "content/palette.h"
#include "content/primitive_meshes.h"
#include "content/procedural_textures.h"
#include "engine/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/render/light.h"
#include "modes/runner/collector_movment.h"
#include "modes/runner/combine_mesh.h"
#include "modes/runner/finish_line.h"
#include "modes/runner/selection_runner_script.h"
#include "scenes/runner_names.h"
#include "scenes/runner_parts.h"
#include "scenes/shop_kit.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes::runner {
namespace {

using content::Hex;

// Neither the camera nor the light gets a parent here, so hiding or moving the run's world leaves
// the view as it is. d.steer has to exist already, because the lens is stored in it.
void BuildCameraAndLight(const Directors& d) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().setPosition(Vec3(kLaneCentre, 16.4f, 6.6f));
    camera->transform().setEulerAngles(Vec3(21.0f, 0.0f, 0.0f));
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->fieldOfView = 76.0f;
    lens->nearClipPlane = 0.5f;
    // The sky stands at z 260 and the camera at 6.6, about 253 units apart, so this has to stay
    // well above that or the backdrop is clipped away.
    lens->farClipPlane = 320.0f;
    lens->backgroundColor = Hex(0xFFE3EC);
    d.steer->cam = lens;
    GameObject* sun = GameObject::Create("Light");
    sun->transform().setEulerAngles(Vec3(50.0f, -25.0f, 0.0f));
    sun->AddComponent<engine::Light>();
}

// A dawn-pink sky far ahead and a soft meadow under the track, still while the track moves.
void BuildSurroundings(Transform* world) {
    Part("Sky", world, content::MakeQuad(700.0f, 260.0f),
         Pattern("runner/sky", [] { return content::MakeGradient(Hex(0xFFD6E5), Hex(0xFFF4E0)); }),
         Vec3(kLaneCentre, 60.0f, 260.0f));
    Part("Meadow", world, content::MakePlane(420.0f, 420.0f),
         Pattern("runner/meadow",
                 [] { return content::MakeNoise(11, Hex(0xA8DDB0), Hex(0xC7EBC4)); }),
         Vec3(kLaneCentre, 7.2f, 150.0f));
    // Soft hills on the horizon, so the meadow meets the sky somewhere.
    const struct {
        // x counts from the lane centre, z is used as it stands, and the height takes 0.45 of
        // size. The first hill is scaled 70 across and 31.5 up; its centre at y 7.0 lies just
        // under the meadow's 7.2, so roughly the upper half shows.
        float x, z, size;
        Vec4 colour;
    } hills[] = {{-60.0f, 230.0f, 70.0f, Hex(0x9ED9A0)},
                 {10.0f, 250.0f, 90.0f, Hex(0xB5E3B5)},
                 {80.0f, 235.0f, 75.0f, Hex(0x8FD3A0)},
                 {-20.0f, 215.0f, 45.0f, Hex(0xC7EBC4)}};
    for (const auto& hill : hills)
        Part("Hill", world, UnitSphere(), NamedPaint("Hill", hill.colour),
             Vec3(kLaneCentre + hill.x, 7.0f, hill.z),
             Vec3(hill.size, hill.size * 0.45f, hill.size));
}

// A slab with its lane lines and two rails; every other piece a shade lighter, so the slide shows.
void BuildPiece(Transform* world, int index) {
    GameObject* piece = Mover("TrackPiece" + std::to_string(index + 1), world);
    // The added half puts the centre in the middle of the piece's own stretch: piece 0 covers
    // kTrackStart to kTrackStart + kPieceLength, piece 1 the next length, so neighbours meet
    // without overlap.
    piece->transform().setPosition(Vec3(
        kLaneCentre, kTrackTop, kTrackStart + kPieceLength * (static_cast<float>(index) + 0.5f)));
    Transform* c = WorldAxes(piece);
    const bool light = index % 2 == 0;
    // Sunk by half its 0.7 thickness, the slab has its upper face at y 0, level with kTrackTop. It
    // is 0.15 shorter than the piece, which leaves a thin seam at the joints, while the rails run
    // the full length.
    Block("Slab", c,
          NamedPaint(light ? "TrackLight" : "TrackDark", light ? Hex(0xF9C5D8) : Hex(0xF4B3CB)),
          Vec3(0.0f, -0.35f, 0.0f), Vec3(kTrackWidth, 0.7f, kPieceLength - 0.15f));
    // Starts at 1 because a line lies between a lane and the one before it: three lanes would give
    // two lines. kLaneCentre is taken off since the piece already stands there.
    for (std::size_t lane = 1; lane < kLaneX.size(); ++lane) {
        const float between = 0.5f * (kLaneX[lane - 1] + kLaneX[lane]) - kLaneCentre;
        // The dashes centre on -7.5, -2.5, 2.5 and 7.5, so the steps of 5 carry on evenly over a
        // joint when kPieceLength is 20; another length needs other numbers here.
        for (int dash = 0; dash < 4; ++dash)
            Block("LaneLine", c, NamedPaint("LaneLine", Hex(0xFFF4F7)),
                  Vec3(between, 0.01f, -7.5f + 5.0f * static_cast<float>(dash)),
                  Vec3(0.12f, 0.04f, 2.6f));
    }
    for (const float side : {-1.0f, 1.0f})
        Block("Rail", c, NamedPaint("Rail", Hex(0xC8A8E9)),
              Vec3(side * (kTrackWidth * 0.5f + 0.2f), 0.2f, 0.0f), Vec3(0.4f, 0.8f, kPieceLength));
    c->gameObject().AddComponent<CombineMesh>();
}

// The finish: a chequered strip and arch across the track, the line's trigger in between.
void BuildFinish(Transform* world) {
    GameObject* mover = Mover("Finish", world);
    mover->transform().setPosition(Vec3(kLaneCentre, kTrackTop, kFinishZ));
    Transform* c = WorldAxes(mover);
    engine::MaterialPtr chequer = Pattern(
        "runner/chequer", [] { return content::MakeChecker(Vec4(1.0f), Hex(0x5B4B5A), 8); });
    Part("Strip", c, UnitBox(), chequer, Vec3(0.0f, 0.03f, 0.0f), Vec3(kTrackWidth, 0.06f, 1.4f));
    for (const float side : {-1.0f, 1.0f})
        Part("Post", c, UnitCylinder(), Paint(Hex(0xFF8FAB)),
             Vec3(side * (kTrackWidth * 0.5f + 0.6f), 2.5f, 0.0f), Vec3(0.5f, 5.0f, 0.5f));
    Part("Banner", c, UnitBox(), chequer, Vec3(0.0f, 5.0f, 0.0f),
         Vec3(kTrackWidth + 1.6f, 1.0f, 0.3f));
    // Centred at 1.5 and 4 high, the box spans -0.5 to 3.5: it starts below the track's surface
    // and ends under the banner, whose lower edge is at 4.5. As a trigger it reports a crossing
    // without blocking it.
    GameObject* line = Group(runner_names::kFinishLine, c, Vec3(0.0f, 1.5f, 0.0f));
    auto* box = line->AddComponent<engine::BoxCollider>();
    box->setSize(Vec3(kTrackWidth + 2.0f, 4.0f, 0.8f));
    box->setIsTrigger(true);
    line->AddComponent<FinishLine>();
}

// One theme's row of set pieces along one side of the track.
using Piece = void (*)(Transform* row, float z, int n);

// The same n % 3 picks the paint's name and its colour, so one name stands for one colour. n has
// to be zero or more, as it indexes the petals.
void Flower(Transform* row, float z, int n) {
    Part("Stem", row, UnitCylinder(), NamedPaint("Stem", Hex(0x6CC07A)), Vec3(0.0f, 0.9f, z),
         Vec3(0.2f, 1.8f, 0.2f));
    const Vec4 petals[] = {Hex(0xFF8FC7), Hex(0xFFD23F), Hex(0xC8A8E9)};
    Part("Blossom", row, UnitSphere(), NamedPaint("Blossom" + std::to_string(n % 3), petals[n % 3]),
         Vec3(0.0f, 2.0f, z), Vec3(1.3f, 0.7f, 1.3f));
}

void Lollipop(Transform* row, float z, int n) {
    Part("Stick", row, UnitCylinder(), NamedPaint("Stick", Hex(0xFFFDF8)), Vec3(0.0f, 1.2f, z),
         Vec3(0.15f, 2.4f, 0.15f));
    const Vec4 candy[] = {Hex(0xFF7F6B), Hex(0x8ECAE6), Hex(0xB5E655)};
    Part("Candy", row, UnitTorus(), NamedPaint("Candy" + std::to_string(n % 3), candy[n % 3]),
         Vec3(0.0f, 2.6f, z), Vec3(1.6f, 1.6f, 1.6f), Vec3(90.0f, 0.0f, 0.0f));
}

// Colour goes by n % 2 and lean by n % 3: n 0, 1 and 2 tilt by -12, 0 and 12 degrees, so the row
// repeats after six crystals.
void Crystal(Transform* row, float z, int n) {
    Part("Crystal", row, UnitBox(),
         NamedPaint("Crystal" + std::to_string(n % 2), n % 2 ? Hex(0xA3B1F5) : Hex(0x9BE3C3)),
         Vec3(0.0f, 1.1f, z), Vec3(0.9f, 2.2f, 0.9f),
         Vec3(0.0f, 45.0f, 12.0f * static_cast<float>(n % 3 - 1)));
}

void Mushroom(Transform* row, float z, int) {
    Part("Stalk", row, UnitCylinder(), NamedPaint("Stalk", Hex(0xFFF4E0)), Vec3(0.0f, 0.6f, z),
         Vec3(0.5f, 1.2f, 0.5f));
    Part("Cap", row, UnitSphere(), NamedPaint("Cap", Hex(0xE63946)), Vec3(0.0f, 1.3f, z),
         Vec3(1.6f, 0.8f, 1.6f));
}

void Shell(Transform* row, float z, int n) {
    Part("Shell", row, UnitSphere(),
         NamedPaint("Shell" + std::to_string(n % 2), n % 2 ? Hex(0xFFB38A) : Hex(0xFAD2D8)),
         Vec3(0.0f, 0.4f, z), Vec3(1.4f, 0.8f, 1.1f));
    Part("Sand", row, UnitCylinder(), NamedPaint("Sand", Hex(0xFFF1A8)), Vec3(0.0f, 0.05f, z),
         Vec3(2.2f, 0.1f, 2.2f));
}

// Sets 16 pieces 8 apart, from z 14 to 14 + 8 * 15 = 134, and hands the row back hidden, so it
// stays out of sight until it is switched on.
GameObject* Row(std::string name, Transform* scenery, float x, Piece piece) {
    GameObject* row = Group(std::move(name), scenery, Vec3(x, 0.0f, 0.0f));
    for (int n = 0; n < 16; ++n) piece(&row->transform(), 14.0f + 8.0f * static_cast<float>(n), n);
    row->AddComponent<CombineMesh>();
    return Hidden(row);
}

void BuildDecorations(const Directors& d, Transform* world) {
    GameObject* mover = Mover("Scenery", world);
    mover->transform().setPosition(Vec3(kLaneCentre, kTrackTop - 2.1f, 0.0f));
    Transform* c = WorldAxes(mover);
    // The widest piece, the sand disc, is 2.2 across, so a row 2.2 out comes no nearer than 1.1 to
    // the slab, clear of the rails, which end at 0.4.
    const float left = -kTrackWidth * 0.5f - 2.2f, right = kTrackWidth * 0.5f + 2.2f;
    SelectionRunnerScript& s = *d.choice;
    // Holds the addresses of the script's own references, so one loop can store both rows of a
    // theme. This table is what ties a theme to its pair of slots.
    const struct {
        const char* theme;
        Piece piece;
        engine::Ref<GameObject>*a, *b;
    } sets[] = {{"Flowers", Flower, &s.level4TypeA, &s.level4TypeB},
                {"Lollipops", Lollipop, &s.level9TypeA, &s.level9TypeB},
                {"Crystals", Crystal, &s.level14TypeA, &s.level14TypeB},
                {"Mushrooms", Mushroom, &s.level19TypeA, &s.level19TypeB},
                {"Shells", Shell, &s.level24TypeA, &s.level24TypeB}};
    for (const auto& set : sets) {
        *set.a = Row(std::string(set.theme) + "A", c, left, set.piece);
        *set.b = Row(std::string(set.theme) + "B", c, right, set.piece);
    }
}

}  // namespace

// steer, runnerGame and choice have to be set in d before this runs, as the builders write to them
// or build under them without a check.
void BuildTrack(const Directors& d) {
    BuildCameraAndLight(d);
    Transform* world = &d.runnerGame->transform();
    BuildSurroundings(world);
    for (int i = 0; i < kPieces; ++i) BuildPiece(world, i);
    BuildFinish(world);
    BuildDecorations(d, world);
}

}  // namespace scenes::runner
