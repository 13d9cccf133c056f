// The frame loop. Once per tick: input -> pending scene load -> Start of new behaviours -> fixed
// physics steps (0.02 s of scaled time) -> interface pointer events -> Update -> timed routines ->
// animation -> LateUpdate -> rendering -> end of frame (destroys).
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

// A backend that plugs into the loop (physics, interface events, animation, rendering).
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void FixedStep() {}
    virtual void PointerEvents() {}
    virtual void Animate() {}
    virtual void Render() {}
    virtual void BeforeSceneUnload() {}
    virtual void AfterSceneLoad() {}
};

// Real seconds the last tick spent in its fixed physics steps and in the systems' drawing.
struct TickTimes {
    double physics = 0.0;
    double render = 0.0;
};

struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
};

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    void Tick(float unscaledDeltaSeconds);

    World& world() { return *world_; }

    void RegisterScene(int buildIndex, std::string name, std::function<void()> build);
    bool HasScene(int buildIndex) const;
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    // Replaces the scene at the start of the next tick; the async form lets one more tick of the
    // current scene run first.
    bool RequestLoad(int buildIndex, bool async, std::shared_ptr<AsyncOperation> op = nullptr);
    int activeSceneIndex() const { return activeScene_; }
    std::string activeSceneName() const;
    // Loads a scene now (used before the first tick).
    void LoadNow(int buildIndex);

    void AddSystem(std::unique_ptr<EngineSystem> system);
    template <typename T>
    T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    // Every system of that kind, in the order added (the renderer gathers its quad sources so).
    template <typename T>
    std::vector<T*> GetSystems() const {
        std::vector<T*> out;
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) out.push_back(t);
        return out;
    }

    void SendApplicationPause(bool paused);
    void RequestQuit(int exitCode = 0);
    bool quitRequested() const { return quitCode_.has_value(); }
    int quitCode() const { return quitCode_.value_or(0); }
    std::uint64_t sceneLoads() const { return sceneLoads_; }
    const TickTimes& lastTickTimes() const { return tickTimes_; }

  private:
    struct SceneEntry {
        std::string name;
        std::function<void()> build;
    };
    struct PendingLoad {
        int index = 0;
        int ticksToWait = 0;
        std::shared_ptr<AsyncOperation> op;
    };
    bool ProcessPendingLoad();
    void RunFixedSteps();
    void ForEachSystem(void (EngineSystem::*step)());

    std::unique_ptr<World> world_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<std::optional<SceneEntry>> scenes_;
    std::optional<PendingLoad> pending_;
    int activeScene_ = -1;
    double fixedAccumulator_ = 0.0;
    std::optional<int> quitCode_;
    std::uint64_t sceneLoads_ = 0;
    TickTimes tickTimes_;
};

// Closes the build scope when it leaves: Awake and OnEnable of what was built run then.
class BuildScope {
  public:
    BuildScope() { CurrentWorld().BeginBuild(); }
    ~BuildScope() { CurrentWorld().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    for (const auto& o : CurrentWorld().objects()) {
        if (o->destroying || (!includeInactive && !o->activeInHierarchy())) continue;
        if (T* t = o->template GetComponent<T>()) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (const auto& o : CurrentWorld().objects()) {
        if (o->destroying || (!includeInactive && !o->activeInHierarchy())) continue;
        for (T* t : o->template GetComponents<T>()) out.push_back(t);
    }
    return out;
}

}  // namespace engine
