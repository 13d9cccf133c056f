// Whether a mesh's box can reach the picture: the renderer skips whole meshes that cannot, so a
// piece behind the camera or beside the view costs no vertex or triangle work.
#pragma once
#include "engine/math.h"
#include "engine/mesh.h"

namespace engine {

// clipFromLocal: projection times view times model. False only when every corner of the box lies
// beyond one and the same side of the view volume, so nothing inside it could show; a box that
// straddles a side, or spans the camera's own position, counts as seen.
bool BoxMayBeSeen(const Mat4& clipFromLocal, const Bounds& local);

}  // namespace engine
