// A headless window shared by a test suite, a fresh engine with a render system per test, and
// small scene pieces: boxes, cameras drawing into render textures, quad layers, pixel checks.
// Without a GL context every test skips, naming what is missing.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "engine/quad_batch.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "engine/screen.h"

namespace render_test {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// An axis-aligned box centred on the origin, four vertices per face with outward normals, each
// face wound clockwise seen from outside like every mesh of the game.
inline engine::MeshPtr Box(Vec3 size) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "box";
    const Vec3 h = size * 0.5f;
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    std::vector<std::uint32_t> indices;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            const Vec3 n = axes[axis] * sign;
            const Vec3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
            for (Vec2 c : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
                mesh->vertices.push_back((n + u * c.x + v * c.y) * h);
                mesh->normals.push_back(n);
                mesh->uv.push_back(c * 0.5f + 0.5f);
            }
            // u x v points along +axis, so the faces on the minus side turn their corners round.
            const std::vector<std::uint32_t> corners =
                sign > 0.0f ? std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}
                            : std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2};
            for (std::uint32_t i : corners) indices.push_back(base + i);
        }
    mesh->SetTriangles(std::move(indices), 0);
    return mesh;
}

inline engine::MaterialPtr Colored(Vec4 color,
                                   engine::ShaderKind shader = engine::ShaderKind::Lit) {
    auto m = std::make_shared<engine::Material>("test", shader);
    m->setColor(color);
    return m;
}

inline engine::GameObject* AddMesh(engine::MeshPtr mesh, engine::MaterialPtr material,
                                   Vec3 position = Vec3(0.0f), int layer = 0) {
    engine::GameObject* object = engine::GameObject::Create("mesh");
    object->transform().setPosition(position);
    object->setLayer(layer);
    // The mesh and material were taken by value, so they can be moved on here, while the caller
    // keeps its own pointer if it passed a copy.
    object->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
    object->AddComponent<engine::MeshRenderer>()->setSharedMaterial(std::move(material));
    return object;
}

// Looks along +Z from 5 units in front of the origin, into a texture unless target is null.
inline engine::Camera* AddCamera(engine::RenderTexturePtr target, Vec4 background,
                                 float depth = 0.0f) {
    auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    camera->transform().setPosition(Vec3(0.0f, 0.0f, -5.0f));
    camera->targetTexture = std::move(target);
    camera->backgroundColor = background;
    camera->depth = depth;
    return camera;
}

// A light shining straight along +Z, onto the faces the test cameras look at.
inline engine::Light* AddFrontLight(float intensity) {
    auto* light = engine::GameObject::Create("light")->AddComponent<engine::Light>();
    // White, so the intensity alone decides how strongly the light adds to each channel.
    light->color = Vec4(1.0f);
    light->intensity = intensity;
    return light;
}

inline engine::Quad ScreenQuad(Vec2 min, Vec2 max, Vec4 color) {
    engine::Quad q;
    // The corners go round the rectangle from min, along x first, all at z = 0.
    q.corners[0] = Vec3(min.x, min.y, 0.0f);
    q.corners[1] = Vec3(max.x, min.y, 0.0f);
    q.corners[2] = Vec3(max.x, max.y, 0.0f);
    q.corners[3] = Vec3(min.x, max.y, 0.0f);
    q.color = color;
    return q;
}

// Hands the same stored layers over each time it is asked, so a test fills layers once and can
// draw several frames.
class LayerSource : public engine::QuadSource {
  public:
    std::vector<engine::QuadLayer> layers;
    void CollectQuads(std::vector<engine::QuadLayer>& out) override {
        // Appends and does not assign, so quads already collected in out are kept.
        out.insert(out.end(), layers.begin(), layers.end());
    }
};

// The pixel at a fraction of the picture's width and height.
inline Vec4 PixelAt(const engine::Texture& t, float fx, float fy) {
    // Scaling by size minus one puts a fraction of 1 on the last pixel and not one past it. The
    // cast cuts off the rest: at a width of 540, 0.5 gives 269.5 and so column 269. Fractions
    // outside 0 to 1 would leave the picture.
    return t.GetPixel(static_cast<int>(fx * (t.width() - 1)),
                      static_cast<int>(fy * (t.height() - 1)));
}

// The default tolerance allows three steps of an 8-bit channel. The result carries both full
// colours, so a failed EXPECT_TRUE shows them and not just "false".
inline ::testing::AssertionResult Near(Vec4 actual, Vec4 expected, float tolerance = 3.0f / 255) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(actual[i] - expected[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                   << actual.a << "), want (" << expected.r << ", " << expected.g << ", "
                   << expected.b << ", " << expected.a << ")";
    return ::testing::AssertionSuccess();
}

class RenderFixture : public ::testing::Test {
  protected:
    // A derived fixture can pass its own options; they are stored because the render system is not
    // built until SetUp.
    explicit RenderFixture(engine::RenderOptions options = {}) : options_(options) {}

    static void SetUpTestSuite() {
        engine::WindowOptions options;
        options.headless = true;
        // Ownership passes to the raw static pointer, and TearDownTestSuite deletes it. If opening
        // fails the pointer is null and windowError_ holds the text that SetUp shows when it
        // skips.
        window_ = engine::Window::Open(options, &windowError_).release();
    }
    static void TearDownTestSuite() {
        delete window_;
        window_ = nullptr;
    }

    void SetUp() override {
        // The skip returns from SetUp here, so engine_ and renderer_ stay unset and the accessors
        // below must not be used.
        if (!window_) GTEST_SKIP() << "no GL context here: " << windowError_;
        engine_.emplace();
        auto system = std::make_unique<engine::RenderSystem>(window_, options_);
        // The pointer has to be taken before the system is moved into the engine, which owns it
        // from then on.
        renderer_ = system.get();
        engine_->AddSystem(std::move(system));
        // This is a global setting, so each test starts from a known value and TearDown puts the
        // default back.
        engine::Light::ambientColor = Vec4(0.2f, 0.2f, 0.2f, 1.0f);
    }
    void TearDown() override {
        // Also runs after a skip, where resetting an empty optional does nothing. The engine goes
        // first, so its systems are gone before the global settings are restored and well before
        // the suite deletes the window they were given.
        engine_.reset();
        engine::Light::ambientColor = engine::Light::kDefaultAmbient;
        engine::Display::Reset();
        engine::Screen::SetSize(540, 960);
    }

    void Frame(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) engine_->Tick(0.02f);
    }

    engine::Engine& engine() { return *engine_; }
    engine::RenderSystem& renderer() { return *renderer_; }
    engine::Window& window() { return *window_; }

  private:
    // Static, because one window serves all tests of a suite while the engine is made anew for
    // each.
    static inline engine::Window* window_ = nullptr;
    static inline std::string windowError_;
    engine::RenderOptions options_;
    // Optional, so that the engine is created in SetUp after the window check and destroyed at a
    // chosen point in TearDown.
    std::optional<engine::Engine> engine_;
    // Does not own the system; it is valid from SetUp until engine_ is reset.
    engine::RenderSystem* renderer_ = nullptr;
};

}  // namespace render_test
