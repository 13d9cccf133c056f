// Preferences store speed: a durable SetInt (one WAL transaction) and a cached GetInt, on a real
// SqlitePreferences in a temporary folder. Latencies are reported as percentiles.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sqlite_preferences.h"

namespace {

// Discards messages at any level, so time spent on log output stays out of the measured latencies.
class NullLog final : public platform::Log {
  public:
    void Write(platform::LogLevel, std::string_view) override {}
    void SetLevel(platform::LogLevel) override {}
};

// A store with the game's usual key count, in a folder removed afterwards.
class BenchStore {
  public:
    // When the store cannot be opened, store_ stays null and no keys are written; the benchmarks
    // must check Get() before use and skip the run.
    BenchStore() {
        std::string pattern = std::filesystem::temp_directory_path() / "loomique-bench-XXXXXX";
        // mkdtemp overwrites the trailing X characters in place, so pattern has to be a mutable
        // string, and afterwards it holds the real folder name.
        folder_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : "";
        std::string error;
        store_ = platform::SqlitePreferences::Open(folder_ / "prefs.db", log_, &error);
        // Seeds Key0 to Key59 with their own index as value, which is why the read benchmarks can
        // count on Key37 being present.
        for (int i = 0; store_ && i < 60; ++i) store_->SetInt("Key" + std::to_string(i), i);
    }
    ~BenchStore() {
        // The store has to go first, so that the database is closed before its folder is deleted.
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    platform::SqlitePreferences* Get() { return store_.get(); }

  private:
    // Declared ahead of store_, which is opened with it, so the log is constructed earlier and
    // destroyed later than its user.
    NullLog log_;
    std::filesystem::path folder_;
    std::unique_ptr<platform::SqlitePreferences> store_;
};

// Takes p as a fraction from 0 to 1 and picks an actual sample by truncated rank, without
// interpolation: 20000 samples at 0.99 give 0.99 * 19999 = 19799.01, so index 19799, with 200
// samples ranked above it.
double Percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0;
    const auto at = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1));
    // Only the element at this rank needs its sorted place, which costs less than a full sort. It
    // reorders the by-value copy, so the caller's vector can be reused for the next percentile.
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(at),
                     samples.end());
    return samples[at];
}

void ReportPercentiles(benchmark::State& state, const std::vector<double>& microseconds) {
    state.counters["p50_us"] = Percentile(microseconds, 0.50);
    state.counters["p90_us"] = Percentile(microseconds, 0.90);
    state.counters["p99_us"] = Percentile(microseconds, 0.99);
}

void BM_SetIntDurable(benchmark::State& state) {
    BenchStore store;
    if (store.Get() == nullptr) {
        state.SkipWithError("cannot open the store");
        return;
    }
    std::vector<double> samples;
    std::int32_t value = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The value changes on every pass, so no write repeats the stored number. The result is
        // consumed after the end time is taken, outside the sample.
        const bool ok = store.Get()->SetInt("Cash", ++value);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ok);
        samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    ReportPercentiles(state, samples);
}
BENCHMARK(BM_SetIntDurable)->Iterations(20000);

void BM_GetIntCached(benchmark::State& state) {
    BenchStore store;
    if (store.Get() == nullptr) {
        state.SkipWithError("cannot open the store");
        return;
    }
    // Built once before the loop, so constructing the string is not part of the timed read.
    const std::string key = "Key37";
    for (auto _ : state) benchmark::DoNotOptimize(store.Get()->GetInt(key));
}
BENCHMARK(BM_GetIntCached);

// Per-read percentiles: one sample is the mean of a batch, as a single read is below the clock's
// resolution.
void BM_GetIntCachedBatches(benchmark::State& state) {
    BenchStore store;
    if (store.Get() == nullptr) {
        state.SkipWithError("cannot open the store");
        return;
    }
    constexpr int kBatch = 1000;
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(store.Get()->GetInt("Key37"));
        const auto end = std::chrono::steady_clock::now();
        // Dividing by the batch size gives microseconds per read: a batch of 50 us is recorded as
        // 0.05. One slow read is spread over its 1000 neighbours, so the percentiles describe
        // batches.
        samples.push_back(std::chrono::duration<double, std::micro>(end - start).count() / kBatch);
    }
    ReportPercentiles(state, samples);
}
BENCHMARK(BM_GetIntCachedBatches)->Iterations(2000);

}  // namespace
