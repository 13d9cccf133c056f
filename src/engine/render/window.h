// The game's window and its OpenGL 3.3 core context. A desktop window (resizable, high-DPI
// aware) or, headless, SDL's offscreen video driver with software GL and no display; when that
// gives no context, a surfaceless EGL context. The app opens it before the engine and closes it
// after, so the renderer frees its GPU objects while the context still lives.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/window_events.h"

namespace engine {

class Engine;
class WindowBackend;

enum class GlBackend {
    Auto,            // SDL; headless, then EGL surfaceless if SDL gives no context
    Sdl,             // SDL only
    EglSurfaceless,  // EGL without any surface: renders into offscreen buffers only
};

struct WindowOptions {
    std::string title = "Loomique";
    int width = 540;  // window units (points on a high-DPI display)
    int height = 960;
    bool headless = false;
    // False: carry on without a context when none can be had (the game logic still runs).
    bool contextRequired = true;
    GlBackend backend = GlBackend::Auto;
};

class Window {
  public:
    // Null with a one-line reason in *error when a required context cannot be had.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool hasContext() const;
    // Version and renderer of the context, e.g. "4.5 (Core Profile) Mesa 22.3.6 / llvmpipe".
    const std::string& contextDescription() const { return description_; }

    // Hands the window's events to the engine (pointer input, pause, quit) and keeps Screen and
    // Display in step with the drawable size. Call once before each tick.
    void PumpEvents(Engine& engine);
    // Asks for a new window size in window units; the next PumpEvents applies it.
    void SetSize(int width, int height);

    // Renderer side.
    int drawableWidth() const;
    int drawableHeight() const;
    // False for a surfaceless context: there is no window picture to present to.
    bool hasWindowFramebuffer() const;
    void MakeCurrent();
    void SwapBuffers();
    // Expires when the context is destroyed; GPU caches free their objects only while it lives.
    std::weak_ptr<const void> contextLife() const { return contextLife_; }

  private:
    explicit Window(std::unique_ptr<WindowBackend> backend);
    void SyncResolution();

    std::unique_ptr<WindowBackend> backend_;
    WindowEventSink sink_;
    std::vector<WindowEvent> events_;
    std::shared_ptr<const int> contextLife_;
    std::string description_;
    int syncedWidth_ = 0;
    int syncedHeight_ = 0;
};

}  // namespace engine
