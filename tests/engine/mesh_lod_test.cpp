// How much of a camera's view height a mesh's box covers, which picks a mesh's lighter stand-in.
#include "engine/mesh_lod.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace {

using engine::Bounds;
using engine::Mat4;
using engine::Vec3;

TEST(ScreenHeightShare, IsTheBoxsLargestWorldSideOverTheViewHeightAtItsDistance) {
    engine::Engine engine;
    auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    camera->fieldOfView = 90.0f;  // the view is twice as tall as it is far away
    const Bounds unit{Vec3(0.0f), Vec3(0.5f)};
    const Vec3 eye(0.0f);
    struct Case {
        const char* name;
        Mat4 model;
        Bounds local;
        float share;
    };
    const Mat4 at10 = glm::translate(Mat4(1.0f), Vec3(0.0f, 0.0f, 10.0f));
    const Case cases[] = {
        {"a unit box 10 away", at10, unit, 1.0f / 20.0f},
        {"twice as far", glm::translate(Mat4(1.0f), Vec3(0.0f, 0.0f, 20.0f)), unit, 1.0f / 40.0f},
        {"stretched along x", glm::scale(at10, Vec3(4.0f, 1.0f, 1.0f)), unit, 4.0f / 20.0f},
        // Turned 45 degrees about y, the box's 1 by 1 floor reaches 1.41 along x and z.
        {"turned", glm::rotate(at10, glm::radians(45.0f), Vec3(0.0f, 1.0f, 0.0f)), unit,
         std::sqrt(2.0f) / 20.0f},
        {"off-centre bounds", glm::translate(Mat4(1.0f), Vec3(0.0f, 0.0f, 5.0f)),
         Bounds{Vec3(0.0f, 0.0f, 5.0f), Vec3(0.5f)}, 1.0f / 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(engine::ScreenHeightShare(*camera, eye, c.model, c.local), c.share, 1e-5f);
    }
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;  // ten units tall wherever the box is
    EXPECT_NEAR(engine::ScreenHeightShare(*camera, eye, at10, unit), 0.1f, 1e-6f);
}

}  // namespace
