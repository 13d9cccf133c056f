/*
 * Chains the tap, the video and the wait in one coroutine.
 */
#include "autoplay/unlock_by_video.h"

#include "autoplay/pointer_actions.h"

namespace autoplay {

// Taken by value, so both strings outlive the caller's arguments across suspensions.
Script PressLockAndWatch(std::string lock, std::string name) {
    if (!FindShown(lock)) co_return Fail(name + " is unlocked already");
    co_await TapWhenShown(lock, 2.0);
    co_await WatchVideo();
    co_await Until([&lock] { return FindShown(lock) == nullptr; }, 5.0, lock + " stayed locked");
    co_return true;
}

}  // namespace autoplay
