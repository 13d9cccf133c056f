// The basic shapes the shop and the crafting sets are built from. Each is centred at the origin,
// has outward unit normals and uvs in 0..1, and is one unit across by default. Front faces wind
// clockwise seen from outside (the left-handed rule: cross(b - a, c - a) points out). Segment
// counts below the smallest that makes the shape are raised to it.
#pragma once
#include "engine/math.h"
#include "engine/mesh.h"

namespace content {

// Each face carries the whole texture, upright when seen from outside.
engine::MeshPtr MakeBox(engine::Vec3 size = engine::Vec3(1.0f));
// Latitude rings from pole to pole; u runs around (the seam repeats), v from bottom to top.
engine::MeshPtr MakeSphere(float radius = 0.5f, int segments = 24, int rings = 16);
// Axis Y, capped; caps map the texture's disc.
engine::MeshPtr MakeCylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
// Axis Y; height is tip to tip (at least 2 * radius), as a capsule collider measures it.
engine::MeshPtr MakeCapsule(float radius = 0.25f, float height = 1.0f, int segments = 24);
// A ring in the XZ plane around the Y axis; u runs around the ring, v around the tube.
engine::MeshPtr MakeTorus(float majorRadius = 0.375f, float minorRadius = 0.125f,
                          int majorSegments = 32, int minorSegments = 16);
// In the XZ plane facing +Y; u along +X, v along +Z.
engine::MeshPtr MakePlane(float width = 1.0f, float depth = 1.0f, int segments = 1);
// In the XY plane facing -Z, toward a camera looking along +Z; u along +X, v along +Y.
engine::MeshPtr MakeQuad(float width = 1.0f, float height = 1.0f);

}  // namespace content
