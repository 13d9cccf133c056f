// The magnet pulls vertices near it more than far ones, none beyond its radius, in world space,
// and follows the magnet from the original mesh.
#include "engine/deform/magnet_deformer.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/mesh_filter.h"

namespace physics_test {
namespace {

using engine::Mesh;
using engine::Vec3;

constexpr float kUnderMagnet = 0.5f * 0.75f * 0.75f;  // strength times the falloff at 1 of 2

// A row of vertices along X at 0, 0.5, ... 3.
std::shared_ptr<Mesh> Row() {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i <= 6; ++i) mesh->vertices.push_back({0.5f * i, 0, 0});
    return mesh;
}

class MagnetDeformerTest : public ::testing::Test {
  protected:
    MagnetDeformerTest() {
        object = engine::GameObject::Create("row");
        filter = object->AddComponent<engine::MeshFilter>();
        filter->sharedMesh = original;
        magnet = object->AddComponent<engine::MagnetDeformer>();
        magnet->point = {0, 1, 0};
        magnet->radius = 2.0f;
        magnet->strength = 0.5f;
    }
    float Moved(std::size_t i) const {
        return glm::distance(filter->sharedMesh->vertices[i], original->vertices[i]);
    }

    engine::Engine engine;
    std::shared_ptr<Mesh> original = Row();
    engine::GameObject* object = nullptr;
    engine::MeshFilter* filter = nullptr;
    engine::MagnetDeformer* magnet = nullptr;
};

TEST_F(MagnetDeformerTest, NearVerticesMoveMoreThanFarOnes) {
    engine.Tick(0.02f);
    // The vertex under the magnet, half its radius away, feels (1 - 0.5^2)^2 of the full pull.
    EXPECT_NEAR(filter->sharedMesh->vertices[0].y, kUnderMagnet, 1e-5f);
    for (std::size_t i = 1; i <= 3; ++i) EXPECT_LT(Moved(i), Moved(i - 1)) << i;
    EXPECT_GT(Moved(3), 0.0f);  // 1.58 from the magnet, inside its reach
    for (std::size_t i = 4; i <= 6; ++i) EXPECT_EQ(Moved(i), 0.0f) << i;  // 2 or more away
    for (std::size_t i = 0; i <= 3; ++i) {
        const Vec3 towards = magnet->point - original->vertices[i];
        const Vec3 moved = filter->sharedMesh->vertices[i] - original->vertices[i];
        EXPECT_GT(glm::dot(glm::normalize(towards), glm::normalize(moved)), 0.9999f) << i;
    }
}

TEST_F(MagnetDeformerTest, WorksInWorldSpace) {
    object->transform().setPosition({10, 0, 0});
    engine.Tick(0.02f);
    EXPECT_EQ(Moved(0), 0.0f);  // the magnet at (0, 1, 0) is now 10 away
    magnet->point = {10, 1, 0};
    engine.Tick(0.02f);
    EXPECT_NEAR(filter->sharedMesh->vertices[0].y, kUnderMagnet, 1e-5f);
}

TEST_F(MagnetDeformerTest, FollowsAMovingTargetFromTheOriginal) {
    auto* target = engine::GameObject::Create("magnet");
    target->transform().setPosition({0, 1, 0});
    magnet->target = &target->transform();
    engine.Tick(0.02f);
    engine.Tick(0.02f);
    EXPECT_NEAR(filter->sharedMesh->vertices[0].y, kUnderMagnet, 1e-5f);  // not pulled twice
    target->transform().setPosition({0, 50, 0});
    engine.Tick(0.02f);
    EXPECT_EQ(filter->sharedMesh->vertices, original->vertices);
}

}  // namespace
}  // namespace physics_test
