// Thread selection: nails taken for good, the rope counter stepping by two, the release phase,
// and the check that both threads are nailed.
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "flow/saved_keys.h"
#include "modes/thread/check_roap_nailed.h"
#include "modes/thread/fixed_control_movement.h"
#include "modes/thread/fixed_point.h"
#include "modes/thread/g1_level_manager.h"
#include "modes/thread/moveable_point.h"
#include "modes/thread/nails_data.h"
#include "modes/thread/thread_post_behaviour.h"
#include "modes/thread/wool_3d_thread.h"
#include "support/game_fixture.h"
#include "thread_scene.h"

using engine::GameObject;
using engine::Vec3;
using testing_support::GameFixture;
using thread_test::Box;

namespace {

// Builds a trigger box tagged "Nails" at the given place and marks which nail it is. With n = 2
// the flags come out false, true, false; an n outside 1 to 3 would leave all three false.
GameObject* Nail(int n, Vec3 at) {
    GameObject* nail = Box("Nails", at, Vec3(0.3f));
    auto* data = nail->AddComponent<NailsData>();
    data->isNail1 = n == 1, data->isNail2 = n == 2, data->isNail3 = n == 3;
    return nail;
}

class FixedPointTest : public GameFixture {};

// The nail sits at the origin and both rope ends start five units away on opposite sides. They are
// then moved onto it one after the other, so the order in which they reach the nail is fixed by
// the test and not by the physics.
TEST_F(FixedPointTest, ANailTakenByOneRopeIsRetiredForTheOthers) {
    CheckRoapNailed* check = nullptr;
    FixedPoint *first = nullptr, *second = nullptr;
    GameObject* nail = nullptr;
    BuildScene([&] {
        check = GameObject::Create("Check")->AddComponent<CheckRoapNailed>();
        nail = Nail(2, {0, 0, 0});
        first = Box("RopeFixedPoint", {5, 0, 0}, Vec3(0.2f))->AddComponent<FixedPoint>();
        second = Box("RopeFixedPoint3", {-5, 0, 0}, Vec3(0.2f))->AddComponent<FixedPoint>();
        // The knot starts hidden with a red of alpha 0.2. The effects are later expected to be red
        // with alpha 1, which shows that the hue is copied from the knot while the opacity is not.
        first->knotRope = thread_test::Hidden("Knot");
        thread_test::WithRenderer(first->knotRope.get())
            ->sharedMaterial()
            ->setColor({1, 0, 0, 0.2f});
        first->effect2 = GameObject::Create("Effect2")->AddComponent<engine::ParticleSystem>();
        first->effect3 = GameObject::Create("Effect3")->AddComponent<engine::ParticleSystem>();
    });
    // One frame with the ends still apart, so that the contact below is a new one.
    Step();
    first->transform().setPosition({0, 0, 0});
    Step();
    EXPECT_TRUE(first->nailHit && first->nail2 && !first->nail1 && !first->nail3);
    // Losing the "Nails" tag in the frame of the hit is the visible sign that the nail is taken.
    // The second end, put on the same spot below, gets no hit and leaves the counter at 1.
    EXPECT_EQ(nail->tag, "Untagged");
    EXPECT_EQ(check->counter, 1);
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::HeavyImpact), 1);
    second->transform().setPosition({0, 0, 0});
    Step();
    EXPECT_FALSE(second->nailHit);
    EXPECT_EQ(check->counter, 1);
    // The knot appears after a delay: it is still hidden a quarter of a second on and shows within
    // the next tenth. The two checks bracket that moment without depending on the exact frame.
    StepSeconds(0.25f);
    EXPECT_FALSE(first->knotRope->activeSelf());
    StepSeconds(0.1f);
    EXPECT_TRUE(first->knotRope->activeSelf());
    EXPECT_EQ(first->effect2->startColor, engine::Vec4(1, 0, 0, 1));
    EXPECT_TRUE(first->effect2->isPlaying());
}

// Nail and wool end are both created at the origin, so the hit has to come from an overlap that
// exists from the first frame, with no movement. Here the nail's collider is switched off, where
// the test above looks at its tag.
TEST_F(FixedPointTest, TheWoolEndSwitchesOffTheNailItReaches) {
    MoveablePoint* end = nullptr;
    GameObject* nail = nullptr;
    BuildScene([&] {
        nail = Nail(1, {0, 0, 0});
        end = Box("End", {0, 0, 0}, Vec3(0.2f))->AddComponent<MoveablePoint>();
    });
    Step(2);
    EXPECT_TRUE(end->nailHit);
    EXPECT_FALSE(nail->GetComponent<engine::BoxCollider>()->enabled());
}

// Scene for dragging ropes without real contacts: the nails are bare transforms, and the tests
// write the hit flags themselves. The rope counter is a static member and is therefore read
// through the class and not through drag.
class ThreadDragTest : public GameFixture {
  protected:
    ThreadDragTest() {
        // The day has to be stored before the scene is built, because the level manager's set-up
        // depends on it. Day 3 gives the two-knot variant that the counter test asserts before it
        // goes on.
        SetPref(keys::CurrentLevel, 3);
        BuildScene([&] {
            levels = GameObject::Create("Levels")->AddComponent<G1LevelManager>();
            check = GameObject::Create("Check")->AddComponent<CheckRoapNailed>();
            GameObject* ball = GameObject::Create("Ball");
            ball->AddComponent<engine::Image>()->color = {0, 1, 0, 1};
            drag = ball->AddComponent<FixedControlMovement>();
            drag->corrospondingWool = &GameObject::Create("Wool3D")->transform();
            // Here f points at a field of drag, so assigning through it fills that field in place.
            // The six objects get renderers because the tests read whether a rope is drawn and in
            // which colour.
            for (auto* f : {&drag->rope1, &drag->rope2, &drag->rope3, &drag->knot1, &drag->knot2,
                            &drag->knot3}) {
                *f = GameObject::Create("Rope");
                thread_test::WithRenderer(f->get());
            }
            for (auto* f : {&drag->fixedPoint1, &drag->fixedPoint2, &drag->fixedPoint3}) {
                *f = GameObject::Create("Fixed");
                (*f)->AddComponent<FixedPoint>();
            }
            int i = 0;
            // The moveable ends stand at x = 4, which gives the pull-back test round numbers: a
            // quarter of the way from 0 is 1.
            for (auto* f : {&drag->moveablePoint1, &drag->moveablePoint2, &drag->moveablePoint3})
                *f = GameObject::Create("Moveable"), (*f)->transform().setPosition({4, 0, 0});
            // The counter i gives the destinations the heights 8, 9 and 10, so the three can be
            // told apart.
            for (auto* f :
                 {&drag->destinationPoint1, &drag->destinationPoint2, &drag->destinationPoint3})
                *f = GameObject::Create("Destination"),
                (*f)->transform().setPosition({0, 8.0f + static_cast<float>(i++), 0});
            for (auto* f : {&drag->nail1, &drag->nail2, &drag->nail3})
                *f = &GameObject::Create("Nail")->transform();
            drag->step1GuideUI = GameObject::Create("Guide");
            drag->avoidSecondTouch = thread_test::Hidden("Overlay");
        });
        // This frame runs the start-up code, so a test body begins with one frame already gone.
        // That matters where the first second is being measured.
        Step();
    }
    FixedPoint* End(const engine::Ref<GameObject>& fixed) {
        return fixed->GetComponent<FixedPoint>();
    }
    // The end is tied as if it had met nail n, then the finger lifts.
    void TieAndRelease(const engine::Ref<GameObject>& fixed, int n) {
        FixedPoint* end = End(fixed);
        // Setting the flags by hand stands in for the trigger contact, so the rope's number and
        // the nail's number can be combined freely, such as rope 1 on nail 2.
        end->nailHit = true;
        end->nail1 = n == 1, end->nail2 = n == 2, end->nail3 = n == 3;
        engine::PointerEventData e;
        // The release is sent as pointer-up followed by end-drag, the same order the untied test
        // uses.
        drag->OnPointerUp(e);
        drag->OnEndDrag(e);
    }
    G1LevelManager* levels = nullptr;
    CheckRoapNailed* check = nullptr;
    FixedControlMovement* drag = nullptr;
};

TEST_F(ThreadDragTest, AtStartTheRopesAreHiddenAndOnlyNailOneIsOut) {
    EXPECT_EQ(FixedControlMovement::currentRoapIndex, 1);
    EXPECT_FALSE(drag->rope1->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(drag->nail1->gameObject().activeSelf());
    EXPECT_FALSE(drag->nail2->gameObject().activeSelf() || drag->nail3->gameObject().activeSelf());
}

// Follows the counter through a whole two-rope round, 1 to 3 to 5. The step of two is why the
// second drag works on fixedPoint3 and place 2 of the table, and leaves rope 2 out.
TEST_F(ThreadDragTest, TiedRopesStepTheCounterByTwoAndSitAtTheirOwnPlaces) {
    // Waits out the first second. A tie made before that does not advance the counter, as the next
    // test shows, and the expectation of 3 below would then fail.
    StepSeconds(1.05f);
    ASSERT_TRUE(drag->mix2Knots);
    engine::PointerEventData e;
    drag->OnPointerDown(e);
    EXPECT_EQ(drag->rope1->GetComponent<engine::MeshRenderer>()->material()->color(),
              engine::Vec4(0, 1, 0, 1));
    // Drops what the touch may have recorded, so that the count of five belongs to the release
    // alone: five frames, one Success in each.
    haptics().Clear();
    TieAndRelease(drag->fixedPoint1, 2);  // rope 1 on nail 2 still sits where rope 1 goes
    Step(5);
    // Parent and place come from different sources: the parent is the nail that was hit, the
    // position is the one kept for the rope.
    EXPECT_EQ(drag->fixedPoint1->transform().parent(), drag->nail2.get());
    EXPECT_EQ(drag->fixedPoint1->transform().position(),
              FixedControlMovement::kTiedEndPositions[0]);
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::Success), 5);  // every tick of the release
    StepSeconds(0.4f);
    EXPECT_EQ(FixedControlMovement::currentRoapIndex, 3);
    // The guard flag has to be down again once the counter has moved.
    EXPECT_FALSE(drag->indexIncreaseCalled1);

    drag->OnPointerDown(e);
    EXPECT_TRUE(drag->nail3->gameObject().activeSelf());
    TieAndRelease(drag->fixedPoint3, 3);
    StepSeconds(0.45f);
    EXPECT_EQ(FixedControlMovement::currentRoapIndex, 5);
    // This flag reports that the last rope is finished. The Next button test at the end of the
    // file shows the button waiting for it.
    EXPECT_TRUE(check->isnotDragging);
    EXPECT_EQ(drag->fixedPoint3->transform().position(),
              FixedControlMovement::kTiedEndPositions[2]);

    // The overlay is put away by hand first, so finding it still off after the touch shows that
    // the touch did not raise it.
    drag->avoidSecondTouch->SetActive(false);
    drag->OnPointerDown(e);  // a fifth rope does not exist: the touch only hides the guide
    EXPECT_FALSE(drag->avoidSecondTouch->activeSelf());
    EXPECT_FALSE(drag->step1GuideUI->activeSelf());
}

// The same tie and release as above, but one frame after the start. Half a second is longer than
// the 0.4 s in which the counter moved there, so a counter still at 1 is a refusal and not a
// delay.
TEST_F(ThreadDragTest, ATieInTheFirstSecondDoesNotAdvanceTheCounter) {
    TieAndRelease(drag->fixedPoint1, 1);
    StepSeconds(0.5f);
    EXPECT_EQ(FixedControlMovement::currentRoapIndex, 1);
}

// An end that met no nail goes back towards its moveable point at x = 4 by a quarter of the
// remaining distance per frame: 0 + 4/4 = 1, then 1 + 3/4 = 1.75. The rope stays visible on the
// way and is hidden afterwards, and the counter keeps its value.
TEST_F(ThreadDragTest, AnUntiedThreadIsPulledBackAndHidden) {
    StepSeconds(1.05f);
    drag->fixedPoint1->transform().setPosition({0, 0, 0});
    // The ropes are hidden at the start and this test sends no touch, so the renderer is switched
    // on here. Without that the final check for a hidden rope would pass without proving anything.
    thread_test::SetEnabled(drag->rope1, true);
    engine::PointerEventData e;
    drag->OnPointerUp(e);
    drag->OnEndDrag(e);
    Step();
    EXPECT_NEAR(drag->fixedPoint1->transform().position().x, 1.0f, 1e-5f);
    Step();
    EXPECT_NEAR(drag->fixedPoint1->transform().position().x, 1.75f, 1e-5f);
    EXPECT_TRUE(drag->rope1->GetComponent<engine::MeshRenderer>()->enabled());
    StepSeconds(0.4f);
    EXPECT_FALSE(drag->rope1->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_EQ(FixedControlMovement::currentRoapIndex, 1);
}

TEST_F(ThreadDragTest, TheGuideReturnsOnceAfterThreeIdleSecondsWithRopeOneTied) {
    StepSeconds(1.05f);
    TieAndRelease(drag->fixedPoint1, 1);
    StepSeconds(0.5f);
    // TieAndRelease writes the flags of the end; the drag keeps one of its own, which is set here.
    drag->nailhit1 = true;
    ASSERT_FALSE(drag->step1GuideUI->activeSelf());
    StepSeconds(2.4f);  // 2.9 s since the finger lifted
    EXPECT_FALSE(drag->step1GuideUI->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(drag->step1GuideUI->activeSelf());
    // Hides the guide again and waits longer than the three seconds, to show that it comes back a
    // single time.
    drag->step1GuideUI->SetActive(false);
    StepSeconds(4.0f);
    EXPECT_FALSE(drag->step1GuideUI->activeSelf());
}

class Wool3dThreadTest : public GameFixture {};

// The moveable point is at x = 5, so a pull of one fifth lands on 1 after one frame. The first
// release is untied and leaves the counter at 1; the second is tied to nail 3 and brings it to 2.
// Unlike the drag above, nails 2 and 3 are out from the start.
TEST_F(Wool3dThreadTest, ItsCounterStepsByOneAndItsPullIsAFifth) {
    Wool3dThread* wool = nullptr;
    BuildScene([&] {
        wool = GameObject::Create("Ball")->AddComponent<Wool3dThread>();
        for (auto* f : {&wool->fixedPoint1, &wool->fixedPoint2})
            *f = GameObject::Create("Fixed"), (*f)->AddComponent<FixedPoint>();
        wool->moveablePoint1 = GameObject::Create("Moveable");
        wool->moveablePoint1->transform().setPosition({5, 0, 0});
        for (auto* f : {&wool->nail1, &wool->nail2, &wool->nail3})
            *f = &GameObject::Create("Nail")->transform();
    });
    Step();
    EXPECT_TRUE(wool->nail2->gameObject().activeSelf() && wool->nail3->gameObject().activeSelf());
    engine::PointerEventData e;
    // The end-drag event alone starts the release here; no pointer-up is sent.
    wool->OnEndDrag(e);
    Step();
    EXPECT_NEAR(wool->fixedPoint1->transform().position().x, 1.0f, 1e-5f);
    StepSeconds(0.6f);
    EXPECT_EQ(Wool3dThread::currentRoapIndex, 1);
    auto* end = wool->fixedPoint1->GetComponent<FixedPoint>();
    end->nailHit = end->nail3 = true;
    wool->OnEndDrag(e);
    StepSeconds(0.6f);
    EXPECT_EQ(wool->fixedPoint1->transform().parent(), wool->nail3.get());
    EXPECT_EQ(Wool3dThread::currentRoapIndex, 2);
}

class ThreadPostBehaviourTest : public GameFixture {};

// With the gate down five frames move nothing. Once it is raised, the end covers a tenth of the
// distance in a frame, from 0 to 1 of 10, and a hit on nail 2 turns that nail by 8 degrees in a
// frame. After another 1.3 s the gate has lowered itself and its clock is back at zero, ready for
// the next call.
TEST_F(ThreadPostBehaviourTest, RunsOnlyWhileItsGateIsRaisedAndForAtMostRoughlyOneSecond) {
    ThreadPostBehaviour* post = nullptr;
    BuildScene([&] {
        post = GameObject::Create("Post")->AddComponent<ThreadPostBehaviour>();
        post->fixedPoint1 = GameObject::Create("Fixed");
        post->moveablePoint1 = GameObject::Create("Moveable");
        post->moveablePoint1->transform().setPosition({10, 0, 0});
        post->nail2 = &GameObject::Create("Nail")->transform();
    });
    Step(5);
    EXPECT_EQ(post->fixedPoint1->transform().position().x, 0.0f);
    post->callUpdate = true;
    Step();
    EXPECT_NEAR(post->fixedPoint1->transform().position().x, 1.0f, 1e-5f);
    post->nailhit2 = post->isnail2 = true;
    Step();
    EXPECT_NEAR(glm::degrees(glm::angle(post->nail2->rotation())), 8.0f, 1e-3f);
    StepSeconds(1.3f);
    EXPECT_FALSE(post->callUpdate);
    EXPECT_EQ(post->delay, 0.0f);
}

class CheckRoapNailedTest : public GameFixture {};

// The time adds up over interruptions: 0.6 s before the gap and 0.5 s after it make 1.1 s, just
// over the limit. The 2 s spent while dragging and the 1 s with rope 3 out do not count, or the
// button would have shown before the last wait.
TEST_F(CheckRoapNailedTest, TheNextButtonNeedsBothRopesTiedForMoreThanASecondInAll) {
    CheckRoapNailed* check = nullptr;
    BuildScene([&] {
        check = GameObject::Create("Check")->AddComponent<CheckRoapNailed>();
        check->nextG1S1toS2 = thread_test::Hidden("Next");
        check->bottomUIG1S1 = GameObject::Create("Strip");
    });
    // There is no level manager in this scene, so the static two-knot flag is set by hand; it
    // makes ropes 1 and 3 the pair that matters.
    G1LevelManager::Mix2Knots = true;
    check->rope1 = check->rope3 = true;
    check->counter = 2;
    StepSeconds(2.0f);
    EXPECT_FALSE(check->nextG1S1toS2->activeSelf());  // the last rope is still being drawn
    check->isnotDragging = true;
    StepSeconds(0.6f);
    check->rope3 = false;  // out of the volume for a while: the time already spent counts
    StepSeconds(1.0f);
    check->rope3 = true;
    EXPECT_FALSE(check->nextG1S1toS2->activeSelf());
    StepSeconds(0.5f);
    EXPECT_TRUE(check->nextG1S1toS2->activeSelf());
    EXPECT_FALSE(check->bottomUIG1S1->activeSelf());
}

}  // namespace
