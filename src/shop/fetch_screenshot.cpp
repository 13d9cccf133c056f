/*
 * Settles at Start which of two levels the frame stands for, shows that picture and keeps the
 * matching share file name for ShareBracelet. Without a loaded texture, sharing does nothing.
 */
#include "shop/fetch_screenshot.h"

#include "engine/game_object.h"
#include "flow/saved_keys.h"
#include "platform/services.h"
#include "shared/picture_files.h"

void FetchScreenshot::Start() {
    currentLevel = keys::EffectiveLevel(platform::Prefs().GetInt(keys::CurrentLevel));
    file = pictures::ShowcaseFile(level);
    shareFile = pictures::ShareFile(level);
    // With the defaults, level 16 turns the frame from level 1 to level 16, but only if both later
    // files exist; otherwise the earlier pair stays together.
    if (currentLevel > 15) {
        const std::string later = pictures::ShowcaseFile(level2);
        const std::string laterShare = pictures::ShareFile(level2);
        if (pictures::Exists(later) && pictures::Exists(laterShare)) {
            file = later;
            shareFile = laterShare;
        }
    }
    texture = pictures::ShowOn(&gameObject(), file);
}

void FetchScreenshot::ShareBracelet() {
    if (!texture) return;
    auto& services = platform::Services::Get();
    services.shareSheet->Share({services.dataFolder->Root() / shareFile, "ScreenShot",
                                "Check this cool game i found!",
                                services.settings->Get(platform::setting::kShareShortLink)});
}
