// Cost of one Physics::Raycast against 10, 100 and 1000 colliders laid out in a grid (a mix of
// boxes, spheres and capsules): straight down onto one collider, across a whole row of them, and
// right after a collider moved (the world is brought up to date first). The target is under
// 5 us per ray at 1000 colliders when nothing moved.
//
// Also one physics step of a full bead thread as the beads mode builds it: a triangle-mesh
// trigger along the thread, the long trigger zone around it, a touch sheet and a ring box across
// it, a top volume and a stack of 13 boxes locked to the thread's axis resting on a knot; with
// the stack at rest (dynamic, as strung: /0) and pinned (kinematic, after the hook step: /1).
// The goal is a step far inside the 8.3 ms frame. Medians of 5, load 14-16 on 15 cores:
//   Bullet testing every triangle of the mesh trigger   /0 8045-8097 us   /1 8083-8123 us
//   + standing trigger pairs keep what they found        /0 2645-2654 us   /1 31.7-32.0 us
//   + a trigger stops at the first triangle inside        /0 95.5-106 us    /1 32.2-32.3 us
// The standing grid with ten balls falling through it costs a step what it did before
// (1000 colliders: 71.8-73.9 us before, 72.2 us after, load 16-35).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/deform/tube_mesh.h"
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

// The thread stands 4.6 tall on the origin; the boxes stack on a knot at its foot.
constexpr float kThreadLength = 4.6f;
constexpr float kBead = 0.3f;
constexpr int kBeads = 13;

engine::GameObject* Trigger(const char* name, Vec3 at, Vec3 size) {
    auto* object = engine::GameObject::Create(name);
    object->transform().setPosition(at);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->setSize(size);
    box->setIsTrigger(true);
    return object;
}

void BuildThread() {
    std::vector<Vec3> path;
    for (int i = 0; i <= 46; ++i) path.emplace_back(0.0f, 0.1f * static_cast<float>(i), 0.0f);
    auto* thread = engine::GameObject::Create("thread");
    auto* mesh = thread->AddComponent<engine::MeshCollider>();
    mesh->setSharedMesh(engine::TubeMesh::Capped(path, 0.035f, 8));
    mesh->setIsTrigger(true);
    const float middle = kThreadLength * 0.5f;
    Trigger("zone", {0.0f, middle, 0.0f}, {0.6f, kThreadLength, 0.6f});
    Trigger("sheet", {0.0f, 0.0f, 0.05f}, {60.0f, 60.0f, 0.1f});
    Trigger("ring", {0.0f, middle, 0.0f}, {0.6f, 2.0f, 2.0f});
    Trigger("top", {0.0f, 4.05f, 0.0f}, {0.36f, 0.4f, 0.36f});
    auto* knot = engine::GameObject::Create("knot");
    knot->transform().setPosition({0.0f, 0.1f, 0.0f});
    knot->AddComponent<engine::BoxCollider>()->setSize({0.3f, 0.2f, 0.3f});
}

std::vector<engine::Rigidbody*> StackBeads() {
    std::vector<engine::Rigidbody*> beads;
    for (int i = 0; i < kBeads; ++i) {
        auto* bead = engine::GameObject::Create("bead");
        bead->transform().setPosition({0.0f, 0.2f + kBead * (static_cast<float>(i) + 0.5f), 0.0f});
        bead->AddComponent<engine::BoxCollider>()->setSize(Vec3(kBead));
        auto* body = bead->AddComponent<engine::Rigidbody>();
        body->setConstraints(engine::FreezePositionX | engine::FreezePositionZ |
                             engine::FreezeRotation);
        beads.push_back(body);
    }
    return beads;
}

// range(0): 0 with the stack at rest under gravity, 1 with it pinned.
void BM_StepFullBeadThread(benchmark::State& state) {
    engine::Engine engine;
    engine.AddSystem(std::make_unique<engine::PhysicsSystem>());
    BuildThread();
    const std::vector<engine::Rigidbody*> beads = StackBeads();
    for (int i = 0; i < 100; ++i) engine.Tick(0.02f);  // the stack settles
    if (state.range(0) == 1)
        for (engine::Rigidbody* bead : beads) bead->setIsKinematic(true);
    engine.Tick(0.02f);
    for (auto _ : state) engine.Tick(0.02f);
}
BENCHMARK(BM_StepFullBeadThread)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One step of the grid above with ten balls falling through it: the cost every standing collider
// adds to a step in which nothing touches it.
void BM_StepStandingGrid(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (int i = 0; i < 10; ++i) {
        auto* ball = engine::GameObject::Create("ball");
        ball->transform().setPosition({kSpacing * static_cast<float>(i) + 1.0f, 1e6f, 1.0f});
        ball->AddComponent<engine::SphereCollider>()->setRadius(0.2f);
        ball->AddComponent<engine::Rigidbody>();
    }
    for (auto _ : state) scene.engine.Tick(0.02f);
}
BENCHMARK(BM_StepStandingGrid)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
