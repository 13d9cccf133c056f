// Holds the mesh an object draws (and that mesh colliders and the combiner read).
#pragma once
#include "engine/component.h"
#include "engine/mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshPtr sharedMesh;
    // The filter's own mesh: copies a shared mesh on first use, so edits stay local.
    MeshPtr mesh();
};

}  // namespace engine
