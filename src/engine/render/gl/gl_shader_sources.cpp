#include "engine/render/gl/gl_shader_sources.h"

#include <initializer_list>
#include <string>

namespace engine {
namespace {

// Meshes pass their model matrix; quads arrive in their final space with an identity model.
// The material colour is applied here, not per pixel: a software driver keeps a copy of the
// fragment stage's whole state for every draw whose fragment uniforms change, so a colour per
// piece there held tens of kilobytes per draw until the frame was drawn.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec2 a_local;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform vec4 u_color;
out vec3 v_world;
out vec3 v_object;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_object = a_position;
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv;
    v_color = u_color * a_color;
    v_local = a_local;
    gl_Position = u_viewProjection * world;
}
)";

constexpr const char* kCommon = R"(#version 330 core
in vec3 v_world;
in vec3 v_object;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
out vec4 o_color;
uniform sampler2D u_mainTex;
vec4 Albedo() { return texture(u_mainTex, v_uv) * v_color; }
)";

// The sun is Lambert plus ambient. Double-sided pieces show their back faces too, so the normal
// is turned to the side the eye sees, judged by the face's screen-space normal.
constexpr const char* kLighting = R"(
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec4 u_eye;  // w = 1: camera position; w = 0: direction towards the camera
vec3 VisibleNormal() {
    vec3 toEye = u_eye.w > 0.5 ? u_eye.xyz - v_world : u_eye.xyz;
    vec3 face = cross(dFdx(v_world), dFdy(v_world));
    if (dot(face, toEye) < 0.0) face = -face;
    float length2 = dot(v_normal, v_normal);
    if (length2 < 1e-12) return dot(face, face) > 0.0 ? normalize(face) : vec3(0.0, 0.0, -1.0);
    vec3 n = v_normal * inversesqrt(length2);
    return dot(n, face) < 0.0 ? -n : n;
}
vec3 Lit(vec3 albedo, vec3 normal) {
    float lambert = max(dot(normal, -u_lightDirection), 0.0);
    return albedo * (u_ambient + u_lightColor * lambert);
}
)";

constexpr const char* kLitMain = R"(
void main() {
    vec4 albedo = Albedo();
    o_color = vec4(Lit(albedo.rgb, VisibleNormal()), albedo.a);
}
)";

constexpr const char* kUnlitMain = R"(
void main() { o_color = Albedo(); }
)";

// Reveals the piece from its low end along the longest axis of its bounds; the front glows.
constexpr const char* kDissolveMain = R"(
uniform float u_reveal;  // 0: nothing shown, 1: all of it
uniform vec3 u_boundsMin;
uniform vec3 u_boundsSize;
uniform int u_axis;
void main() {
    vec3 normal = VisibleNormal();  // derivatives are only defined before any discard
    float along = clamp((v_object[u_axis] - u_boundsMin[u_axis]) /
                        max(u_boundsSize[u_axis], 1e-6), 0.0, 1.0);
    if (u_reveal <= 0.0 || along > u_reveal) discard;
    vec4 albedo = Albedo();
    vec3 color = Lit(albedo.rgb, normal);
    float front = smoothstep(u_reveal - 0.04, u_reveal, along);
    if (u_reveal < 1.0) color = mix(color, vec3(1.0), 0.6 * front);
    o_color = vec4(color, albedo.a);
}
)";

// A bright band along the diagonal sweeps from before the bottom-left corner (0) to past the
// top-right one (1), so both ends show the plain image.
constexpr const char* kShineMain = R"(
uniform float u_shineLocation;
void main() {
    vec4 base = Albedo();
    float centre = mix(-0.25, 1.25, clamp(u_shineLocation, 0.0, 1.0));
    float band = 1.0 - smoothstep(0.0, 0.12, abs((v_local.x + v_local.y) * 0.5 - centre));
    o_color = vec4(base.rgb + vec3(0.65 * band), base.a);
}
)";

constexpr const char* kSpriteMain = R"(
void main() {
    vec4 color = Albedo();
    if (color.a < 0.004) discard;
    o_color = color;
}
)";

std::string Join(std::initializer_list<const char*> parts) {
    std::string out;
    for (const char* p : parts) out += p;
    return out;
}

}  // namespace

const char* VertexShaderSource() {
    return kVertex;
}

const char* FragmentShaderSource(ShaderKind kind) {
    static const std::string lit = Join({kCommon, kLighting, kLitMain});
    static const std::string unlit = Join({kCommon, kUnlitMain});
    static const std::string dissolve = Join({kCommon, kLighting, kDissolveMain});
    static const std::string shine = Join({kCommon, kShineMain});
    static const std::string sprite = Join({kCommon, kSpriteMain});
    switch (kind) {
        case ShaderKind::Lit:
            return lit.c_str();
        case ShaderKind::Unlit:
            return unlit.c_str();
        case ShaderKind::Dissolve:
            return dissolve.c_str();
        case ShaderKind::Shine:
            return shine.c_str();
        case ShaderKind::Sprite:
            return sprite.c_str();
    }
    return lit.c_str();
}

}  // namespace engine
