// Internal to the window: the fixed set of calls each windowing backend fills in.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render/window.h"
#include "engine/render/window_events.h"

namespace engine {

class WindowBackend {
  public:
    virtual ~WindowBackend() = default;
    virtual bool hasContext() const = 0;
    virtual bool hasWindowFramebuffer() const = 0;
    virtual glm::ivec2 drawableSize() const = 0;  // pixels
    virtual int refreshRate() const = 0;          // hertz; 0 when unknown
    virtual void SetSize(int width, int height) = 0;
    virtual void MakeCurrent() = 0;
    virtual void SwapBuffers() = 0;
    // Appends the events since the last call; pointer positions in screen pixels.
    virtual void PollEvents(std::vector<WindowEvent>& out, Vec2 screenSize) = 0;
};

// Each returns null with a one-line reason in *error.
std::unique_ptr<WindowBackend> OpenSdlWindow(const WindowOptions& options, std::string* error);
std::unique_ptr<WindowBackend> OpenEglSurfaceless(const WindowOptions& options, std::string* error);
// No context and no events: the game logic runs on a virtual screen of the asked size.
std::unique_ptr<WindowBackend> OpenWithoutContext(const WindowOptions& options);

// "<GL version> / <renderer>" of the current context.
std::string DescribeCurrentContext();
// Whether the current context is desktop OpenGL 3.3 or newer.
bool CurrentContextIsGl33();

}  // namespace engine
