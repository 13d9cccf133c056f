// Internal to the renderer: GLSL 330 core sources, one vertex shader shared by every program.
#pragma once
#include "engine/material.h"

namespace engine {

const char* VertexShaderSource();
const char* FragmentShaderSource(ShaderKind kind);

}  // namespace engine
