// Textured quads the interface and effects hand to the renderer each frame, grouped in layers.
#pragma once
#include <vector>

#include "engine/material.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/texture.h"

namespace engine {

class Camera;

struct Quad {
    // Bottom-left, bottom-right, top-right, top-left: screen pixels (origin bottom left, z
    // ignored) for a screen layer, world positions for a world layer.
    // Drawn as the triangles (0, 1, 2) and (0, 2, 3) with either winding; corners 2 and 3 equal
    // make a triangle (radial fills use that), corner i taking the uv corner of the same name.
    Vec3 corners[4];
    Vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0, u1, v1
    TexturePtr texture;               // null: plain colour
    Vec4 color{1.0f};
    MaterialPtr material;  // null: the sprite shader; set for effects such as the shine sweep
};

struct QuadLayer {
    enum class Space { Screen, World };
    Space space = Space::Screen;
    // Screen layers without a camera are drawn over everything after the last camera; otherwise
    // the layer is drawn right after that camera's scene.
    Ref<Camera> camera;
    // World layers without a camera are drawn by every camera that sees this object layer
    // (0 to 31), as particles on an object's layer are.
    int layer = 0;
    int sortingOrder = 0;  // higher draws later, within the same camera
    std::vector<Quad> quads;
};

// Anything that wants quads drawn (the interface, particles) registers one of these.
class QuadSource {
public:
    virtual ~QuadSource() = default;
    virtual void CollectQuads(std::vector<QuadLayer>& out) = 0;
};

}  // namespace engine
