/*
 * Turns named objects and screen points into queued pointer events, spread over ticks by
 * coroutines. FindShown and ScreenPointOf locate a target, and the tap and drag scripts yield
 * after each event they queue, so no two of their events share a tick. The waits compare game time
 * with a deadline taken when the script's body starts.
 */
#include "autoplay/pointer_actions.h"

#include "ads/ad_video_overlay.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui/rect_transform.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace autoplay {
namespace {

void Queue(engine::PointerEvent::Type type, engine::Vec2 at) {
    engine::Input::Queue({type, at, 0});
}

}  // namespace

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

engine::GameObject* FindShown(std::string_view name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object && object->activeInHierarchy() ? object : nullptr;
}

std::optional<engine::Vec2> ScreenPointOf(const engine::GameObject& object) {
    // An interface element gives its own screen position, so only scene objects need a main
    // camera.
    if (const auto* rect = object.GetComponent<engine::RectTransform>())
        return rect->ScreenCenter();
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vec3 p = camera->WorldToScreenPoint(object.transform().position());
    if (p.z <= 0.0f) return std::nullopt;  // behind the camera
    // The point is not checked against the screen's bounds.
    return engine::Vec2(p.x, p.y);
}

Script TapAt(engine::Vec2 point) {
    Queue(engine::PointerEvent::Type::Down, point);
    co_await NextTick{};
    Queue(engine::PointerEvent::Type::Up, point);
    // This last tick keeps the Up apart from whatever the caller queues next.
    co_await NextTick{};
    co_return true;
}

Script TapWhenShown(std::string name, double seconds) {
    const double until = engine::Time::timeAsDouble() + seconds;
    SetWaiting(name + " never showed");
    engine::GameObject* object = nullptr;
    while (!(object = FindShown(name))) {
        // Tested after the lookup, so the object is looked for at least once even with zero
        // seconds.
        if (engine::Time::timeAsDouble() > until) co_return false;
        co_await NextTick{};
    }
    // No tick passes between finding the object and reading its point, and the tap needs only the
    // point.
    const auto point = ScreenPointOf(*object);
    if (!point) co_return Fail(name + " is not on the screen");
    co_await TapAt(*point);
    co_return true;
}

Script DragAlong(engine::Vec2 from, engine::Vec2 to, int frames, int holdFrames) {
    Queue(engine::PointerEvent::Type::Down, from);
    co_await NextTick{};
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 makes the first move leave the start and the last one reach t = 1: four
        // frames give 0.25, 0.5, 0.75 and 1. Zero frames skip the loop and its division.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        Queue(engine::PointerEvent::Type::Move, from + (to - from) * t);
        co_await NextTick{};
    }
    // A held finger is never quite still: it trembles by a pixel, and each tremble is a move.
    for (int i = 0; i < holdFrames; ++i) {
        Queue(engine::PointerEvent::Type::Move, to + engine::Vec2(i % 2 ? 0.0f : 1.0f, 0.0f));
        co_await NextTick{};
    }
    Queue(engine::PointerEvent::Type::Up, to);
    co_await NextTick{};
    co_return true;
}

Script detail::UntilHolds(std::function<bool()> done, double seconds, std::string what) {
    const double until = engine::Time::timeAsDouble() + seconds;
    SetWaiting(what);
    while (!done()) {
        // The condition is asked before the deadline, so one that holds at a late look still
        // succeeds.
        if (engine::Time::timeAsDouble() > until) co_return Fail(what);
        co_await NextTick{};
    }
    co_return true;
}

Script WaitSeconds(double seconds) {
    const double until = engine::Time::timeAsDouble() + seconds;
    while (engine::Time::timeAsDouble() < until) co_await NextTick{};
    co_return true;
}

// Sits through the stand-in's rewarded video and closes it once the reward is earned.
Script WatchVideo() {
    // By default 2 + 1 s, which with the 20 s margin below gives the close button 23 s to show.
    const float seconds = static_cast<float>(platform::Services::Get().settings->GetNumber(
                              platform::setting::kAdVideoSeconds, 2.0)) +
                          static_cast<float>(platform::Services::Get().settings->GetNumber(
                              platform::setting::kAdLoadSeconds, 1.0));
    // The start must be seen first: before the video shows, the closing wait below would hold at
    // once.
    co_await Until([] { return FindShown(kAdVideoScreenName) != nullptr; }, 10.0,
                   "the rewarded video never started");
    co_await TapWhenShown(std::string(kAdCloseButtonName), seconds + 20.0);
    co_await Until([] { return FindShown(kAdVideoScreenName) == nullptr; }, 10.0,
                   "the rewarded video never closed");
    co_return true;
}

}  // namespace autoplay
