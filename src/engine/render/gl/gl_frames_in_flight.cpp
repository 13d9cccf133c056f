#include "engine/render/gl/gl_frames_in_flight.h"

#include <epoxy/gl.h>

namespace engine {

GlFramesInFlight::~GlFramesInFlight() {
    for (void* fence : fences_) glDeleteSync(static_cast<GLsync>(fence));
}

void GlFramesInFlight::WaitForRoom() {
    while (fences_.size() > static_cast<std::size_t>(ahead_)) {
        auto oldest = static_cast<GLsync>(fences_.front());
        glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(oldest);
        fences_.pop_front();
    }
}

void GlFramesInFlight::Submitted() {
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (!fence) return;
    fences_.push_back(fence);
    glFlush();  // the frame and its fence must reach the driver to ever be drawn and signal
}

}  // namespace engine
