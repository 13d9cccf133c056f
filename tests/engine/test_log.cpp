/*
 * Collects log lines for the whole test program and prints the ones no test accounted for. A
 * static initializer hooks in an environment, which installs the recording registry, and a
 * listener, which filters and clears the record around each test. Logged() adds to a shared list
 * of expected texts that the listener's filter reads, so the record and that list are emptied
 * together.
 */
#include "engine/test_log.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"

namespace engine_test {
namespace {

std::vector<std::string> expectedTexts;

// Built on first use and not deleted here, so the log can still be read after the environment has
// uninstalled it.
platform::Services& Registry() {
    static platform::Services* services = [] {
        auto* s = new platform::Services();
        s->log = std::make_unique<platform::RecordingLog>();
        return s;
    }();
    return *services;
}

// Matches by substring, so a short expected text can silence several lines.
bool Expected(const platform::LogRecord& r) {
    return std::any_of(expectedTexts.begin(), expectedTexts.end(),
                       [&](const std::string& t) { return r.line.find(t) != std::string::npos; });
}

bool Loud(const platform::LogRecord& r) {
    return r.level >= platform::LogLevel::Warn && !Expected(r);
}

// Prints the recorded lines that pass the filter, then starts a fresh record.
template <typename Filter>
void PrintAndClear(const char* heading, Filter&& show) {
    bool first = true;
    for (const platform::LogRecord& r : TestLog().Records()) {
        if (!show(r)) continue;
        if (first) std::printf("%s\n", heading);
        first = false;
        std::printf("  %s\n", r.line.c_str());
    }
    // Flushed so the lines are out even if a later test aborts the process.
    std::fflush(stdout);
    TestLog().Clear();
    // A text expected by one test must not silence the same warning in the next.
    expectedTexts.clear();
}

class LogListener : public ::testing::EmptyTestEventListener {
    // Lines from a suite's set-up (a shared window, say) land between tests.
    void OnTestStart(const ::testing::TestInfo&) override {
        PrintAndClear("logged outside a test:", Loud);
    }
    // GoogleTest passes end events to listeners in reverse order, so these lines appear above the
    // default printer's result for the test.
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (test.result()->Failed())
            PrintAndClear("logged during the failed test:",
                          [](const platform::LogRecord&) { return true; });
        else
            PrintAndClear("logged unasked:", Loud);
    }
    void OnTestProgramEnd(const ::testing::UnitTest&) override {
        PrintAndClear("logged outside a test:", Loud);
    }
};

class LogEnvironment : public ::testing::Environment {
    void SetUp() override { platform::Services::Install(&Registry()); }
    void TearDown() override { platform::Services::Install(nullptr); }
};

// Initialized before main() runs the tests. GoogleTest takes ownership of both objects, hence the
// bare new.
[[maybe_unused]] const bool installed = [] {
    ::testing::AddGlobalTestEnvironment(new LogEnvironment);
    ::testing::UnitTest::GetInstance()->listeners().Append(new LogListener);
    return true;
}();

}  // namespace

platform::RecordingLog& TestLog() {
    // The cast holds because Registry() stores a RecordingLog.
    return static_cast<platform::RecordingLog&>(*Registry().log);
}

::testing::AssertionResult Logged(std::string_view text) {
    // Noted before the check, so a matching line logged later in the same test stays quiet too.
    expectedTexts.emplace_back(text);
    if (TestLog().Contains(text)) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "no line logged contains \"" << text << "\"; logged:";
    for (const platform::LogRecord& r : TestLog().Records()) failure << "\n  " << r.line;
    return failure;
}

}  // namespace engine_test
