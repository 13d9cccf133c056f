// What a window tells the game, free of any windowing library: the backend translates its own
// events into these, and the sink hands them to the engine (input queue, pause, quit).
#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math.h"

namespace engine {

class Engine;

struct WindowEvent {
    enum class Kind { Quit, Pause, Resume, PointerDown, PointerMove, PointerUp };
    Kind kind = Kind::Quit;
    Vec2 position{0.0f};  // pointer kinds: screen pixels, origin at the bottom left
    int fingerId = 0;     // 0 is the primary pointer
};

// A point in window coordinates (origin top left, in the window's own units) as screen pixels
// (origin bottom left, in the size the scene is rendered at). Handles high-DPI windows, where
// the drawable has more pixels than the window has points, and lower rendering resolutions.
Vec2 WindowToScreenPoint(Vec2 windowPoint, Vec2 windowSize, Vec2 screenSize);

// Small finger ids for the engine from the backend's large ones: the first finger down while no
// other is held gets 0, the primary pointer; later ones the lowest free id.
class FingerSlots {
  public:
    int Press(std::int64_t backendId);
    // -1 when the finger is unknown (it went down before the window saw it).
    int Find(std::int64_t backendId) const;
    void Release(std::int64_t backendId);

  private:
    std::vector<std::int64_t> slots_;  // index is the engine id; kFree when unused
    static constexpr std::int64_t kFree = std::numeric_limits<std::int64_t>::min();
};

// Delivers window events to the engine. Pause and resume reach behaviours only on a change, as
// losing focus and going to the background often arrive together.
class WindowEventSink {
  public:
    void Deliver(const WindowEvent& event, Engine& engine);
    bool paused() const { return paused_; }

  private:
    bool paused_ = false;
};

}  // namespace engine
