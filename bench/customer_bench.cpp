// What the shop's customers cost the renderer: triangles per customer (mean and largest over the
// thirteen), and the frame time, headless on software GL at 540 x 960, of a row of them filling
// the view as the counter camera frames one, median and 99th percentile in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "app/game_systems.h"
#include "bench_support.h"
#include "content/content_cache.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "engine/prefab.h"
#include "scenes/shop_parts.h"

namespace {

// Three indices make a triangle, so a mesh of 36 indices adds 12. A mesh shared by several
// renderers counts once for each, and a renderer with no filter or mesh adds nothing.
std::size_t TrianglesUnder(engine::GameObject& root) {
    std::size_t triangles = 0;
    for (auto* renderer : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        const auto* filter = renderer->gameObject().GetComponent<engine::MeshFilter>();
        if (filter && filter->sharedMesh) triangles += filter->sharedMesh->IndexCount() / 3;
    }
    return triangles;
}

void BM_CustomerCost(benchmark::State& state) {
    bench::HeadlessGame game(state);
    if (!game.window()) return;
    for (auto _ : state) {
        engine::Engine engine;
        // Adds the systems directly instead of through StartGame, so no splash or shop scene is
        // loaded and the frames hold just the customers.
        engine::RenderSystem& renderer =
            app::AddGameSystems(engine, game.window(), {.soundDevice = false});
        std::vector<std::size_t> triangles;
        {
            engine::BuildScope scope;
            const std::vector<engine::Prefab> customers = scenes::shop::CustomerTemplates();
            for (std::size_t i = 0; i < customers.size(); ++i) {
                // Rows of five, centred on x = 0: customer 7 is column 2 of row 1, at x = 0 and y
                // = -13. The integer division has to happen before the cast to keep rows level.
                const float x = (static_cast<float>(i % 5) - 2.0f) * 5.0f;
                const float y = static_cast<float>(i / 5) * -13.0f;
                engine::GameObject* c = engine::Instantiate(customers[i], engine::Vec3(x, y, 0.0f),
                                                            engine::Quat(1, 0, 0, 0), nullptr);
                triangles.push_back(TrianglesUnder(*c));
            }
            auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
            camera->transform().setPosition(engine::Vec3(0.0f, -6.0f, 30.0f));
            // The half turn faces the camera from z = 30 back towards the customers at z = 0.
            camera->transform().setEulerAngles(engine::Vec3(0.0f, 180.0f, 0.0f));
        }
        std::size_t total = 0;
        for (std::size_t t : triangles) total += t;
        // Needs at least one customer, as does the maximum below, which dereferences the result of
        // max_element.
        state.counters["triangles_per_customer_mean"] =
            static_cast<double>(total) / static_cast<double>(triangles.size());
        state.counters["triangles_per_customer_max"] =
            static_cast<double>(*std::max_element(triangles.begin(), triangles.end()));
        // There is no warm-up, so the first frame's one-off costs are among the 200 samples.
        bench::ReportPercentiles(state, "frame_13_customers",
                                 bench::TimeFrames(engine, renderer, 200));
    }
    // The engine of each iteration is already destroyed here, while the window in game is still
    // open.
    content::Cache().Clear();
}
BENCHMARK(BM_CustomerCost)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
