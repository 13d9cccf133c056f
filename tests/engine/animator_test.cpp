// Keyframe clips played by an Animator: the pose they sample, their events, what disabling leaves
// behind, and the transitions its bool parameters drive.
#include "engine/animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation_system.h"
#include "engine/engine.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::GameObject;
using engine::Vec3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compares axis by axis with a small tolerance, since sampled values come out of float
// interpolation. EXPECT rather than ASSERT lets one failure report all the axes that are off.
void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Slides x from 0 to 10 over one second, turns a quarter about Y, and marks three moments.
AnimationClip Slide(std::vector<std::string>& log, bool loop = false) {
    // The callbacks hold a reference to the caller's log, so that vector must outlive every copy
    // of the clip. The track's first field, its target, is left empty, which makes the clip pose
    // the animator's own object.
    AnimationClip clip;
    clip.name = "slide";
    clip.length = 1.0f;
    clip.loop = loop;
    clip.tracks.push_back({{},
                           {{0.0f, {0, 0, 0}}, {1.0f, {10, 0, 0}}},
                           {{0.0f, engine::Identity()}, {1.0f, engine::Euler(0, 90, 0)}},
                           {}});
    for (auto [time, message] : {std::pair{0.0f, "begin"}, {0.5f, "half"}, {1.0f, "end"}})
        clip.events.push_back({time, [&log](const std::string& m) { log.push_back(m); }, message});
    return clip;
}

class AnimatorTest : public EngineTest {
  protected:
    // The base of the transition fixture too. The object starts at the origin with an animator
    // that has no states yet, so each test adds its own before stepping.
    void SetUp() override {
        engine().AddSystem(std::make_unique<engine::AnimationSystem>());
        object = GameObject::Create("bracelet");
        animator = object->AddComponent<Animator>();
    }
    GameObject* object = nullptr;
    Animator* animator = nullptr;
};

// A quarter of the way through, x is 10 * 0.25 = 2.5 and the turn is 90 * 0.25 = 22.5 degrees. The
// ten further steps run to 2.75 s, well past the one-second end, where a clip that does not loop
// holds its last key.
TEST_F(AnimatorTest, SamplesThePoseBetweenKeys) {
    animator->AddState("slide", Slide(log));
    animator->Play("slide");
    Step(1, 0.25f);
    ExpectNear(object->transform().localPosition(), {2.5f, 0, 0});
    ExpectNear(object->transform().forward(), engine::Euler(0, 22.5f, 0) * engine::kForward);
    Step(10, 0.25f);
    ExpectNear(object->transform().localPosition(), {10, 0, 0});
}

// The first step already reports the event at time 0, and the second lands exactly on 0.5, which
// counts as reached. The last ten steps overrun the end by far, so an event that fired again there
// would show up as an extra entry.
TEST_F(AnimatorTest, EventsFireOnceEachInOrder) {
    animator->AddState("slide", Slide(log));
    animator->Play("slide");
    Step(1, 0.25f);
    EXPECT_THAT(log, ElementsAre("begin"));
    Step(1, 0.25f);
    EXPECT_THAT(log, ElementsAre("begin", "half"));
    Step(10, 0.25f);
    EXPECT_THAT(log, ElementsAre("begin", "half", "end"));
}

// Five steps make 1.25 s, which wraps to 0.25 s and so to x = 2.5. The second "begin" belongs to
// the new round; "half" is not due again until 1.5 s.
TEST_F(AnimatorTest, LoopingClipWrapsThePoseAndRefiresItsEvents) {
    animator->AddState("slide", Slide(log, true));
    animator->Play("slide");
    Step(5, 0.25f);
    ExpectNear(object->transform().localPosition(), {2.5f, 0, 0});
    EXPECT_THAT(log, ElementsAre("begin", "half", "end", "begin"));
}

TEST_F(AnimatorTest, DisablingLeavesThePoseAndStopsEvents) {
    animator->AddState("slide", Slide(log));
    animator->Play("slide");
    Step(1, 0.25f);
    animator->setEnabled(false);
    // Cleared after the first step has logged "begin", so that whatever the log holds at the end
    // was fired while disabled. Had the clip run on, x would have reached 10.
    log.clear();
    Step(10, 0.25f);
    ExpectNear(object->transform().localPosition(), {2.5f, 0, 0});
    EXPECT_THAT(log, IsEmpty());
}

// Play is never called: the default state starts by itself, even though "idle" was added before
// it. At double speed the 0.25 s step covers 0.5 s of the clip, hence x = 5.
TEST_F(AnimatorTest, StartsInItsDefaultStateAndSpeedScalesTime) {
    animator->AddState("idle");
    animator->AddState("slide", Slide(log));
    animator->SetDefaultState("slide");
    animator->speed = 2.0f;
    Step(1, 0.25f);
    EXPECT_EQ(animator->currentState(), "slide");
    ExpectNear(object->transform().localPosition(), {5, 0, 0});
}

TEST_F(AnimatorTest, TracksCanPoseAnotherTransform) {
    GameObject* bead = GameObject::Create("bead", &object->transform());
    AnimationClip clip = Slide(log);
    // The target is set before the clip is handed to AddState. The bead is a child of the animated
    // object, so both local positions are checked: only the bead may move.
    clip.tracks[0].target = &bead->transform();
    animator->AddState("slide", clip);
    animator->Play("slide");
    Step(2, 0.25f);
    ExpectNear(bead->transform().localPosition(), {5, 0, 0});
    ExpectNear(object->transform().localPosition(), {0, 0, 0});
}

// With a length of 0 the end is taken from the last key, at 1 s. Two steps then stand at the
// halfway point, x = 5, rather than at a clip that is over as soon as it starts.
TEST_F(AnimatorTest, ClipWithoutALengthRunsToItsLastKey) {
    AnimationClip clip = Slide(log);
    clip.length = 0.0f;
    animator->AddState("slide", clip);
    animator->Play("slide");
    Step(2, 0.25f);
    ExpectNear(object->transform().localPosition(), {5, 0, 0});
}

// Moves x from `from` to `to` over one second.
AnimationClip Move(float from, float to) {
    // The clip's own name stays empty, because states are found by the name given to AddState.
    // Only position keys are filled in, so x alone tells the tests how far a state has played.
    AnimationClip clip;
    clip.length = 1.0f;
    clip.tracks.push_back({{}, {{0.0f, {from, 0, 0}}, {1.0f, {to, 0, 0}}}, {}, {}});
    return clip;
}

// A thread that folds into a ring while "FoldAnimantion" is set and unfolds when it is cleared.
class AnimatorTransitionTest : public AnimatorTest {
  protected:
    // The base SetUp must come first, as it creates the animator. "Flat" has no clip and, being
    // added first with no default set, is the starting state. The final false makes a transition
    // wait for the bool to be cleared instead of set. Nothing leads back to "Flat": after the
    // first fold the thread moves between "Fold" and "Unfold".
    void SetUp() override {
        AnimatorTest::SetUp();
        animator->AddState("Flat");
        animator->AddState("Fold", Move(0, 10));
        animator->AddState("Unfold", Move(10, 0));
        animator->AddTransition("Flat", "Fold", "FoldAnimantion");
        animator->AddTransition("Unfold", "Fold", "FoldAnimantion");
        animator->AddTransition("Fold", "Unfold", "FoldAnimantion", false);
    }
    float x() const { return object->transform().localPosition().x; }
};

TEST_F(AnimatorTransitionTest, FoldsAndUnfoldsByItsBoolAlone) {
    Step(3, 0.25f);
    EXPECT_EQ(animator->currentState(), "Flat") << "the bool was never set";
    animator->SetBool("FoldAnimantion", true);
    EXPECT_EQ(animator->currentState(), "Flat") << "switches as it advances";
    Step(1, 0.25f);
    EXPECT_EQ(animator->currentState(), "Fold");
    EXPECT_NEAR(x(), 2.5f, 1e-4f);  // from the clip's start
    Step(4, 0.25f);
    EXPECT_NEAR(x(), 10.0f, 1e-4f);
    EXPECT_EQ(animator->currentState(), "Fold") << "the bool still reads true: no restart";

    animator->SetBool("FoldAnimantion", false);
    Step(1, 0.25f);
    EXPECT_EQ(animator->currentState(), "Unfold");
    EXPECT_NEAR(x(), 7.5f, 1e-4f);
    animator->SetBool("FoldAnimantion", true);  // folding again halfway back
    Step(1, 0.25f);
    EXPECT_EQ(animator->currentState(), "Fold");
    EXPECT_NEAR(x(), 2.5f, 1e-4f);
}

// The bool is remembered while disabled but acted on only by the first step after enabling. x is
// then 2.5, one step's worth, so the three disabled steps are not made up for.
TEST_F(AnimatorTransitionTest, BoolSetWhileDisabledActsOnceEnabled) {
    Step(1, 0.25f);
    animator->setEnabled(false);
    animator->SetBool("FoldAnimantion", true);
    Step(3, 0.25f);
    EXPECT_EQ(animator->currentState(), "Flat");
    EXPECT_NEAR(x(), 0.0f, 1e-4f);
    animator->setEnabled(true);
    Step(1, 0.25f);
    EXPECT_EQ(animator->currentState(), "Fold");
    EXPECT_NEAR(x(), 2.5f, 1e-4f);
}

// From "Idle" both the first and the any-state transition match, and the one added first wins. The
// next step enters "Reversed" at 0.25 s, and two more bring it to 0.75 s, x = 7.5. If the
// any-state transition fired again on its own target, each step would restart the clip and x would
// stay at 2.5.
TEST_F(AnimatorTest, OneTransitionPerAdvanceAndAnyStateDoesNotRestartItsTarget) {
    animator->AddState("Idle");
    animator->AddState("Step", Move(0, 1));
    animator->AddState("Reversed", Move(0, 10));
    animator->AddTransition("Idle", "Step", "Reverse");
    animator->AddTransition("", "Reversed", "Reverse");         // from any state
    animator->AddTransition("Reversed", "Missing", "Reverse");  // no such state: passed over
    Step(1, 0.25f);
    animator->SetBool("Reverse", true);
    Step(1, 0.25f);
    EXPECT_EQ(animator->currentState(), "Step") << "the first that matches, and only one";
    Step(1, 0.25f);
    EXPECT_EQ(animator->currentState(), "Reversed");
    Step(2, 0.25f);
    EXPECT_EQ(animator->currentState(), "Reversed");
    EXPECT_NEAR(object->transform().localPosition().x, 7.5f, 1e-4f) << "kept running";
}

// Time 1.0 lies midway between the keys at 0.5 and 1.5, giving 2. Earlier or later times take the
// nearest end key without extrapolating, and a lone key answers even for a time before its own.
TEST(KeySampling, ClampsOutsideTheKeysAndHoldsASingleKey) {
    const std::vector<engine::Key<Vec3>> keys{{0.5f, {1, 0, 0}}, {1.5f, {3, 0, 0}}};
    ExpectNear(engine::SampleKeys(keys, 0.0f), {1, 0, 0});
    ExpectNear(engine::SampleKeys(keys, 1.0f), {2, 0, 0});
    ExpectNear(engine::SampleKeys(keys, 9.0f), {3, 0, 0});
    ExpectNear(engine::SampleKeys(std::vector<engine::Key<Vec3>>{{2.0f, {4, 4, 4}}}, 0.0f),
               {4, 4, 4});
}

}  // namespace
}  // namespace engine_test
