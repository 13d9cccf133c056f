// Sharing on the desktop: a saved copy of the picture plus the text on the clipboard.
#include "platform/desktop_share_sheet.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/disk_data_folder.h"

namespace platform {
namespace fs = std::filesystem;

// With both empty the first test returns the empty link, so no lone space is produced.
std::string ShareClipboardText(const ShareRequest& request) {
    if (request.text.empty()) return request.link;
    if (request.link.empty()) return request.text;
    return request.text + " " + request.link;
}

DesktopShareSheet::DesktopShareSheet(Log& log, fs::path picturesDir)
    : log_(log), picturesDir_(std::move(picturesDir)) {}

fs::path DesktopShareSheet::DefaultPicturesDir() {
    const char* pictures = std::getenv("XDG_PICTURES_DIR");
    // An empty or relative value is not absolute, so it falls through to the home folder just as
    // an unset one does.
    if (pictures != nullptr && fs::path(pictures).is_absolute()) {
        return fs::path(pictures) / "Loomique";
    }
    return HomeFolder() / "Pictures" / "Loomique";
}

bool DesktopShareSheet::Share(const ShareRequest& request) {
    std::error_code ec;
    if (!fs::is_regular_file(request.file, ec)) {
        log_.Write(LogLevel::Warn, "share: picture '" + request.file.string() + "' is missing");
        return false;
    }
    fs::path saved;
    // The picture is saved before the clipboard is touched, so a failed share leaves the player's
    // clipboard as it was. A missing clipboard does not fail the share.
    if (!CopyPicture(request.file, &saved)) return false;
    if (clipboard_) clipboard_(ShareClipboardText(request));
    log_.Write(LogLevel::Info, "share: saved the picture as '" + saved.string() + "'" +
                                   (clipboard_ ? " and put the text on the clipboard" : ""));
    return true;
}

// Copies under a temporary name and renames, so the pictures folder never holds half a picture.
bool DesktopShareSheet::CopyPicture(const fs::path& from, fs::path* to) {
    std::error_code ec;
    fs::create_directories(picturesDir_, ec);
    *to = picturesDir_ / from.filename();
    // Placed in the target folder so the rename stays within one folder; the process id keeps two
    // processes apart, e.g. "a.png.tmp-4242".
    const fs::path temp =
        picturesDir_ / (from.filename().string() + ".tmp-" + std::to_string(::getpid()));
    // Each step runs only while ec is clear, so the first failure skips the rest and is the one
    // reported below. The rename replaces an earlier picture of the same name.
    if (!ec) fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(temp, *to, ec);
    if (ec) {
        // Taken before the cleanup, because remove overwrites ec.
        const std::string reason = ec.message();
        fs::remove(temp, ec);
        log_.Write(LogLevel::Warn,
                   "share: cannot save the picture in '" + picturesDir_.string() + "': " + reason);
        return false;
    }
    return true;
}

}  // namespace platform
