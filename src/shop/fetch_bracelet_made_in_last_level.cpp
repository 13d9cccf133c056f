/*
 * Looks up the level just completed and puts its showcase picture on this object, once, at Start.
 */
#include "shop/fetch_bracelet_made_in_last_level.h"

#include "engine/game_object.h"
#include "flow/level_just_completed.h"
#include "shared/picture_files.h"

void FetchBraceletMadeInLastLevel::Start() {
    currentLevel = level_just_completed::Read();
    file = pictures::ShowcaseFile(currentLevel);
    texture = pictures::ShowOn(&gameObject(), file);
}
