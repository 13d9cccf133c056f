// The thread mode director: start-up, the pull of the control points, the dissolve, the bend
// step and the show-off with its timed actions.
#include "modes/thread/gameplay1_manager.h"

#include "content/primitive_meshes.h"
#include "engine/mesh_filter.h"
#include "engine/time.h"
#include "flow/global_level_manager.h"
#include "flow/saved_keys.h"
#include "modes/thread/destroy_charms_stickers.h"
#include "modes/thread/g1_level_manager.h"
#include "modes/thread/rotate_bracelet.h"
#include "support/game_fixture.h"
#include "thread_scene.h"

using engine::GameObject;
using engine::Vec3;
using testing_support::GameFixture;

namespace {

class DirectorTest : public GameFixture {
  protected:
    // The prefs are written before the scene is built because the director reads them as it
    // starts, so changing them after Build would come too late. The defaults are day 3 with the
    // tutorial already seen.
    Gameplay1Manager* Build(int day = 3, int tutorialSeen = 1) {
        SetPref(keys::CurrentLevel, day);
        SetPref(keys::ThreadGameplay, tutorialSeen);
        BuildScene([&] {
            flow = GameObject::Create("Flow")->AddComponent<GlobalLevelManager>();
            flow->secondWinScreen = thread_test::Hidden("Win");
            levels = GameObject::Create("Levels")->AddComponent<G1LevelManager>();
            d = GameObject::Create("Director")->AddComponent<Gameplay1Manager>();
            d->handAnimation = thread_test::Hidden("Hand tutorial");
            d->threadSelectionGuide = thread_test::Hidden("Guide");
            d->woolUI = GameObject::Create("Wool strip");
            GameObject::Create("Scroll", &d->woolUI->transform())->AddComponent<engine::Animator>();
            d->combineThreadParent = GameObject::Create("Loose threads");
            for (auto* f : {&d->thread1Transfer, &d->thread2Transfer, &d->thread3Transfer}) {
                *f = GameObject::Create("Copy", &d->combineThreadParent->transform());
                (*f)->AddComponent<engine::MeshFilter>();
                (*f)->AddComponent<engine::MeshRenderer>();
            }
            for (auto* f : {&d->rope1, &d->rope2, &d->rope3}) {
                *f = GameObject::Create("Rope");
                (*f)->AddComponent<engine::MeshFilter>()->sharedMesh = content::MakeBox();
                // Ropes 1 and 3 share one material name and rope 2 has another, so three ropes
                // give two distinct names. The dissolve test relies on this when it expects two
                // combined materials.
                thread_test::WithRenderer(f->get())->sharedMaterial()->name =
                    f == &d->rope2 ? "wool b" : "wool a";
            }
            GameObject* root = GameObject::Create("Bracelet root");
            // It starts disabled so that a test can see the director switch it on.
            root->AddComponent<RotateBracelet>()->setEnabled(false);
            d->twistedthreadRopeModel = GameObject::Create("Twisted", &root->transform());
            thread_test::WithRenderer(d->twistedthreadRopeModel.get(), 2);
            d->hookUI = thread_test::Hidden("Hook panel");
            d->charmUI = thread_test::Hidden("Charm panel");
            d->hand = GameObject::Create("Hand");
            d->hand->transform().setPosition({1, 2, 3});
            for (auto* f :
                 {&d->movementPoint1, &d->movementPoint3, &d->finalPosition1, &d->finalPosition3})
                *f = GameObject::Create("Point");
            remover = GameObject::Create("Remover")->AddComponent<DestroyCharmsStickers>();
        });
        Step();
        return d;
    }
    float Distance(const engine::Ref<GameObject>& o, int i) {
        return o->GetComponent<engine::MeshRenderer>()
            ->materials()[static_cast<std::size_t>(i)]
            ->GetFloat("_Distance");
    }
    GlobalLevelManager* flow = nullptr;
    G1LevelManager* levels = nullptr;
    Gameplay1Manager* d = nullptr;
    DestroyCharmsStickers* remover = nullptr;
};

TEST_F(DirectorTest, AFirstPlayShowsTheHandTutorialOnce) {
    Build(0, 0);
    EXPECT_TRUE(d->handAnimation->activeSelf());
    EXPECT_EQ(Pref(keys::ThreadGameplay), 1);
    EXPECT_EQ(Pref(keys::CurrentLevel), 1);
    EXPECT_EQ(d->currentLevel, 1);
    // The first director has to be gone at once, not at the end of a frame, so that the second one
    // starts up without it.
    engine::DestroyImmediate(&d->gameObject());
    Build(4, 1);
    EXPECT_FALSE(d->handAnimation->activeSelf());
}

TEST_F(DirectorTest, TheWoolStripStopsScrollingAfterTwoAndAHalfSeconds) {
    Build();
    auto* scroll = d->woolUI->GetComponentInChildren<engine::Animator>();
    StepSeconds(2.4f);
    EXPECT_TRUE(scroll->enabled());
    StepSeconds(0.2f);
    EXPECT_FALSE(scroll->enabled());
    EXPECT_TRUE(d->threadSelectionGuide->activeSelf());
}

TEST_F(DirectorTest, ControlPointsHeadForTheNearerTargetAndCrossOnATie) {
    Build();
    // Both points start at the origin, 10 units from either target, so this is a tie and each
    // heads for the other's target. A tick covers a fifth of the way left: 0 to -2, then a fifth
    // of the remaining 8, giving -3.6. On the second tick -10 is simply the nearer target for the
    // first point.
    d->finalPosition1->transform().setPosition({10, 0, 0});
    d->finalPosition3->transform().setPosition({-10, 0, 0});
    d->startMovementCalculation = true;
    Step();
    EXPECT_EQ(d->movementPoint1->transform().position(), Vec3(-2, 0, 0));  // tie: crosses
    EXPECT_EQ(d->movementPoint3->transform().position(), Vec3(2, 0, 0));
    Step();
    EXPECT_EQ(d->movementPoint1->transform().position(), Vec3(-3.6f, 0, 0));
}

TEST_F(DirectorTest, TheDissolveRunsTwoSecondsWritingBothDistancesThenOpensTheHookPanel) {
    Build();
    levels->braceletList = {d->twistedthreadRopeModel, GameObject::Create("Spare")};
    d->NextButtonTwistingToBending();
    EXPECT_EQ(d->materialLenghtTwistedMesh, 2);
    EXPECT_TRUE(d->rope1->activeSelf());
    // Four ticks of 0.1 s leave the dissolve clock at only 0.1, since the dissolve starts after a
    // wait. The twisted model then stands at 1.3 + 4 = 5.3 and the loose threads at 27 - 1.35 =
    // 25.65.
    StepSeconds(0.3f, 0.1f);
    Step(1, 0.1f);
    ASSERT_TRUE(d->startChangingMesh);
    EXPECT_FALSE(d->rope1->activeSelf());
    EXPECT_EQ(d->materialLenghtCombinedMesh, 2);  // one per material name
    EXPECT_FALSE(d->startMovementCalculation);
    EXPECT_FLOAT_EQ(Distance(d->twistedthreadRopeModel, 1), 13.0f * 0.1f + 4.0f);
    EXPECT_FLOAT_EQ(Distance(d->combineThreadParent, 0), 27.0f - 13.5f * 0.1f);
    // deltaTime is the director's running dissolve clock, not the length of a frame. From 0.1 it
    // takes 13 ticks of 0.15 to reach 2.05, where the two values are 30.65 and -0.675, just past
    // the 30 and 0 of exactly two seconds. The limit of 40 ends the loop if the clock stands
    // still.
    for (int i = 0; i < 40 && d->deltaTime <= 2.0f; ++i) Step(1, 0.15f);
    EXPECT_GT(d->deltaTime, 2.0f);  // the last write overshoots by part of a tick
    EXPECT_FLOAT_EQ(d->finalModelValue, 13.0f * d->deltaTime + 4.0f);
    EXPECT_GT(Distance(d->twistedthreadRopeModel, 0), 30.0f);
    EXPECT_LT(d->initialModelValue, 0.0f);
    // The tick that passes two seconds still writes its values. Closing down is left to the next
    // one, which clears the flag, opens the panel and destroys the spare bracelet.
    EXPECT_TRUE(d->startChangingMesh);
    EXPECT_FALSE(d->hookUI->activeSelf());
    Step(1, 0.1f);
    EXPECT_FALSE(d->startChangingMesh);
    EXPECT_TRUE(d->hookUI->activeSelf());
    EXPECT_FALSE(levels->braceletList[1]);
    const float last = d->finalModelValue;
    Step(5, 0.1f);
    EXPECT_EQ(d->finalModelValue, last);
}

TEST_F(DirectorTest, EarlyDaysGoStraightToTheShowOffFourSecondsAfterTheHook) {
    Build(3);
    ASSERT_TRUE(levels->bypassCharm_Sticker);
    d->NextButtonHooktoCharm();
    StepSeconds(3.9f);
    EXPECT_FALSE(d->showLevelProgression);
    StepSeconds(0.2f);
    EXPECT_TRUE(d->showLevelProgression);
    EXPECT_FALSE(d->charmUI->activeSelf());
    EXPECT_TRUE(RotateBracelet::get->enabled());
}

TEST_F(DirectorTest, LaterDaysOpenTheCharmPanelInstead) {
    // Day 3 takes the short way and day 7 does not. The two tests leave the exact changeover day
    // between them open.
    Build(7);
    d->NextButtonHooktoCharm();
    StepSeconds(4.1f);
    EXPECT_FALSE(d->showLevelProgression);
    EXPECT_TRUE(d->charmUI->activeSelf());
}

TEST_F(DirectorTest, TheShowOffPosesTheBraceletOnTheHand) {
    Build();
    d->Showoff();
    engine::Transform* root = d->twistedthreadRopeModel->transform().parent();
    EXPECT_EQ(root->parent(), &d->hand->transform());
    // The hand stands at (1, 2, 3), so a pose written as a local position would miss the constant,
    // which is compared in world space.
    EXPECT_NEAR(glm::distance(root->position(), Gameplay1Manager::kShowOffPosition), 0.0f, 1e-4f);
    EXPECT_NEAR(root->localScale().x, 0.1053f, 1e-6f);
    EXPECT_TRUE(root->gameObject().activeSelf());
    EXPECT_TRUE(RotateBracelet::get->stopRotation);
    EXPECT_TRUE(remover->stopDestroy);
}

TEST_F(DirectorTest, OneLongTickPastThreeAndAHalfSecondsTakesThePicturesThenCompletes) {
    Build(25);
    d->Showoff();
    Step(1, 0.4f);
    EXPECT_EQ(Pref(keys::CurrentLevel), 25);
    engine::Time::timeScale = 10.0f;  // one tick of 3.3 s of game time
    // The 0.33 s tick counts as 3.3 s, so the show-off clock jumps from 0.4 to 3.7 and the timed
    // actions fall due together. They must all run in this one tick.
    Step(1, 0.33f);
    // timeScale is static, so it has to go back to 1 or later ticks, here and in other tests,
    // would run tenfold.
    engine::Time::timeScale = 1.0f;
    EXPECT_TRUE(d->once2 && d->once3 && d->once4);
    // Completing day 25 stores 20, yet the event below still says 25, so its name comes from the
    // day played and not from the value stored afterwards.
    EXPECT_EQ(Pref(keys::CurrentLevel), 20);
    EXPECT_TRUE(flow->secondWinScreen->activeSelf());
    ASSERT_EQ(analytics().Events().size(), 1u);
    EXPECT_EQ(analytics().Events()[0].name, "Level 25");
    // Five more seconds add no second event, so completion runs once.
    Step(10, 0.5f);
    EXPECT_EQ(analytics().Events().size(), 1u);
}

}  // namespace
