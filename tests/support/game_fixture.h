// A headless engine with every platform service replaced by a test double. Tests build a small
// scene (or load a game scene), step frames with a chosen frame time, drive the pointer and read
// what the game stored, played, sent and asked for.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/math.h"
#include "platform/doubles/test_services.h"

namespace testing_support {

inline constexpr float kFrame = 1.0f / 60.0f;

// Unit identifiers the fixture configures, one per ad manager.
inline constexpr std::string_view kCraftingUnit = "unit-crafting";
inline constexpr std::string_view kSelectionUnit = "unit-selection";
inline constexpr std::string_view kShopUnit = "unit-shop";
inline constexpr std::string_view kStoreLink =
    "https://play.google.com/store/apps/details?id=com.vantry.loomique";

class GameFixture : public ::testing::Test {
  protected:
    GameFixture();
    ~GameFixture() override;

    engine::Engine& engine() { return *engine_; }
    platform::TestServiceDoubles& doubles() { return doubles_; }

    // Runs fn inside a build scope, so Awake and OnEnable wait until every field is wired.
    void BuildScene(const std::function<void()>& fn);
    // The game's own five scenes; LoadScene builds one at once.
    void RegisterGameScenes();
    void LoadScene(int buildIndex);

    void Step(int frames = 1, float dt = kFrame);
    void StepSeconds(float seconds, float dt = kFrame);
    // Steps until done() holds or maxSeconds of game time pass; true when it held.
    bool StepUntil(const std::function<bool()>& done, float maxSeconds, float dt = kFrame);

    // Pointer input at screen pixels (origin bottom left); each call takes effect on the next Step.
    void Press(engine::Vec2 at);
    void MoveTo(engine::Vec2 at);
    void Release(engine::Vec2 at);
    // Press, move in `frames` steps and release, stepping a frame between each.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 5);

    int Pref(std::string_view key) const;
    std::string PrefText(std::string_view key) const;
    void SetPref(std::string_view key, int value);
    void SetPrefText(std::string_view key, std::string_view value);

    platform::RecordingHaptics& haptics() { return *doubles_.haptics; }
    platform::RecordingAnalytics& analytics() { return *doubles_.analytics; }
    platform::FakeAdSdk& ads() { return *doubles_.adSdk; }
    platform::RecordingLog& log() { return *doubles_.log; }
    platform::FixedClock& clock() { return *doubles_.clock; }

  private:
    platform::TestServices services_;
    platform::TestServiceDoubles doubles_;
    std::unique_ptr<platform::ScopedServicesInstall> install_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
