// Internal to the SDL window: SDL's events as the engine's window events.
#pragma once
#include <vector>

#include "engine/render/window_events.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class SdlEventTranslator {
  public:
    // Appends what the event means to the game, if anything.
    void Translate(const SDL_Event& event, SDL_Window* window, Vec2 screenSize,
                   std::vector<WindowEvent>& out);

  private:
    void TranslateMouse(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize,
                        std::vector<WindowEvent>& out);
    void TranslateFinger(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize,
                         std::vector<WindowEvent>& out);

    FingerSlots fingers_;
};

}  // namespace engine
