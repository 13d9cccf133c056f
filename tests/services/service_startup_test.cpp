// Start-up of analytics, attribution, the social SDK and push messages, and the analytics API.
#include "engine/game_object.h"
#include "engine/time.h"
#include "services/attribution_init.h"
#include "services/game_analytics.h"
#include "services/idfa_init.h"
#include "services/push_notif.h"
#include "services/social_sdk_init.h"
#include "support/game_fixture.h"

using engine::GameObject;
using platform::AnalyticsRecord;
using testing_support::GameFixture;

namespace {

class ServiceStartupTest : public GameFixture {
  protected:
    // Builds a scene with one object carrying T. The lambda fills the pointer while the scene is
    // built, and the step lets start-up code run before the test looks at the result. The caller
    // doesn't own the pointer.
    template <typename T>
    T* Build() {
        T* b = nullptr;
        BuildScene([&] { b = GameObject::Create("Startup")->AddComponent<T>(); });
        Step();
        return b;
    }
};

TEST_F(ServiceStartupTest, AnalyticsStartsOnce) {
    Build<IDFAInit>();
    // Ten more frames must not start analytics again.
    Step(10);
    EXPECT_EQ(analytics().InitializeCount(), 1);
}

TEST_F(ServiceStartupTest, AttributionReconnectsOnResumeOnly) {
    Build<AttributionInit>();
    // Held by reference, so connections made later show up in size() without fetching the list
    // again.
    auto& connects = doubles().attribution->Connects();
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_EQ(connects[0].storeType, platform::AppStoreType::Other);
    EXPECT_EQ(connects[0].apiKey, "TESTATTRIBUTIONKEY00000000000000");
    // Going into the background adds no connection; coming back adds one, from 1 to 2.
    engine().SendApplicationPause(true);
    EXPECT_EQ(connects.size(), 1u);
    engine().SendApplicationPause(false);
    EXPECT_EQ(connects.size(), 2u);
}

// A routine that counts ticks of game time, to see time stand still.
class Ticker : public engine::Behaviour {
  public:
    int ticks = 0;
    void Start() override { StartCoroutine(Count()); }

  private:
    // Loops without end and counts once per 0.1 seconds of game time, so half a second gives about
    // five ticks and a time scale of 0 gives none.
    engine::Routine Count() {
        for (;;) {
            co_await engine::WaitForSeconds{0.1f};
            ++ticks;
        }
    }
};

TEST_F(ServiceStartupTest, SocialSdkCoveringTheGameHaltsGameTime) {
    Build<SocialSdkInit>();
    EXPECT_EQ(doubles().socialSdk->InitializeCount(), 1);
    EXPECT_EQ(doubles().socialSdk->ActivationCount(), 1);
    Ticker* ticker = Build<Ticker>();
    StepSeconds(0.5f);
    const int before = ticker->ticks;
    // Ensures the ticker was running, so the unchanged count below comes from the halted time.
    EXPECT_GT(before, 0);

    doubles().socialSdk->HideGame(true);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(ticker->ticks, before);

    doubles().socialSdk->HideGame(false);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    StepSeconds(0.5f);
    EXPECT_GT(ticker->ticks, before);
}

TEST_F(ServiceStartupTest, SocialSdkAlreadyUpOnlyReportsActivation) {
    // Initialized here by hand, so the count is already 1 and must stay there, while the component
    // still reports its activation.
    doubles().socialSdk->Initialize([] {}, [](bool) {});
    Build<SocialSdkInit>();
    EXPECT_EQ(doubles().socialSdk->InitializeCount(), 1);
    EXPECT_EQ(doubles().socialSdk->ActivationCount(), 1);
}

TEST_F(ServiceStartupTest, SocialSdkThatFailsToStartIsLogged) {
    // Set before Build, because initialization happens during start-up.
    doubles().socialSdk->SetInitSucceeds(false);
    Build<SocialSdkInit>();
    EXPECT_EQ(doubles().socialSdk->ActivationCount(), 0);
    EXPECT_TRUE(log().Contains("failed to initialize"));
}

TEST_F(ServiceStartupTest, PushTokenIsNeverWrittenOut) {
    Build<PushNotif>();
    ASSERT_TRUE(doubles().pushMessages->DeliverToken("tok-SECRET-123"));
    ASSERT_TRUE(doubles().pushMessages->DeliverMessage({"sender-42", "hello"}));
    // Searches for a fragment of the token, so a partly printed token is caught too.
    for (const auto& record : log().Records())
        EXPECT_EQ(record.line.find("SECRET"), std::string::npos) << record.line;
    // The arrival itself must still be logged, just without the value.
    EXPECT_TRUE(log().Contains("registration token"));
    EXPECT_TRUE(log().Contains("Received a new message from: sender-42"));
}

TEST_F(ServiceStartupTest, LevelCompletionIsOneProgressionEvent) {
    game_analytics::LevelCompleted(12);
    game_analytics::DesignEvent("Thread_GamePlay", 3);
    // Two calls give two events, so completing a level adds exactly one.
    ASSERT_EQ(analytics().Events().size(), 2u);
    const AnalyticsRecord& level = analytics().Events()[0];
    EXPECT_EQ(level.kind, AnalyticsRecord::Kind::Progression);
    EXPECT_EQ(level.status, platform::ProgressionStatus::Complete);
    EXPECT_EQ(level.name, "Level 12");
    EXPECT_EQ(level.score, 100);
    EXPECT_EQ(analytics().Events()[1].name, "Thread_GamePlay");
    EXPECT_EQ(analytics().Events()[1].value, 3.0f);
}

}  // namespace
