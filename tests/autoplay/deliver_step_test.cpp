// The hand-over step in the shop's receiving phase: a return from a level within the same launch.
#include "autoplay/autoplay.h"
#include "engine/engine.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "support/game_fixture.h"

namespace {

class DeliverStep : public testing_support::GameFixture {
  protected:
    bool Run(std::string_view text, float maxSeconds) {
        std::string error;
        auto plan = autoplay::Autoplay::Parse(text, &error);
        EXPECT_NE(plan, nullptr) << error;
        if (!plan) return false;
        StepUntil(
            [&] {
                plan->Tick();
                return plan->Finished() || plan->Failed();
            },
            maxSeconds);
        if (plan->Failed()) ADD_FAILURE() << plan->FailureLine();
        return plan->Finished();
    }
    // Launches into the shop, then comes back to it as a finished level does.
    void ReturnFromALevel() {
        RegisterGameScenes();
        LoadScene(scenes::kSplash);
        ASSERT_TRUE(Run("launch", 30.0f));
        SetPref(keys::Dialog, 1);
        SetPref(keys::CurrentLevel, 2);
        LoadScene(scenes::kShop);
    }
};

TEST_F(DeliverStep, HandsOverInAnOpenBoxAndWaitsForTheNextCustomerToAsk) {
    ReturnFromALevel();
    ASSERT_TRUE(Run("deliver:1", 60.0f));
    EXPECT_EQ(Pref(keys::CharacterIndex), 1);
}

TEST_F(DeliverStep, ALockedCashBoxIsBoughtFirst) {
    SetPref(keys::MyCash, 5000);
    ReturnFromALevel();
    ASSERT_TRUE(Run("deliver:2", 60.0f));
    EXPECT_EQ(Pref(keys::UnlockGiftbox[0]), 1);
    EXPECT_EQ(Pref(keys::MyCash), 4000);
    EXPECT_EQ(Pref(keys::CharacterIndex), 1);
}

}  // namespace
