/*
 * Start settles the picture's file name once from the level just completed; a press then joins it
 * to the data folder's path and passes picture, texts and stored link to the share sheet.
 */
#include "shop/share_tying_bracelet.h"

#include "flow/level_just_completed.h"
#include "flow/saved_keys.h"
#include "platform/services.h"
#include "shared/picture_files.h"

void ShareTyingBracelet::Start() {
    currentLevel = keys::EffectiveLevel(platform::Prefs().GetInt(keys::CurrentLevel));
    shareFile = pictures::ShareFile(level_just_completed::Read());
}

void ShareTyingBracelet::ShareBracelet() {
    auto& services = platform::Services::Get();
    services.shareSheet->Share({services.dataFolder->Root() / shareFile, "ScreenShot",
                                "Look at this beauty! Do you want to make one yourself?",
                                services.settings->Get(platform::setting::kShareLink)});
}
