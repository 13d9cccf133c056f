/*
 * Gives the filter a mesh of its own, creating one when empty and copying when shared.
 */
#include "engine/mesh_filter.h"

namespace engine {

MeshPtr MeshFilter::mesh() {
    if (!sharedMesh) sharedMesh = std::make_shared<Mesh>();
    if (sharedMesh.use_count() > 1) sharedMesh = std::make_shared<Mesh>(*sharedMesh);
    return sharedMesh;
}

}  // namespace engine
