// The desktop share sheet: the picture is copied to the user's pictures folder, the text and link
// go to the clipboard (when the engine has provided one) and a short notice goes to the log.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "platform/log.h"
#include "platform/share_sheet.h"

namespace platform {

class DesktopShareSheet final : public ShareSheet {
  public:
    using Clipboard = std::function<void(const std::string& text)>;

    explicit DesktopShareSheet(Log& log, std::filesystem::path picturesDir = DefaultPicturesDir());

    // False when the picture is missing or cannot be copied.
    bool Share(const ShareRequest& request) override;
    void SetClipboard(Clipboard clipboard) { clipboard_ = std::move(clipboard); }
    const std::filesystem::path& PicturesDir() const { return picturesDir_; }

    // ($XDG_PICTURES_DIR or ~/Pictures)/Loomique.
    static std::filesystem::path DefaultPicturesDir();

  private:
    bool CopyPicture(const std::filesystem::path& from, std::filesystem::path* to);

    Log& log_;
    std::filesystem::path picturesDir_;
    Clipboard clipboard_;
};

// "text link", or whichever of the two is not empty.
std::string ShareClipboardText(const ShareRequest& request);

}  // namespace platform
