/*
 * Opens a backend with a GL context, falling back to another or to none, and wraps it in a Window
 * that forwards size, swap and event calls to it. Before a tick, PumpEvents carries the backend's
 * events through the sink into the engine and then reports a changed drawable size to Display. The
 * constructor makes the same size report once, so Display has the real size before the first tick.
 */
#include "engine/render/window.h"

#include "engine/render/backend/window_backend.h"
#include "engine/render/display.h"
#include "engine/screen.h"
#include "platform/services.h"

namespace engine {
namespace {

std::string MissingContextLine(const WindowOptions& options, const std::string& reasons) {
    const char* hint = options.headless
                           ? "install libgl1-mesa-dri and libegl-mesa0, or run with --no-render"
                           : "is a display available? try --headless";
    return "no OpenGL 3.3 core context (" + reasons + "); " + hint;
}

// Tries the backends the options allow, in order; the reasons of each failure are joined.
std::unique_ptr<WindowBackend> OpenWithContext(const WindowOptions& options, std::string* reasons) {
    std::string error;
    if (options.backend != GlBackend::EglSurfaceless) {
        if (auto sdl = OpenSdlWindow(options, &error)) return sdl;
        *reasons = error;
    }
    // Headless with Auto gets here after SDL has failed, and EglSurfaceless gets here directly
    // with no reasons gathered. Auto on a desktop stops with SDL's reason alone.
    const bool eglAllowed = options.backend == GlBackend::EglSurfaceless ||
                            (options.backend == GlBackend::Auto && options.headless);
    if (!eglAllowed) return nullptr;
    if (auto egl = OpenEglSurfaceless(options, &error)) {
        if (!reasons->empty()) platform::LogInfo("window: " + *reasons + "; using EGL instead");
        return egl;
    }
    *reasons += (reasons->empty() ? "" : "; ") + error;
    return nullptr;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    std::string reasons;
    std::unique_ptr<WindowBackend> backend = OpenWithContext(options, &reasons);
    if (!backend) {
        if (options.contextRequired) {
            *error = MissingContextLine(options, reasons);
            return nullptr;
        }
        platform::LogWarn("window: rendering is off: " + reasons);
        // The window exists even without a context, so callers check hasContext() and not only the
        // pointer.
        backend = OpenWithoutContext(options);
    }
    return std::unique_ptr<Window>(new Window(std::move(backend)));
}

Window::Window(std::unique_ptr<WindowBackend> backend) : backend_(std::move(backend)) {
    if (backend_->hasContext()) {
        // The value is never read; only the pointer's lifetime matters, which holders of
        // contextLife() watch.
        contextLife_ = std::make_shared<const int>(0);
        description_ = DescribeCurrentContext();
        platform::LogDebug("window: OpenGL " + description_);
    }
    SyncResolution();
}

Window::~Window() {
    // The token expires before the backend is destroyed, so a cache that checks it does not free
    // GL objects after their context is gone.
    contextLife_.reset();
    backend_.reset();
}

bool Window::hasContext() const {
    return backend_->hasContext();
}

void Window::PumpEvents(Engine& engine) {
    events_.clear();
    // Read before SyncResolution, so this batch of events is polled with the size the last tick
    // was drawn at, even if the window has just been resized.
    const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    backend_->PollEvents(events_, screen);
    for (const WindowEvent& event : events_) sink_.Deliver(event, engine);
    SyncResolution();
}

void Window::SetSize(int width, int height) {
    backend_->SetSize(width, height);
}

int Window::drawableWidth() const {
    return backend_->drawableSize().x;
}
int Window::drawableHeight() const {
    return backend_->drawableSize().y;
}
bool Window::hasWindowFramebuffer() const {
    return backend_->hasWindowFramebuffer();
}
void Window::MakeCurrent() {
    backend_->MakeCurrent();
}
void Window::SwapBuffers() {
    backend_->SwapBuffers();
}

// Only a change is passed on, so a size the game set through Display is left alone meanwhile.
void Window::SyncResolution() {
    const glm::ivec2 size = backend_->drawableSize();
    if (size.x == syncedWidth_ && size.y == syncedHeight_) return;
    syncedWidth_ = size.x;
    syncedHeight_ = size.y;
    Display::SetNativeResolution({size.x, size.y, backend_->refreshRate()});
}

}  // namespace engine
