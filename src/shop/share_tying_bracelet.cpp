#include "shop/share_tying_bracelet.h"

#include "flow/saved_keys.h"
#include "platform/services.h"
#include "shared/picture_files.h"

void ShareTyingBracelet::Start() {
    currentLevel = platform::Prefs().GetInt(keys::CurrentLevel);
    shareFile = pictures::ShareFile(currentLevel - 1);
}

void ShareTyingBracelet::ShareBracelet() {
    auto& services = platform::Services::Get();
    services.shareSheet->Share({services.dataFolder->Root() / shareFile, "ScreenShot",
                                "Look at this beauty! Do you want to make one yourself?",
                                services.settings->Get(platform::setting::kShareLink)});
}
