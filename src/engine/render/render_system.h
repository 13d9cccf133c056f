// Draws the scene each tick, after LateUpdate: every enabled camera by depth (ties in creation
// order), each clearing its target and drawing the mesh renderers on the layers it sees, then
// its quad layers, then OnPostRender of the behaviours on its object; the overlay quad layers
// come last, then the picture goes to the window. Pictures read back as RGBA8, bottom row first.
#pragma once
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/math.h"
#include "engine/quad_batch.h"
#include "engine/texture.h"

namespace engine {

class Window;

struct RenderOptions {
    // False (--no-render): cameras that draw to the screen are skipped and nothing is shown;
    // cameras with a target texture still render.
    bool drawScreen = true;
    // False (headless): the picture is not handed to a window nobody sees, only flushed so its
    // drawing gets done; ReadWindow still scales it to the window's size for captures.
    bool present = true;
    // Frames the GPU may still be drawing when the next one begins to draw; older ones are
    // waited for. Each queued frame holds its binned triangles in software GL's memory.
    int framesAhead = 1;
    // What the screen shows where no camera draws.
    Vec4 emptyScreenColor{0.98f, 0.90f, 0.86f, 1.0f};
};

struct RenderStats {
    int cameras = 0;
    int meshDraws = 0;
    int quadDraws = 0;
    // GPU copies alive after the frame; they fall when their CPU objects are gone.
    int meshesOnGpu = 0;
    int texturesOnGpu = 0;
    // Meshes sent to the GPU this frame: new ones and ones whose shape changed.
    int meshUploads = 0;
    // Earlier frames maybe still drawing when this one began to draw, at most framesAhead.
    int framesQueued = 0;
    // Real seconds spent handing the picture to the window (part of the frame's drawing time).
    double presentSeconds = 0.0;
};

class RenderSystem : public EngineSystem {
  public:
    // Draws through the window's context. With no window, or one without a context, it keeps
    // still and pictures read back blank.
    explicit RenderSystem(Window* window, RenderOptions options = {});
    ~RenderSystem() override;

    void Render() override;

    // Sources are asked for their layers once per frame, in the order they were added. A
    // source removes itself before it is destroyed.
    void AddQuadSource(QuadSource* source);
    void RemoveQuadSource(QuadSource* source);

    // What the camera last drew into the texture (blank before its first frame).
    Texture ReadPixels(const RenderTexture& texture);
    // The screen's picture as rendered, at Screen::width() x Screen::height().
    Texture ReadScreen();
    // What the window shows: the screen's picture scaled to the window's drawable size. The
    // same as ReadScreen unless Display renders at a lower resolution.
    Texture ReadWindow();

    // Blocks until the GPU has finished everything asked of it, so a benchmark's frame time
    // includes the drawing and not just the asking.
    void WaitForGpu();

    bool drawing() const;  // a context is there to draw with
    const RenderOptions& options() const { return options_; }
    RenderStats lastFrame() const { return stats_; }

  private:
    struct Impl;
    Window* window_;
    RenderOptions options_;
    RenderStats stats_;
    std::vector<QuadSource*> sources_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
