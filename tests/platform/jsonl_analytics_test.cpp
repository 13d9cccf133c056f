// Analytics lines: one JSON object per event, in the exact shapes the end-to-end checks read.
#include "platform/jsonl_analytics.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/doubles/memory_data_folder.h"
#include "platform/doubles/recording_log.h"

namespace platform {
namespace {

using nlohmann::json;

// The folder and log are declared before the analytics object because it is built from both and
// members are constructed in declaration order. Destruction runs backwards, so both outlive it.
class JsonlAnalyticsTest : public ::testing::Test {
  protected:
    // Parses the stored file again on each call, in write order. json::parse throws on malformed
    // text, so one broken line fails the calling test instead of being skipped.
    std::vector<json> Lines() const {
        std::vector<json> parsed;
        for (const std::string& line : folder.Lines("analytics.jsonl")) {
            parsed.push_back(json::parse(line));
        }
        return parsed;
    }
    MemoryDataFolder folder;
    RecordingLog log;
    JsonlAnalytics analytics{folder, log};
};

TEST_F(JsonlAnalyticsTest, EventsBeforeAndAfterInitialiseAreAllWrittenInOrder) {
    analytics.DesignEvent("Thread_GamePlay", 1);
    EXPECT_FALSE(analytics.IsInitialized());
    analytics.Initialize();
    EXPECT_TRUE(analytics.IsInitialized());
    analytics.ProgressionEvent(ProgressionStatus::Complete, "Level 1", 100);
    // Comparing parsed objects ignores key order and spacing, but the order of lines counts: the
    // design event sent before Initialize must come before the init line.
    EXPECT_EQ(
        Lines(),
        (std::vector<json>{
            {{"type", "design"}, {"event", "Thread_GamePlay"}, {"value", 1}},
            {{"type", "init"}},
            {{"type", "progression"}, {"status", "Complete"}, {"name", "Level 1"}, {"score", 100}},
        }));
}

TEST_F(JsonlAnalyticsTest, DesignValuesAreWholeNumbersWhenWholeAndShortDecimalsOtherwise) {
    const struct {
        float value;
        const char* written;
    } cases[] = {{1, "1"}, {0, "0"}, {-3, "-3"}, {0.5f, "0.5"}, {0.1f, "0.1"}, {2.75f, "2.75"}};
    for (const auto& c : cases) {
        analytics.DesignEvent("E", c.value);
        const std::string line = folder.Lines("analytics.jsonl").back();
        // The closing brace is part of the search text, so the number must end there and be the
        // last field. Without it, 0.1f written as 0.10000000149 would still match "0.1".
        EXPECT_NE(line.find(std::string("\"value\":") + c.written + "}"), std::string::npos)
            << line;
    }
}

TEST_F(JsonlAnalyticsTest, EachProgressionStatusHasItsName) {
    analytics.ProgressionEvent(ProgressionStatus::Start, "Level 2", 0);
    analytics.ProgressionEvent(ProgressionStatus::Fail, "Level 2", 5);
    const std::vector<json> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["status"], "Start");
    EXPECT_EQ(lines[1]["status"], "Fail");
    EXPECT_EQ(lines[1]["score"], 5);
}

TEST_F(JsonlAnalyticsTest, NamesAreEscapedSoEveryLineStaysOneJsonObject) {
    // The byte 0xFF can't occur in valid UTF-8, and a raw newline would split the record in two,
    // hence the check for exactly one stored line.
    analytics.DesignEvent("quote\" newline\n tab\t \xff", 1);
    const std::vector<std::string> raw = folder.Lines("analytics.jsonl");
    ASSERT_EQ(raw.size(), 1u);
    const json line = json::parse(raw[0]);
    EXPECT_EQ(line["event"], "quote\" newline\n tab\t \uFFFD");  // bad UTF-8 replaced
}

TEST_F(JsonlAnalyticsTest, AnUnwritableFolderIsReportedOnceAndNeverThrows) {
    folder.FailWrites(true);
    analytics.Initialize();
    analytics.DesignEvent("A", 1);
    analytics.ProgressionEvent(ProgressionStatus::Start, "Level 1", 0);
    // Three writes fail here, the init, the design event and the progression event, yet one
    // warning is expected in total.
    EXPECT_EQ(log.Count(LogLevel::Warn), 1);
    // Initialisation counts as done even though its line could not be stored.
    EXPECT_TRUE(analytics.IsInitialized());
}

}  // namespace
}  // namespace platform
