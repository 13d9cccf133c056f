/*
 * Turns shape parameters into vertices and indices. Surfaces of revolution are described as a list
 * of profile rows from bottom to top, which Lathe sweeps into a grid; the box, torus, plane and
 * quad write their vertices directly. Each Make function fills its own MeshBuilder and ends with
 * Build, so no state passes between calls. Index calls refer to vertices by position, so the order
 * of the vertex loops and the sizes given to AddGrid, AddQuad and AddFan must change together.
 */
#include "content/primitive_meshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/mesh_builder.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr float kHalfPi = 0.5f * std::numbers::pi_v<float>;

// One row of a surface of revolution: its radius and height, the normal in the (radial, up)
// plane, and the row's v.
struct ProfilePoint {
    float radius;
    float y;
    Vec2 normal;
    float v;
};

// Unit direction for a turn of u: 0 is +X, 0.25 is +Z, 0.5 is -X and 0.75 is -Z. Callers scale it
// by a radius, and can use it unscaled as a normal because its length is 1.
Vec3 AroundY(float u) {
    return Vec3(std::cos(u * kTau), 0.0f, std::sin(u * kTau));
}

// Sweeps the profile around Y. Columns run so that u grows to the right on the side facing a
// camera that looks along +Z; the seam column repeats so the uvs do not wrap.
void Lathe(MeshBuilder& b, const std::vector<ProfilePoint>& profile, int segments) {
    // Taken before any vertex is added, so the grid's indices stay right when the builder already
    // holds other parts.
    const std::uint32_t first = b.vertexCount();
    for (const ProfilePoint& p : profile)
        for (int j = 0; j <= segments; ++j) {
            // j runs up to segments inclusive, so a row has segments + 1 vertices. With 24
            // segments, columns 0 and 24 share a place but have u = 0 and u = 1.
            const float u = static_cast<float>(j) / static_cast<float>(segments);
            const Vec3 out = AroundY(u);
            // The profile's normal has unit length and out is a horizontal unit vector, so the
            // swept normal needs no normalizing.
            b.AddVertex(out * p.radius + Vec3(0.0f, p.y, 0.0f),
                        out * p.normal.x + Vec3(0.0f, p.normal.y, 0.0f), Vec2(u, p.v));
        }
    b.AddGrid(first, static_cast<int>(profile.size()), segments + 1);
}

// A flat disc at height y facing up or down, mapping the texture's inscribed circle.
void Cap(MeshBuilder& b, float radius, float y, bool up, int segments) {
    const Vec3 normal(0.0f, up ? 1.0f : -1.0f, 0.0f);
    // The rim vertices must follow the centre directly, because the fan finds them from centre + 1
    // onwards.
    const std::uint32_t centre = b.AddVertex(Vec3(0.0f, y, 0.0f), normal, Vec2(0.5f));
    for (int j = 0; j < segments; ++j) {
        const Vec3 out = AroundY(static_cast<float>(j) / static_cast<float>(segments));
        // Maps the rim from -1..1 to 0..1, so the direction +X lands at uv (1, 0.5). Unlike a
        // Lathe row, the rim has no repeated last vertex, since these uvs meet by themselves after
        // a full turn.
        b.AddVertex(out * radius + Vec3(0.0f, y, 0.0f), normal,
                    Vec2(0.5f + 0.5f * out.x, 0.5f + 0.5f * out.z));
    }
    b.AddFan(centre, centre + 1, segments, true);
}

// Quarter circle of a capsule's end, from its equator to its pole (or the other way).
void AddHemisphereRows(std::vector<ProfilePoint>& profile, float radius, float centreY, int rows,
                       float fromAngle, float toAngle) {
    // Adds rows + 1 points, both end angles included. From -pi/2 to 0 in 6 rows, i = 3 gives
    // -pi/4: radius and depth below centreY are both about 0.71 of the full radius. v stays 0
    // until SpreadV fills it in.
    for (int i = 0; i <= rows; ++i) {
        const float a = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / rows;
        profile.push_back({radius * std::cos(a), centreY + radius * std::sin(a),
                           Vec2(std::cos(a), std::sin(a)), 0.0f});
    }
}

// v by arc length along the profile, so the texture does not stretch near the ends.
void SpreadV(std::vector<ProfilePoint>& profile) {
    // Running length up to each row, measured along straight chords. For the default capsule the
    // two equators get v of about 0.305 and 0.695, because the straight wall is longer than either
    // end's arc.
    std::vector<float> along(profile.size(), 0.0f);
    for (std::size_t i = 1; i < profile.size(); ++i)
        along[i] = along[i - 1] + glm::distance(Vec2(profile[i].radius, profile[i].y),
                                                Vec2(profile[i - 1].radius, profile[i - 1].y));
    // Needs the finished total, hence the second pass. A profile of zero length gets v = 0 rather
    // than a division by zero.
    for (std::size_t i = 0; i < profile.size(); ++i)
        profile[i].v = along.back() > 0.0f ? along[i] / along.back() : 0.0f;
}

// Both vectors are unit axes at right angles, so their cross product is the face's third unit
// axis.
struct BoxFace {
    Vec3 normal;
    Vec3 up;
};

}  // namespace

engine::MeshPtr MakeBox(Vec3 size) {
    static constexpr BoxFace kFaces[] = {
        {{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},
        {{0, -1, 0}, {0, 0, 1}}, {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}},
    };
    // The corners go round the face from bottom left, so four consecutive vertices form the quad.
    static constexpr Vec2 kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    MeshBuilder b;
    for (const BoxFace& face : kFaces) {
        // Seen from outside, looking along -normal, this is the viewer's right.
        const Vec3 right = glm::cross(face.normal, face.up);
        // Faces share no vertices, as each needs its own flat normal and uvs: 24 vertices for the
        // box.
        const std::uint32_t first = b.vertexCount();
        // Places the corner on a cube from -1 to 1, then scales each axis to half the size. For
        // size (2, 4, 6), the +X face's first corner is (1, -1, -1), which becomes (1, -2, -3)
        // with uv (0, 0).
        for (const Vec2& c : kCorners)
            b.AddVertex((face.normal + right * c.x + face.up * c.y) * size * 0.5f, face.normal,
                        (c + 1.0f) * 0.5f);
        b.AddQuad(first, first + 1, first + 2, first + 3);
    }
    return b.Build("Box");
}

engine::MeshPtr MakeSphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        const float v = static_cast<float>(i) / static_cast<float>(rings);
        // Latitude from -pi/2 at the bottom to pi/2 at the top. Equal steps of angle are equal arc
        // lengths on a sphere, so v needs no SpreadV.
        const float a = -kHalfPi + v * std::numbers::pi_v<float>;
        // The poles sit exactly on the axis so their triangles fold away cleanly.
        const float r = (i == 0 || i == rings) ? 0.0f : radius * std::cos(a);
        profile.push_back({r, radius * std::sin(a), Vec2(std::cos(a), std::sin(a)), v});
    }
    MeshBuilder b;
    Lathe(b, profile, segments);
    return b.Build("Sphere");
}

engine::MeshPtr MakeCylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float half = height * 0.5f;
    MeshBuilder b;
    // Two rows are enough for a straight wall. The caps add their own rim vertices at the same
    // places, because wall normals point outwards and cap normals along Y; sharing them would
    // round off the edge.
    Lathe(b, {{radius, -half, Vec2(1, 0), 0.0f}, {radius, half, Vec2(1, 0), 1.0f}}, segments);
    Cap(b, radius, half, true, segments);
    Cap(b, radius, -half, false, segments);
    return b.Build("Cylinder");
}

engine::MeshPtr MakeCapsule(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const int capRows = std::max(2, segments / 4);
    // Distance from the origin to each hemisphere's centre. Radius 0.25 and height 1 give 0.25, so
    // the tips reach 0.5. A height below twice the radius gives 0, and the shape becomes a sphere
    // of that radius.
    const float straight = std::max(height * 0.5f - radius, 0.0f);
    std::vector<ProfilePoint> profile;
    // The rows must run from bottom to top. The first call ends at the lower equator and the
    // second starts at the upper one, so the grid cells between them form the straight wall.
    AddHemisphereRows(profile, radius, -straight, capRows, -kHalfPi, 0.0f);
    AddHemisphereRows(profile, radius, straight, capRows, 0.0f, kHalfPi);
    // The cosine of a rounded pi/2 is not exactly zero, so the pole rows are put on the axis by
    // hand, before SpreadV measures the profile.
    profile.front().radius = profile.back().radius = 0.0f;
    SpreadV(profile);
    MeshBuilder b;
    Lathe(b, profile, segments);
    return b.Build("Capsule");
}

engine::MeshPtr MakeTorus(float majorRadius, float minorRadius, int majorSegments,
                          int minorSegments) {
    majorSegments = std::max(majorSegments, 3);
    minorSegments = std::max(minorSegments, 3);
    MeshBuilder b;
    // Both loops include their end value, so the seam repeats around the ring and around the tube.
    // The defaults give 33 x 17 vertices.
    for (int i = 0; i <= majorSegments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(majorSegments);
        const Vec3 out = AroundY(u);
        for (int j = 0; j <= minorSegments; ++j) {
            const float v = static_cast<float>(j) / static_cast<float>(minorSegments);
            // v = 0 is the tube's outermost line, 0.25 its top and 0.5 the side facing the hole.
            // With the default radii those lie 0.5, 0.375 and 0.25 from the Y axis.
            const Vec3 normal = out * std::cos(v * kTau) + Vec3(0.0f, std::sin(v * kTau), 0.0f);
            b.AddVertex(out * majorRadius + normal * minorRadius, normal, Vec2(u, v));
        }
    }
    b.AddGrid(0, majorSegments + 1, minorSegments + 1);
    return b.Build("Torus");
}

engine::MeshPtr MakePlane(float width, float depth, int segments) {
    segments = std::max(segments, 1);
    MeshBuilder b;
    for (int row = 0; row <= segments; ++row)
        for (int col = 0; col <= segments; ++col) {
            // The uv also sets the position: with 2 segments, column 1 has u = 0.5 and so x = 0,
            // whatever the width.
            const Vec2 uv(static_cast<float>(col) / segments, static_cast<float>(row) / segments);
            b.AddVertex(Vec3((uv.x - 0.5f) * width, 0.0f, (uv.y - 0.5f) * depth),
                        Vec3(0.0f, 1.0f, 0.0f), uv);
        }
    b.AddGrid(0, segments + 1, segments + 1);
    return b.Build("Plane");
}

engine::MeshPtr MakeQuad(float width, float height) {
    MeshBuilder b;
    const Vec3 facing(0.0f, 0.0f, -1.0f);
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        b.AddVertex(Vec3((uv.x - 0.5f) * width, (uv.y - 0.5f) * height, 0.0f), facing, uv);
    // Fixed indices work here because the builder is new and holds just these four corners.
    b.AddQuad(0, 1, 2, 3);
    return b.Build("Quad");
}

}  // namespace content
