// Internal to the renderer: a cap on the frames the driver may still be drawing once a new one
// is handed over. Software GL keeps every queued frame's binned triangles in memory, and a loop
// that runs ahead unchecked fills the queue and then stalls at some unlucky frame instead.
#pragma once
#include <cstddef>
#include <deque>

namespace engine {

class GlFramesInFlight {
  public:
    // ahead: the frames left drawing behind the newest; 0 waits for each frame to finish.
    explicit GlFramesInFlight(int ahead) : ahead_(ahead < 0 ? 0 : ahead) {}
    ~GlFramesInFlight();
    GlFramesInFlight(const GlFramesInFlight&) = delete;
    GlFramesInFlight& operator=(const GlFramesInFlight&) = delete;

    // Call once the frame's last command is issued: marks it, then waits for the oldest frames
    // until no more than `ahead` are unfinished.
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
