/*
 * Drives one World and the added systems through a tick, and swaps scenes by running registered
 * build functions. A load request is only stored; a later tick picks it up before any behaviour
 * runs, so objects are not torn down in the middle of their own updates. Systems take their turns
 * in the order they were added.
 */
#include "engine/engine.h"

#include <cassert>

#include "engine/behaviour.h"
#include "engine/frame_report.h"
#include "engine/input.h"
#include "engine/time.h"
#include "platform/services.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() {
    assert(!g_current && "one engine at a time");
    g_current = this;
    Time::Reset();
    Input::Reset();
    world_ = std::make_unique<World>();
}

// Objects go first, while the systems and Current() still exist for whatever their teardown calls.
Engine::~Engine() {
    world_->DestroyAll();
    systems_.clear();
    world_.reset();
    Input::Reset();
    g_current = nullptr;
}

Engine& Engine::Current() {
    assert(g_current && "no engine");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

void Engine::Tick(float unscaledDeltaSeconds) {
    Time::BeginTick(unscaledDeltaSeconds);
    Input::BeginTick();
    const bool sceneBuilt = ProcessPendingLoad();
    world_->RunStarts();
    const Stopwatch physics;
    RunFixedSteps();
    tickTimes_.physics = physics.Seconds();
    ForEachSystem(&EngineSystem::PointerEvents);
    world_->RunUpdates();
    world_->scheduler().Tick();
    ForEachSystem(&EngineSystem::Animate);
    world_->RunLateUpdates();
    const Stopwatch render;
    // A tick that has just built a scene draws nothing; the new scene first shows one tick later.
    if (!sceneBuilt) ForEachSystem(&EngineSystem::Render);
    tickTimes_.render = render.Seconds();
    world_->FlushDestroys();
    world_->Compact();
}

void Engine::RunFixedSteps() {
    constexpr double kStep = Time::fixedDeltaTime;
    fixedAccumulator_ += Time::deltaTime();
    Time::SetFixedPhase(true);
    // With 0.02 s steps, 0.05 s accumulated runs two and carries 0.01 over. The slack lets a sum
    // that rounding left a hair short still count as a step.
    while (fixedAccumulator_ + Time::timeSlack >= kStep) {
        fixedAccumulator_ -= kStep;
        world_->RunFixedUpdates();
        ForEachSystem(&EngineSystem::FixedStep);
        Time::AdvanceFixed();
    }
    // A step granted by the slack leaves a tiny negative remainder.
    if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
    Time::SetFixedPhase(false);
}

void Engine::ForEachSystem(void (EngineSystem::*step)()) {
    // Indexed because a step may add a system, which would invalidate iterators; the newcomer
    // still gets this step.
    for (std::size_t i = 0; i < systems_.size(); ++i) (systems_[i].get()->*step)();
}

void Engine::RegisterScene(int buildIndex, std::string name, std::function<void()> build) {
    if (buildIndex < 0) return;
    // Skipped indices stay empty: HasScene denies them, yet sceneCount includes them.
    if (static_cast<std::size_t>(buildIndex) >= scenes_.size()) scenes_.resize(buildIndex + 1);
    scenes_[buildIndex] = SceneEntry{std::move(name), std::move(build)};
}

bool Engine::HasScene(int buildIndex) const {
    return buildIndex >= 0 && static_cast<std::size_t>(buildIndex) < scenes_.size() &&
           scenes_[buildIndex].has_value();
}

std::string Engine::activeSceneName() const {
    return HasScene(activeScene_) ? scenes_[activeScene_]->name : std::string();
}

bool Engine::RequestLoad(int buildIndex, bool async, std::shared_ptr<AsyncOperation> op) {
    if (!HasScene(buildIndex)) {
        if (platform::Services::Installed())
            platform::LogError("scene " + std::to_string(buildIndex) + " is not registered");
        return false;
    }
    // The latest request replaces one still waiting.
    pending_ = PendingLoad{buildIndex, async ? 1 : 0, std::move(op)};
    return true;
}

bool Engine::ProcessPendingLoad() {
    if (!pending_) return false;
    // An async load spends one tick here at 0.9 and loads on the next.
    if (pending_->ticksToWait > 0) {
        --pending_->ticksToWait;
        if (pending_->op) pending_->op->progress = 0.9f;
        return false;
    }
    PendingLoad load = std::move(*pending_);
    // Cleared before loading, so a request made while the scene builds survives for the next tick.
    pending_.reset();
    LoadNow(load.index);
    if (load.op) {
        load.op->progress = 1.0f;
        load.op->isDone = true;
    }
    return true;
}

void Engine::LoadNow(int buildIndex) {
    if (!HasScene(buildIndex)) return;
    ForEachSystem(&EngineSystem::BeforeSceneUnload);
    world_->DestroySceneObjects();
    activeScene_ = buildIndex;
    ++sceneLoads_;
    {
        // The scope closes before AfterSceneLoad, so systems meet objects that are already awake.
        BuildScope scope;
        scenes_[buildIndex]->build();
    }
    ForEachSystem(&EngineSystem::AfterSceneLoad);
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
    systems_.push_back(std::move(system));
}

void Engine::SendApplicationPause(bool paused) {
    world_->ForEachBehaviour([&](Behaviour& b) {
        if (b.awoken && b.gameObject().activeInHierarchy()) b.OnApplicationPause(paused);
    });
}

void Engine::RequestQuit(int exitCode) {
    // The first exit code wins.
    if (!quitCode_) quitCode_ = exitCode;
}

}  // namespace engine
