// Frame times gathered per scene and summed up as nearest-rank percentiles.
#include "engine/frame_report.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct PercentileCase {
    const char* name;
    std::vector<double> values;
    double p;
    double expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on failure, not
// the raw bytes of the struct.
void PrintTo(const PercentileCase& c, std::ostream* os) {
    *os << c.name;
}

class PercentileTest : public testing::TestWithParam<PercentileCase> {};

TEST_P(PercentileTest, IsTheNearestRank) {
    const PercentileCase& c = GetParam();
    EXPECT_DOUBLE_EQ(engine::Percentile(c.values, c.p), c.expected);
}

// Index 98 holds 2 here, so a percentile that skipped sorting would give 2 for P99, not 99.
std::vector<double> OneToHundred() {
    std::vector<double> v;
    for (int i = 100; i >= 1; --i) v.push_back(i);  // unsorted on purpose
    return v;
}

// The rank is p / 100 * n rounded up, counted from 1 in sorted order. The median of four takes
// rank 2, which is 2.0. P99 of ten has rank 9.9, rounded up to 10, so the single 9 wins. No values
// at all give 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PercentileTest,
    testing::Values(PercentileCase{"None", {}, 99.0, 0.0}, PercentileCase{"One", {4.0}, 50.0, 4.0},
                    PercentileCase{"MedianOfFour", {4.0, 1.0, 3.0, 2.0}, 50.0, 2.0},
                    PercentileCase{"P99OfHundred", OneToHundred(), 99.0, 99.0},
                    PercentileCase{
                        "P99OfTenTakesTheWorst", {1, 1, 1, 1, 1, 1, 1, 1, 1, 9}, 99.0, 9.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameReport, KeepsScenesInFirstSeenOrderAndSumsRevisits) {
    engine::FrameReport report;
    report.Add("Splash", {.wall = 0.010, .drawing = 0.004});
    report.Add("Shop", {.wall = 0.002});
    report.Add("Crafting", {.wall = 0.030, .physics = 0.020});
    report.Add("Shop", {.wall = 0.006, .present = 0.001});
    const auto s = report.Summaries();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].scene, "Splash");
    EXPECT_EQ(s[1].scene, "Shop");
    EXPECT_EQ(s[2].scene, "Crafting");
    EXPECT_EQ(s[1].frames, 2u);
    // Shop has the two walls 0.002 and 0.006, and rank 0.5 * 2 = 1 picks the smaller.
    EXPECT_DOUBLE_EQ(s[1].wall.p50, 0.002);
    EXPECT_DOUBLE_EQ(s[1].wall.worst, 0.006);
    EXPECT_DOUBLE_EQ(s[1].present.worst, 0.001);
    EXPECT_DOUBLE_EQ(s[2].physics.p99, 0.020);
    EXPECT_DOUBLE_EQ(s[0].drawing.p50, 0.004);
}

}  // namespace
