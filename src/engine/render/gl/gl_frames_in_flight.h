// Internal to the renderer: keeps the driver from running more than a couple of frames behind.
// A software driver takes a frame's commands at once and draws them later; left alone it queues
// dozens of cheap frames and then makes one frame wait for all of them at once.
#pragma once
#include <cstddef>
#include <deque>

namespace engine {

class GlFramesInFlight {
  public:
    explicit GlFramesInFlight(std::size_t most = 2) : most_(most) {}
    ~GlFramesInFlight();
    GlFramesInFlight(const GlFramesInFlight&) = delete;
    GlFramesInFlight& operator=(const GlFramesInFlight&) = delete;

    // Marks the end of a frame's commands, then waits for the oldest frames until no more than
    // `most` are still being drawn.
    void EndFrame();
    std::size_t inFlight() const { return fences_.size(); }
    // The context is gone with its fences: forget them without freeing them.
    void Abandon();

  private:
    std::size_t most_;
    std::deque<void*> fences_;
};

}  // namespace engine
