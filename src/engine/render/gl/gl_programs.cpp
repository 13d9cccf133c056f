/*
 * Builds one GL program per shader kind and hands each out with its uniform locations. Build needs
 * a current context and must succeed before Use: for each kind it compiles and links the sources,
 * looks up the uniforms and ties the main texture to unit 0. The kind's number is its index in
 * programs_, so it must stay below kKinds.
 */
#include "engine/render/gl/gl_programs.h"

#include <epoxy/gl.h>

#include "engine/render/gl/gl_shader_sources.h"

namespace engine {
namespace {

// Build walks this list, so a kind left out has no program and Use would select program 0.
constexpr ShaderKind kAllKinds[] = {ShaderKind::Lit, ShaderKind::Unlit, ShaderKind::Dissolve,
                                    ShaderKind::Shine, ShaderKind::Sprite};

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero. At least one character is reserved, and
    // returning through c_str() cuts the text at the first zero.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log.c_str();
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    return log.c_str();
}

GLuint Compile(GLenum stage, const char* source, std::string* error) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    *error = ShaderLog(shader);
    glDeleteShader(shader);
    return 0;
}

GLuint Link(ShaderKind kind, std::string* error) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, VertexShaderSource(), error);
    // The fragment stage is skipped when the vertex stage failed, so the first log is not
    // overwritten.
    GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, FragmentShaderSource(kind), error) : 0;
    if (!fragment) {
        // The vertex shader may be 0 here, which GL ignores.
        glDeleteShader(vertex);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and lives on until its program is deleted, so
    // from here the program alone needs freeing.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    *error = ProgramLog(program);
    glDeleteProgram(program);
    return 0;
}

ProgramUniforms Locate(GLuint program) {
    auto at = [program](const char* name) { return glGetUniformLocation(program, name); };
    // The values fill ProgramUniforms by position, so this order must match its fields; being
    // plain ints, two swapped entries would still compile.
    return ProgramUniforms{at("u_model"),      at("u_normalMatrix"), at("u_viewProjection"),
                           at("u_color"),      at("u_mainTex"),      at("u_lightDirection"),
                           at("u_lightColor"), at("u_ambient"),      at("u_eye"),
                           at("u_reveal"),     at("u_boundsMin"),    at("u_boundsSize"),
                           at("u_axis"),       at("u_shineLocation")};
}

}  // namespace

GlPrograms::~GlPrograms() {
    for (Program& p : programs_)
        if (p.name) glDeleteProgram(p.name);
}

bool GlPrograms::Build(std::string* error) {
    for (ShaderKind kind : kAllKinds) {
        Program& program = programs_[static_cast<std::size_t>(kind)];
        std::string log;
        program.name = Link(kind, &log);
        if (!program.name) {
            *error = "shader " + std::to_string(static_cast<int>(kind)) + ": " + log;
            // Programs built before the failure stay in programs_ and are deleted by the
            // destructor.
            return false;
        }
        program.uniforms = Locate(program.name);
        // glUniform1i writes to the current program, so this one is selected first. Both passes
        // bind their texture to unit 0.
        glUseProgram(program.name);
        glUniform1i(program.uniforms.mainTex, 0);
    }
    return true;
}

const ProgramUniforms& GlPrograms::Use(ShaderKind kind) {
    const Program& program = programs_[static_cast<std::size_t>(kind)];
    glUseProgram(program.name);
    return program.uniforms;
}

void GlPrograms::Abandon() {
    // Zeroed names make the destructor skip its deletes, for a context that is already gone.
    programs_ = {};
}

}  // namespace engine
