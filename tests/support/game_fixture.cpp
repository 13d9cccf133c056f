/*
 * Gives each test its own headless engine and the controls to run it. The constructor fills the
 * settings double, installs the services and then builds the engine, so systems and scenes find
 * the doubles in place. Game time moves when a test steps, through Step or StepUntil, which tick
 * the engine frame by frame. Pointer calls just queue events for a coming tick, while the Pref
 * calls reach the prefs double directly, past the game.
 */
#include "support/game_fixture.h"

#include "engine/animation_system.h"
#include "engine/audio.h"
#include "engine/audio_system.h"
#include "engine/effects/particle_quad_source.h"
#include "engine/input.h"
#include "engine/physics/physics_system.h"
#include "engine/time.h"
#include "engine/ui/ui_system.h"
#include "flow/level_just_completed.h"
#include "scenes/scene_registry.h"

namespace testing_support {

// services_ is declared ahead of doubles_, so it already exists when doubles_ is copied from it.
GameFixture::GameFixture() : services_(platform::MakeTestServices()), doubles_(services_.doubles) {
    doubles_.settings->Set(platform::setting::kAdSdkKey, "test-sdk-key");
    doubles_.settings->Set(platform::setting::kRewardedUnitCrafting, std::string(kCraftingUnit));
    doubles_.settings->Set(platform::setting::kRewardedUnitSelection, std::string(kSelectionUnit));
    doubles_.settings->Set(platform::setting::kRewardedUnitShop, std::string(kShopUnit));
    doubles_.settings->Set(platform::setting::kAttributionApiKey,
                           "TESTATTRIBUTIONKEY00000000000000");
    doubles_.settings->Set(platform::setting::kStoreLink, std::string(kStoreLink));
    install_ = std::make_unique<platform::ScopedServicesInstall>(*services_.services);
    level_just_completed::Forget();  // every test is a fresh launch
    engine::Audio::Reset();
    engine_ = std::make_unique<engine::Engine>();
    engine_->AddSystem(std::make_unique<engine::AnimationSystem>());
    engine_->AddSystem(std::make_unique<engine::UiSystem>());
    engine_->AddSystem(std::make_unique<engine::PhysicsSystem>());
    engine_->AddSystem(std::make_unique<engine::ParticleQuadSource>());
    engine_->AddSystem(
        std::make_unique<engine::AudioSystem>(engine::AudioSystemOptions{.openDevice = false}));
}

GameFixture::~GameFixture() {
    engine_.reset();  // behaviours unsubscribe from the services while those still exist
    install_.reset();
    engine::Audio::Reset();
}

void GameFixture::BuildScene(const std::function<void()>& fn) {
    // Awake and OnEnable run when this local goes out of scope, after fn has wired everything.
    engine::BuildScope scope;
    fn();
}

void GameFixture::RegisterGameScenes() {
    scenes::RegisterGameScenes(*engine_);
}

void GameFixture::LoadScene(int buildIndex) {
    engine_->LoadNow(buildIndex);
}

void GameFixture::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine_->Tick(dt);
}

void GameFixture::StepSeconds(float seconds, float dt) {
    // Adding half a frame makes the cut to int round to the nearest: 0.35 s at 1/60 gives 21. Less
    // than half a frame runs nothing.
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    Step(frames, dt);
}

bool GameFixture::StepUntil(const std::function<bool()>& done, float maxSeconds, float dt) {
    const double until = engine::Time::timeAsDouble() + maxSeconds;
    // The condition is asked before the first tick, so one that already holds costs no frame.
    while (!done()) {
        if (engine::Time::timeAsDouble() > until) return false;
        engine_->Tick(dt);
    }
    return true;
}

void GameFixture::Press(engine::Vec2 at) {
    engine::Input::Queue({engine::PointerEvent::Type::Down, at, 0});
}

void GameFixture::MoveTo(engine::Vec2 at) {
    engine::Input::Queue({engine::PointerEvent::Type::Move, at, 0});
}

void GameFixture::Release(engine::Vec2 at) {
    engine::Input::Queue({engine::PointerEvent::Type::Up, at, 0});
}

void GameFixture::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    Press(from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        // With 5 frames the pointer visits 20, 40, 60, 80 and 100 percent of the way, so it is at
        // the target before the release.
        MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    Release(to);
    Step();
}

int GameFixture::Pref(std::string_view key) const {
    return doubles_.prefs->GetInt(key);
}

std::string GameFixture::PrefText(std::string_view key) const {
    return doubles_.prefs->GetString(key);
}

void GameFixture::SetPref(std::string_view key, int value) {
    doubles_.prefs->SetInt(key, value);
}

void GameFixture::SetPrefText(std::string_view key, std::string_view value) {
    doubles_.prefs->SetString(key, value);
}

}  // namespace testing_support
