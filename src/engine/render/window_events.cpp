/*
 * Turns window events into engine calls and supplies the two conversions pointer events need:
 * window points to screen pixels, and backend finger ids to small slot numbers. The sink queues
 * pointer events as they come and filters pause and resume through its paused flag.
 */
#include "engine/render/window_events.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input.h"

namespace engine {

Vec2 WindowToScreenPoint(Vec2 windowPoint, Vec2 windowSize, Vec2 screenSize) {
    // A window of zero size would otherwise divide by zero below.
    const Vec2 window = glm::max(windowSize, Vec2(1.0f));
    const Vec2 scale = screenSize / window;
    // Window rows count down from the top; screen rows count up from the bottom.
    const Vec2 flipped(windowPoint.x, window.y - 1.0f - windowPoint.y);
    // With a 540x960 window and a 1080x1920 screen the scale is 2, so the point (10, 0) becomes
    // (20, 1918) and row 959 becomes 0. Points past the left or bottom edge are held at 0.
    return glm::max(flipped * scale, Vec2(0.0f));
}

int FingerSlots::Press(std::int64_t backendId) {
    if (const int known = Find(backendId); known >= 0) return known;
    auto freeSlot = std::find(slots_.begin(), slots_.end(), kFree);
    if (freeSlot == slots_.end()) freeSlot = slots_.insert(slots_.end(), kFree);
    *freeSlot = backendId;
    return static_cast<int>(freeSlot - slots_.begin());
}

int FingerSlots::Find(std::int64_t backendId) const {
    const auto it = std::find(slots_.begin(), slots_.end(), backendId);
    return it == slots_.end() ? -1 : static_cast<int>(it - slots_.begin());
}

void FingerSlots::Release(std::int64_t backendId) {
    const int slot = Find(backendId);
    // The slot is emptied but not erased, so the other fingers keep their ids: with 0 and 1 down,
    // releasing 0 leaves 1 as it is, and the next press takes 0.
    if (slot >= 0) slots_[static_cast<std::size_t>(slot)] = kFree;
}

void WindowEventSink::Deliver(const WindowEvent& event, Engine& engine) {
    using Kind = WindowEvent::Kind;
    switch (event.kind) {
        case Kind::Quit:
            engine.RequestQuit(0);
            return;
        case Kind::Pause:
        case Kind::Resume: {
            const bool pause = event.kind == Kind::Pause;
            if (pause == paused_) return;
            paused_ = pause;
            engine.SendApplicationPause(pause);
            return;
        }
        case Kind::PointerDown:
            Input::Queue({PointerEvent::Type::Down, event.position, event.fingerId});
            return;
        case Kind::PointerMove:
            Input::Queue({PointerEvent::Type::Move, event.position, event.fingerId});
            return;
        case Kind::PointerUp:
            Input::Queue({PointerEvent::Type::Up, event.position, event.fingerId});
            return;
    }
}

}  // namespace engine
