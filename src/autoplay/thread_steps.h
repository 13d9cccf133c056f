// The plan steps played in the thread mode: thread and thread:double; and
// unlock:hook|charm|sticker:NAME, which unlocks in whichever crafting mode is being played.
#pragma once

namespace autoplay {

void RegisterThreadSteps();

}  // namespace autoplay
