// Cost of one frame tick of the engine: behaviours with empty updates, and routines waiting on a
// timer, reported per behaviour (or routine) per tick; and the cost of unloading a scene full of
// routines, which must grow in step with their number.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/animation_system.h"
#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine/routine.h"

namespace {

class Idle : public engine::Behaviour {
  public:
    void Update() override {}
};

class Waiter : public engine::Behaviour {
  public:
    engine::Routine WaitLong() { co_await engine::WaitForSeconds{1e9f}; }
};

// The systems the game runs every tick that walk the behaviours.
void AddGameSystems(engine::Engine& engine) {
    engine.AddSystem(std::make_unique<engine::AnimationSystem>());
}

// Each waiter is a behaviour too, so a routine's own share is its tick less the idle one.
void SpawnWaiters(int count) {
    for (int i = 0; i < count; ++i) {
        auto* waiter = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
        waiter->StartCoroutine(waiter->WaitLong());
    }
}

void ReportPerItem(benchmark::State& state, double items) {
    state.counters["ns_per_item"] =
        benchmark::Counter(items * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TickIdleBehaviours(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine;
    AddGameSystems(engine);
    for (int i = 0; i < count; ++i) engine::GameObject::Create("idle")->AddComponent<Idle>();
    engine.Tick(0.02f);  // runs the Starts
    for (auto _ : state) engine.Tick(0.02f);
    ReportPerItem(state, count);
}
BENCHMARK(BM_TickIdleBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TickWaitingRoutines(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine;
    AddGameSystems(engine);
    SpawnWaiters(count);
    engine.Tick(0.02f);
    for (auto _ : state) engine.Tick(0.02f);
    ReportPerItem(state, count);
}
BENCHMARK(BM_TickWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_UnloadSceneOfRoutines(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine;
    engine.RegisterScene(0, "waiters", [count] { SpawnWaiters(count); });
    engine.RegisterScene(1, "empty", [] {});
    for (auto _ : state) {
        state.PauseTiming();
        engine.LoadNow(0);
        state.ResumeTiming();
        engine.LoadNow(1);
    }
    ReportPerItem(state, count);
}
BENCHMARK(BM_UnloadSceneOfRoutines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
