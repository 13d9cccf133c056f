#include "engine/render/view_volume.h"

#include <array>

namespace engine {

bool BoxMayBeSeen(const Mat4& clipFromLocal, const Bounds& local) {
    // Each side of the volume is a plane through the clip-space origin (x + w >= 0 and so on),
    // so it holds for the box's convex hull when it holds for its eight corners, whatever the
    // sign of w.
    std::array<int, 6> outside{};
    const Vec3 lo = local.min(), hi = local.max();
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 p(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z,
                     1.0f);
        const Vec4 c = clipFromLocal * p;
        outside[0] += c.x < -c.w;
        outside[1] += c.x > c.w;
        outside[2] += c.y < -c.w;
        outside[3] += c.y > c.w;
        outside[4] += c.z < -c.w;
        outside[5] += c.z > c.w;
    }
    for (const int n : outside)
        if (n == 8) return false;
    return true;
}

}  // namespace engine
