// unlock:hook|charm|sticker:NAME in the scoobie mode: plays the mode forward until the panel that
// shows the item is open, then presses the item's lock and watches the video.
#pragma once
#include <string>

#include "autoplay/script.h"
#include "autoplay/unlock_by_video.h"

namespace autoplay {

Script UnlockInScoobie(UnlockKind kind, std::string name);

}  // namespace autoplay
