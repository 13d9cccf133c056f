// Cost of merging a finished piece: MeshCombine over N bead meshes of ~500 vertices each,
// against a plain copy of the same vertex bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "content/primitive_meshes.h"
#include "engine/engine.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "platform/doubles/test_services.h"
#include "shared/material_safe_mesh_combine.h"

namespace {

struct Piece {
    platform::TestServices services = platform::MakeTestServices();
    platform::ScopedServicesInstall install{*services.services};
    engine::Engine engine;
    engine::GameObject* target = nullptr;

    explicit Piece(int beads) {
        const engine::MeshPtr bead = content::MakeSphere(0.1f, 24, 20);  // ~525 vertices
        const engine::MaterialPtr materials[] = {std::make_shared<engine::Material>("Pink"),
                                                 std::make_shared<engine::Material>("Gold")};
        target = engine::GameObject::Create("Bracelet");
        for (int i = 0; i < beads; ++i) {
            auto* o = engine::GameObject::Create("Bead", &target->transform());
            o->transform().setLocalPosition(engine::Vec3(i * 0.2f, 0.0f, 0.0f));
            o->AddComponent<engine::MeshFilter>()->sharedMesh = bead;
            o->AddComponent<engine::MeshRenderer>()->setMaterials({materials[i % 2]});
        }
    }
};

void BM_MeshCombine(benchmark::State& state) {
    const int beads = static_cast<int>(state.range(0));
    std::size_t vertices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto piece = std::make_unique<Piece>(beads);
        state.ResumeTiming();
        auto* filter = Utility::MaterialSafeMeshCombine::MeshCombine(piece->target, false, {});
        vertices = filter->sharedMesh->vertices.size();
        benchmark::DoNotOptimize(vertices);
        state.PauseTiming();
        piece.reset();
        state.ResumeTiming();
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_MeshCombine)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The floor: copying the vertex, normal and uv bytes of the same beads once into fresh memory,
// as any merge must.
void BM_CopyVertexBytes(benchmark::State& state) {
    const int beads = static_cast<int>(state.range(0));
    const engine::MeshPtr bead = content::MakeSphere(0.1f, 24, 20);
    const std::size_t perBead =
        bead->vertices.size() * (sizeof(engine::Vec3) * 2 + sizeof(engine::Vec2));
    std::vector<unsigned char> source(perBead), target(perBead * beads);
    for (auto _ : state) {
        for (int i = 0; i < beads; ++i)
            std::memcpy(target.data() + i * perBead, source.data(), perBead);
        benchmark::DoNotOptimize(target.data());
    }
}
BENCHMARK(BM_CopyVertexBytes)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
