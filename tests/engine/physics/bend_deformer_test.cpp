// Bending: a straight bar becomes a quarter circle at 90 degrees, only the region curves, the
// original comes back at 0, and the shared mesh itself is never touched.
#include "engine/deform/bend_deformer.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/engine.h"
#include "engine/mesh_filter.h"

namespace physics_test {
namespace {

using engine::BendDeformer;
using engine::Mesh;
using engine::Vec3;
using Axis = BendDeformer::Axis;

constexpr float kPi = std::numbers::pi_v<float>;

void ExpectVec(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

Vec3 Unit(Axis a) {
    Vec3 v(0.0f);
    v[static_cast<int>(a)] = 1.0f;
    return v;
}

// Points from 0 to length along `along`, 0.1 apart, each with a normal along `facing`.
std::shared_ptr<Mesh> Bar(Axis along, Axis facing, float length = 2.0f) {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i <= 20; ++i) {
        mesh->vertices.push_back(Unit(along) * (length * i / 20.0f));
        mesh->normals.push_back(Unit(facing));
    }
    return mesh;
}

class BendDeformerTest : public ::testing::Test {
  protected:
    BendDeformer* Bend(std::shared_ptr<Mesh> mesh) {
        auto* object = engine::GameObject::Create("bar");
        filter = object->AddComponent<engine::MeshFilter>();
        filter->sharedMesh = std::move(mesh);
        return object->AddComponent<BendDeformer>();
    }
    const Mesh& Bent() const { return *filter->sharedMesh; }

    engine::Engine engine;
    engine::MeshFilter* filter = nullptr;
};

struct QuarterCase {
    const char* name;
    Axis axis, direction;
    float angle;
};

void PrintTo(const QuarterCase& c, std::ostream* os) {
    *os << c.name;
}

class BendQuarterTest : public BendDeformerTest,
                        public ::testing::WithParamInterface<QuarterCase> {};

TEST_P(BendQuarterTest, NinetyDegreesMakesAQuarterCircle) {
    const QuarterCase& c = GetParam();
    BendDeformer* bend = Bend(Bar(c.axis, c.direction));
    bend->axis = c.axis;
    bend->direction = c.direction;
    bend->angle = c.angle;
    bend->Apply();
    // 2 units of bar over a quarter turn: radius 4 / pi, centred that far off along direction.
    const float radius = 4.0f / kPi;
    const float side = c.angle > 0 ? 1.0f : -1.0f;
    const Vec3 centre = Unit(c.direction) * radius * side;
    const Mesh& mesh = Bent();
    ExpectVec(mesh.vertices.back(), Unit(c.axis) * radius + centre);
    for (const Vec3& v : mesh.vertices) EXPECT_NEAR(glm::distance(v, centre), radius, 1e-4f);
    // The far end now faces back along the axis it ran on, and its normal turned with it.
    ExpectVec(mesh.normals.back(), -Unit(c.axis) * side);
}

INSTANTIATE_TEST_SUITE_P(BendAxes, BendQuarterTest,
                         ::testing::Values(QuarterCase{"AlongYTowardsZ", Axis::Y, Axis::Z, 90},
                                           QuarterCase{"AlongXTowardsY", Axis::X, Axis::Y, 90},
                                           QuarterCase{"AlongZTowardsX", Axis::Z, Axis::X, 90},
                                           QuarterCase{"NegativeCurvesAway", Axis::Y, Axis::Z,
                                                       -90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BendDeformerTest, OnlyTheRegionCurvesAndTheRestFollowsRigidly) {
    BendDeformer* bend = Bend(Bar(Axis::Y, Axis::Z));
    bend->lowerBound = 0.5f;
    bend->upperBound = 1.5f;
    bend->angle = 90.0f;
    bend->Apply();
    const float radius = 2.0f / kPi;  // 1 unit of region over a quarter turn
    const Mesh& mesh = Bent();
    for (int i = 0; i <= 5; ++i) ExpectVec(mesh.vertices[i], {0, 0.1f * i, 0});  // below: as was
    ExpectVec(mesh.vertices[15], {0, 0.5f + radius, radius});                    // the region's end
    ExpectVec(mesh.vertices[20], {0, 0.5f + radius, radius + 0.5f});  // straight on along +Z
}

TEST_F(BendDeformerTest, AngleZeroGivesTheOriginalBackAndTheSharedMeshIsUntouched) {
    const auto original = Bar(Axis::Y, Axis::Z);
    const Mesh pristine = *original;
    BendDeformer* bend = Bend(original);
    bend->angle = 90.0f;
    engine.Tick(0.02f);  // applied at the frame's end once the angle changed
    EXPECT_NE(Bent().vertices.back(), pristine.vertices.back());
    EXPECT_NE(filter->sharedMesh, original);
    const auto version = Bent().version();
    bend->angle = 0.0f;
    engine.Tick(0.02f);
    EXPECT_EQ(Bent().vertices, pristine.vertices);
    EXPECT_EQ(Bent().normals, pristine.normals);
    EXPECT_GT(Bent().version(), version);
    EXPECT_EQ(original->vertices, pristine.vertices);
}

TEST_F(BendDeformerTest, ReappliesFromTheOriginalNotOnTopOfTheLastBend) {
    BendDeformer* bend = Bend(Bar(Axis::Y, Axis::Z));
    bend->angle = 45.0f;
    bend->Apply();
    bend->Apply();
    bend->angle = 90.0f;
    bend->Apply();
    ExpectVec(Bent().vertices.back(), {0, 4.0f / kPi, 4.0f / kPi});
}

TEST_F(BendDeformerTest, ANewMeshOnTheFilterBecomesTheOriginal) {
    BendDeformer* bend = Bend(Bar(Axis::Y, Axis::Z));
    bend->angle = 90.0f;
    bend->Apply();
    filter->sharedMesh = Bar(Axis::Y, Axis::Z, 4.0f);
    bend->Apply();
    ExpectVec(Bent().vertices.back(), {0, 8.0f / kPi, 8.0f / kPi});
}

}  // namespace
}  // namespace physics_test
