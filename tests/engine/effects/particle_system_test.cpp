// The particle emitter: how many particles live for a rate, a burst and a lifetime, what Stop
// and a finished cycle do, how they move, and the camera-facing quads they are drawn with.
#include "engine/effects/particle_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/effects/particle_quad_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"

namespace effects_test {
namespace {

using engine::ParticleSystem;
using engine::Vec3;

// Seconds per tick. Times in these tests turn into whole ticks of this length, so 0.5 s is 25
// ticks.
constexpr float kFrame = 0.02f;

// Gives each test its own engine and the helpers to fill it: emitters and cameras are created in
// the scene, Run advances them, and Collect reads what would be drawn. The helpers are static
// because they reach the engine through GameObject::Create, so they need a live engine but not the
// fixture's field.
class ParticleTest : public ::testing::Test {
  public:
    ParticleTest() { engine_.emplace(); }
    void TearDown() override { engine_.reset(); }

    void Run(float seconds) {
        // Adding a half rounds to the nearest tick; a plain cast would lose one whenever the float
        // quotient falls just under a whole number.
        const int ticks = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < ticks; ++i) engine_->Tick(kFrame);
    }
    // The fixed seed makes runs repeatable. Settings not passed in keep the component's defaults,
    // so tests set the ones they depend on or rely on those defaults.
    static ParticleSystem* Emitter(float rate, float lifetime) {
        auto* ps = engine::GameObject::Create("emitter")->AddComponent<ParticleSystem>();
        ps->emissionRate = rate;
        ps->startLifetime = lifetime;
        ps->SetRandomSeed(7);
        return ps;
    }
    static engine::Camera* Camera(Vec3 at, Vec3 euler = {}) {
        auto* object = engine::GameObject::Create("camera");
        object->transform().setPosition(at);
        object->transform().setEulerAngles(euler);
        return object->AddComponent<engine::Camera>();
    }
    // A new quad source and an empty list on each call, so nothing from an earlier collection can
    // be counted.
    static std::vector<engine::QuadLayer> Collect() {
        engine::ParticleQuadSource source;
        std::vector<engine::QuadLayer> layers;
        source.CollectQuads(layers);
        return layers;
    }

  private:
    std::optional<engine::Engine> engine_;
};

struct CountCase {
    const char* name;
    float rate, lifetime, seconds;
    int burst;
    int expected;  // give or take one for where a frame boundary falls
};

// GoogleTest finds this by argument lookup and shows the case's name in failures instead of its
// raw bytes.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class ParticleCounts : public ParticleTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ParticleCounts, LiveParticlesFollowRateBurstAndLifetime) {
    const CountCase& c = GetParam();
    ParticleSystem* ps = Emitter(c.rate, c.lifetime);
    ps->burstCount = c.burst;
    // Longer than the longest run (3 s), so the cycle never restarts and the burst is counted
    // once.
    ps->duration = 100.0f;
    Run(c.seconds);
    EXPECT_NEAR(ps->particleCount(), c.expected, 1);
}

// Before anything dies the count is rate x time, 10 x 0.5 = 5. Once the run exceeds the lifetime
// it settles at rate x lifetime: 10 x 1 = 10, though 30 were emitted in 3 s, and 100 x 0.2 = 20. A
// burst of 25 stays whole until its lifetime has passed, then drops to 0 together.
INSTANTIATE_TEST_SUITE_P(
    ParticleCountCases, ParticleCounts,
    ::testing::Values(CountCase{"HalfASecondAtTen", 10, 5, 0.5f, 0, 5},
                      CountCase{"RateTimesLifetimeOnceSteady", 10, 1, 3.0f, 0, 10},
                      CountCase{"FastAndShort", 100, 0.2f, 1.0f, 0, 20},
                      CountCase{"BurstAlone", 0, 5, 0.1f, 25, 25},
                      CountCase{"BurstDiesWithItsLifetime", 0, 0.5f, 1.0f, 25, 0},
                      CountCase{"NoRateNoBurst", 0, 5, 1.0f, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain test on the parameterized fixture has no parameter, so GetParam must not be called here.
// About 1000 particles would be emitted and none would die within 1 s, so the cap alone gives 30.
TEST_F(ParticleCounts, MaxParticlesCapsTheCount) {
    ParticleSystem* ps = Emitter(1000, 5);
    ps->maxParticles = 30;
    Run(1.0f);
    EXPECT_EQ(ps->particleCount(), 30);
}

TEST_F(ParticleCounts, ALoopBurstsAgainEachCycle) {
    ParticleSystem* ps = Emitter(0, 10);
    ps->burstCount = 5;
    ps->duration = 1.0f;
    // The first burst comes at the start and the second at 1 s, so 0.5 s shows 5 and 1.5 s shows
    // 10. The 10 s lifetime keeps the first burst alive for the second count.
    Run(0.5f);
    EXPECT_EQ(ps->particleCount(), 5);
    Run(1.0f);
    EXPECT_EQ(ps->particleCount(), 10);
}

using ParticleStop = ParticleTest;

TEST_F(ParticleStop, StopEndsEmissionAndTheLiveOnesFadeOut) {
    ParticleSystem* ps = Emitter(20, 1);
    Run(0.5f);
    const int live = ps->particleCount();
    ASSERT_GT(live, 0);
    ps->Stop();
    // Stop clears this at once even with live particles, unlike a one-shot that runs out, which
    // counts as playing until its last particle dies.
    EXPECT_FALSE(ps->isPlaying());
    const float alphaBefore = ps->ColorOf(ps->particles().back()).a;
    // The oldest particle is about 0.5 s old at the stop: 0.8 s after this run, still under the 1
    // s lifetime, then 1.1 s after the next. The last run takes even the newest past 1 s. With no
    // births or deaths in this first stretch, back() is the same particle in both alpha readings.
    Run(0.3f);
    EXPECT_EQ(ps->particleCount(), live) << "no new ones, none old enough to die";
    EXPECT_LT(ps->ColorOf(ps->particles().back()).a, alphaBefore);
    Run(0.3f);
    EXPECT_LT(ps->particleCount(), live) << "the oldest die";
    Run(0.5f);
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    Run(0.5f);
    EXPECT_GT(ps->particleCount(), 0) << "plays again";
}

TEST_F(ParticleStop, ClearRemovesTheParticlesAtOnce) {
    ParticleSystem* ps = Emitter(20, 5);
    Run(0.5f);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying()) << "it goes on emitting";
}

TEST_F(ParticleStop, AOneShotStopsAfterItsDurationAndItsParticles) {
    ParticleSystem* ps = Emitter(10, 0.5f);
    ps->loop = false;
    ps->duration = 1.0f;
    Run(1.0f);
    EXPECT_TRUE(ps->isPlaying()) << "its last particles still live";
    EXPECT_FALSE(ps->isEmitting());
    // Emission ended at 1.0 s and particles live 0.5 s, so the last are gone by about 1.5 s; this
    // run goes to 1.6 s.
    Run(0.6f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleStop, PausedTimeHoldsTheParticles) {
    ParticleSystem* ps = Emitter(10, 1);
    Run(0.5f);
    const int live = ps->particleCount();
    engine::Time::timeScale = 0.0f;
    // Unpaused, these 2 s would outlast the 1 s lifetime and bring the count to its steady 10
    // instead of the roughly 5 held here.
    Run(2.0f);
    // The scale is a static, not part of this emitter, so it is put back by hand.
    engine::Time::timeScale = 1.0f;
    EXPECT_EQ(ps->particleCount(), live);
}

using ParticleMotion = ParticleTest;

TEST_F(ParticleMotion, GravityPullsThemDown) {
    ParticleSystem* ps = Emitter(0, 5);
    ps->startSpeed = 0;
    ps->gravityModifier = 1;
    ps->Emit(1);
    Run(1.0f);
    // Free fall for 1 s gives 0.5 x 9.81 = 4.905 down. Adding up 50 separate ticks lands about 0.1
    // away from that, which the tolerance of 0.2 allows.
    EXPECT_NEAR(ps->WorldPosition(ps->particles()[0]).y, -0.5f * 9.81f, 0.2f);
}

TEST_F(ParticleMotion, WorldSimulationLeavesThemBehindTheEmitter) {
    for (bool world : {false, true}) {
        ParticleSystem* ps = Emitter(0, 5);
        ps->startSpeed = 0;
        ps->worldSpaceSimulation = world;
        ps->Emit(1);
        // Moved after emitting and with no tick between, so the only difference is the space the
        // particle is kept in: local ones come along to x = 3, world ones stay at 0.
        ps->transform().setPosition({3, 0, 0});
        EXPECT_NEAR(ps->WorldPosition(ps->particles()[0]).x, world ? 0.0f : 3.0f, 1e-4f) << world;
    }
}

TEST_F(ParticleMotion, TheSameSeedEmitsTheSameParticles) {
    ParticleSystem* a = Emitter(0, 5);
    ParticleSystem* b = Emitter(0, 5);
    // A wide cone gives the random directions room to differ, so the last check can tell a working
    // generator from one that repeats a single value.
    a->coneAngle = b->coneAngle = 60;
    a->SetRandomSeed(42);
    b->SetRandomSeed(42);
    a->Emit(3);
    b->Emit(3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a->particles()[i].velocity, b->particles()[i].velocity);
    EXPECT_NE(a->particles()[0].velocity, a->particles()[1].velocity);
}

using ParticleQuads = ParticleTest;

TEST_F(ParticleQuads, OneCameraFacingLayerPerCameraThatSeesThem) {
    engine::Camera* front = Camera({0, 0, -10});
    engine::Camera* side = Camera({-10, 0, 0}, {0, 90, 0});
    engine::Camera* blind = Camera({0, 0, 10});
    // Clears only bit 3, the layer the emitter is put on below, so this camera must produce no
    // quad layer.
    blind->cullingMask = ~(1u << 3);
    ParticleSystem* ps = Emitter(0, 5);
    ps->gameObject().setLayer(3);
    ps->startSize = 2;
    ps->Emit(4);

    const std::vector<engine::QuadLayer> layers = Collect();
    ASSERT_EQ(layers.size(), 2u);
    for (const engine::QuadLayer& layer : layers) {
        EXPECT_EQ(layer.space, engine::QuadLayer::Space::World);
        ASSERT_EQ(layer.quads.size(), 4u);
        const engine::Camera* cam = layer.camera.get();
        ASSERT_TRUE(cam == front || cam == side);
        const engine::Quad& q = layer.quads[0];
        // Corners run round the quad, so corner 0 to 1 is its width and 0 to 3 its height. Both
        // being square to the camera's forward means the quad lies parallel to the view plane.
        const Vec3 across = q.corners[1] - q.corners[0], upward = q.corners[3] - q.corners[0];
        EXPECT_NEAR(glm::dot(across, cam->transform().forward()), 0.0f, 1e-4f)
            << "faces the camera";
        EXPECT_NEAR(glm::dot(upward, cam->transform().forward()), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(across), 2.0f, 1e-4f);
        EXPECT_TRUE(q.texture) << "the soft dot";
    }
}

TEST_F(ParticleQuads, NothingIsDrawnOnceTheyAreGone) {
    Camera({0, 0, -10});
    ParticleSystem* ps = Emitter(10, 0.2f);
    Run(0.5f);
    EXPECT_EQ(Collect().size(), 1u);
    ps->Stop();
    // Longer than the 0.2 s lifetime. An emitter with nothing alive must add no layer at all, not
    // one with an empty quad list.
    Run(0.5f);
    EXPECT_TRUE(Collect().empty());
}

TEST_F(ParticleQuads, TheSoftDotIsOpaqueInTheMiddleAndClearAtTheEdge) {
    const engine::TexturePtr dot = engine::SoftDotTexture();
    ASSERT_TRUE(dot);
    EXPECT_GT(dot->GetPixel(dot->width() / 2, dot->height() / 2).a, 0.9f);
    EXPECT_EQ(dot->GetPixel(0, 0).a, 0.0f);
    // Row 1 at mid-width checks that the dot also fades toward the straight sides, which the
    // corner alone would not show.
    EXPECT_LT(dot->GetPixel(dot->width() / 2, 1).a, 0.2f);
}

}  // namespace
}  // namespace effects_test
