// Cost of making the procedural content a scene asks for on its first frame: each sound, the
// texture kinds the shop's furniture looks are painted with, and a scene's worth of panel
// pictures painted one after another or on workers while the build goes on.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "content/content_cache.h"
#include "content/procedural_textures.h"
#include "content/sounds.h"
#include "scenes/panel_picture_batch.h"

namespace {

void BM_MakeSound(benchmark::State& state) {
    const auto id = static_cast<content::SoundId>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(content::MakeSound(id));
}
BENCHMARK(BM_MakeSound)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_MakeEverySound(benchmark::State& state) {
    for (auto _ : state)
        for (int id = 0; id <= 5; ++id)
            benchmark::DoNotOptimize(content::MakeSound(static_cast<content::SoundId>(id)));
}
BENCHMARK(BM_MakeEverySound)->Unit(benchmark::kMillisecond);

const engine::Vec4 kA{1.0f, 0.9f, 0.8f, 1.0f}, kB{0.6f, 0.4f, 0.3f, 1.0f};

void BM_MakeTexture(benchmark::State& state) {
    for (auto _ : state) switch (state.range(0)) {
            case 0:
                benchmark::DoNotOptimize(content::MakeWood(kA, kB));
                break;
            case 1:
                benchmark::DoNotOptimize(content::MakeNoise(11, kA, kB));
                break;
            case 2:
                benchmark::DoNotOptimize(content::MakeStripes(kA, kB, 10));
                break;
            case 3:
                benchmark::DoNotOptimize(content::MakeChecker(kA, kB, 10));
                break;
            case 4:
                benchmark::DoNotOptimize(content::MakeRoundedRect(kA, kB));
                break;
            default:
                benchmark::DoNotOptimize(content::MakeGradient(kA, kB));
                break;
        }
}
// Wood, noise, stripes, checker, rounded rectangle, gradient.
BENCHMARK(BM_MakeTexture)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// As many differently coloured panel pictures as the shop's interface asks for; range 1 opens a
// batch, so the time is what the builder waits for once it has asked for them all.
constexpr int kShopPanelPictures = 31;

void BM_PanelPictures(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        content::Cache().Clear();
        state.ResumeTiming();
        std::optional<scenes::kit::PanelPictureBatch> batch;
        if (state.range(0)) batch.emplace();
        for (int i = 0; i < kShopPanelPictures; ++i) {
            const engine::Vec4 fill(kA.r, kA.g, static_cast<float>(i) / kShopPanelPictures, 1.0f);
            benchmark::DoNotOptimize(scenes::kit::PanelPictureBatch::Sprite(
                "bench/panel/" + std::to_string(i),
                [fill] { return content::MakeRoundedRect(fill, kB, 128, 30.0f, 5.0f); }));
        }
    }
    content::Cache().Clear();
}
// At once, batched.
BENCHMARK(BM_PanelPictures)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
