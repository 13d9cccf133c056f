#include "shop/fetch_bracelet_made_in_last_level.h"

#include "engine/game_object.h"
#include "flow/saved_keys.h"
#include "platform/services.h"
#include "shared/picture_files.h"

void FetchBraceletMadeInLastLevel::Start() {
    currentLevel = platform::Prefs().GetInt(keys::CurrentLevel) - 1;
    file = pictures::ShowcaseFile(currentLevel);
    texture = pictures::ShowOn(&gameObject(), file);
}
