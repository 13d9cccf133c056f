// The runner scene's builders, one topic each, and the behaviours they wire. The directors are
// created first so that every builder can fill their fields and bind its buttons to them.
//
// The run's world, in world units: the track runs along +Z away from the main camera and its
// pieces slide toward it; the collector rides at height 9.892 and depth 18.4 and is steered
// across x -0.47 to 7.58, where five lanes of pearls lie. The show-off stage sits far to the
// side, at kShowOffAt, with its own camera.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/effects/particle_system.h"
#include "engine/game_object.h"
#include "engine/material.h"
#include "engine/math.h"
#include "modes/runner/platform_pearl_material.h"

class AdManager;
class CollectorMovment;
class GameManagerRunner;
class MiniGameUIManager;
class SelectionRunnerScript;
class ShowOffPearlMaterials;

namespace scenes::runner {

inline constexpr float kTrackTop = 9.3f;      // the collector rolls on it
inline constexpr float kPieceLength = 20.0f;  // track pieces, end to end
inline constexpr int kPieces = 7;
inline constexpr float kTrackStart = 8.0f;   // the near end of the first piece
inline constexpr float kTrackSpeed = 0.12f;  // per tick, as every piece moves
inline constexpr float kFinishZ = 116.0f;
inline constexpr float kLaneCentre = 3.555f;  // halfway across the collector's range
inline constexpr float kTrackWidth = 10.6f;
// The lanes' x, the first one the sparse lane by the left edge.
inline constexpr std::array<float, 5> kLaneX{-0.35f, 1.5f, 3.3f, 5.1f, 6.9f};
inline const engine::Vec3 kShowOffAt{120.0f, 20.0f, 40.0f};

struct Directors {
    GameManagerRunner* game = nullptr;
    MiniGameUIManager* ui = nullptr;
    SelectionRunnerScript* choice = nullptr;
    ShowOffPearlMaterials* showOff = nullptr;
    CollectorMovment* steer = nullptr;
    AdManager* ads = nullptr;
    engine::GameObject* runnerGame = nullptr;  // the run's world, hidden at the win
};

// A lit colour under its own name, so merging a piece's meshes keeps its colours apart.
engine::MaterialPtr NamedPaint(const std::string& name, engine::Vec4 color);
// An object turned so that its own +X points back along the track, and a child in world axes.
engine::GameObject* Mover(std::string name, engine::Transform* parent);
engine::Transform* WorldAxes(engine::GameObject* mover);

// runner_track.cpp: camera, light and sky, the track pieces, the finish, the decoration pairs.
void BuildTrack(const Directors& d);
// runner_pearls.cpp: the six pearl sets, the pearls on the track, the collector with its jar.
// What the pearls take from the collector: their path from above its scoop into its jar, the
// pick-up sound and the five faces, one of which floats up at each pick-up.
struct CollectorParts {
    std::vector<engine::Transform*> path;
    engine::AudioSource* whoosh = nullptr;
    std::array<engine::ParticleSystem*, 5> faces{};  // cool, smile, star, bless, love-eye
};
CollectorParts BuildCollector(const Directors& d);
// The six pearl material lists: entry 0 the plain set, 1 to 5 the fancy sets.
std::vector<PlatformPearl> PearlMaterials();
void BuildPearls(const Directors& d, const CollectorParts& collector);
// runner_show_off.cpp: the pearl bracelet on its stage, its camera and the picture cameras.
void BuildShowOff(const Directors& d);
// runner_ui.cpp: the run's interface, the style choice, the fail screen and the notices.
void BuildRunInterface(const Directors& d);
void BuildChoiceScreen(const Directors& d);
void BuildFailScreen(const Directors& d);
void BuildNotices(const Directors& d);
// runner_win_screen.cpp: the win screen with its income panel.
void BuildWinScreen(const Directors& d);

}  // namespace scenes::runner
