// The order of a behaviour's calls, activation of objects and their children, the build scope,
// and changes to the scene made while it is being updated.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, CallsComeInLifecycleOrder) {
    GameObject* object = GameObject::Create("o");
    Recorder* r = AddRecorder(object, log, "r");
    // FixedUpdate is logged only on request, which keeps it out of the logs the other tests
    // expect.
    r->recordFixed = true;
    Step(2);
    // Destroy only queues the object: it still gets the whole third tick, and OnDisable and
    // OnDestroy come after that tick's LateUpdate.
    engine::Destroy(object);
    Step();

    EXPECT_THAT(log, ElementsAre("r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update",
                                 "r.LateUpdate", "r.FixedUpdate", "r.Update", "r.LateUpdate",
                                 "r.FixedUpdate", "r.Update", "r.LateUpdate", "r.OnDisable",
                                 "r.OnDestroy"));
}

TEST_F(LifecycleTest, StartRunsOnceAndDisabledBehavioursGetNoUpdates) {
    Recorder* r = AddRecorder(GameObject::Create("o"), log, "r");
    Step();
    r->setEnabled(false);
    // This tick adds nothing to the log. Enabling again brings a second OnEnable but no second
    // Start.
    Step();
    r->setEnabled(true);
    Step();

    EXPECT_THAT(log, ElementsAre("r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                 "r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"));
}

TEST_F(LifecycleTest, BehaviourDisabledBeforeWakingAwakesButStartsOnlyOnceEnabled) {
    Recorder* r = nullptr;
    {
        // Without the scope, AddRecorder would run Awake and OnEnable at once, before the
        // behaviour could be disabled.
        engine::BuildScope scope;
        r = AddRecorder(GameObject::Create("o"), log, "r");
        r->setEnabled(false);
    }
    Step(2);
    // Being disabled does not hold back Awake, only OnEnable and Start. An inactive object, in
    // contrast, holds back all three.
    EXPECT_THAT(log, ElementsAre("r.Awake"));

    r->setEnabled(true);
    Step();
    EXPECT_THAT(log, ElementsAre("r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* object = GameObject::Create("o");
    object->SetActive(false);
    AddRecorder(object, log, "r");
    Step(2);
    EXPECT_THAT(log, IsEmpty());

    object->SetActive(true);
    // Waking happens inside SetActive itself, with no tick in between. Start waits for the Step
    // that follows.
    EXPECT_THAT(log, ElementsAre("r.Awake", "r.OnEnable"));
    Step();
    EXPECT_THAT(log, ElementsAre("r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"));
}

TEST_F(LifecycleTest, ObjectNeverActivatedGetsNoOnDestroy) {
    GameObject* object = GameObject::Create("o");
    object->SetActive(false);
    AddRecorder(object, log, "r");
    // The behaviour never had its Awake, so teardown skips OnDisable and OnDestroy as well.
    engine::DestroyImmediate(object);
    EXPECT_THAT(log, IsEmpty());
}

// parent -> child -> grandchild, each with a recorder.
class HierarchyTest : public EngineTest {
  protected:
    void SetUp() override {
        parent = GameObject::Create("parent");
        child = GameObject::Create("child", &parent->transform());
        grandchild = GameObject::Create("grandchild", &child->transform());
        AddRecorder(parent, log, "p");
        AddRecorder(child, log, "c");
        AddRecorder(grandchild, log, "g");
        // One tick gets Awake, OnEnable and Start out of the way. With the log cleared, the tests
        // see only the calls they cause themselves.
        Step();
        log.clear();
    }
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    GameObject* grandchild = nullptr;
};

TEST_F(HierarchyTest, SetActiveCascadesDownAndBack) {
    parent->SetActive(false);
    EXPECT_THAT(log, ElementsAre("p.OnDisable", "c.OnDisable", "g.OnDisable"));
    // activeSelf is the object's own switch and is not touched by the cascade. activeInHierarchy
    // also depends on the parents above it.
    EXPECT_TRUE(grandchild->activeSelf());
    EXPECT_FALSE(grandchild->activeInHierarchy());
    Step();
    EXPECT_THAT(log, ElementsAre("p.OnDisable", "c.OnDisable", "g.OnDisable"));

    log.clear();
    parent->SetActive(true);
    EXPECT_THAT(log, ElementsAre("p.OnEnable", "c.OnEnable", "g.OnEnable"));
    EXPECT_TRUE(grandchild->activeInHierarchy());
}

TEST_F(HierarchyTest, ChildSwitchedOffStaysOffWhenParentReturns) {
    // The child's own switch is now off, so the parent coming back cannot wake it, nor the
    // grandchild below it.
    child->SetActive(false);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_FALSE(grandchild->activeInHierarchy());

    log.clear();
    Step();
    EXPECT_THAT(log, ElementsAre("p.Update", "p.LateUpdate"));

    log.clear();
    // The grandchild was never switched off itself, so it returns together with the child.
    child->SetActive(true);
    EXPECT_THAT(log, ElementsAre("c.OnEnable", "g.OnEnable"));
}

TEST_F(HierarchyTest, ReparentingUnderAnInactiveObjectDeactivates) {
    GameObject* shelf = GameObject::Create("shelf");
    shelf->SetActive(false);
    // Moving an object works out its activity again at once. Only the moved grandchild is
    // disabled, as its old parents stay active.
    grandchild->transform().SetParent(&shelf->transform());
    EXPECT_THAT(log, ElementsAre("g.OnDisable"));
    EXPECT_FALSE(grandchild->activeInHierarchy());
}

// Copies a field in Awake, so a test can see whether it was wired before Awake ran.
class Wired : public engine::Behaviour {
  public:
    int price = 0;
    Ref<GameObject> partner;
    // Starts at -1 so that "Awake has not run" can be told from "Awake ran before the price was
    // set", which would leave 0.
    int priceSeenInAwake = -1;
    bool partnerSeenInAwake = false;
    void Awake() override {
        priceSeenInAwake = price;
        partnerSeenInAwake = static_cast<bool>(partner);
    }
};

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilFieldsAreWired) {
    Wired* wired = nullptr;
    {
        engine::BuildScope scope;
        wired = GameObject::Create("shop")->AddComponent<Wired>();
        wired->price = 12;
        wired->partner = GameObject::Create("till");
        EXPECT_EQ(wired->priceSeenInAwake, -1) << "Awake ran inside the build scope";
    }
    EXPECT_EQ(wired->priceSeenInAwake, 12);
    EXPECT_TRUE(wired->partnerSeenInAwake);
}

TEST_F(LifecycleTest, NestedBuildScopesWakeWhenTheOutermostCloses) {
    Wired* wired = nullptr;
    {
        engine::BuildScope outer;
        {
            engine::BuildScope inner;
            wired = GameObject::Create("shop")->AddComponent<Wired>();
        }
        // The inner scope has already closed here. Had it woken the behaviour, Awake would have
        // copied the price 0 and not 5.
        wired->price = 5;
    }
    EXPECT_EQ(wired->priceSeenInAwake, 5);
}

// Spawns one recorder during its first Update.
class Spawner : public engine::Behaviour {
  public:
    std::vector<std::string>* log = nullptr;
    bool spawned = false;
    void Update() override {
        // Without this guard a new recorder would be spawned every tick and the second Step would
        // log another Awake and OnEnable.
        if (spawned) return;
        spawned = true;
        AddRecorder(GameObject::Create("spawned"), *log, "s");
    }
};

TEST_F(LifecycleTest, BehaviourCreatedDuringUpdateStartsNextTick) {
    GameObject::Create("spawner")->AddComponent<Spawner>()->log = &log;
    Step();
    // Awake and OnEnable run inside the spawner's Update, but the newcomer gets no part of the
    // running tick, not even its LateUpdate.
    EXPECT_THAT(log, ElementsAre("s.Awake", "s.OnEnable"));
    Step();
    EXPECT_THAT(log, ElementsAre("s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"));
}

// Destroys the objects it is given during Update, queued or at once.
class Killer : public engine::Behaviour {
  public:
    std::vector<Ref<GameObject>> queued;
    std::vector<Ref<GameObject>> immediate;
    bool destroySelf = false;
    void Update() override {
        for (const auto& o : queued) engine::Destroy(o.get());
        for (const auto& o : immediate) engine::DestroyImmediate(o.get());
        if (destroySelf) engine::Destroy(&gameObject());
    }
};

TEST_F(LifecycleTest, DestroyingDuringUpdateIsSafe) {
    Recorder* before = AddRecorder(GameObject::Create("before"), log, "b");
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    Recorder* queued = AddRecorder(GameObject::Create("queued"), log, "q");
    Recorder* immediate = AddRecorder(GameObject::Create("immediate"), log, "i");
    killer->queued = {&queued->gameObject()};
    // One of these has already had its Update and the other is still waiting for it, so the list
    // being walked loses entries on both sides of the killer.
    killer->immediate = {&immediate->gameObject(), &before->gameObject()};
    killer->destroySelf = true;
    // The raw pointer is left dangling once the killer is gone, while a Ref can still be asked and
    // then reads false.
    const Ref<Killer> killerRef = killer;
    Step();
    // Three recorders times three calls make 9, and b.Update is the tenth. The killer runs right
    // after b, so the teardown of i and b comes next in the log.
    log.erase(log.begin(), log.begin() + 10);  // Awake, OnEnable, Start of b, q, i, then b.Update

    // The queued one still finishes the frame; the immediate ones go at once.
    EXPECT_THAT(log, ElementsAre("i.OnDisable", "i.OnDestroy", "b.OnDisable", "b.OnDestroy",
                                 "q.Update", "q.LateUpdate", "q.OnDisable", "q.OnDestroy"));
    EXPECT_FALSE(killerRef);
    EXPECT_TRUE(engine::CurrentWorld().objects().empty());
    log.clear();
    Step();
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrderAfterRemovals) {
    AddRecorder(GameObject::Create("a"), log, "a");
    Recorder* b = AddRecorder(GameObject::Create("b"), log, "b");
    AddRecorder(GameObject::Create("c"), log, "c");
    Step();
    engine::Destroy(&b->gameObject());
    // Added in the same tick that b goes, to check that d lines up after c and does not slip into
    // the place b leaves.
    AddRecorder(GameObject::Create("d"), log, "d");
    Step();
    log.clear();
    Step();
    EXPECT_THAT(log, ElementsAre("a.Update", "c.Update", "d.Update", "a.LateUpdate", "c.LateUpdate",
                                 "d.LateUpdate"));
}

// Changes the scene from inside its own teardown calls.
class RestlessTeardown : public engine::Behaviour {
  public:
    std::vector<std::string>* log = nullptr;
    // Adds a component to an object that is already being torn down, so the list of components
    // grows during the walk.
    void OnDisable() override { AddRecorder(&gameObject(), *log, "late"); }
    void OnDestroy() override {
        // Gives the dying object a new child, which has to go with it and not stay behind in the
        // world.
        GameObject::Create("orphan", &transform());
        if (auto* sibling = gameObject().GetComponent<Recorder>())
            engine::DestroyImmediate(sibling);
    }
};

TEST_F(LifecycleTest, TeardownThatChangesItsOwnObjectIsSafe) {
    GameObject* object = GameObject::Create("o");
    AddRecorder(object, log, "first");
    object->AddComponent<RestlessTeardown>()->log = &log;
    AddRecorder(object, log, "last");
    Step();
    log.clear();

    engine::DestroyImmediate(object);
    // Two more ticks, so that anything left behind would get the chance to wake or update and show
    // up in the log.
    Step(2);

    // The sibling destroyed from OnDestroy had already been torn down: nothing runs twice, and
    // the recorder added during teardown never wakes.
    EXPECT_THAT(
        log, ElementsAre("first.OnDisable", "first.OnDestroy", "last.OnDisable", "last.OnDestroy"));

    for (const auto& o : engine::CurrentWorld().objects()) EXPECT_NE(o->name, "orphan");
    // Counts the behaviours too, since a leftover that never woke would leave no trace in the log.
    EXPECT_EQ(engine::CurrentWorld().behaviourCount(), 0u);
}

// Takes its parent down with it, at once, from its own OnDestroy.
class ParentBreaker : public engine::Behaviour {
  public:
    void OnDestroy() override {
        // A root object has no parent, so the pointer must be checked before use.
        if (Transform* parent = transform().parent())
            engine::DestroyImmediate(&parent->gameObject());
    }
};

TEST_F(LifecycleTest, ChildThatDestroysItsParentFromOnDestroyIsSafe) {
    GameObject* bracelet = GameObject::Create("bracelet");
    AddRecorder(bracelet, log, "bracelet");
    GameObject* bead = GameObject::Create("bead", &bracelet->transform());
    bead->AddComponent<ParentBreaker>();
    GameObject::Create("sibling", &bracelet->transform());
    // Awake and OnEnable were logged as soon as the recorder was added, without a Step, and must
    // not mix with the teardown calls.
    log.clear();

    // The bead's OnDestroy destroys the bracelet, whose children include the bead still being
    // destroyed, so the teardown comes back to an object it has already begun.
    engine::DestroyImmediate(bead);

    // Each call appears once, and the sibling goes too because destroying a parent takes its
    // children along.
    EXPECT_THAT(log, ElementsAre("bracelet.OnDisable", "bracelet.OnDestroy"));
    EXPECT_TRUE(engine::CurrentWorld().objects().empty());
}

}  // namespace
}  // namespace engine_test
