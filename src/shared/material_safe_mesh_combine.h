// Merges the meshes below an object into one mesh on that object, one sub-mesh per distinct
// material name, so a finished piece can be bent, turned and photographed as one.
#pragma once
#include <vector>

#include "engine/game_object.h"
#include "engine/mesh_filter.h"

namespace Utility {

class MaterialSafeMeshCombine {
  public:
    // destroyObjects: the source objects go (their loose children move to the target); otherwise
    // only their renderers and filters go. Objects in `ignore`, and everything below them, are
    // left out. Returns the target's mesh filter.
    static engine::MeshFilter* MeshCombine(engine::GameObject* target, bool destroyObjects,
                                           const std::vector<engine::GameObject*>& ignore);
};

}  // namespace Utility
