// The floor under the game's memory: a bare program that opens the window and OpenGL context the
// way the game does headless (SDL's offscreen driver, a hidden 540 x 960 window, a 3.3 core
// context, no vsync) and draws one triangle a frame, flushed as the game flushes its frames.
// Links SDL2 and epoxy only. Prints its peak resident memory: "peak_rss_kb N".
#include <SDL.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
void main() { gl_Position = vec4(position, 0.0, 1.0); })";

const char* const kFragmentShader = R"(#version 330 core
out vec4 color;
void main() { color = vec4(0.9, 0.5, 0.6, 1.0); })";

// The compile status is not read here. A shader that failed to compile makes the link fail, so the
// check in Link covers both steps.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Gives 0 when linking fails, which main takes as the signal to stop; otherwise the caller owns
// the program and deletes it.
GLuint Link() {
    const GLuint program = glCreateProgram();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Deleting an attached shader only marks it. GL frees both shaders when main deletes the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE ? program : 0;
}

bool OpenContext(SDL_Window** window, SDL_GLContext* context) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL_Init picks the video driver, so the hint has to come first. Override priority makes it
    // win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    // These attributes shape both the window's pixel format and the context, so they are set after
    // SDL_Init and before the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // SDL requests a depth buffer by default. The flat triangle needs neither depth nor stencil,
    // and their storage would raise the floor being measured.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    *window = SDL_CreateWindow(
        "bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!*window) return false;
    *context = SDL_GL_CreateContext(*window);
    if (!*context || SDL_GL_MakeCurrent(*window, *context) != 0) return false;
    // The interval applies to the current context, hence its place after SDL_GL_MakeCurrent. A
    // driver that refuses it does not fail the opening.
    SDL_GL_SetSwapInterval(0);
    return true;
}

// Buffers are never swapped, so the last frame stays where main can read a pixel back. With frames
// at zero or below the loop draws nothing.
void DrawTriangle(GLuint program, int frames) {
    const float corners[] = {-0.6f, -0.5f, 0.6f, -0.5f, 0.0f, 0.6f};
    GLuint array = 0, buffer = 0;
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &buffer);
    // A core profile has no default vertex array, so one must be bound before the attribute is set
    // up and drawn.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    // Stride 0 means tightly packed: two floats are 8 bytes, so the corners start at bytes 0, 8
    // and 16.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
    glViewport(0, 0, kWidth, kHeight);
    glUseProgram(program);
    for (int i = 0; i < frames; ++i) {
        glClearColor(0.98f, 0.90f, 0.86f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glFlush();
    }
    glFinish();
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &array);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 120;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    if (!OpenContext(&window, &context)) {
        std::fprintf(stderr, "bare_gl_window: no OpenGL 3.3 core context: %s\n", SDL_GetError());
        return 1;
    }
    const GLuint program = Link();
    if (!program) {
        std::fprintf(stderr, "bare_gl_window: the triangle's shaders did not link\n");
        return 1;
    }
    DrawTriangle(program, frames);
    // The centre pixel (270, 480) lies inside the triangle, so a drawn frame reads about 230 128
    // 153, from 0.9, 0.5 and 0.6 times 255. The background would read about 250 230 219.
    GLubyte middle[4] = {0, 0, 0, 0};
    glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, middle);
    glDeleteProgram(program);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak_rss_kb %ld\ntriangle_pixel %d %d %d\n", usage.ru_maxrss, middle[0], middle[1],
                middle[2]);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
