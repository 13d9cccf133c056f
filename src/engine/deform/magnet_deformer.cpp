/*
 * Pulls vertices towards a world point, measuring in world space and writing back in local space.
 * LateUpdate compares the current settings, object matrix included, with those last applied and
 * calls Apply only when they differ.
 */
#include "engine/deform/magnet_deformer.h"

#include <algorithm>

#include "engine/mesh_filter.h"

namespace engine {
namespace {

// 1 at the magnet, 0 at the radius and beyond, flat at both ends.
float Falloff(float distance, float radius) {
    if (radius <= 0.0f || distance >= radius) return 0.0f;
    const float x = distance / radius;
    // Halfway to the radius x is 0.5, so k is 0.75 and the result 0.5625.
    const float k = 1.0f - x * x;
    return k * k;
}

}  // namespace

Vec3 MagnetDeformer::magnetPosition() const {
    return target ? target->position() : point;
}

MagnetDeformer::Settings MagnetDeformer::Current() const {
    return {magnetPosition(), std::clamp(strength, 0.0f, 1.0f), radius,
            transform().localToWorldMatrix()};
}

void MagnetDeformer::LateUpdate() {
    if (applied_ != Current()) Apply();
}

void MagnetDeformer::Apply() {
    auto* filter = gameObject().GetComponent<MeshFilter>();
    if (!filter || !mesh_.Bind(*filter)) return;
    // Recorded only once a mesh is bound, so until the first success LateUpdate tries again each
    // time.
    applied_ = Current();
    const Settings& s = *applied_;
    const Mat4 toLocal = glm::inverse(s.toWorld);
    Mesh& out = mesh_.Reset();
    for (Vec3& v : out.vertices) {
        const Vec3 world = Vec3(s.toWorld * Vec4(v, 1.0f));
        const float pull = s.strength * Falloff(glm::distance(world, s.magnet), s.radius);
        // Vertices out of reach skip the trip through world space and keep their exact original
        // values.
        if (pull > 0.0f) v = Vec3(toLocal * Vec4(world + (s.magnet - world) * pull, 1.0f));
    }
    // Recomputed per vertex, so vertices split at hard edges keep them.
    if (!out.normals.empty()) out.RecalculateNormals();
    out.MarkChanged();
}

}  // namespace engine
