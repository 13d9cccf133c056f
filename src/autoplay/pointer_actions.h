// What the scripted player does with its finger: find what it means on the screen, tap it, drag
// along it, and wait for the game to answer.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "autoplay/script.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace autoplay {

// A wired object that is there and shown.
bool Shown(const engine::Ref<engine::GameObject>& object);
// An object by name, only while it is shown.
engine::GameObject* FindShown(std::string_view name);
// Where the object shows on the screen, in pixels from the bottom left: the centre of an
// interface element, or the main camera's picture of a scene object's position.
std::optional<engine::Vec2> ScreenPointOf(const engine::GameObject& object);

// Down on one tick, up on the next, at one point.
Script TapAt(engine::Vec2 point);
// Waits up to `seconds` of game time for the named object to show, then taps it.
Script TapWhenShown(std::string name, double seconds = 10.0);
// Down at `from`, through `frames` moves to `to`, held there (trembling by a pixel) for
// `holdFrames`, up there.
Script DragAlong(engine::Vec2 from, engine::Vec2 to, int frames, int holdFrames = 0);
namespace detail {
Script UntilHolds(std::function<bool()> done, double seconds, std::string what);
}  // namespace detail
// Waits until `done` holds, up to `seconds` of game time; `what` names it if it never does.
// GCC 12 destroys a closure built inside a `co_await` expression twice, so the condition may own
// nothing: it captures by reference (the awaiting script's frame outlives the wait) or plain
// values, and one that owns a string or a pointer does not compile.
template <typename Done>
requires std::is_trivially_destructible_v<Done> && std::is_invocable_r_v<bool, Done&> Script
Until(Done done, double seconds, std::string what) {
    return detail::UntilHolds(std::function<bool()>(done), seconds, std::move(what));
}
// Waits this much game time.
Script WaitSeconds(double seconds);
// Sits through the ad stand-in's rewarded video and closes it once the reward is earned.
Script WatchVideo();

}  // namespace autoplay
