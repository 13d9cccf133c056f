/*
 * Builds the runner scene in one pass. CreateDirectors makes the manager objects and gives two of
 * them the same run object, then BuildRunnerScene hands the whole set to the builders in turn. The
 * set is passed as const, but that covers only the pointers, so builders can still fill in the
 * directors' fields. NamedPaint, Mover and WorldAxes are small helpers for coloured materials and
 * moving pieces.
 */
#include "scenes/runner_scene.h"

#include "ads/ad_manager.h"
#include "ads/ad_video_overlay.h"
#include "content/content_cache.h"
#include "engine/game_object.h"
#include "modes/runner/chunk_movement.h"
#include "modes/runner/collector_movment.h"
#include "modes/runner/game_manager_runner.h"
#include "modes/runner/mini_game_ui_manager.h"
#include "modes/runner/platform_pearl_material.h"
#include "modes/runner/selection_runner_script.h"
#include "modes/runner/show_off_pearl_materials.h"
#include "scenes/fps_readout.h"
#include "scenes/runner_names.h"
#include "scenes/runner_parts.h"

using engine::GameObject;

namespace scenes {
namespace runner {

// The colour is read only inside the maker given to the cache, so keep one colour to a name. The
// maker captures by reference and must run before this call returns.
engine::MaterialPtr NamedPaint(const std::string& name, engine::Vec4 color) {
    return content::Cache().Material("runner/" + name, [&] {
        auto m = std::make_shared<engine::Material>(name, engine::ShaderKind::Lit);
        m->setColor(color);
        return m;
    });
}

engine::GameObject* Mover(std::string name, engine::Transform* parent) {
    GameObject* mover = GameObject::Create(std::move(name), parent);
    mover->transform().setEulerAngles(engine::Vec3(0.0f, 90.0f, 0.0f));
    mover->AddComponent<ChunkMovement>()->speed = kTrackSpeed;
    return mover;
}

// The mover is turned 90 degrees about Y. Resetting the rotation here lets children be laid out
// along the world's axes while they still travel with the mover.
engine::Transform* WorldAxes(engine::GameObject* mover) {
    GameObject* axes = GameObject::Create("Content", &mover->transform());
    axes->transform().setRotation(engine::Identity());
    return &axes->transform();
}

namespace {

template <typename T>
T* Director(const char* name) {
    return GameObject::Create(name)->AddComponent<T>();
}

Directors CreateDirectors() {
    Directors d;
    d.ads = Director<AdManager>("AdManager");
    d.game = Director<GameManagerRunner>("GameManagerRunner");
    d.ui = Director<MiniGameUIManager>("MiniGameUIManager");
    d.choice = Director<SelectionRunnerScript>("SelectionRunnerScript");
    d.steer = Director<CollectorMovment>("CollectorMovment");
    d.showOff = Director<ShowOffPearlMaterials>("ShowOffPearlMaterials");
    d.runnerGame = GameObject::Create(runner_names::kRunnerGame);
    d.game->runner = d.runnerGame;
    d.ui->runnerGame = d.runnerGame;
    return d;
}

}  // namespace
}  // namespace runner

// The pearl runner: the style choice, the track and its pearls, the collector, the meter, the
// result screens, the show-off with its picture cameras and the win screen's payment.
void BuildRunnerScene() {
    const runner::Directors d = runner::CreateDirectors();
    runner::BuildTrack(d);
    // BuildCollector is an argument, so the collector is finished before BuildPearls starts.
    runner::BuildPearls(d, runner::BuildCollector(d));
    runner::BuildShowOff(d);
    runner::BuildRunInterface(d);
    runner::BuildChoiceScreen(d);
    runner::BuildFailScreen(d);
    runner::BuildWinScreen(d);
    runner::BuildNotices(d);
    CreateAdVideoOverlay();
    CreateFpsReadout();
}

}  // namespace scenes
