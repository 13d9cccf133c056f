/*
 * Turns the scene into one picture per frame, drawn into an offscreen screen target or into render
 * textures and then scaled to the window. Frame collects the quad layers and the light once, then
 * walks the cameras in order, and each camera filters those shared layers for itself. GL state
 * such as the scissor test, depth mask and viewport carries over between steps, so the steps set
 * what they rely on. Everything that touches GL lives in Impl, which exists only when the window
 * has a context; without it, or when the shaders fail to build, drawing stops and reads give blank
 * pictures.
 */
#include "engine/render/render_system.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/camera.h"
#include "engine/frame_report.h"
#include "engine/render/gl/gl_frames_in_flight.h"
#include "engine/render/gl/gl_mesh_cache.h"
#include "engine/render/gl/gl_mesh_pass.h"
#include "engine/render/gl/gl_programs.h"
#include "engine/render/gl/gl_quad_pass.h"
#include "engine/render/gl/gl_render_targets.h"
#include "engine/render/gl/gl_texture_cache.h"
#include "engine/render/gl/gl_vertex_layout.h"
#include "engine/render/light.h"
#include "engine/render/window.h"
#include "engine/screen.h"
#include "platform/services.h"

namespace engine {
namespace {

// A soft sun from above and to the left, for scenes that place no light of their own.
constexpr Vec3 kDefaultSunAngles{50.0f, -30.0f, 0.0f};
// Used as it stands, with no intensity multiplied in.
constexpr Vec3 kDefaultSunColor{0.92f, 0.88f, 0.78f};

// Gives back Refs and not pointers, because an OnPostRender callback may destroy a camera whose
// turn is still to come; Frame looks each one up again.
std::vector<Ref<Camera>> CamerasInDrawOrder() {
    std::vector<Camera*> cameras;
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->enabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->updateIndex < b->updateIndex;
    });
    return {cameras.begin(), cameras.end()};
}

// The camera's rectangle in whole pixels, kept inside the target and at least one pixel wide and
// high. On a target 540 wide, rect.x = 0.5 gives 270.5, cut to x = 270, and the width is then held
// to 1..270. The target must be at least 1 x 1, or the clamp bounds would cross.
glm::ivec4 ViewportOf(const Camera& camera, glm::ivec2 target) {
    const int x = std::clamp(static_cast<int>(camera.rect.x * target.x + 0.5f), 0, target.x - 1);
    const int y = std::clamp(static_cast<int>(camera.rect.y * target.y + 0.5f), 0, target.y - 1);
    const int w = std::clamp(camera.pixelWidth(), 1, target.x - x);
    const int h = std::clamp(camera.pixelHeight(), 1, target.y - y);
    return {x, y, w, h};
}

void Clear(const Camera& camera, glm::ivec4 viewport) {
    if (camera.clearFlags == CameraClearFlags::Nothing) return;
    // glClear ignores the viewport; the scissor is what keeps it off the rest of the target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    // With depth writes masked off, the depth clear would do nothing.
    glDepthMask(GL_TRUE);
    // Flags other than SolidColor clear depth alone, so the colour already in the target stays as
    // a backdrop.
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const Vec4& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    glClear(bits);
    // Left on, it would cut later draws and the blit to the window down to this rectangle.
    glDisable(GL_SCISSOR_TEST);
}

// The range test comes first, so a layer outside 0..31 is seen by no camera and never reaches the
// mask.
bool SeesLayer(const Camera& camera, int layer) {
    return layer >= 0 && layer < 32 && camera.Sees(layer);
}

// Pointers into the frame's layers for one camera, already in sorting order.
std::vector<const QuadLayer*> LayersWhere(const std::vector<QuadLayer>& layers, auto keep) {
    std::vector<const QuadLayer*> out;
    for (const QuadLayer& layer : layers)
        if (keep(layer)) out.push_back(&layer);
    return out;
}

bool DrawsOnScreen(const Camera& camera) {
    return !camera.targetTexture && camera.isActiveAndEnabled();
}

// True when a camera drawn later clears the whole of this one's screen viewport: a picture
// camera waiting for its moment under a full-screen camera costs a whole scene draw otherwise.
bool CoveredOnScreen(const std::vector<Ref<Camera>>& cameras, std::size_t index) {
    // The caller must have checked that this camera still exists.
    const Camera& camera = *cameras[index].get();
    if (!DrawsOnScreen(camera)) return false;
    const glm::ivec2 screen(Screen::width(), Screen::height());
    const glm::ivec4 mine = ViewportOf(camera, screen);
    for (std::size_t j = index + 1; j < cameras.size(); ++j) {
        const Camera* later = cameras[j].get();
        // A later camera that keeps the colour beneath it hides nothing.
        if (!later || !DrawsOnScreen(*later) || later->clearFlags != CameraClearFlags::SolidColor)
            continue;
        const glm::ivec4 theirs = ViewportOf(*later, screen);
        // One camera must contain the whole rectangle. On a 540 x 960 screen, {0, 0, 270, 960} is
        // covered by {0, 0, 540, 960}, but two later halves together do not count as covering a
        // full-screen camera.
        if (theirs.x <= mine.x && theirs.y <= mine.y && theirs.x + theirs.z >= mine.x + mine.z &&
            theirs.y + theirs.w >= mine.y + mine.w)
            return true;
    }
    return false;
}

// True when the first camera to draw on the screen clears all of it with its colour, so the
// frame's own clear of the screen would only be painted over.
bool FirstClearsScreen(const std::vector<Ref<Camera>>& cameras) {
    const glm::ivec2 screen(Screen::width(), Screen::height());
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const Camera* camera = cameras[i].get();
        // Covered cameras are passed over, as Frame does not draw them and their clear never
        // happens.
        if (!camera || !DrawsOnScreen(*camera) || CoveredOnScreen(cameras, i)) continue;
        return camera->clearFlags == CameraClearFlags::SolidColor &&
               ViewportOf(*camera, screen) == glm::ivec4(0, 0, screen.x, screen.y);
    }
    // No camera draws on the screen, so the frame's own clear is needed.
    return false;
}

void CallPostRender(Camera& camera) {
    // A list of its own, so the object's components are not being walked while callbacks change
    // them. Behaviours added by a callback wait for the next frame.
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& component : camera.gameObject().components())
        if (auto* b = dynamic_cast<Behaviour*>(component.get())) behaviours.emplace_back(b);
    // A callback may destroy or add behaviours, so each is looked up again before its call.
    for (const Ref<Behaviour>& ref : behaviours)
        if (Behaviour* b = ref.get(); b && b->awoken && b->isActiveAndEnabled()) b->OnPostRender();
}

// These values are context state and not part of a vertex array, and they count only where an
// attribute's array is disabled.
void SetAttributeDefaults() {
    // Attributes a mesh lacks read these constants: no normal (the face's own is used), no uv,
    // white vertex colour.
    glVertexAttrib3f(kNormalLocation, 0.0f, 0.0f, 0.0f);
    glVertexAttrib2f(kUvLocation, 0.0f, 0.0f);
    glVertexAttrib4f(kColorLocation, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttrib2f(kLocalLocation, 0.0f, 0.0f);
}

// Makes the context current before any later member creates GL objects.
struct CurrentContext {
    explicit CurrentContext(Window& window) { window.MakeCurrent(); }
};

}  // namespace

// Members are built in the order declared and destroyed in reverse, so the context comes ahead of
// everything that makes GL objects.
struct RenderSystem::Impl {
    Impl(Window& w, const RenderOptions& o)
        : window(w), current(w), life(w.contextLife()), options(o) {
        std::string error;
        // A failed build leaves ready false, which turns later Render calls into no-ops instead of
        // failing the construction.
        ready = programs.Build(&error);
        if (!ready) platform::LogError("render: " + error);
    }
    // The members' destructors run after this body. With a living context they free their GL
    // objects, so it is made current first; with a dead one the names are dropped, so that nothing
    // is freed through a context that no longer exists.
    ~Impl() {
        if (!life.expired()) {
            window.MakeCurrent();
            return;
        }
        programs.Abandon();
        textures.Abandon();
        meshes.Abandon();
        targets.Abandon();
        quadPass.Abandon();
        inFlight.Abandon();
    }

    void Frame(const std::vector<QuadSource*>& sources, RenderStats& stats);
    void BeginFrame(const std::vector<QuadSource*>& sources);
    void ClearScreen(bool clear);
    void RenderCamera(Camera& camera, RenderStats& stats);
    std::optional<GlTarget> TargetOf(const Camera& camera);
    GlView ViewOf(const Camera& camera) const;
    void DrawOverlay();
    void Present();
    void ReportErrors();

    Window& window;
    CurrentContext current;
    std::weak_ptr<const void> life;
    RenderOptions options;
    bool ready = false;
    GlPrograms programs;
    GlTextureCache textures;
    GlMeshCache meshes;
    GlRenderTargets targets;
    // Both passes are built from the members above and must be declared after them.
    GlMeshPass meshPass{meshes, textures, programs};
    GlQuadPass quadPass{textures, programs};
    GlFramesInFlight inFlight;
    std::vector<QuadLayer> layers;
    GlView light;  // the frame's light, copied into each camera's view
    // Counts over the renderer's whole life, not per frame.
    int errorsReported = 0;
};

void RenderSystem::Impl::Frame(const std::vector<QuadSource*>& sources, RenderStats& stats) {
    stats = RenderStats{};
    BeginFrame(sources);
    const std::vector<Ref<Camera>> cameras = CamerasInDrawOrder();
    // Called even when no clear is needed, because it also asks for a screen target of the present
    // size, which the later steps look up without giving one.
    if (options.drawScreen) ClearScreen(!FirstClearsScreen(cameras));
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        Camera* camera = cameras[i].get();
        // Tested at the camera's turn, since an earlier callback may have destroyed it or switched
        // it off.
        if (!camera || !camera->isActiveAndEnabled()) continue;
        if (options.drawScreen && CoveredOnScreen(cameras, i))
            CallPostRender(*camera);  // nothing of its drawing would show
        else
            RenderCamera(*camera, stats);
    }
    if (options.drawScreen) {
        DrawOverlay();
        // Started after the overlay, so it times the handing over and not the drawing.
        const Stopwatch present;
        if (options.present)
            Present();
        else
            glFlush();
        stats.presentSeconds = present.Seconds();
    }
    inFlight.EndFrame();
    // BeginFrame reset these counters, so they cover this frame alone.
    stats.meshDraws = meshPass.drawCalls();
    stats.quadDraws = quadPass.drawCalls();
    stats.meshesOnGpu = static_cast<int>(meshes.size());
    stats.meshUploads = meshes.uploads();
    stats.texturesOnGpu = static_cast<int>(textures.size());
    // Last, so it picks up errors raised by any step of the frame.
    ReportErrors();
}

void RenderSystem::Impl::BeginFrame(const std::vector<QuadSource*>& sources) {
    textures.Sweep();
    meshes.Sweep();
    targets.Sweep();
    meshPass.ResetCounters();
    meshes.ResetCounters();
    quadPass.ResetCounters();
    glDisable(GL_CULL_FACE);  // only the mesh pass culls, piece by piece
    glDisable(GL_SCISSOR_TEST);
    SetAttributeDefaults();
    // Collected once and shared by all cameras and the overlay.
    layers.clear();
    for (QuadSource* source : sources) source->CollectQuads(layers);
    // Stable, so layers of equal order keep the order in which the sources gave them.
    std::stable_sort(layers.begin(), layers.end(), [](const QuadLayer& a, const QuadLayer& b) {
        return a.sortingOrder < b.sortingOrder;
    });
    // Read before any camera draws, so a light changed in OnPostRender shows from the next frame.
    const Light* sun = Light::Sun();
    light.lightDirection =
        glm::normalize(sun ? sun->direction() : Euler(kDefaultSunAngles) * kForward);
    // Alpha is dropped. A colour of (1, 0.957, 0.839) at intensity 2 gives (2, 1.914, 1.678).
    light.lightColor = sun ? Vec3(sun->color) * sun->intensity : kDefaultSunColor;
    light.ambient = Vec3(Light::ambientColor);
}

void RenderSystem::Impl::ClearScreen(bool clear) {
    // The target is fetched before the early return, so it is ready even when the clear is
    // skipped.
    const auto screen = targets.Screen({Screen::width(), Screen::height()});
    if (!screen || !clear) return;
    glBindFramebuffer(GL_FRAMEBUFFER, screen->framebuffer);
    glViewport(0, 0, screen->size.x, screen->size.y);
    const Vec4& c = options.emptyScreenColor;
    glClearColor(c.r, c.g, c.b, c.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// An empty result makes RenderCamera skip the camera: without screen drawing, only cameras with a
// target texture get one.
std::optional<GlTarget> RenderSystem::Impl::TargetOf(const Camera& camera) {
    if (camera.targetTexture) return targets.ForTexture(camera.targetTexture);
    if (!options.drawScreen) return std::nullopt;
    return targets.screen();
}

GlView RenderSystem::Impl::ViewOf(const Camera& camera) const {
    GlView view = light;
    // Applied right to left: world to camera space, then to clip space.
    view.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const Transform& t = camera.transform();
    // An orthographic camera looks along parallel lines, so the way back to it is the same from
    // every point and w = 0 marks a direction.
    view.eye = camera.orthographic ? Vec4(-t.forward(), 0.0f) : Vec4(t.position(), 1.0f);
    return view;
}

void RenderSystem::Impl::RenderCamera(Camera& camera, RenderStats& stats) {
    const std::optional<GlTarget> target = TargetOf(camera);
    if (!target) return;
    ++stats.cameras;
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    // Measured on the target's own size, which for a render texture differs from the screen's.
    const glm::ivec4 viewport = ViewportOf(camera, target->size);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    Clear(camera, viewport);
    const GlView view = ViewOf(camera);
    // Meshes come before the quad layers, which are laid over them in sorting order.
    meshPass.Draw(camera, view);
    quadPass.DrawWorldLayers(LayersWhere(layers,
                                         [&](const QuadLayer& l) {
                                             // A world layer with its own camera shows in that
                                             // camera alone, whatever the layer mask says; one
                                             // without goes to each camera that sees its layer.
                                             if (l.space != QuadLayer::Space::World) return false;
                                             const Camera* own = l.camera.get();
                                             return own ? own == &camera
                                                        : SeesLayer(camera, l.layer);
                                         }),
                             view);
    // These are placed within the camera's viewport and not the whole target.
    quadPass.DrawScreenLayers(LayersWhere(layers,
                                          [&](const QuadLayer& l) {
                                              return l.space == QuadLayer::Space::Screen &&
                                                     l.camera.get() == &camera;
                                          }),
                              glm::vec4(viewport));
    // Kept last, because the callback may destroy the camera and nothing here uses it afterwards.
    CallPostRender(camera);
}

void RenderSystem::Impl::DrawOverlay() {
    const auto screen = targets.screen();
    if (!screen) return;
    // The last camera may have left a render texture bound or a smaller viewport set.
    glBindFramebuffer(GL_FRAMEBUFFER, screen->framebuffer);
    glViewport(0, 0, screen->size.x, screen->size.y);
    quadPass.DrawScreenLayers(
        LayersWhere(
            layers,
            [](const QuadLayer& l) { return l.space == QuadLayer::Space::Screen && !l.camera; }),
        glm::vec4(0.0f, 0.0f, screen->size));
}

// The screen's picture is scaled to the window: a lower rendering resolution fills it too.
void RenderSystem::Impl::Present() {
    const auto screen = targets.screen();
    const glm::ivec2 out(window.drawableWidth(), window.drawableHeight());
    // A surfaceless context or a window without area has nothing to blit to.
    if (!screen || !window.hasWindowFramebuffer() || out.x < 1 || out.y < 1) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Equal sizes are copied texel for texel; otherwise, as with 270 x 480 shown at 540 x 960, the
    // picture is smoothed.
    const GLenum filter = screen->size == out ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, screen->size.x, screen->size.y, 0, 0, out.x, out.y, GL_COLOR_BUFFER_BIT,
                      filter);
    window.SwapBuffers();
}

void RenderSystem::Impl::ReportErrors() {
    // glGetError hands out one flag per call, so the loop runs until none is left. Past the
    // logging limit it still drains them.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        if (errorsReported >= 8) continue;  // enough to find the fault without flooding the log
        char line[48];
        // GL_INVALID_OPERATION, for example, reads "render: GL error 0x0502".
        std::snprintf(line, sizeof line, "render: GL error 0x%04X", static_cast<unsigned>(e));
        platform::LogError(line);
        ++errorsReported;
    }
}

RenderSystem::RenderSystem(Window* window, RenderOptions options)
    : window_(window), options_(options) {
    if (window && window->hasContext()) impl_ = std::make_unique<Impl>(*window, options_);
}

// Defined here because the unique_ptr needs the complete Impl to delete it.
RenderSystem::~RenderSystem() = default;

bool RenderSystem::drawing() const {
    return impl_ && impl_->ready;
}

void RenderSystem::WaitForGpu() {
    if (drawing()) glFinish();
}

void RenderSystem::Render() {
    if (drawing()) impl_->Frame(sources_, stats_);
}

void RenderSystem::AddQuadSource(QuadSource* source) {
    // Null and repeated sources are ignored, so no source is asked twice in a frame.
    if (source && std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

void RenderSystem::RemoveQuadSource(QuadSource* source) {
    // Removing a source that was never added does nothing.
    std::erase(sources_, source);
}

Texture RenderSystem::ReadPixels(const RenderTexture& texture) {
    // A texture without a target yet gives a blank picture of its own size.
    const std::optional<GlTarget> target = drawing() ? impl_->targets.Find(texture) : std::nullopt;
    if (target) return ReadFramebuffer(target->framebuffer, target->size);
    Texture blank;
    blank.Resize(texture.width(), texture.height());
    return blank;
}

Texture RenderSystem::ReadScreen() {
    const std::optional<GlTarget> screen = drawing() ? impl_->targets.screen() : std::nullopt;
    if (screen) return ReadFramebuffer(screen->framebuffer, screen->size);
    Texture blank;
    blank.Resize(Screen::width(), Screen::height());
    return blank;
}

Texture RenderSystem::ReadWindow() {
    // Without a window the screen's size stands in.
    const glm::ivec2 out = window_ ? glm::ivec2(window_->drawableWidth(), window_->drawableHeight())
                                   : glm::ivec2(Screen::width(), Screen::height());
    const std::optional<GlTarget> screen = drawing() ? impl_->targets.screen() : std::nullopt;
    // At equal sizes no scaling is needed, and the screen target is read directly.
    if (screen && screen->size == out) return ReadFramebuffer(screen->framebuffer, screen->size);
    // Scaled into a separate target, since the window's own buffer has undefined contents after a
    // swap and may not exist at all.
    const std::optional<GlTarget> scaled = screen ? impl_->targets.Output(out) : std::nullopt;
    if (!scaled) {
        Texture blank;
        blank.Resize(out.x, out.y);
        return blank;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scaled->framebuffer);
    // The same linear filter Present uses when sizes differ, so a capture matches what the window
    // shows.
    glBlitFramebuffer(0, 0, screen->size.x, screen->size.y, 0, 0, out.x, out.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    return ReadFramebuffer(scaled->framebuffer, scaled->size);
}

}  // namespace engine
