// The snap that charms and stickers share: onto the holder's position, replacing what hung there,
// then under the holder with its rotation.
#pragma once
#include "engine/game_object.h"

namespace attachment {

void SnapToHolder(engine::GameObject& item, engine::GameObject& holder);

}  // namespace attachment
