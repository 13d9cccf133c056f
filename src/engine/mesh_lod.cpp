#include "engine/mesh_lod.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ScreenHeightShare(const Camera& camera, const Vec3& eye, const Mat4& model,
                        const Bounds& local) {
    const glm::mat3 linear(model);
    // The world box round the turned local one: each axis gathers every local extent's reach.
    Vec3 reach(0.0f);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(linear[axis]) * local.extents[axis];
    const float size = 2.0f * std::max({reach.x, reach.y, reach.z});
    if (camera.orthographic) return size / (2.0f * camera.orthographicSize);
    const Vec3 centre(model * Vec4(local.center, 1.0f));
    const float distance = glm::distance(eye, centre);
    const float viewHeight = 2.0f * distance * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    return viewHeight > 0.0f ? size / viewHeight : 1.0f;
}

}  // namespace engine
