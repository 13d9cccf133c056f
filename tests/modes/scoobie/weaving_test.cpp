// The weaving: lace ends dragged along their paths of balls, the pause between laces, the held
// stretch that ties a knot, the close-off after the second knot, and the swipe variant.
#include "engine/animator.h"
#include "engine/time.h"
#include "engine/ui/slider.h"
#include "flow/saved_keys.h"
#include "modes/scoobie/path_balls_trigger.h"
#include "modes/scoobie/thread_animation.h"
#include "modes/scoobie/thread_fall_particle.h"
#include "modes/scoobie/thread_movement2.h"
#include "modes/scoobie/thread_movment.h"
#include "scoobie_scene.h"
#include "support/game_fixture.h"

using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using scoobie_test::Box;
using scoobie_test::Hidden;
using scoobie_test::RendererOn;
using testing_support::GameFixture;

namespace {

// Weaves laces through simulated touches and checks each phase up to the finished cord. In
// WeavingTest a finger drags a lace end over its balls, the final ball sets changeThread, and
// after a pause currentThread moves on; after lace four a held stretch ties the knot and
// knotDoneCount rises. Build must run before anything else there. SwipeWeavingTest drives the
// swipe component along curves instead and builds its scene in the constructor. The last test
// covers the lace animation and the falling particle.
constexpr int kPlaneLayer = 9;
// Two units below the first ball, so a lace end rests clear of its path and meets the balls one
// after another on its way up.
constexpr float kStartY = -2.0f;

// Laces 1 to 4 stand at x = -4.5, -1.5, 1.5 and 4.5.
float LaceX(int lace) {
    return static_cast<float>(lace) * 3.0f - 7.5f;
}

// A path of two ordinary balls and a final one, straight up from the lace end's rest.
GameObject* Path(int lace) {
    GameObject* path = GameObject::Create("Path " + std::to_string(lace));
    // The balls sit at y = 0, 1 and 2. The first argument is what sets the final one apart from
    // the ordinary two.
    for (int i = 0; i < 3; ++i) {
        GameObject* ball = Box(i < 2 ? "PathBalls" : "PathBallFinal",
                               {LaceX(lace), static_cast<float>(i), 0}, Vec3(0.5f));
        ball->transform().SetParent(&path->transform(), true);
        scoobie_test::WithRenderer(ball);
    }
    return path;
}

class WeavingTest : public GameFixture {
  protected:
    // A separate call and not a constructor, so that a test can store a preference before the
    // scene starts.
    void Build() {
        BuildScene([&] {
            camera = scoobie_test::MainCamera();
            // The close-off sets a flag on this animator, so the camera needs one.
            scoobie_test::WithAnimator(&camera->gameObject(), true);
            w = GameObject::Create("Weaving")->AddComponent<ThreadMovement2>();
            w->cam = camera;
            // Must name the same layer as the planes built in BuildLace, because the drag looks
            // for its plane through this mask.
            w->mask = 1u << kPlaneLayer;
            // Compared by identity later: a waiting lace has to share this very material.
            w->transparentMat = std::make_shared<engine::Material>("transparent");
            GameObject* cord = Hidden("Cord");
            // Six children that the close-off takes away again, leaving only the segments.
            for (int i = 0; i < 6; ++i) GameObject::Create("Leading", &cord->transform());
            w->scoobie = &cord->transform();
            w->scoobieThreads = &GameObject::Create("Laces")->transform();
            // The lace group is lifted to this height by the first pass and to the next one by the
            // second.
            w->scoobieMoveUpPos1 = &GameObject::Create("Up 1")->transform();
            w->scoobieMoveUpPos1->setPosition({0, 1, 0});
            w->scoobieMoveUpPos2 = &GameObject::Create("Up 2")->transform();
            w->scoobieMoveUpPos2->setPosition({0, 2, 0});
            // Material 0 colours laces 1 and 2, material 1 laces 3 and 4.
            for (auto* s : {&w->segment1, &w->segment2, &w->segment3}) {
                *s = Hidden("Segment");
                scoobie_test::WithRenderer(s->get(), 2);
            }
            w->attachmentParent = &Hidden("Attachment")->transform();
            w->puffPartice = Particle();
            w->thread = GameObject::Create("Solver");
            // All start hidden, so finding one active shows that the weaving opened it.
            for (auto* f : {&w->emojiSliderUI, &w->step2guideMiddle, &w->hookUI,
                            &w->hoolStepIndicator, &w->hoolStepIndicator2})
                *f = Hidden("UI");
            w->emojiSliderUI->AddComponent<engine::Slider>();
            for (int lace = 1; lace <= 4; ++lace) BuildLace(lace);
        });
        // The first tick runs the start, which already prepares the first weave.
        Step();
    }
    void BuildLace(int lace) {
        const Vec3 rest{LaceX(lace), kStartY, 0};
        GameObject* end = Box("Lace end", rest, Vec3(0.5f));
        end->AddComponent<PathBallsTrigger>();
        // Stays at the rest position while the end is dragged, so the end can be put back there
        // after a knot.
        GameObject* copy = GameObject::Create("Rest");
        copy->transform().setPosition(rest);
        GameObject* rope = GameObject::Create("Rope");
        scoobie_test::WithRenderer(rope);
        // Wide and thin at z = 0, so a finger nearly anywhere on the screen finds a point on it to
        // drag towards.
        GameObject* plane = Box("Plane", {0, 0, 0}, {60, 60, 0.1f}, false);
        plane->setLayer(kPlaneLayer);
        // Only the current lace's plane may catch the finger, and lace 1 goes first.
        if (lace > 1) plane->SetActive(false);
        // Where the stretch pulls the end: 8 units above its rest.
        GameObject* reach = GameObject::Create("Reach");
        reach->transform().setPosition({LaceX(lace), 6, 0});
        // The component keeps numbered fields and no arrays, so these tables of pointers let one
        // index reach lace n's fields.
        const std::size_t i = static_cast<std::size_t>(lace - 1);
        std::array<Ref<GameObject>*, 4> ends{
            &w->thread1ControlAttachment, &w->thread2ControlAttachment,
            &w->thread3ControlAttachment, &w->thread4ControlAttachment};
        std::array<Ref<GameObject>*, 4> copies{
            &w->copyThread1ControlAttachment, &w->copyThread2ControlAttachment,
            &w->copyThread3ControlAttachment, &w->copyThread4ControlAttachment};
        std::array<Ref<GameObject>*, 4> ropes{&w->thread1Rope, &w->thread2Rope, &w->thread3Rope,
                                              &w->thread4Rope};
        std::array<Ref<GameObject>*, 4> paths{&w->threadPath1, &w->threadPath2, &w->threadPath3,
                                              &w->threadPath4};
        std::array<Ref<GameObject>*, 4> planes{&w->threadMovementPlane1, &w->threadMovementPlane2,
                                               &w->threadMovementPlane3, &w->threadMovementPlane4};
        std::array<Ref<GameObject>*, 4> reaches{&w->reachPoint1, &w->reachPoint2, &w->reachPoint3,
                                                &w->reachPoint4};
        std::array<Ref<engine::ParticleSystem>*, 4> particles{
            &w->threadReachEndParticle1, &w->threadReachEndParticle2, &w->threadReachEndParticle3,
            &w->threadReachEndParticle4};
        *ends[i] = end;
        *copies[i] = copy;
        *ropes[i] = rope;
        *paths[i] = Path(lace);
        *planes[i] = plane;
        *reaches[i] = reach;
        *particles[i] = Particle();
    }
    static engine::ParticleSystem* Particle() {
        // Hidden and not playing by itself, so an active effect was started by the weaving.
        auto* p = Hidden("Effect")->AddComponent<engine::ParticleSystem>();
        p->playOnAwake = false;
        return p;
    }
    engine::Vec2 Screen(Vec3 world) { return engine::Vec2(camera->WorldToScreenPoint(world)); }
    // Holds the finger on the lace's final ball until the weaving moves on to the next phase.
    bool WeaveLace(int lace) {
        // The end passes both ordinary balls on its way to the finger at the final one.
        Press(Screen({LaceX(lace), 2, 0}));
        // Greater-than is needed because lace 1 is worked with currentThread still at 0 and then
        // jumps to 2. For lace 4 the next phase is kStretch.
        const bool moved = StepUntil([&] { return w->currentThread > lace; }, 5.0f);
        Release(Screen({LaceX(lace), 2, 0}));
        // Gives the component a tick without a finger, so the next lace begins with a new press.
        Step();
        return moved;
    }
    void WeaveFourLaces() {
        // A failed lace ends this helper at once, so the later laces are not attempted out of
        // order.
        for (int lace = 1; lace <= 4; ++lace) ASSERT_TRUE(WeaveLace(lace)) << "lace " << lace;
    }
    // Presses for the stretch once its hold-off is over and lets go after `hold` seconds.
    void Stretch(float hold) {
        // Waits out the hold-off, which ignores pulling at first; half a second is still inside
        // it.
        StepSeconds(1.1f);
        Press(Screen({0, 0, 0}));
        StepSeconds(hold);
        Release(Screen({0, 0, 0}));
        // Letting go is noticed on this tick, and that is what ends a stretch that has begun to
        // pull.
        Step();
    }
    engine::Camera* camera = nullptr;
    ThreadMovement2* w = nullptr;
};

TEST_F(WeavingTest, TheFirstKnotPassPreparesLaceOneAndHidesTheOtherLaces) {
    Build();
    EXPECT_TRUE(w->scoobie->gameObject().activeSelf());
    // Counts prepared passes and not tied knots: 1 after the start, 2 after the first knot, 3
    // after the second.
    EXPECT_EQ(w->knotDoneCount, 1);
    EXPECT_EQ(w->currentThread, 0);
    EXPECT_TRUE(w->segment1->activeSelf());
    EXPECT_EQ(w->segment1->transform().parent(), w->scoobie.get());
    EXPECT_EQ(w->scoobieThreads->position(), Vec3(0, 1, 0));
    // Lace 1's pause starts at 0.6 of its one second, so only about 0.4 seconds remain.
    EXPECT_FLOAT_EQ(w->delay2, 0.6f);
    EXPECT_TRUE(w->threadPath1->activeSelf());
    EXPECT_FALSE(w->threadPath2->activeSelf());
    EXPECT_TRUE(RendererOn(w->thread1Rope));
    // Waiting laces are hidden twice over, by a disabled renderer and by the transparent material.
    for (const auto* rope : {&w->thread2Rope, &w->thread3Rope, &w->thread4Rope}) {
        EXPECT_FALSE(RendererOn(*rope));
        EXPECT_EQ((*rope)->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
                  w->transparentMat);
    }
}

TEST_F(WeavingTest, OrdinaryBallsPopButOnlyTheFinalBallAdvancesTheLace) {
    Build();
    // The final ball at y = 2 stays out of reach from here.
    Press(Screen({LaceX(1), 1, 0}));  // up to the second ordinary ball
    StepSeconds(0.5f);
    EXPECT_FALSE(RendererOn(&w->threadPath1->transform().GetChild(0)->gameObject()));
    EXPECT_FALSE(RendererOn(&w->threadPath1->transform().GetChild(1)->gameObject()));
    EXPECT_FALSE(w->changeThread);
    // One light tap for each ordinary ball; the heavy one is kept for the final ball.
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::LightImpact), 2);
    MoveTo(Screen({LaceX(1), 2, 0}));
    EXPECT_TRUE(StepUntil([&] { return w->changeThread; }, 1.0f));
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::HeavyImpact), 1);
}

TEST_F(WeavingTest, AFinalBallAlreadyPoppedIsPassedOver) {
    Build();
    auto* trigger = w->thread1ControlAttachment->GetComponent<PathBallsTrigger>();
    auto* finalBall =
        w->threadPath1->transform().GetChild(2)->gameObject().GetComponent<engine::Collider>();
    // Called directly, without physics, so the same contact can be repeated exactly.
    trigger->OnTriggerEnter(*finalBall);
    EXPECT_TRUE(w->changeThread);
    // Cleared by hand, otherwise the flag from the first contact would hide whether the second one
    // did anything.
    w->changeThread = false;
    trigger->OnTriggerEnter(*finalBall);
    EXPECT_FALSE(w->changeThread);
}

TEST_F(WeavingTest, TheLaceChangesAfterThePauseAndLightsTheWholeNextPath) {
    Build();
    engine::GameObject& ball = w->threadPath2->transform().GetChild(1)->gameObject();
    // A ball popped earlier must be lit again when its path is shown.
    ball.GetComponent<engine::MeshRenderer>()->setEnabled(false);  // left over from before
    Press(Screen({LaceX(1), 2, 0}));
    ASSERT_TRUE(StepUntil([&] { return w->changeThread; }, 2.0f));
    // The scene changes over early in the pause: path, plane and rope already belong to lace 2,
    // while the phase number and the movement lock wait for its end.
    StepSeconds(0.3f);  // lace 1 starts with most of the pause behind it
    EXPECT_EQ(w->currentThread, 0);
    EXPECT_TRUE(w->stopMovement);
    EXPECT_TRUE(w->threadReachEndParticle1->gameObject().activeSelf());
    EXPECT_TRUE(w->threadPath2->activeSelf() && w->threadMovementPlane2->activeSelf());
    EXPECT_FALSE(w->threadPath1->activeSelf() || w->threadMovementPlane1->activeSelf());
    EXPECT_TRUE(RendererOn(w->thread2Rope));
    // Lace 2 takes the segment's first material and lace 3, further down, the second.
    EXPECT_EQ(w->thread2Rope->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
              w->segment1->GetComponent<engine::MeshRenderer>()->materials()[0]);
    EXPECT_TRUE(ball.GetComponent<engine::MeshRenderer>()->enabled());
    // With 0.3 seconds gone, the remaining 0.1 fits within this limit.
    EXPECT_TRUE(StepUntil([&] { return w->currentThread == 2; }, 0.2f));
    EXPECT_FALSE(w->changeThread || w->stopMovement || w->once);
    Release(Screen({0, 0, 0}));
    Step();
    // Lace 2 waits the whole second, and its drag restarted the pause.
    Press(Screen({LaceX(2), 2, 0}));
    ASSERT_TRUE(StepUntil([&] { return w->changeThread; }, 2.0f));
    // No head start this time: at 0.9 seconds the lace is unchanged, and it changes before 1.1.
    StepSeconds(0.9f);
    EXPECT_EQ(w->currentThread, 2);
    EXPECT_EQ(w->thread3Rope->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
              w->segment1->GetComponent<engine::MeshRenderer>()->materials()[1]);
    EXPECT_FLOAT_EQ(w->scoobieRotationValue, -210.0f);
    EXPECT_TRUE(StepUntil([&] { return w->currentThread == 3; }, 0.2f));
}

TEST_F(WeavingTest, HoldingTheStretchToTheEndTiesTheFirstKnot) {
    Build();
    WeaveFourLaces();
    EXPECT_EQ(w->currentThread, ThreadMovement2::kStretch);
    EXPECT_TRUE(w->emojiSliderUI->activeSelf());
    EXPECT_FALSE(w->threadPath4->activeSelf());
    // Without this wait, part of the hold would fall into the hold-off and the timing below would
    // shift.
    StepSeconds(1.1f);
    Press(Screen({0, 0, 0}));
    // A full meter takes about four seconds: not yet done at 3.8, done by 4.1.
    StepSeconds(3.8f);
    EXPECT_EQ(w->knotDoneCount, 1);
    EXPECT_GT(w->sliderValue, 0.9f);
    EXPECT_FLOAT_EQ(w->emojiSliderUI->GetComponent<engine::Slider>()->value(), w->sliderValue);
    // The lace ends climb towards their reach points as the meter fills; this one has risen more
    // than 3 units.
    EXPECT_GT(w->thread2ControlAttachment->transform().position().y, kStartY + 3.0f);
    EXPECT_TRUE(StepUntil([&] { return w->knotDoneCount == 2; }, 0.3f));
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::Success), 1);
    // A lower bound, since pulses repeat throughout the hold.
    EXPECT_GE(haptics().PlayCount(platform::HapticType::MediumImpact), 9);
    // The second weave is ready at once: laces back at rest, segment two shown, the group moved up.
    EXPECT_EQ(w->currentThread, 0);
    EXPECT_TRUE(w->segment2->activeSelf());
    EXPECT_EQ(w->scoobieThreads->position(), Vec3(0, 2, 0));
    // Back at the position its resting copy kept.
    EXPECT_EQ(w->thread2ControlAttachment->transform().position(), Vec3(LaceX(2), kStartY, 0));
    EXPECT_FLOAT_EQ(w->sliderValue, 0.0f);
    EXPECT_FALSE(w->emojiSliderUI->activeSelf());
    EXPECT_FALSE(RendererOn(w->thread3Rope));
    EXPECT_TRUE(w->puffPartice->gameObject().activeSelf());
    EXPECT_TRUE(w->once);  // so the next weave's first lace plays no end particle
}

TEST_F(WeavingTest, LettingGoAfterPullingEndsTheStretchAtOnceButNotBeforeTheHoldOff) {
    Build();
    WeaveFourLaces();
    Press(Screen({0, 0, 0}));
    StepSeconds(0.5f);  // still in the hold-off: nothing pulled
    // Nothing was pulled yet, so letting go here must not count as a finished stretch.
    Release(Screen({0, 0, 0}));
    Step();
    EXPECT_EQ(w->knotDoneCount, 1);
    // This stretch waits out a fresh hold-off, and then even a brief pull is enough to tie the
    // knot on release.
    Stretch(0.2f);
    EXPECT_EQ(w->knotDoneCount, 2);
    EXPECT_TRUE(w->segment2->activeSelf());  // after 0.2 s of pulling, the meter far from full
}

TEST_F(WeavingTest, TheSecondWeaveClosesOffTheCordAndThereIsNoThirdWeave) {
    Build();
    WeaveFourLaces();
    Stretch(0.2f);
    // Clears what the first weave left active, so an active particle below comes from the second
    // one.
    w->threadReachEndParticle1->gameObject().SetActive(false);
    w->threadReachEndParticle2->gameObject().SetActive(false);
    WeaveFourLaces();
    // once is still set from the knot, so lace 1 skips its end effect and lace 2 plays it again.
    EXPECT_FALSE(w->threadReachEndParticle1->gameObject().activeSelf());
    EXPECT_TRUE(w->threadReachEndParticle2->gameObject().activeSelf());
    Stretch(0.2f);
    EXPECT_EQ(w->knotDoneCount, 3);
    // The second knot leads to the closing phase instead of another lace.
    EXPECT_EQ(w->currentThread, ThreadMovement2::kKnotGap);
    // The lace ends are gathered under the attachment, which is shown with them.
    EXPECT_EQ(w->thread3ControlAttachment->transform().parent(), w->attachmentParent.get());
    EXPECT_TRUE(w->attachmentParent->gameObject().activeSelf());
    // The close-off is staged: the last segment is in place after one second, and the hook UI
    // appears only by two and a half.
    StepSeconds(1.0f);
    EXPECT_TRUE(w->segment3->activeSelf());
    EXPECT_EQ(w->scoobie->childCount(), 3);  // the six leading children left, the segments stay
    EXPECT_TRUE(camera->gameObject().GetComponent<engine::Animator>()->GetBool("Reverse"));
    EXPECT_FALSE(w->thread1Rope->activeSelf() || w->thread4Rope->activeSelf());
    EXPECT_FALSE(w->hookUI->activeSelf());
    StepSeconds(1.5f);
    EXPECT_TRUE(w->hookUI->activeSelf() && w->hoolStepIndicator->activeSelf() &&
                w->hoolStepIndicator2->activeSelf());
    // No third weave: a drag and a stretch now change nothing.
    Press(Screen({LaceX(1), 2, 0}));
    // Longer than a complete stretch takes, so a weave still running would have shown progress by
    // now.
    StepSeconds(6.0f);
    Release(Screen({0, 0, 0}));
    Step();
    EXPECT_EQ(w->knotDoneCount, 3);
    EXPECT_EQ(w->currentThread, ThreadMovement2::kKnotGap);
}

TEST_F(WeavingTest, WithVibrationsOffTheWeavingPlaysNoHaptic) {
    // Stored before Build so that the setting is already there when the weaving starts.
    SetPref(keys::Vibrations, 1);
    Build();
    WeaveFourLaces();
    Stretch(0.5f);
    // Shows that balls, pauses and the knot all took place, so the empty record means muted and
    // not idle.
    EXPECT_EQ(w->knotDoneCount, 2);
    EXPECT_TRUE(haptics().Records().empty());
}

TEST_F(WeavingTest, SegmentColoursPaintAllThreeSegmentsAndTheFirstLace) {
    Build();
    w->threadCol1_2 = {1, 0, 0, 1};
    w->threadCol3_4 = {0, 0, 1, 1};
    // The colours are plain fields until this call copies them into the materials.
    w->SetSegmentColor();
    for (const auto* s : {&w->segment1, &w->segment2, &w->segment3}) {
        EXPECT_EQ(scoobie_test::ColourOf(*s, 0), engine::Vec4(1, 0, 0, 1));
        EXPECT_EQ(scoobie_test::ColourOf(*s, 1), engine::Vec4(0, 0, 1, 1));
    }
    // Lace 1's rope belongs to the first colour and is already visible, so it has to be repainted
    // too.
    EXPECT_EQ(w->thread1Rope->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color(),
              engine::Vec4(1, 0, 0, 1));
}

class SwipeWeavingTest : public GameFixture {
  protected:
    SwipeWeavingTest() {
        BuildScene([&] {
            t = GameObject::Create("Swipe weaving")->AddComponent<ThreadMovment>();
            // Set before the first tick, so the weaving is under way as soon as the scene starts.
            t->startThreadMovement = true;
            t->transparentMat = std::make_shared<engine::Material>("transparent");
            for (auto* s : {&t->segment1, &t->segment2, &t->SegmentTopKnot}) {
                *s = Hidden("Segment");
                scoobie_test::WithRenderer(s->get(), 2);
            }
            std::array<Ref<GameObject>*, 4> ends{
                &t->thread1ControlAttachment, &t->thread2ControlAttachment,
                &t->thread3ControlAttachment, &t->thread4ControlAttachment};
            std::array<Ref<GameObject>*, 4> ropes{&t->thread1Rope, &t->thread2Rope, &t->thread3Rope,
                                                  &t->thread4Rope};
            std::array<engine::Spline*, 4> splines{&t->spline1, &t->spline2, &t->spline3,
                                                   &t->spline4};
            // Each curve is a straight line from x = 0 to x = 10, so a lace that has not moved
            // stands at the origin.
            for (std::size_t i = 0; i < 4; ++i) {
                *ends[i] = GameObject::Create("End");
                *ropes[i] = GameObject::Create("Rope");
                scoobie_test::WithRenderer(ropes[i]->get());
                splines[i]->points = {{0, 0, 0}, {10, 0, 0}};
            }
            t->puffPartice = GameObject::Create("Puff")->AddComponent<engine::ParticleSystem>();
            t->attachmentParent = &Hidden("Attachment")->transform();
        });
        Step();
    }
    // Swipes a lace in its own direction until it changes.
    bool SwipeLace(int lace) {
        engine::PointerEventData down;
        down.position = {200, 300};
        // The press reaches both the input state and the component's own handler, with the same
        // position.
        Press(down.position);
        t->OnPointerDown(down);
        // currentThread starts at 0 and must have become 1 before lace 1 is swiped, or the
        // inequality below would be true at once.
        Step();
        float x = 200.0f;
        // Odd laces run to the right and even ones to the left.
        const float step = lace % 2 == 1 ? 5.0f : -5.0f;
        // The condition also moves the finger, 5 units each time it is asked, so the swipe
        // continues for as long as it is waited on.
        const bool changed = StepUntil(
            [&] {
                x += step;
                MoveTo({x, 300});
                return t->currentThread != lace;
            },
            6.0f);
        Release({x, 300});
        Step();
        return changed;
    }
    ThreadMovment* t = nullptr;
};

TEST_F(SwipeWeavingTest, LacesFollowTheirCurvesByAlternatingSwipesAndThreeStretchesTieTheTopKnot) {
    EXPECT_EQ(t->thread2Rope->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
              t->transparentMat);
    EXPECT_EQ(t->currentThread, 0);
    // This variant needs three knots, where the dragged one closes off after two.
    for (int weave = 1; weave <= 3; ++weave) {
        SCOPED_TRACE(weave);
        for (int lace = 1; lace <= 4; ++lace) ASSERT_TRUE(SwipeLace(lace)) << "lace " << lace;
        EXPECT_EQ(t->currentThread, ThreadMovment::kStretch);
        StepSeconds(1.1f);
        Press({100, 100});
        // A few ticks of pulling are enough, because letting go ends the stretch.
        Step(3);
        Release({100, 100});
        Step();
        // Counts tied knots here, so it equals the number of weaves completed.
        EXPECT_EQ(t->knotDoneCount, weave);
    }
    EXPECT_EQ(t->currentThread, ThreadMovment::kKnotGap);
    EXPECT_TRUE(t->segment2->activeSelf());
    // The top knot replaces the ropes only after the closing delay.
    StepSeconds(1.5f);
    EXPECT_TRUE(t->SegmentTopKnot->activeSelf());
    EXPECT_FALSE(t->thread1Rope->activeSelf());
    EXPECT_EQ(t->thread4ControlAttachment->transform().parent(), t->attachmentParent.get());
}

TEST_F(SwipeWeavingTest, ASwipeTheWrongWayLeavesTheLaceWhereItIs) {
    engine::PointerEventData down;
    down.position = {200, 300};
    Press(down.position);
    t->OnPointerDown(down);
    Step();
    // Twenty moves of 5 carry the finger 100 units left, against lace 1's direction.
    for (int i = 1; i <= 20; ++i) {
        MoveTo({200.0f - 5.0f * static_cast<float>(i), 300});
        Step();
    }
    EXPECT_EQ(t->currentThread, 1);
    // Lace 1 is active, so the press was taken; only the movement was refused, and the position
    // must not drop below the curve's start.
    EXPECT_FLOAT_EQ(t->posSpline, 0.0f);
    EXPECT_EQ(t->thread1ControlAttachment->transform().position(), Vec3(0.0f));
}

TEST_F(GameFixture, TheLaceAnimationPuffsThenShowsTheCord) {
    ThreadAnimation* a = nullptr;
    ThreadFallParticle* fall = nullptr;
    BuildScene([&] {
        a = GameObject::Create("Lace animation")->AddComponent<ThreadAnimation>();
        a->SmokeEffect = GameObject::Create("Smoke")->AddComponent<engine::ParticleSystem>();
        a->Scoobie = Hidden("Cord");
        fall = GameObject::Create("Fall")->AddComponent<ThreadFallParticle>();
        fall->effect2 = GameObject::Create("Sparkle")->AddComponent<engine::ParticleSystem>();
    });
    Step();
    // Stopped first, so that playing afterwards is due to PlayEffect.
    a->SmokeEffect->Stop();
    a->PlayEffect();
    EXPECT_TRUE(a->SmokeEffect->isPlaying());
    // The cord appears between 0.15 and 0.25 seconds after the puff, and the animation object then
    // hides itself.
    StepSeconds(0.15f);
    EXPECT_FALSE(a->Scoobie->activeSelf());
    StepSeconds(0.1f);
    EXPECT_TRUE(a->Scoobie->activeSelf());
    EXPECT_FALSE(a->gameObject().activeSelf());
    fall->PlayEffect2();
    // The count covers the whole test, so the puff before it must have played no Success haptic.
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::Success), 1);
}

}  // namespace
