/*
 * Builds twisted threads by running a capped tube along one helix per thread and combining the
 * tubes into a single mesh.
 */
#include "content/bracelet_meshes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/deform/tube_mesh.h"
#include "engine/math.h"

namespace content {
namespace {

std::vector<engine::Vec3> Helix(float length, float twistRadius, int twists, float drift,
                                float phase) {
    // Takes 24 samples per turn but at least 8: three twists give 72 steps and 73 points, and zero
    // twists still give a usable straight line.
    const int samples = std::max(8, twists * 24);
    std::vector<engine::Vec3> points;
    points.reserve(static_cast<std::size_t>(samples) + 1);
    for (int i = 0; i <= samples; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(samples);
        const float a = phase + t * static_cast<float>(twists) * 2.0f * glm::pi<float>();
        points.emplace_back(t * length, twistRadius * std::cos(a),
                            twistRadius * std::sin(a) + drift * t);
    }
    return points;
}

}  // namespace

engine::MeshPtr MakeTwistedThreads(int threads, float length, float threadRadius, float twistRadius,
                                   int twists, float drift) {
    std::vector<engine::Mesh::CombineInstance> parts;
    for (int i = 0; i < std::max(threads, 1); ++i) {
        // Spreads the threads evenly round the axis, so three start at 0, 120 and 240 degrees and
        // do not overlap. The lower bound of 1 avoids a division by zero.
        const float phase = 2.0f * glm::pi<float>() * static_cast<float>(i) /
                            static_cast<float>(std::max(threads, 1));
        parts.push_back({engine::TubeMesh::Capped(Helix(length, twistRadius, twists, drift, phase),
                                                  threadRadius, 10),
                         0, engine::Mat4(1.0f), false});
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->CombineMeshes(parts, false);
    return mesh;
}

}  // namespace content
