/*
 * Turns SDL events into the engine's window events, appending at most one for each SDL event.
 * Translate picks a handler by type and ignores the rest; pointer positions pass through
 * WindowToScreenPoint on the way out. fingers_ carries state between calls, tying SDL's finger ids
 * to the engine's pointer ids from press to release, so one translator must see the whole of a
 * touch in order.
 */
#include "engine/render/backend/sdl_events.h"

#include <SDL.h>

namespace engine {
namespace {

using Kind = WindowEvent::Kind;

Vec2 WindowSizeOf(SDL_Window* window) {
    // A null window gives 1 x 1 rather than a zero size.
    int w = 1, h = 1;
    if (window) SDL_GetWindowSize(window, &w, &h);
    return Vec2(static_cast<float>(w), static_cast<float>(h));
}

void TranslateWindowEvent(const SDL_WindowEvent& event, std::vector<WindowEvent>& out) {
    // Losing focus pauses just as entering the background does; other window events, resizes
    // included, add nothing.
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) out.push_back({Kind::Pause});
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.push_back({Kind::Resume});
}

}  // namespace

void SdlEventTranslator::Translate(const SDL_Event& event, SDL_Window* window, Vec2 screenSize,
                                   std::vector<WindowEvent>& out) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            out.push_back({Kind::Quit});
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            out.push_back({Kind::Pause});
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            out.push_back({Kind::Resume});
            return;
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(event.window, out);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            TranslateMouse(event, WindowSizeOf(window), screenSize, out);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            TranslateFinger(event, WindowSizeOf(window), screenSize, out);
            return;
        default:
            return;
    }
}

// The left button is the finger; SDL's mouse events made from touches are skipped, since the
// finger events themselves arrive too.
void SdlEventTranslator::TranslateMouse(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize,
                                        std::vector<WindowEvent>& out) {
    // Movement is passed on whether or not a button is held, and the mouse always uses pointer id
    // 0.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        const Vec2 at(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        out.push_back({Kind::PointerMove, WindowToScreenPoint(at, windowSize, screenSize), 0});
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 at(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
    const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp;
    out.push_back({kind, WindowToScreenPoint(at, windowSize, screenSize), 0});
}

void SdlEventTranslator::TranslateFinger(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize,
                                         std::vector<WindowEvent>& out) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL gives finger positions as fractions of the window, so they are scaled up first: (0.5,
    // 0.25) in an 800 x 600 window becomes (400, 150).
    const Vec2 at =
        WindowToScreenPoint(Vec2(finger.x, finger.y) * windowSize, windowSize, screenSize);
    if (event.type == SDL_FINGERDOWN) {
        out.push_back({Kind::PointerDown, at, fingers_.Press(finger.fingerId)});
        return;
    }
    // A finger with no recorded press is dropped, so the game gets no move or release for a touch
    // it never saw begin.
    const int id = fingers_.Find(finger.fingerId);
    if (id < 0) return;
    if (event.type == SDL_FINGERUP) {
        // The id was looked up beforehand, because the event still needs it once the finger is
        // released.
        fingers_.Release(finger.fingerId);
        out.push_back({Kind::PointerUp, at, id});
    } else {
        out.push_back({Kind::PointerMove, at, id});
    }
}

}  // namespace engine
