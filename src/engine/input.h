// The primary pointer and the touch list. SDL's mouse and finger events, the test fixture and the
// scripted player all feed it through Queue; a tick applies what was queued before it.
#pragma once
#include <vector>

#include "engine/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};  // pixels, origin at the bottom left
    Vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    Vec2 position{0.0f};
    int fingerId = 0;  // 0 is the primary pointer (the mouse, or the first finger)
};

// Which gestures a pointer read sees. Scene reads skip a gesture the interface has claimed (see
// ClaimPointer); Anywhere reads see every press, hold and release, wherever the press began.
enum class PointerReach { Scene, Anywhere };

class Input {
  public:
    static bool GetMouseButtonDown(int button, PointerReach reach = PointerReach::Scene);
    static bool GetMouseButton(int button, PointerReach reach = PointerReach::Scene);
    static bool GetMouseButtonUp(int button, PointerReach reach = PointerReach::Scene);
    static Vec3 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);

    static void Queue(const PointerEvent& event);
    // Engine only: applies the queued events to this tick's state.
    static void BeginTick();
    static void Reset();
    // Events applied this tick, for the interface's event system.
    static const std::vector<PointerEvent>& TickEvents();

    // The interface's event system claims a primary press that lands on one of its elements: the
    // three Scene button reads above stay false from that press through its release, so the
    // scene does not act on a tap meant for a button. A press on empty space reads as before.
    static void ClaimPointer();
    // The primary pointer's last event was over an interface element, or its press is claimed.
    static bool IsPointerOverUi();
    static void SetPointerOverUi(bool over);
};

}  // namespace engine
