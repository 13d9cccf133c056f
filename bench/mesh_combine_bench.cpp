// Cost of merging a finished piece: MeshCombine over N bead meshes of ~525 vertices each, against
// a plain copy of the bytes the merged mesh holds (positions, normals, uvs and indices).
//
// Freed memory is kept by the process, so no run depends on what ran before it. The ColdPages runs
// hand every free page back first: each new array then pays the system's first touch of its
// pages, the combine and the copy alike.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "content/primitive_meshes.h"
#include "engine/engine.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "platform/doubles/test_services.h"
#include "shared/material_safe_mesh_combine.h"

namespace {

const bool kKeepFreedMemory = [] {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
    return true;
}();

void ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

enum class Pages { Warm, Cold };

engine::MeshPtr MakeBead() {
    return content::MakeSphere(0.1f, 24, 20);
}

struct Piece {
    platform::TestServices services = platform::MakeTestServices();
    platform::ScopedServicesInstall install{*services.services};
    engine::Engine engine;
    engine::GameObject* target = nullptr;

    // holders: each bead carries an empty child, as charms' attachment points do.
    Piece(int beads, bool holders) {
        const engine::MeshPtr bead = MakeBead();
        const engine::MaterialPtr materials[] = {std::make_shared<engine::Material>("Pink"),
                                                 std::make_shared<engine::Material>("Gold")};
        target = engine::GameObject::Create("Bracelet");
        for (int i = 0; i < beads; ++i) {
            auto* o = engine::GameObject::Create("Bead", &target->transform());
            o->transform().setLocalPosition(engine::Vec3(i * 0.2f, 0.0f, 0.0f));
            o->AddComponent<engine::MeshFilter>()->sharedMesh = bead;
            o->AddComponent<engine::MeshRenderer>()->setMaterials({materials[i % 2]});
            if (holders) engine::GameObject::Create("Holder", &o->transform());
        }
    }
};

void RunCombine(benchmark::State& state, bool destroyObjects, Pages pages) {
    const int beads = static_cast<int>(state.range(0));
    std::size_t vertices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto piece = std::make_unique<Piece>(beads, destroyObjects);
        if (pages == Pages::Cold) ReturnFreePages();
        state.ResumeTiming();
        auto* filter =
            Utility::MaterialSafeMeshCombine::MeshCombine(piece->target, destroyObjects, {});
        vertices = filter->sharedMesh->vertices.size();
        benchmark::DoNotOptimize(vertices);
        state.PauseTiming();
        piece.reset();
        state.ResumeTiming();
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}

// Sources keep their objects: only their renderers and filters go.
void BM_MeshCombine(benchmark::State& state) {
    RunCombine(state, false, Pages::Warm);
}
BENCHMARK(BM_MeshCombine)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Sources are destroyed and their loose children move to the target.
void BM_MeshCombineDestroying(benchmark::State& state) {
    RunCombine(state, true, Pages::Warm);
}
BENCHMARK(BM_MeshCombineDestroying)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_MeshCombineColdPages(benchmark::State& state) {
    RunCombine(state, false, Pages::Cold);
}
BENCHMARK(BM_MeshCombineColdPages)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The merged mesh's arrays, sized for N beads.
struct MeshBytes {
    std::vector<engine::Vec3> vertices, normals;
    std::vector<engine::Vec2> uv;
    std::vector<std::uint32_t> indices;

    MeshBytes(const engine::Mesh& bead, int beads)
        : vertices(bead.vertices.size() * beads),
          normals(bead.normals.size() * beads),
          uv(bead.uv.size() * beads),
          indices(bead.GetTriangles(0).size() * beads) {}
};

template <typename T>
void CopyInto(std::vector<T>& to, const std::vector<T>& from, int i) {
    std::memcpy(to.data() + from.size() * static_cast<std::size_t>(i), from.data(),
                from.size() * sizeof(T));
}

void CopyBeads(MeshBytes& out, const engine::Mesh& bead, int beads) {
    for (int i = 0; i < beads; ++i) {
        CopyInto(out.vertices, bead.vertices, i);
        CopyInto(out.normals, bead.normals, i);
        CopyInto(out.uv, bead.uv, i);
        CopyInto(out.indices, bead.GetTriangles(0), i);
    }
    benchmark::DoNotOptimize(out.vertices.data());
    benchmark::DoNotOptimize(out.indices.data());
}

// The floor: copying every byte of the merged mesh into memory that is already warm.
void BM_CopyMeshBytes(benchmark::State& state) {
    const int beads = static_cast<int>(state.range(0));
    const engine::MeshPtr bead = MakeBead();
    MeshBytes out(*bead, beads);
    for (auto _ : state) CopyBeads(out, *bead, beads);
}
BENCHMARK(BM_CopyMeshBytes)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same copy into new arrays on pages handed back to the system, as a new mesh's first use.
void BM_CopyMeshBytesColdPages(benchmark::State& state) {
    const int beads = static_cast<int>(state.range(0));
    const engine::MeshPtr bead = MakeBead();
    for (auto _ : state) {
        state.PauseTiming();
        ReturnFreePages();
        state.ResumeTiming();
        auto out = std::make_unique<MeshBytes>(*bead, beads);
        CopyBeads(*out, *bead, beads);
        state.PauseTiming();
        out.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyMeshBytesColdPages)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
