// The scoobie mode director: the tutorial hand, the move into the weaving, the bend and the charm
// step by day, and the show-off with its timed actions.
#include "modes/scoobie/gameplay3_manager.h"

#include "engine/time.h"
#include "flow/global_level_manager.h"
#include "flow/saved_keys.h"
#include "modes/scoobie/bend_scoobie.h"
#include "modes/scoobie/change_scooie_parent.h"
#include "modes/scoobie/g3_level_manager.h"
#include "modes/scoobie/rotate_bended_scoobie.h"
#include "modes/thread/destroy_charms_stickers.h"
#include "scoobie_scene.h"
#include "support/game_fixture.h"

using engine::GameObject;
using engine::Vec3;
using scoobie_test::Hidden;
using testing_support::GameFixture;

namespace {

// Plays the scoobie mode director through its steps in a small built scene and checks which
// objects it shows or hides, how it re-parents the cord and what it stores. Build writes the
// preferences, creates the objects, wires them to the director and runs one tick; a test then
// calls one of the director's step methods and moves the clock on to reach its delayed part. The
// pointers below are filled by Build, so a test must call it before it touches them. Later tests
// use the strength of the day number alone to pick a branch.
class ScoobieDirectorTest : public GameFixture {
  protected:
    // The preferences go in before the scene is built, so that start-up code finds them. The
    // defaults describe a player past the tutorial on an early day.
    Gameplay3Manager* Build(int day = 3, int tutorialSeen = 1) {
        SetPref(keys::CurrentLevel, day);
        SetPref(keys::ScoobieGameplay3, tutorialSeen);
        BuildScene([&] {
            flow = GameObject::Create("Flow")->AddComponent<GlobalLevelManager>();
            flow->secondWinScreen = Hidden("Win");
            levels = GameObject::Create("Days")->AddComponent<G3LevelManager>();
            bend = GameObject::Create("Bend")->AddComponent<BendScoobie>();
            remover = GameObject::Create("Remover")->AddComponent<DestroyCharmsStickers>();
            d = GameObject::Create("Director")->AddComponent<Gameplay3Manager>();
            d->handAnimation = Hidden("Hand tutorial");
            // Fields in this list start hidden and those in the next start shown. A check for the
            // opposite state can then pass only if the director switched the object itself.
            for (auto* f : {&d->loopStepIndicator, &d->loopStepIndicator2, &d->loop_HookStep,
                            &d->loop_HookStepUI, &d->charmStepIndicator, &d->chainUI,
                            &d->showoffStep, &d->charms, &d->stickers, &d->colorPalette})
                *f = Hidden("Off");
            for (auto* f : {&d->rollingStepUI, &d->nextButtonRollingToLoop_Hook, &d->rollingStep,
                            &d->bottomDash, &d->hookUI, &d->nextButtonHookToCharm, &d->TopUI,
                            &d->restartButton, &d->directionLight, &d->levelText,
                            &d->gameplay2NextLevelButton, &d->charmRotationGuide})
                *f = GameObject::Create("On");
            d->threadParent = GameObject::Create("Laces");
            d->camera1 = GameObject::Create("Camera");
            scoobie_test::WithAnimator(d->threadParent.get());
            scoobie_test::WithAnimator(d->camera1.get());
            ring = GameObject::Create("Ring");
            rotate = ring->AddComponent<RotateBendedScoobie>();
            // Starts disabled so that the day six test can see the director enable it, and the day
            // five test can see it left alone.
            rotate->setEnabled(false);
            d->scoobie = GameObject::Create("Cord");
            scoobie_test::WithRenderer(d->scoobie.get(), 2);
            scoobie_test::WithAnimator(d->scoobie.get());
            // The ring is the parent that the cord is expected to hang from on day six.
            d->scoobie->AddComponent<ChangeScooieParent>()->Parent = ring;
            bend->scoobie = d->scoobie;
            d->chainAttachmentCubesScoobie = GameObject::Create("Holders");
            d->hand = GameObject::Create("Hand");
            // The offset and the scale of 2 tell world space from local space. A show-off position
            // p written as a local one would land at 2p + (1, 2, 3), and a local scale of 72.322
            // would read as 144.644.
            d->hand->transform().setPosition({1, 2, 3});
            d->hand->transform().setLocalScale(Vec3(2.0f));
        });
        // One tick lets the components start before the test calls into them.
        Step();
        return d;
    }
    GlobalLevelManager* flow = nullptr;
    G3LevelManager* levels = nullptr;
    BendScoobie* bend = nullptr;
    DestroyCharmsStickers* remover = nullptr;
    Gameplay3Manager* d = nullptr;
    GameObject* ring = nullptr;
    RotateBendedScoobie* rotate = nullptr;
};

TEST_F(ScoobieDirectorTest, TheTutorialHandShowsOnTheFirstGameOnly) {
    Build(0, 0);
    EXPECT_TRUE(d->handAnimation->activeSelf());
    EXPECT_EQ(Pref(keys::ScoobieGameplay3), 1);
    // A stored day of 0 is raised to 1 and written back, so the preference and currentLevel agree.
    EXPECT_EQ(Pref(keys::CurrentLevel), 1);
    EXPECT_EQ(d->currentLevel, 1);
    // The first game is abandoned: the scene is built again.
    engine::DestroyImmediate(&d->gameObject());
    // Build overwrites the tutorial preference, so the value the first game stored is read and
    // passed back in.
    Build(1, Pref(keys::ScoobieGameplay3));
    EXPECT_FALSE(d->handAnimation->activeSelf());
}

TEST_F(ScoobieDirectorTest, RollingToLoopSwapsTheStepsAndShowsTheLoopPanelTwoSecondsLater) {
    Build();
    d->Gameplay3Step2();
    EXPECT_FALSE(d->rollingStep->activeSelf() || d->rollingStepUI->activeSelf() ||
                 d->nextButtonRollingToLoop_Hook->activeSelf() || d->bottomDash->activeSelf());
    EXPECT_TRUE(d->loop_HookStep->activeSelf() && d->loopStepIndicator2->activeSelf());
    EXPECT_TRUE(scoobie_test::AnimatorOn(d->threadParent) && scoobie_test::AnimatorOn(d->camera1));
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::LightImpact), 1);
    // The two steps bracket the two-second delay: 1.9 s is still short of it and 2.1 s is past it,
    // with 0.1 s to spare on each side for the tick length.
    StepSeconds(1.9f);
    EXPECT_FALSE(d->loop_HookStepUI->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(d->loop_HookStepUI->activeSelf());
}

// Day 5 is the last day on which the day manager sets its bypass flag, and the charm panel is
// skipped here. Day 6, in the next test, makes the same call and takes the other way.
TEST_F(ScoobieDirectorTest, DayFiveGoesFromTheHookStraightToTheShowOffFourSecondsLater) {
    Build(5);
    d->Gameplay3Step3();
    EXPECT_TRUE(bend->startBending);
    EXPECT_TRUE(scoobie_test::AnimatorOn(d->scoobie));
    EXPECT_FALSE(d->hookUI->activeSelf() || d->nextButtonHookToCharm->activeSelf());
    StepSeconds(3.9f);
    EXPECT_FALSE(d->startProgress);
    StepSeconds(0.2f);
    EXPECT_TRUE(d->startProgress);
    EXPECT_FALSE(d->chainUI->activeSelf());
    // The cord's animator is on right after the hook step and must be off again once the four
    // seconds are over.
    EXPECT_FALSE(scoobie_test::AnimatorOn(d->scoobie));
    // The holders go under the cord on both days; only the cord's own parent and the ring's
    // turning differ.
    EXPECT_EQ(d->chainAttachmentCubesScoobie->transform().parent(), &d->scoobie->transform());
    EXPECT_FALSE(rotate->enabled());
}

TEST_F(ScoobieDirectorTest, DaySixHangsTheCordOnItsTurningParentAndOpensTheCharmPanel) {
    Build(6);
    d->Gameplay3Step3();
    // The same four-second wait as on day five, checked only from its far side.
    StepSeconds(4.1f);
    EXPECT_FALSE(d->startProgress);
    EXPECT_TRUE(d->chainUI->activeSelf());
    EXPECT_EQ(d->scoobie->transform().parent(), &ring->transform());
    EXPECT_EQ(d->chainAttachmentCubesScoobie->transform().parent(), &d->scoobie->transform());
    EXPECT_TRUE(rotate->enabled());
}

TEST_F(ScoobieDirectorTest, TheTabsSwapThePanelsAndThePaletteButtonsShowAndHide) {
    Build(11);
    d->Stickers();
    EXPECT_TRUE(d->stickers->activeSelf());
    EXPECT_FALSE(d->charms->activeSelf() || d->gameplay2NextLevelButton->activeSelf() ||
                 d->charmRotationGuide->activeSelf());
    d->Charms();
    EXPECT_TRUE(d->charms->activeSelf());
    EXPECT_FALSE(d->stickers->activeSelf());
    d->OpenColorPalette();
    EXPECT_TRUE(d->colorPalette->activeSelf());
    d->CloseColorPalette();
    EXPECT_FALSE(d->colorPalette->activeSelf());
    // Four calls were made, Stickers, Charms, open and close, and each adds one light impact.
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::LightImpact), 4);
}

TEST_F(ScoobieDirectorTest, WithVibrationsOffNoButtonPlaysAHaptic) {
    // A stored 1 means that vibrations are off, the reverse of what the key's name suggests.
    SetPref(keys::Vibrations, 1);
    Build(11);
    d->Gameplay3Step2();
    d->Stickers();
    d->OpenColorPalette2();
    EXPECT_TRUE(haptics().Records().empty());
    // Shows that the step really ran; without this, the empty haptic log would also fit a call
    // that did nothing.
    EXPECT_TRUE(d->loop_HookStep->activeSelf());
}

TEST_F(ScoobieDirectorTest, TheShowOffPosesTheCordOnTheHandAndStopsTurningAndRemoving) {
    Build(7);
    d->Gameplay3Showoff();
    engine::Transform& cord = d->scoobie->transform();
    EXPECT_EQ(cord.parent(), &d->hand->transform());
    // position() is in world space, so the hand's offset and scale must already be cancelled out.
    EXPECT_NEAR(glm::distance(cord.position(), Gameplay3Manager::kShowOffPosition), 0.0f, 1e-3f);
    // Compares the angle between the two rotations, because one rotation can be written as several
    // Euler triples.
    EXPECT_LT(engine::Angle(cord.rotation(), engine::Euler(Gameplay3Manager::kShowOffEuler)),
              0.01f);
    EXPECT_NEAR(cord.lossyScale().x, 72.322f, 1e-3f);  // kept through the re-parenting
    EXPECT_TRUE(d->showoffStep->activeSelf());
    EXPECT_FALSE(d->directionLight->activeSelf() || d->levelText->activeSelf() ||
                 d->TopUI->activeSelf() || d->restartButton->activeSelf());
    // Both flags are needed: one keeps the ring from turning under the finger, the other keeps
    // decorations from being removed during the show-off.
    EXPECT_TRUE(rotate->stopRotation);
    EXPECT_TRUE(remover->stopDestroy);
}

TEST_F(ScoobieDirectorTest, OneLongTickPastTwoAndAHalfSecondsPlaysTakesPicturesAndCompletes) {
    Build(25);
    d->Gameplay3Showoff();
    // 0.4 s is short of the first threshold at 0.5 s, so nothing has fired yet.
    Step(1, 0.4f);
    EXPECT_FALSE(d->once4);
    engine::Time::timeScale = 10.0f;  // one tick of 2.2 s of game time
    // The clock goes from 0.4 s to 2.6 s in a single tick, past 0.5, 2 and 2.5 s at once. All
    // three actions must still run, so they can't depend on a tick falling between two thresholds.
    Step(1, 0.22f);
    // timeScale is static, so it is put back before the further steps below.
    engine::Time::timeScale = 1.0f;
    EXPECT_TRUE(d->once4 && d->once && d->once2);
    // Finishing day 25 stores 20 and not 26, whereas day 2 in the next test moves on to 3. The
    // event still carries the day that was played.
    EXPECT_EQ(Pref(keys::CurrentLevel), 20);
    EXPECT_TRUE(flow->secondWinScreen->activeSelf());
    ASSERT_EQ(analytics().Events().size(), 1u);
    EXPECT_EQ(analytics().Events()[0].name, "Level 25");
    // Five more seconds past the last threshold must not complete the level a second time.
    Step(10, 0.5f);
    EXPECT_EQ(analytics().Events().size(), 1u);
}

TEST_F(ScoobieDirectorTest, TheShowOffThresholdsAreStrict) {
    Build(2);
    d->Gameplay3Showoff();
    // Steps of 0.25 s are exact in binary floating point, so the sums hit 0.5, 2 and 2.5 s with no
    // rounding, which a test of strict comparison needs.
    Step(2, 0.25f);  // exactly 0.5 s
    EXPECT_FALSE(d->once4);
    Step(1, 0.25f);
    EXPECT_TRUE(d->once4);
    Step(5, 0.25f);  // exactly 2 s
    EXPECT_FALSE(d->once);
    // The running total is 0.5, 0.75, 2 and now 2.5 s. The second action fired at 2.25 s; the
    // third waits until the clock is beyond 2.5 s, here at 2.51 s.
    Step(2, 0.25f);  // exactly 2.5 s
    EXPECT_TRUE(d->once);
    EXPECT_FALSE(d->once2);
    Step(1, 0.01f);
    EXPECT_TRUE(d->once2);
    EXPECT_EQ(Pref(keys::CurrentLevel), 3);
}

}  // namespace
