// The pop-it scene as built so far: it loads, keeps an ad service and can show a rewarded video
// over the toys.
#include "ads/ad_manager.h"
#include "ads/ad_video_overlay.h"
#include "engine/game_object.h"
#include "flow/scene_map.h"
#include "support/game_fixture.h"

namespace {

class PopitSceneTest : public testing_support::GameFixture {
  protected:
    void SetUp() override { RegisterGameScenes(); }
};

TEST_F(PopitSceneTest, HasAnAdServiceAndOneVideoOverlay) {
    LoadScene(scenes::kPopit);
    Step(3);
    EXPECT_TRUE(AdManager::instance);
    EXPECT_EQ(engine::FindObjectsOfType<AdVideoOverlay>(true).size(), 1u);
}

}  // namespace
