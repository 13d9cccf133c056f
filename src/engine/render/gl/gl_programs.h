// Internal to the renderer: one linked program per shader kind, with its uniform locations.
// A location of -1 (a uniform the program does not use) is ignored by GL when set.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/material.h"

namespace engine {

struct ProgramUniforms {
    int model = -1;
    int normalMatrix = -1;
    int viewProjection = -1;
    int color = -1;
    int mainTex = -1;
    int lightDirection = -1;
    int lightColor = -1;
    int ambient = -1;
    int eye = -1;
    int reveal = -1;
    int boundsMin = -1;
    int boundsSize = -1;
    int axis = -1;
    int shineLocation = -1;
};

class GlPrograms {
  public:
    GlPrograms() = default;
    ~GlPrograms();
    GlPrograms(const GlPrograms&) = delete;
    GlPrograms& operator=(const GlPrograms&) = delete;

    // Compiles and links every program; false with the compiler's log in *error.
    bool Build(std::string* error);
    // Makes the kind's program current and returns its uniforms.
    const ProgramUniforms& Use(ShaderKind kind);
    void Abandon();

  private:
    static constexpr int kKinds = 5;
    struct Program {
        std::uint32_t name = 0;
        ProgramUniforms uniforms;
    };
    std::array<Program, kKinds> programs_{};
};

}  // namespace engine
