// The same objects and steps settle the same way in every run, wherever the objects happen to
// lie in memory: a change of the layer rules must not order the world's pairs by address.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

// A heap of balls dropped into a box, the layer rules changed while they tumble; where each ends.
std::vector<Vec3> PlayPile(std::size_t heapShift) {
    std::vector<std::unique_ptr<char[]>> padding;
    engine::Engine engine;
    engine.AddSystem(std::make_unique<engine::PhysicsSystem>());
    MakeBox("floor", {0, -0.5f, 0}, {4, 1, 4});
    MakeBox("wall", {1.2f, 1, 0}, {0.2f, 3, 4});
    std::vector<engine::Rigidbody*> balls;
    for (int i = 0; i < 16; ++i) {
        padding.push_back(std::make_unique<char[]>(heapShift * (i % 3 + 1)));
        const Vec3 at(0.13f * (i % 4), 0.6f + 1.05f * i, 0.11f * (i % 3));
        balls.push_back(
            MakeSphere("ball" + std::to_string(i), at)->AddComponent<engine::Rigidbody>());
    }
    for (int t = 0; t < 20; ++t) engine.Tick(kStep);
    engine::Physics::IgnoreLayerCollision(6, 7);
    for (int t = 0; t < 80; ++t) engine.Tick(kStep);
    engine::Physics::IgnoreLayerCollision(6, 7, false);
    std::vector<Vec3> ends;
    for (engine::Rigidbody* ball : balls) ends.push_back(ball->transform().position());
    return ends;
}

TEST(PhysicsReplayTest, APileSettlesAlikeWhereverItsObjectsLieInMemory) {
    const std::vector<Vec3> first = PlayPile(0);
    for (std::size_t shift : {24u, 200u, 4000u}) {
        const std::vector<Vec3> again = PlayPile(shift);
        ASSERT_EQ(again.size(), first.size());
        for (std::size_t i = 0; i < first.size(); ++i)
            EXPECT_EQ(again[i], first[i]) << "ball " << i << " with the heap shifted by " << shift;
    }
}

}  // namespace
}  // namespace physics_test
