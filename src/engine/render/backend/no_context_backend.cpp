// A screen with no context behind it, for running the game logic when no GL can be had.
#include <algorithm>

#include "engine/render/backend/window_backend.h"

namespace engine {
namespace {

class NoContextBackend : public WindowBackend {
  public:
    explicit NoContextBackend(glm::ivec2 size) : size_(size) {}
    bool hasContext() const override { return false; }
    bool hasWindowFramebuffer() const override { return false; }
    glm::ivec2 drawableSize() const override { return size_; }
    int refreshRate() const override { return 0; }
    void SetSize(int width, int height) override {
        size_ = {std::max(width, 1), std::max(height, 1)};
    }
    void MakeCurrent() override {}
    void SwapBuffers() override {}
    void PollEvents(std::vector<WindowEvent>&, Vec2) override {}

  private:
    glm::ivec2 size_;
};

}  // namespace

std::unique_ptr<WindowBackend> OpenWithoutContext(const WindowOptions& options) {
    return std::make_unique<NoContextBackend>(
        glm::ivec2(std::max(options.width, 1), std::max(options.height, 1)));
}

}  // namespace engine
