/*
 * Queues a fence after each frame's commands and blocks on the oldest ones until at most most_
 * remain.
 */
#include "engine/render/gl/gl_frames_in_flight.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

constexpr GLuint64 kNoLimit = ~GLuint64{0};

}  // namespace

GlFramesInFlight::~GlFramesInFlight() {
    for (void* fence : fences_) glDeleteSync(static_cast<GLsync>(fence));
}

void GlFramesInFlight::EndFrame() {
    if (GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) fences_.push_back(fence);
    while (fences_.size() > most_) {
        auto oldest = static_cast<GLsync>(fences_.front());
        fences_.pop_front();
        // The flush bit sends the fence to the driver; without it this unlimited wait might never
        // end.
        glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kNoLimit);
        glDeleteSync(oldest);
    }
}

void GlFramesInFlight::Abandon() {
    fences_.clear();
}

}  // namespace engine
