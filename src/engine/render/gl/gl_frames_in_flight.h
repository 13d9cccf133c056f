// Internal to the renderer: a cap on the frames the driver may still be drawing when the next
// one starts to draw. Software GL keeps every queued frame's binned triangles in memory, and a
// loop that runs ahead unchecked fills the queue and then stalls at some unlucky frame instead.
#pragma once
#include <cstddef>
#include <deque>

namespace engine {

class GlFramesInFlight {
  public:
    // ahead: the frames left drawing when the next begins; 0 lets a frame's drawing overlap
    // only the work between it and the next frame's first draw.
    explicit GlFramesInFlight(int ahead) : ahead_(ahead < 0 ? 0 : ahead) {}
    ~GlFramesInFlight();
    GlFramesInFlight(const GlFramesInFlight&) = delete;
    GlFramesInFlight& operator=(const GlFramesInFlight&) = delete;

    // Before the frame's first draw: waits for the oldest frames until at most `ahead` remain.
    void WaitForRoom();
    // After the frame's last command: marks the frame and sends it on to be drawn.
    void Submitted();
    // Frames handed over whose drawing may not be finished yet.
    std::size_t queued() const { return fences_.size(); }
    // The context is gone with its fences: forget them without deleting.
    void Abandon() { fences_.clear(); }

  private:
    int ahead_;
    std::deque<void*> fences_;  // GLsync, oldest first
};

}  // namespace engine
