// The SDL window backend: a desktop window or SDL's offscreen video driver, with an OpenGL 3.3
// core context made through SDL (EGL with Mesa's software GL when offscreen).
#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/render/backend/sdl_events.h"
#include "engine/render/backend/window_backend.h"

namespace engine {
namespace {

std::string SdlFailure(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

void RequestCoreContext() {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The scene is drawn into an offscreen buffer with its own depth; the window only shows it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// Without a display SDL quietly picks a driver that shows nothing; a window nobody can see is
// refused unless that driver was asked for by name.
bool FellBackToNoDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked);
}

// The video driver is process-wide: headless forces the offscreen one, otherwise the
// environment (or SDL's own choice) decides.
bool StartVideo(bool headless, std::string* error) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = SdlFailure(headless ? "SDL offscreen video" : "SDL video");
        return false;
    }
    if (headless || !FellBackToNoDisplay()) return true;
    *error = std::string("no display for a window: SDL fell back to its ") +
             SDL_GetCurrentVideoDriver() + " driver";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

// The first window keeps SDL's video and its GL library for the rest of the process. Unloading
// Mesa drops the memory it still points to (leak checkers report it) and reloading costs time.
void KeepVideoLoaded() {
    static bool kept = false;
    if (kept) return;
    kept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

class SdlWindowBackend : public WindowBackend {
  public:
    SdlWindowBackend(SDL_Window* window, SDL_GLContext context)
        : window_(window), context_(context) {}
    ~SdlWindowBackend() override {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool hasContext() const override { return true; }
    bool hasWindowFramebuffer() const override { return true; }
    glm::ivec2 drawableSize() const override {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        return {w, h};
    }
    int refreshRate() const override {
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(window_);
        return display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate
                                                                              : 0;
    }
    void SetSize(int width, int height) override {
        SDL_SetWindowSize(window_, std::max(width, 1), std::max(height, 1));
    }
    void MakeCurrent() override { SDL_GL_MakeCurrent(window_, context_); }
    void SwapBuffers() override { SDL_GL_SwapWindow(window_); }
    void PollEvents(std::vector<WindowEvent>& out, Vec2 screenSize) override {
        SDL_Event event;
        while (SDL_PollEvent(&event)) translator_.Translate(event, window_, screenSize, out);
    }

  private:
    SDL_Window* window_;
    SDL_GLContext context_;
    SdlEventTranslator translator_;
};

SDL_Window* CreateWindow(const WindowOptions& options) {
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            std::max(options.width, 1), std::max(options.height, 1), flags);
}

SDL_GLContext CreateCoreContext(SDL_Window* window, std::string* error) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        *error = SdlFailure("SDL OpenGL 3.3 core context");
        return nullptr;
    }
    if (SDL_GL_MakeCurrent(window, context) != 0) {
        *error = SdlFailure("SDL making the OpenGL context current");
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    if (!CurrentContextIsGl33()) {
        *error = "SDL gave a context older than OpenGL 3.3 core (" + DescribeCurrentContext() + ")";
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    // The app paces its own frames; waiting for vertical sync as well would halve the rate.
    SDL_GL_SetSwapInterval(0);
    return context;
}

}  // namespace

std::unique_ptr<WindowBackend> OpenSdlWindow(const WindowOptions& options, std::string* error) {
    if (!StartVideo(options.headless, error)) return nullptr;
    KeepVideoLoaded();
    RequestCoreContext();
    SDL_Window* window = CreateWindow(options);
    SDL_GLContext context = window ? CreateCoreContext(window, error) : nullptr;
    if (!window) *error = SdlFailure("SDL window");
    if (context) return std::make_unique<SdlWindowBackend>(window, context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
}

}  // namespace engine
