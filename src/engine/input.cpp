/*
 * Turns queued pointer events into state that stays steady for one tick. Queue only stores events;
 * BeginTick ages the old state, then applies each event in order to both the primary pointer and
 * the touch list. All reads come from one shared InputState, so BeginTick has to run before the
 * tick's readers. A claim hides the primary gesture from Scene button reads but leaves touches and
 * position alone.
 */
#include "engine/input.h"

#include <algorithm>

namespace engine {
namespace {

struct InputState {
    std::vector<PointerEvent> queued;
    // Kept until the next BeginTick, so TickEvents can hand out a reference to it.
    std::vector<PointerEvent> applied;
    std::vector<Touch> touches;
    // Fingers lifted in the tick they touched down: they read Began now and Ended next tick, so
    // a quick tap is never missed by code that waits for Began.
    std::vector<std::size_t> endingNextTick;  // indices into touches
    // Lasts from press to release, while down and up are cleared at the next tick.
    bool held = false;
    bool down = false;
    bool up = false;
    bool claimed = false;  // the current primary gesture belongs to the interface
    // BeginTick leaves this alone; it holds until the next SetPointerOverUi or Reset.
    bool overUi = false;
    Vec2 pointer{0.0f};
};

InputState& State() {
    static InputState state;
    return state;
}

bool IsEnding(const InputState& s, std::size_t index) {
    return std::find(s.endingNextTick.begin(), s.endingNextTick.end(), index) !=
           s.endingNextTick.end();
}

// The finger's touch that is still down, if any (an ended one may share its id this tick).
Touch* FindLiveTouch(InputState& s, int fingerId) {
    for (std::size_t i = 0; i < s.touches.size(); ++i) {
        Touch& t = s.touches[i];
        const bool lifted = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        if (t.fingerId == fingerId && !lifted && !IsEnding(s, i)) return &t;
    }
    return nullptr;
}

void ApplyToTouches(InputState& s, const PointerEvent& e) {
    Touch* t = FindLiveTouch(s, e.fingerId);
    if (e.type == PointerEvent::Type::Down) {
        // A second Down for a finger that is still down is ignored, so a finger has at most one
        // live touch.
        if (!t) s.touches.push_back(Touch{e.fingerId, e.position, Vec2{0.0f}, TouchPhase::Began});
        return;
    }
    if (!t) return;
    // Several moves in one tick add up: x going 10, 14, 20 gives 4 + 6 = 10.
    t->deltaPosition += e.position - t->position;
    t->position = e.position;
    if (e.type == PointerEvent::Type::Up) {
        // The stored index stays right because touches only grows until AgeTouches rebuilds it and
        // clears these indices.
        if (t->phase == TouchPhase::Began)
            s.endingNextTick.push_back(static_cast<std::size_t>(t - s.touches.data()));
        else
            t->phase = TouchPhase::Ended;
    } else if (t->phase != TouchPhase::Began) {
        t->phase = TouchPhase::Moved;
    }
}

void ApplyToPointer(InputState& s, const PointerEvent& e) {
    if (e.fingerId != 0) return;
    s.pointer = e.position;
    if (e.type == PointerEvent::Type::Down) {
        s.held = true;
        s.down = true;
    } else if (e.type == PointerEvent::Type::Up && s.held) {
        // A release counts only after a press. A press and release in one tick leave down and up
        // both true and held false.
        s.held = false;
        s.up = true;
    }
}

bool Reaches(const InputState& s, PointerReach reach) {
    return reach == PointerReach::Anywhere || !s.claimed;
}

// Moves each touch on by one tick. A quick tap reads Began in its first tick, Ended in the second,
// and is dropped in the third.
void AgeTouches(InputState& s) {
    std::vector<Touch> kept;
    for (std::size_t i = 0; i < s.touches.size(); ++i) {
        Touch t = s.touches[i];
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        t.phase = IsEnding(s, i) ? TouchPhase::Ended : TouchPhase::Stationary;
        t.deltaPosition = Vec2{0.0f};
        kept.push_back(t);
    }
    s.touches.swap(kept);
    s.endingNextTick.clear();
}

}  // namespace

bool Input::GetMouseButtonDown(int button, PointerReach reach) {
    return button == 0 && State().down && Reaches(State(), reach);
}
bool Input::GetMouseButton(int button, PointerReach reach) {
    return button == 0 && State().held && Reaches(State(), reach);
}
bool Input::GetMouseButtonUp(int button, PointerReach reach) {
    return button == 0 && State().up && Reaches(State(), reach);
}
Vec3 Input::mousePosition() {
    return Vec3{State().pointer, 0.0f};
}
int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    // A bad index gives a default Touch, which reads as finger 0 in phase Began, so check
    // touchCount first.
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[static_cast<std::size_t>(index)];
}

void Input::Queue(const PointerEvent& event) {
    State().queued.push_back(event);
}

void Input::BeginTick() {
    InputState& s = State();
    s.down = s.up = false;
    if (!s.held) s.claimed = false;  // the claimed gesture ended with the last tick's release
    // Ageing must come before the new events, or touches that begin now would at once turn
    // Stationary.
    AgeTouches(s);
    s.applied.swap(s.queued);
    s.queued.clear();
    for (const PointerEvent& e : s.applied) {
        ApplyToPointer(s, e);
        ApplyToTouches(s, e);
    }
}

void Input::Reset() {
    State() = InputState{};
}

const std::vector<PointerEvent>& Input::TickEvents() {
    return State().applied;
}

void Input::ClaimPointer() {
    State().claimed = true;
}

bool Input::IsPointerOverUi() {
    return State().overUi || State().claimed;
}

void Input::SetPointerOverUi(bool over) {
    State().overUi = over;
}

}  // namespace engine
