// The plan steps played in the thread mode: thread, thread:double and
// unlock:hook|charm|sticker:NAME.
#pragma once

namespace autoplay {

void RegisterThreadSteps();

}  // namespace autoplay
