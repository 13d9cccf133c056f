// Cost of making the procedural content a scene asks for on its first frame: each sound, and the
// texture kinds the shop's furniture looks are painted with.
#include <benchmark/benchmark.h>

#include "content/procedural_textures.h"
#include "content/sounds.h"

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

}  // namespace
