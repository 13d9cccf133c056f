// Every input of the fuzzers' corpus (fuzz/corpus), replayed through the same targets as
// regression cases: an input that once crashed, hung or leaked is added there and stays mended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "../../fuzz/fuzz_targets.h"

namespace {

namespace fs = std::filesystem;

// Replays stored corpus files through the fuzz targets, one parameterised test per target. Each
// Target pairs a folder name with the function that takes a file's bytes; the test walks that
// folder and hands over every entry whole. Nothing is compared afterwards: an input passes when
// the call returns.
struct Target {
    const char* corpus;
    void (*run)(const std::uint8_t*, std::size_t);
};

// GoogleTest finds this by argument-dependent lookup and prints the folder name instead of the
// struct's raw bytes.
void PrintTo(const Target& t, std::ostream* os) {
    *os << t.corpus;
}

class FuzzCorpus : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzCorpus, EveryInputComesBack) {
    const fs::path folder =
        fs::path(__FILE__).parent_path() / "../../fuzz/corpus" / GetParam().corpus;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        GetParam().run(bytes.data(), bytes.size());
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "an empty corpus replays nothing";
}

// GoogleTest accepts only letters, digits and underscores in these names, so a corpus folder's
// name must keep to them.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus,
                         ::testing::Values(Target{"png", fuzz::Png},
                                           Target{"last_time", fuzz::LastTime},
                                           Target{"settings", fuzz::Settings},
                                           Target{"command_line", fuzz::CommandLine},
                                           Target{"autoplay_plan", fuzz::AutoplayPlan}),
                         [](const auto& info) { return std::string(info.param.corpus); });

}  // namespace
