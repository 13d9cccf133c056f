// Frame time of a busy 540 x 960 headless frame on software GL: 200 lit meshes, 50 interface
// quads and a page of text-like glyph quads from one atlas, with the median and 99th
// percentile frame reported in milliseconds; and of ropes at rest, with their uploads.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "bench_support.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/rope.h"
#include "engine/quad_batch.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// A latitude-longitude sphere, like a bead: a few hundred vertices.
engine::MeshPtr Sphere(int rings, int segments) {
    auto mesh = std::make_shared<engine::Mesh>();
    // Both loops run one step past the count, giving (rings + 1) * (segments + 1) vertices: 13 *
    // 17 = 221 for Sphere(12, 16). The last column repeats the first one's positions with u = 1 in
    // place of 0, so the texture does not run backwards across the seam.
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= segments; ++s) {
            const float theta = 3.14159265f * r / rings, phi = 6.2831853f * s / segments;
            const Vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                         std::sin(theta) * std::sin(phi));
            mesh->vertices.push_back(n * 0.5f);
            mesh->normals.push_back(n);
            mesh->uv.emplace_back(static_cast<float>(s) / segments, static_cast<float>(r) / rings);
        }
    std::vector<std::uint32_t> indices;
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // a is a cell's upper corner and b the one straight below it, a whole row further on.
            // With 16 segments row is 17, so r = 1, s = 2 gives a = 19, b = 36 and the triangles
            // 19, 20, 36 and 20, 37, 36. In the cells at the poles one of the two triangles has
            // almost no area.
            const std::uint32_t a = r * row + s, b = a + row;
            // Clockwise seen from outside, as the game's meshes wind: culling skips the far half.
            for (std::uint32_t i : {a, a + 1, b, a + 1, b + 1, b}) indices.push_back(i);
        }
    mesh->SetTriangles(std::move(indices), 0);
    return mesh;
}

// Lays the beads out 20 to a row. The three meshes are shared in turn, while each bead gets a
// material of its own. Bead 47 is in column 7, row 2, at x = -1.5, y = 0.2, z = 1.5.
void BuildMeshes(int count) {
    const std::vector<engine::MeshPtr> shapes = {Sphere(12, 16), Sphere(16, 24), Sphere(8, 12)};
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = engine::GameObject::Create("bead");
        object->transform().setPosition(
            Vec3((i % 20) * 0.6f - 5.7f, (i / 20) * 0.6f - 1.0f, static_cast<float>(i % 7) * 0.3f));
        object->AddComponent<engine::MeshFilter>()->sharedMesh = shapes[i % shapes.size()];
        auto material = std::make_shared<engine::Material>("bead");
        material->setColor(Vec4(0.5f + 0.5f * std::sin(i * 0.7f), 0.6f, 0.8f, 1.0f));
        object->AddComponent<engine::MeshRenderer>()->setSharedMaterial(material);
    }
}

// The corners go around the rectangle: at, along x, the far corner, then along y. The callers
// below fill uv with the low u and v, then the high u and v.
engine::Quad PixelQuad(Vec2 at, Vec2 size, Vec4 uv, engine::TexturePtr texture) {
    engine::Quad q;
    q.corners[0] = Vec3(at, 0.0f);
    q.corners[1] = Vec3(at.x + size.x, at.y, 0.0f);
    q.corners[2] = Vec3(at + size, 0.0f);
    q.corners[3] = Vec3(at.x, at.y + size.y, 0.0f);
    q.uv = uv;
    q.texture = std::move(texture);
    return q;
}

// The interface as the renderer receives it: buttons and panels, then lines of glyphs.
class InterfaceSource : public engine::QuadSource {
  public:
    InterfaceSource() {
        auto button = std::make_shared<engine::Texture>(64, 64, Vec4(1.0f, 0.8f, 0.9f, 1.0f));
        auto atlas = std::make_shared<engine::Texture>(512, 512, Vec4(1.0f, 1.0f, 1.0f, 0.5f));
        // This reference holds only until the next emplace_back, which may move the layers, so the
        // panels must all be added before the text layer is made.
        engine::QuadLayer& panels = layers_.emplace_back();
        for (int i = 0; i < 50; ++i)
            panels.quads.push_back(PixelQuad(Vec2((i % 5) * 100 + 20, (i / 5) * 90 + 20),
                                             Vec2(90, 70), Vec4(0, 0, 1, 1), button));
        engine::QuadLayer& text = layers_.emplace_back();
        text.sortingOrder = 1;
        for (int i = 0; i < 600; ++i) {
            // The atlas is cut into 32 by 16 cells: glyph 100 takes column 4, row 3, so u = 0.125
            // and v = 0.1875, and it lands at x = 265, y = 604. From glyph 512 on, the % 16 starts
            // again at the first atlas row, which keeps v below 1.
            const float u = (i % 32) / 32.0f, v = (i / 32 % 16) / 16.0f;
            text.quads.push_back(PixelQuad(Vec2((i % 40) * 13 + 5, (i / 40) * 22 + 560),
                                           Vec2(12, 18), Vec4(u, v, u + 1 / 32.0f, v + 1 / 16.0f),
                                           atlas));
        }
    }
    void CollectQuads(std::vector<engine::QuadLayer>& out) override {
        // Appends copies after whatever out already holds; layers_ stays whole, so each call hands
        // over the same 650 quads.
        out.insert(out.end(), layers_.begin(), layers_.end());
    }

  private:
    std::vector<engine::QuadLayer> layers_;
};

// Sorts its own copy, so the caller's frames keep their order. The index is rounded down without
// interpolation: of 300 values, 0.50 picks index 149 and 0.99 picks 296. An empty list returns
// early because size() - 1 would wrap around.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

void BM_HeadlessFrame(benchmark::State& state) {
    auto window = bench::OpenHeadlessWindow(state);
    if (!window) return;
    InterfaceSource interface;
    std::vector<double> frames;
    {
        // The engine and the renderer it owns end with this block, while the window and the
        // interface they were given pointers to are still alive. frames stays outside for the
        // percentiles.
        engine::Engine engine;
        auto system = std::make_unique<engine::RenderSystem>(window.get());
        // Taken before the move below, which leaves system null; the renderer itself stays in
        // place, owned by the engine.
        engine::RenderSystem& renderer = *system;
        engine.AddSystem(std::move(system));
        renderer.AddQuadSource(&interface);
        auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
        camera->transform().setPosition(Vec3(0.0f, 2.0f, -12.0f));
        engine::GameObject::Create("sun")->AddComponent<engine::Light>();
        BuildMeshes(200);
        engine.Tick(0.0166f);  // uploads meshes and textures before timing
        // Without this wait, GPU work left from the first frame could run into the first timed
        // one.
        renderer.WaitForGpu();
        for (auto _ : state) {
            frames.push_back(bench::TimedFrame(engine, renderer, 0.0166f));
        }
        renderer.RemoveQuadSource(&interface);
    }
    state.counters["p50_ms"] = Percentile(frames, 0.50);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

// Ropes hanging still, as the crafting scene's threads rest between drags: their frame time and
// the meshes sent to the GPU per frame, which a rope at rest should not add to.
void BM_RopesAtRest(benchmark::State& state) {
    auto window = bench::OpenHeadlessWindow(state);
    if (!window) return;
    std::vector<double> frames;
    double uploads = 0.0;
    {
        engine::Engine engine;
        auto system = std::make_unique<engine::RenderSystem>(window.get());
        engine::RenderSystem& renderer = *system;
        engine.AddSystem(std::move(system));
        auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
        camera->transform().setPosition(Vec3(0.0f, 0.0f, -12.0f));
        auto material = std::make_shared<engine::Material>("rope");
        {
            engine::BuildScope scope;
            for (int i = 0; i < 6; ++i) {
                auto* rope = engine::GameObject::Create("rope")->AddComponent<engine::Rope>();
                // The ropes stand two units apart and each leans one unit over a drop of eight:
                // the last goes from x = 5 to x = 6.
                rope->startPoint = Vec3(-5.0f + 2.0f * i, 4.0f, 0.0f);
                rope->endPoint = Vec3(-4.0f + 2.0f * i, -4.0f, 0.0f);
                rope->segments = 20;
                rope->sides = 10;
                rope->radius = 0.2f;
                rope->gameObject().AddComponent<engine::MeshRenderer>()->setSharedMaterial(
                    material);
            }
        }
        engine.Tick(0.0166f);
        renderer.WaitForGpu();
        for (auto _ : state) {
            frames.push_back(bench::TimedFrame(engine, renderer, 0.0166f));
            // Summed only over timed frames, so meshes sent during the first, untimed tick do not
            // count.
            uploads += renderer.lastFrame().meshUploads;
        }
    }
    state.counters["p50_ms"] = Percentile(frames, 0.50);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["mesh_uploads_per_frame"] = uploads / static_cast<double>(frames.size());
}
BENCHMARK(BM_RopesAtRest)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
