// Internal to the renderer: framebuffers for render textures (colour plus a depth buffer of the
// texture's depth bits) and the offscreen picture of the screen, which the window is shown from
// and ReadScreen reads. Render textures are held weakly; a sweep frees those that are gone.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/math.h"
#include "engine/texture.h"

namespace engine {

struct GlTarget {
    std::uint32_t framebuffer = 0;
    glm::ivec2 size{0};
};

class GlRenderTargets {
  public:
    GlRenderTargets() = default;
    ~GlRenderTargets();
    GlRenderTargets(const GlRenderTargets&) = delete;
    GlRenderTargets& operator=(const GlRenderTargets&) = delete;

    // Made on first use; empty (with a log line) when GL refuses the buffers.
    std::optional<GlTarget> ForTexture(const RenderTexturePtr& texture);
    std::optional<GlTarget> Find(const RenderTexture& texture) const;
    // The screen's picture at this size, remade when the size changes.
    std::optional<GlTarget> Screen(glm::ivec2 size);
    std::optional<GlTarget> screen() const;
    // A picture of the window's own size, for reading back what the window shows; colour only.
    std::optional<GlTarget> Output(glm::ivec2 size);
    void Sweep();
    void Abandon();

  private:
    struct Buffers {
        std::uint32_t framebuffer = 0;
        std::uint32_t color = 0;  // a texture for render textures, a renderbuffer for the screen
        std::uint32_t depth = 0;
        glm::ivec2 size{0};
        bool complete = false;
    };
    struct Entry {
        std::weak_ptr<const RenderTexture> owner;
        Buffers buffers;
    };
    static Buffers MakeTextureTarget(const RenderTexture& texture);
    static Buffers MakeScreenTarget(glm::ivec2 size, bool depth);
    static void FreeTexture(Buffers& b);
    static void FreeScreen(Buffers& b);
    static std::optional<GlTarget> Resized(Buffers& b, glm::ivec2 size, bool depth);

    std::unordered_map<const RenderTexture*, Entry> textures_;
    Buffers screen_;
    Buffers output_;
};

// The framebuffer's pixels as an RGBA8 texture, bottom row first.
Texture ReadFramebuffer(std::uint32_t framebuffer, glm::ivec2 size);

}  // namespace engine
