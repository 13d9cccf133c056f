// Facts about the current GL context, asked once when a window opens.
#include <epoxy/gl.h>

#include "engine/render/backend/window_backend.h"

namespace engine {
namespace {

std::string GlString(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "?";
}

}  // namespace

std::string DescribeCurrentContext() {
    return GlString(GL_VERSION) + " / " + GlString(GL_RENDERER);
}

bool CurrentContextIsGl33() {
    return epoxy_is_desktop_gl() && epoxy_gl_version() >= 33;
}

}  // namespace engine
