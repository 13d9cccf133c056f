#include "engine/deform/bend_deformer.h"

#include <algorithm>
#include <cmath>

#include "engine/mesh_filter.h"

namespace engine {
namespace {

// The bend of one region: it starts at lower and turns by theta over its length, round a centre
// `radius` away along the direction axis (a negative radius curves the other way).
struct Arc {
    int a, d;  // axis and direction components
    float lower, upper, theta, radius;

    // Rotates the (a, d) components by phi.
    Vec3 Turn(Vec3 v, float phi) const {
        const float c = std::cos(phi), s = std::sin(phi);
        const float va = v[a], vd = v[d];
        v[a] = va * c - vd * s;
        v[d] = va * s + vd * c;
        return v;
    }
    float PhiAt(float along) const {
        return theta * (std::clamp(along, lower, upper) - lower) / (upper - lower);
    }
    Vec3 Point(Vec3 p) const {
        const float phi = PhiAt(p[a]);
        const float beyond = p[a] - std::clamp(p[a], lower, upper);  // rigid past the region
        const float off = p[d];
        p[a] = lower + (radius - off) * std::sin(phi) + beyond * std::cos(phi);
        p[d] = radius - (radius - off) * std::cos(phi) + beyond * std::sin(phi);
        return p;
    }
    // Normals take the inverse transpose: inside the region the bend stretches along the axis
    // by (radius - offset) / radius.
    Vec3 Normal(const Vec3& p, Vec3 n) const {
        const bool inside = p[a] >= lower && p[a] <= upper;
        const float stretch = (radius - p[d]) / radius;
        if (inside && std::abs(stretch) > 1e-4f) n[a] /= stretch;
        const Vec3 turned = Turn(n, PhiAt(p[a]));
        const float length = glm::length(turned);
        return length > 0.0f ? turned / length : turned;
    }
};

}  // namespace

void BendDeformer::LateUpdate() {
    if (applied_ != Current()) Apply();
}

void BendDeformer::Apply() {
    auto* filter = gameObject().GetComponent<MeshFilter>();
    if (!filter || !mesh_.Bind(*filter)) return;
    applied_ = Current();
    Mesh& out = mesh_.Reset();
    const Mesh& in = mesh_.original();
    const int a = static_cast<int>(axis), d = static_cast<int>(direction);
    const Bounds extent = in.bounds();
    const float lower = std::max(lowerBound, extent.min()[a]);
    const float upper = std::min(upperBound, extent.max()[a]);
    const float theta = glm::radians(angle);
    if (a != d && theta != 0.0f && upper > lower) {
        const Arc arc{a, d, lower, upper, theta, (upper - lower) / theta};
        for (std::size_t i = 0; i < out.vertices.size(); ++i) {
            out.vertices[i] = arc.Point(in.vertices[i]);
            if (i < out.normals.size()) out.normals[i] = arc.Normal(in.vertices[i], in.normals[i]);
        }
    }
    out.MarkChanged();
}

}  // namespace engine
