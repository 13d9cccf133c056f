// Scene loads by build index: what is replaced, what is kept, and when the swap happens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/test_log.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;
using ::testing::ElementsAre;

// Two scenes, each building one recorded object named after it.
class SceneTest : public EngineTest {
  protected:
    // Loads the menu and runs one tick, so its Awake, OnEnable, Start and first updates are over.
    // The log is cleared last, which lets the tests list exactly what happens from then on.
    void SetUp() override {
        for (int index = 0; index < 2; ++index) {
            const std::string name = index == 0 ? "menu" : "shop";
            // The builder runs after this loop iteration has ended, so it holds its own copy of
            // name; a reference would dangle.
            engine().RegisterScene(
                index, name, [this, name] { AddRecorder(GameObject::Create(name), log, name); });
        }
        engine().LoadNow(0);
        Step();
        log.clear();
    }
};

TEST_F(SceneTest, LoadSceneReplacesTheObjectsOnTheNextTick) {
    Ref<GameObject> menu = GameObject::Find("menu");
    ASSERT_TRUE(menu);

    // A Ref reads false once its object is destroyed, so menu shows when the swap happens: it
    // still holds right after the request and is empty after the tick.
    SceneManager::LoadScene(1);
    EXPECT_TRUE(menu);
    Step();

    EXPECT_FALSE(menu);
    EXPECT_NE(GameObject::Find("shop"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveSceneIndex(), 1);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "shop");
    // The old scene is torn down before the new one is built, and the new one gets its first
    // updates in the same tick. No menu.Update appears, so the old scene does not run again once
    // this load is pending.
    EXPECT_THAT(log, ElementsAre("menu.OnDisable", "menu.OnDestroy", "shop.Awake", "shop.OnEnable",
                                 "shop.Start", "shop.Update", "shop.LateUpdate"));
}

// Counts the ticks that reached the drawing.
struct DrawCounter : engine::EngineSystem {
    // The count lives in the test because the engine owns the system after AddSystem. The int has
    // to be alive whenever Render() runs.
    int* draws;
    explicit DrawCounter(int* count) : draws(count) {}
    void Render() override { ++*draws; }
};

// Building a scene and drawing it for the first time are each a long piece of work; the tick
// that builds leaves the last picture on screen and the next one draws, whichever way it loads.
TEST_F(SceneTest, TheTickThatBuildsASceneLeavesTheDrawingToTheNext) {
    int draws = 0;
    engine().AddSystem(std::make_unique<DrawCounter>(&draws));
    Step();
    EXPECT_EQ(draws, 1);

    SceneManager::LoadScene(1);
    Step();
    EXPECT_EQ(draws, 1) << "the building tick drew";
    Step();
    EXPECT_EQ(draws, 2);

    auto load = SceneManager::LoadSceneAsync(0);
    while (!load->isDone) {
        const int before = draws;
        Step();
        // isDone is read after the step, so 0 draws are expected just for the tick that finishes
        // the load and 1 for those before it, however many ticks the load takes.
        EXPECT_EQ(draws - before, load->isDone ? 0 : 1) << "progress " << load->progress;
    }
    Step();
    EXPECT_NE(GameObject::Find("menu"), nullptr);
}

TEST_F(SceneTest, KeptObjectsSurviveWithTheirChildren) {
    // The call below names the middle of a three-level tree, so the root above it and the
    // grandchild below it must both survive. loose is a root of its own and goes.
    Ref<GameObject> keeper = GameObject::Create("keeper");
    Ref<GameObject> child = GameObject::Create("child", &keeper->transform());
    Ref<GameObject> grandchild = GameObject::Create("grandchild", &child->transform());
    Ref<GameObject> loose = GameObject::Create("loose");
    engine::DontDestroyOnLoad(child.get());  // keeps the whole tree from its root

    SceneManager::LoadScene(1);
    Step();

    EXPECT_TRUE(keeper);
    ASSERT_TRUE(child);
    ASSERT_TRUE(grandchild);
    EXPECT_EQ(grandchild->transform().parent(), &child->transform());
    EXPECT_FALSE(loose);

    // A second load shows that being kept is not used up by the first.
    SceneManager::LoadScene(0);
    Step();
    EXPECT_TRUE(grandchild);
}

TEST_F(SceneTest, AsyncLoadLetsTheOldSceneRunOneMoreTick) {
    auto op = SceneManager::LoadSceneAsync(1);
    ASSERT_NE(op, nullptr);
    Step();
    EXPECT_FALSE(op->isDone);
    // Unlike after LoadScene, the menu gets a whole update in the tick after the request; the swap
    // waits for the next one.
    EXPECT_THAT(log, ElementsAre("menu.Update", "menu.LateUpdate"));
    EXPECT_EQ(SceneManager::GetActiveSceneIndex(), 0);

    Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(SceneManager::GetActiveSceneIndex(), 1);
    EXPECT_EQ(GameObject::Find("menu"), nullptr);
}

TEST_F(SceneTest, UnregisteredIndexIsRefusedAndLeavesAPendingLoadAlone) {
    EXPECT_FALSE(engine().RequestLoad(7, false));
    EXPECT_FALSE(engine().RequestLoad(-1, false));
    Step();
    EXPECT_EQ(SceneManager::GetActiveSceneIndex(), 0);

    // The valid request is still pending when 5 is refused. If the refusal cleared or replaced it,
    // the tick would end in scene 0.
    SceneManager::LoadScene(1);
    SceneManager::LoadScene(5);
    Step();
    EXPECT_EQ(SceneManager::GetActiveSceneIndex(), 1);
    for (const char* refused :
         {"scene 7 is not registered", "scene -1 is not registered", "scene 5 is not registered"})
        EXPECT_TRUE(Logged(refused));
}

TEST_F(SceneTest, RefsHeldByKeptObjectsEmptyAcrossTheLoad) {
    class Holder : public engine::Behaviour {
      public:
        Ref<GameObject> sceneObject;
    };
    GameObject* keeper = GameObject::Create("keeper");
    engine::DontDestroyOnLoad(keeper);
    auto* holder = keeper->AddComponent<Holder>();
    // The holder outlives the load but the object it points at does not, so the Ref has to empty
    // itself rather than dangle.
    holder->sceneObject = GameObject::Find("menu");

    SceneManager::LoadScene(1);
    Step();

    EXPECT_FALSE(holder->sceneObject);
}

// A builder wires fields after AddComponent; the scene's behaviours see them in Awake.
class Counter : public engine::Behaviour {
  public:
    int start = 0;
    // Three outcomes can be told apart: -1 if Awake did not run, 0 if it ran before the builder
    // set start, 9 if it ran after.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = start; }
};

TEST(SceneBuild, AwakeSeesTheFieldsTheBuilderWired) {
    engine::Engine engine;
    engine.RegisterScene(3, "counter", [] {
        auto* counter = GameObject::Create("counter")->AddComponent<Counter>();
        // Awake must wait until the builder has returned; run inside AddComponent, it would come
        // before this line.
        counter->start = 9;
    });
    engine.LoadNow(3);
    EXPECT_EQ(engine::FindObjectOfType<Counter>()->seenInAwake, 9);
    // Index 3 is the only one registered, yet the count is 4: it reaches one past the highest
    // index, gaps included.
    EXPECT_EQ(engine.sceneCount(), 4);
}

}  // namespace
}  // namespace engine_test
