// What the unlock:KIND:NAME step does once a mode has opened the panel that shows the item: a tap
// on the item's lock, the video sat through, and the lock gone.
#pragma once
#include <string>

#include "autoplay/script.h"

namespace autoplay {

enum class UnlockKind { Hook, Charm, Sticker };

// Fails when `lock` does not show: `name` is unlocked already.
Script PressLockAndWatch(std::string lock, std::string name);

}  // namespace autoplay
