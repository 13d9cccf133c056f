/*
 * Start makes a single merge call on its own object, with no work per tick.
 */
#include "modes/runner/combine_mesh.h"

#include "shared/material_safe_mesh_combine.h"

void CombineMesh::Start() {
    Utility::MaterialSafeMeshCombine::MeshCombine(&gameObject(), false, {});
}
