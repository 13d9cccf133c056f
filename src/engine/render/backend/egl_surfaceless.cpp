// The EGL backend for machines where SDL's offscreen driver gives no context: an OpenGL 3.3 core
// context on Mesa's surfaceless platform, or a small pbuffer on the default display. There is
// no window picture; the renderer draws into its offscreen buffers and reads them back.
#include <epoxy/egl.h>

#include <algorithm>
#include <cstdio>

#include "engine/render/backend/window_backend.h"

namespace engine {
namespace {

// eglGetError reports on the latest EGL call in this thread and clears the code, so this must run
// straight after the failure. EGL_BAD_CONFIG, for example, prints as 0x3005.
std::string EglFailure(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string("EGL ") + what + " failed (" + code + ")";
}

// The extension is asked of EGL_NO_DISPLAY because it belongs to the client library and must be
// known before a display exists. The flag goes back to the caller, since MakeCurrent later uses it
// to decide whether a surface is needed.
EGLDisplay OpenDisplay(bool* surfaceless) {
    *surfaceless = epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless");
    if (*surfaceless)
        return eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY,
                                        nullptr);
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

// Takes the first config that supports desktop GL and pbuffers. The colour sizes are minimums, so
// a config with more than 8 bits a channel can also match.
EGLConfig ChooseConfig(EGLDisplay display) {
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_BIT,
                                 EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call can succeed without finding a match, so the count is checked as well.
    if (!eglChooseConfig(display, attributes, &config, 1, &count) || count < 1) return nullptr;
    return config;
}

EGLContext CreateCoreContext(EGLDisplay display, EGLConfig config) {
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                 3,
                                 EGL_CONTEXT_MINOR_VERSION,
                                 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    return eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
}

// Owns the context and the surface, which may be EGL_NO_SURFACE, but not the display. With no
// window, swapping and polling do nothing and the size is just a stored number.
class EglBackend : public WindowBackend {
  public:
    EglBackend(EGLDisplay display, EGLContext context, EGLSurface surface, glm::ivec2 size)
        : display_(display), context_(context), surface_(surface), size_(size) {}
    ~EglBackend() override {
        // Unbinds first, since EGL puts off destroying a context or surface that is still current.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
        eglDestroyContext(display_, context_);
        // The display stays initialised for the process, keeping Mesa loaded (see the SDL
        // window); EGL displays are process-wide, so a later context reuses it.
    }

    bool hasContext() const override { return true; }
    bool hasWindowFramebuffer() const override { return false; }
    glm::ivec2 drawableSize() const override { return size_; }
    int refreshRate() const override { return 0; }
    void SetSize(int width, int height) override {
        // No EGL object is resized; a request for 0 x 600 is kept as 1 x 600.
        size_ = {std::max(width, 1), std::max(height, 1)};
    }
    void MakeCurrent() override { eglMakeCurrent(display_, surface_, surface_, context_); }
    void SwapBuffers() override {}
    void PollEvents(std::vector<WindowEvent>&, Vec2) override {}

  private:
    EGLDisplay display_;
    EGLContext context_;
    EGLSurface surface_;
    glm::ivec2 size_;  // a virtual window: the size the scene is rendered at
};

// Surfaceless needs no surface at all; elsewhere a 1x1 pbuffer makes the context current.
bool MakeCurrent(EGLDisplay display, EGLConfig config, EGLContext context, bool surfaceless,
                 EGLSurface* surface) {
    *surface = EGL_NO_SURFACE;
    if (!surfaceless) {
        const EGLint attributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        *surface = eglCreatePbufferSurface(display, config, attributes);
        if (*surface == EGL_NO_SURFACE) return false;
    }
    // If this fails, a pbuffer already made stays in *surface for the caller to destroy.
    return eglMakeCurrent(display, *surface, *surface, context);
}

}  // namespace

// Sets up the display, config, context and surface in that order, each step needing the ones
// before it. On success the backend takes over the context and surface; on a later failure the end
// of the function releases whatever was made.
std::unique_ptr<WindowBackend> OpenEglSurfaceless(const WindowOptions& options,
                                                  std::string* error) {
    bool surfaceless = false;
    EGLDisplay display = OpenDisplay(&surfaceless);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        *error = EglFailure("display");
        return nullptr;
    }
    // The API must be bound before the context is created: eglCreateContext follows the binding,
    // and EGL's default is OpenGL ES.
    const EGLConfig config = eglBindAPI(EGL_OPENGL_API) ? ChooseConfig(display) : nullptr;
    const EGLContext context = config ? CreateCoreContext(display, config) : EGL_NO_CONTEXT;
    // Set here because MakeCurrent is skipped when there is no context, yet the cleanup tests the
    // surface either way.
    EGLSurface surface = EGL_NO_SURFACE;
    if (context != EGL_NO_CONTEXT && MakeCurrent(display, config, context, surfaceless, &surface)) {
        // The version can be asked only now that the context is current.
        if (CurrentContextIsGl33())
            return std::make_unique<EglBackend>(
                display, context, surface,
                glm::ivec2(std::max(options.width, 1), std::max(options.height, 1)));
        *error = "EGL gave a context older than OpenGL 3.3 core";
    } else {
        *error = EglFailure(config ? "OpenGL 3.3 core context" : "OpenGL config");
    }
    // Reached by every failure after eglInitialize. The handles are tested one by one, since setup
    // may have stopped before making them.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    eglTerminate(display);
    return nullptr;
}

}  // namespace engine
