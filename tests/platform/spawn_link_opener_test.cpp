// Link opening: only web links pass, the link reaches the handler as one untouched argument (no
// shell ever sees it), and every started handler is reaped.
#include "platform/spawn_link_opener.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/doubles/recording_log.h"
#include "temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Tests link opening at three depths: the IsWebLink check, the argument list from LinkOpenerArgv,
// and SpawnLinkOpener starting real programs. A started handler runs on its own, so the end-to-end
// test calls this polling helper after Open and then reads what the handler wrote. The helper
// gives up after 20 seconds without failing by itself, so the caller must still check that
// ChildrenRunning is zero.
void WaitUntilReaped(const SpawnLinkOpener& opener) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (opener.ChildrenRunning() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
}

TEST(IsWebLinkTest, AcceptsOnlyHttpAndHttpsLinksWithAHost) {
    // The refused rows cover a missing host, other schemes, no scheme at all, a character before
    // the scheme, and a blank or control character inside the link. Upper-case HTTPS passes, so
    // the scheme is compared without regard to case.
    const struct {
        const char* url;
        bool accepted;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=com.vantry.loomique", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/Path", true},
        {"https://example.com/$(rm${IFS}-rf${IFS}~)", true},  // harmless: it is never a command
        {"", false},
        {"https://", false},
        {"https:///no-host", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"example.com", false},
        {" https://example.com", false},
        {"-https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/\x7f", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsWebLink(c.url), c.accepted) << c.url;
}

TEST(LinkOpenerArgvTest, TheLinkIsOneArgumentExactlyAsGiven) {
    // A shell would act on the dollar sign, semicolon, backticks, ampersand and pipe; the result
    // must still be two elements with nothing quoted or split.
    const std::string url = "https://example.com/?q=$(touch${IFS}x);`id`&a=b|c";
    EXPECT_EQ(LinkOpenerArgv("xdg-open", url), (std::vector<std::string>{"xdg-open", url}));
}

TEST(SpawnLinkOpenerTest, RefusedLinksAreLoggedWithoutTheLinkAndStartNothing) {
    RecordingLog log;
    // This handler could start without trouble, so a false result comes from the link check and
    // not from a failed start.
    SpawnLinkOpener opener(log, "true");
    EXPECT_FALSE(opener.Open("file:///home/player/private-name"));
    EXPECT_EQ(opener.ChildrenRunning(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warn), 1);
    EXPECT_FALSE(log.Contains("private-name"));
}

TEST(SpawnLinkOpenerTest, AHandlerThatCannotStartGivesFalse) {
    RecordingLog log;
    SpawnLinkOpener opener(log, "loomique-no-such-handler");
    EXPECT_FALSE(opener.Open("https://example.com"));
    EXPECT_EQ(opener.ChildrenRunning(), 0);
    EXPECT_TRUE(log.Contains("cannot start loomique-no-such-handler"));
}

TEST(SpawnLinkOpenerTest, TheHandlerGetsTheLinkVerbatimAndIsReaped) {
    testing::TempDir dir;
    const fs::path handler = dir / "handler";
    const fs::path argsFile = dir / "args";
    const fs::path marker = dir / "pwned";
    // The stand-in handler writes its argument count and arguments, one per line.
    std::ofstream(handler) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << argsFile.string()
                           << "'\n";
    // The temporary stream has closed the script by now, which matters because Linux refuses to
    // execute a file that is still open for writing.
    fs::permissions(handler, fs::perms::owner_all);
    // If a shell ever read this link, the touch command inside it would create the marker file.
    const std::string url = "https://example.com/?q=$(touch${IFS}" + marker.string() + ")&x=`id`";

    RecordingLog log;
    SpawnLinkOpener opener(log, handler.string());
    ASSERT_TRUE(opener.Open(url));
    // The script must have ended before its output is read, or the file could be missing or half
    // written.
    WaitUntilReaped(opener);
    EXPECT_EQ(opener.ChildrenRunning(), 0);

    std::ifstream in(argsFile);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The leading 1 is the script's argument count, so the link arrived in one piece.
    EXPECT_EQ(written, "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_FALSE(log.Contains("example.com"));
}

}  // namespace
}  // namespace platform
