// Desktop sharing: the picture is saved in the pictures folder and the text goes to the clipboard.
#include "platform/desktop_share_sheet.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "platform/disk_data_folder.h"
#include "platform/doubles/recording_log.h"
#include "temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Reads in binary so the bytes compare unchanged. A file that cannot be opened gives an empty
// string, so a missing copy shows up as a failed comparison with the expected text.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DesktopShareSheetTest : public ::testing::Test {
  protected:
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before a test shares it.
    void SetUp() override { std::ofstream(picture, std::ios::binary) << "PNG bytes"; }
    // The order of these members matters. Both paths are built from dir, and sheet is built from
    // log and pictures, so each must be declared before the members that use it.
    testing::TempDir dir;
    fs::path picture = dir / "7share.png";
    // No test creates this folder, so a successful Share also shows that the sheet makes it,
    // parent included.
    fs::path pictures = dir / "Pictures" / "Loomique";
    RecordingLog log;
    DesktopShareSheet sheet{log, pictures};
};

TEST_F(DesktopShareSheetTest, SavesThePictureAndPutsTextAndLinkOnTheClipboard) {
    std::vector<std::string> clipboard;
    sheet.SetClipboard([&](const std::string& text) { clipboard.push_back(text); });
    ASSERT_TRUE(sheet.Share({picture, "My bracelet", "Look what I made!", "https://x.test/app"}));
    EXPECT_EQ(ReadAll(pictures / "7share.png"), "PNG bytes");
    // The second field, "My bracelet", does not appear in the clipboard text, and one share sets
    // the clipboard exactly once.
    EXPECT_EQ(clipboard, (std::vector<std::string>{"Look what I made! https://x.test/app"}));
    EXPECT_EQ(log.Count(LogLevel::Info), 1);
    EXPECT_FALSE(log.Contains("https://x.test/app"));

    // Shares the same file name again with new content, so the saved copy has to be overwritten.
    std::ofstream(picture, std::ios::binary) << "newer";
    ASSERT_TRUE(sheet.Share({picture, "", "", "https://x.test/app"}));
    EXPECT_EQ(ReadAll(pictures / "7share.png"), "newer");
    EXPECT_EQ(clipboard.back(), "https://x.test/app");
    // Counts the folder's entries: one means the second share left neither a second copy nor a
    // temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(pictures), fs::directory_iterator()), 1);
}

TEST_F(DesktopShareSheetTest, WorksWithoutAClipboard) {
    EXPECT_TRUE(sheet.Share({picture, "s", "t", "l"}));
    EXPECT_TRUE(fs::exists(pictures / "7share.png"));
}

TEST_F(DesktopShareSheetTest, AMissingPictureOrUnusableFolderGivesFalse) {
    bool clipboardUsed = false;
    sheet.SetClipboard([&](const std::string&) { clipboardUsed = true; });
    EXPECT_FALSE(sheet.Share({dir / "missing.png", "s", "t", "l"}));
    EXPECT_FALSE(sheet.Share({dir.Path(), "s", "t", "l"}));  // a folder is not a picture

    std::ofstream(dir / "blocker") << "a file where the folder should be";
    // The parent of this folder is a regular file, so the folder cannot be created even by a
    // privileged user.
    DesktopShareSheet blocked(log, dir / "blocker" / "Loomique");
    blocked.SetClipboard([&](const std::string&) { clipboardUsed = true; });
    EXPECT_FALSE(blocked.Share({picture, "s", "t", "l"}));
    // A failed save must leave the clipboard alone; one call from any of the three shares would
    // have set the flag.
    EXPECT_FALSE(clipboardUsed);
    // Both sheets write to the same log, so this is one warning for each of the three refused
    // shares.
    EXPECT_EQ(log.Count(LogLevel::Warn), 3);
}

TEST(ShareClipboardTextTest, JoinsTextAndLinkWithOneSpace) {
    EXPECT_EQ(ShareClipboardText({"f", "s", "text", "link"}), "text link");
    EXPECT_EQ(ShareClipboardText({"f", "s", "", "link"}), "link");
    EXPECT_EQ(ShareClipboardText({"f", "s", "text", ""}), "text");
}

TEST(DefaultPicturesDirTest, UsesXdgPicturesDirElseHomePictures) {
    const char* oldPictures = std::getenv("XDG_PICTURES_DIR");
    // The text is copied because a later setenv may invalidate the pointer from getenv. After that
    // the pointer only tells whether the variable was set.
    const std::string savedPictures = oldPictures ? oldPictures : "";
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_PICTURES_DIR", "/media/photos", 1);
    EXPECT_EQ(DesktopShareSheet::DefaultPicturesDir(), fs::path("/media/photos/Loomique"));
    ::unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(DesktopShareSheet::DefaultPicturesDir(), fs::path("/home/player/Pictures/Loomique"));
    // This needs no else branch: the variable was cleared above, so one that was unset at the
    // start already is again. HOME still holds the test value and needs both branches.
    if (oldPictures) ::setenv("XDG_PICTURES_DIR", savedPictures.c_str(), 1);
    if (oldHome) {
        ::setenv("HOME", savedHome.c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
}

TEST(DefaultPicturesDirTest, WithoutHomeUsesTheSameHomeAsTheDataFolder) {
    const char* oldPictures = std::getenv("XDG_PICTURES_DIR");
    const std::string savedPictures = oldPictures ? oldPictures : "";
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const std::string savedData = oldData ? oldData : "";
    ::unsetenv("XDG_PICTURES_DIR");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    // Both folders are worked out while all three variables are missing, and the environment is
    // put back before the first assertion. A failing ASSERT leaves the test at once and would
    // otherwise skip the restoring.
    const fs::path pictures = DesktopShareSheet::DefaultPicturesDir();
    const fs::path data = DefaultDataDir();
    if (oldPictures) ::setenv("XDG_PICTURES_DIR", savedPictures.c_str(), 1);
    if (oldData) ::setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    if (oldHome) ::setenv("HOME", savedHome.c_str(), 1);
    ASSERT_NE(::getpwuid(::getuid()), nullptr);
    const fs::path home = ::getpwuid(::getuid())->pw_dir;
    EXPECT_EQ(pictures, home / "Pictures" / "Loomique");
    EXPECT_EQ(data, home / ".local" / "share" / "loomique");
}

}  // namespace
}  // namespace platform
