// Procedural meshes of the finished bracelets.
#pragma once
#include "engine/mesh.h"

namespace content {

// Threads twisted round each other along +X from 0 to length, one sub-mesh per thread so each
// takes its own colour. `drift` moves the far end back along +Z by that much, so a bend of more
// than a full turn coils behind itself instead of through itself.
engine::MeshPtr MakeTwistedThreads(int threads, float length, float threadRadius, float twistRadius,
                                   int twists, float drift = 0.0f);

}  // namespace content
