// Cost of one Physics::Raycast against 10, 100 and 1000 colliders laid out in a grid (a mix of
// boxes, spheres and capsules): straight down onto one collider, across a whole row of them, and
// right after a collider moved (the world is brought up to date first). The target is under
// 5 us per ray at 1000 colliders when nothing moved.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"

namespace {

using engine::Vec3;

constexpr float kSpacing = 2.0f;

int Side(int count) {
    return static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
}

std::vector<engine::GameObject*> BuildGrid(int count) {
    std::vector<engine::GameObject*> objects;
    const int side = Side(count);
    for (int i = 0; i < count; ++i) {
        auto* object = engine::GameObject::Create("c");
        object->transform().setPosition({(i % side) * kSpacing, 0.0f, (i / side) * kSpacing});
        if (i % 3 == 0)
            object->AddComponent<engine::BoxCollider>();
        else if (i % 3 == 1)
            object->AddComponent<engine::SphereCollider>();
        else
            object->AddComponent<engine::CapsuleCollider>();
        objects.push_back(object);
    }
    return objects;
}

struct Scene {
    explicit Scene(int count) {
        engine.AddSystem(std::make_unique<engine::PhysicsSystem>());
        objects = BuildGrid(count);
        engine.Tick(0.02f);
    }
    engine::Engine engine;
    std::vector<engine::GameObject*> objects;
};

// Straight down onto collider i.
engine::Ray Down(const Scene& scene, std::size_t i) {
    const Vec3 top = scene.objects[i % scene.objects.size()]->transform().position();
    return {top + Vec3(0.0f, 10.0f, 0.0f), {0.0f, -1.0f, 0.0f}};
}

void BM_RaycastDown(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    engine::RaycastHit hit;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Physics::Raycast(Down(scene, i++), hit));
}
BENCHMARK(BM_RaycastDown)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Along a row from outside the grid, so the ray passes every collider's bounds in that row.
void BM_RaycastAcrossARow(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scene scene(count);
    const int rows = (count + Side(count) - 1) / Side(count);
    int row = 0;
    engine::RaycastHit hit;
    for (auto _ : state) {
        const engine::Ray ray{{-5.0f, 0.0f, (row++ % rows) * kSpacing}, {1.0f, 0.0f, 0.0f}};
        benchmark::DoNotOptimize(engine::Physics::Raycast(ray, hit));
    }
}
BENCHMARK(BM_RaycastAcrossARow)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The first ray after a frame's moves pays for bringing every collider up to date.
void BM_RaycastAfterAMove(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    engine::RaycastHit hit;
    for (auto _ : state) {
        engine::Transform& moved = scene.objects[i % scene.objects.size()]->transform();
        moved.setPosition(moved.position() + Vec3(0.0f, (i % 2 ? 0.01f : -0.01f), 0.0f));
        benchmark::DoNotOptimize(engine::Physics::Raycast(Down(scene, i++), hit));
    }
}
BENCHMARK(BM_RaycastAfterAMove)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
