// Twisting: the crossing count and its timer, the holder drag and its device clamp, the colours
// carried onto the twisted model, and the braid.
#include "engine/animator.h"
#include "engine/ui/pointer_event_data.h"
#include "modes/thread/bracelet_thread_movement.h"
#include "modes/thread/braiding.h"
#include "modes/thread/gameplay1_manager.h"
#include "modes/thread/transfer_thread_color.h"
#include "modes/thread/twist_counter.h"
#include "support/game_fixture.h"
#include "thread_scene.h"

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using testing_support::GameFixture;
using thread_test::Box;

namespace {

// The crossings are fed in by hand: Pass calls the trigger handler directly, so the count does not
// depend on physics or on frames.
class TwistCounterTest : public GameFixture {
  protected:
    TwistCounterTest() {
        BuildScene([&] {
            counter = Box("Body", {0, 0, 0}, Vec3(0.5f))->AddComponent<TwistCounter>();
            counter->nextButtonG1TwistingToBending = thread_test::Hidden("Next");
            box1 = Box("TwistCounter", {0, 0, 0}, Vec3(0.1f))->GetComponent<engine::Collider>();
            box2 = Box("TwistCounter2", {0, 0, 0}, Vec3(0.1f))->GetComponent<engine::Collider>();
            // The boxes lie on top of the body and would touch it on their own. With their objects
            // switched off they serve purely as arguments for the handler.
            box1->gameObject().SetActive(false);
            box2->gameObject().SetActive(false);
        });
        Step();
    }
    // The order of the two entries gives the direction: box 1 then box 2 adds one to the count,
    // box 2 then box 1 takes one away.
    void Pass(bool forward) {
        counter->OnTriggerEnter(forward ? *box1 : *box2);
        counter->OnTriggerEnter(forward ? *box2 : *box1);
    }
    bool ButtonShown() const { return counter->nextButtonG1TwistingToBending->activeSelf(); }
    TwistCounter* counter = nullptr;
    engine::Collider *box1 = nullptr, *box2 = nullptr;
};

// Three passes are one short and the fourth shows the button. The count is current as soon as the
// handler returns, but the button is checked after a frame has run.
TEST_F(TwistCounterTest, FourPassesOneWayShowTheButton) {
    for (int i = 0; i < 3; ++i) Pass(true);
    Step();
    EXPECT_EQ(counter->counter, 3);
    EXPECT_FALSE(ButtonShown());
    Pass(true);
    Step();
    EXPECT_TRUE(ButtonShown());
}

// Three forward and one back leave 3 - 1 = 2, short of four, so the button has to come from the
// clock at about four seconds. No touch is sent here: the first crossing is enough to start the
// clock.
TEST_F(TwistCounterTest, PassesTheOtherWayCountDownSoTheTimerDecides) {
    for (int i = 0; i < 3; ++i) Pass(true);
    Pass(false);
    EXPECT_EQ(counter->counter, 2);
    StepSeconds(3.9f);
    EXPECT_FALSE(ButtonShown());
    StepSeconds(0.2f);
    EXPECT_TRUE(ButtonShown());
}

// Five idle seconds are longer than the limit and still show nothing; the clock starts counting
// with the touch.
TEST_F(TwistCounterTest, TheTimerStartsAtTheFirstTouchNotAtTheStep) {
    StepSeconds(5.0f);
    EXPECT_FALSE(ButtonShown());
    engine::PointerEventData e;
    counter->OnPointerDown(e);
    StepSeconds(3.9f);
    EXPECT_FALSE(ButtonShown());
    StepSeconds(0.2f);
    EXPECT_TRUE(ButtonShown());
}

class HolderDragTest : public GameFixture {
  protected:
    // Sets the device model before the scene exists, so the movement component finds it when it
    // starts. Camera and holders share the height -12.5, which puts the holders on the middle line
    // of the view.
    void Build(const char* model) {
        doubles().device->SetModel(model);
        BuildScene([&] {
            camera = thread_test::MainCamera();
            camera->transform().setPosition({0, -12.5f, -30});
            camera->fieldOfView = 90.0f;  // wide enough to reach past both clamps
            move = GameObject::Create("Holders")->AddComponent<BraceletThreadMovement>();
            // Holder 1 covers x from -4 to -2, holder 2 from -0.5 to 0.5 and holder 3 from 2.5 to
            // 3.5. The gaps let a press at a holder's centre pick out one of them.
            move->threadBox1 = Box("G1ThreadHolderBox1", {-3, -12.5f, 0}, Vec3(2.0f));
            move->threadBox2 = Box("G1ThreadHolderBox2", {0, -12.5f, 0}, Vec3(1.0f));
            move->threadBox3 = Box("G1ThreadHolderBox3", {3, -12.5f, 0}, Vec3(1.0f));
            Box("Wall", {0, -12.5f, 5}, {200, 200, 0.1f});
        });
        Step();
    }
    // Screen position of a world point, with the depth dropped, so presses can be given in scene
    // coordinates.
    engine::Vec2 Screen(Vec3 world) { return engine::Vec2(camera->WorldToScreenPoint(world)); }
    engine::Camera* camera = nullptr;
    BraceletThreadMovement* move = nullptr;
};

// Holder 1 is dragged to the far corner so that both limits take effect. Sideways the reach is
// 13.2 on the iPad and 9.4 on the other models, an empty name included; downwards it stops at
// -14.1. The partner's target pos2 mirrors x, so 9.4 becomes -9.4, and has depth 1.
TEST_F(HolderDragTest, OuterHoldersAreClampedByDevice) {
    const struct {
        const char* model;
        float reach;
    } table[] = {{"iPad13,4", 13.2f}, {"iPhone14,2", 9.4f}, {"Desktop", 9.4f}, {"", 9.4f}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.model);
        Build(row.model);
        // A holder wide enough to stay under the finger wherever it goes.
        move->threadBox1->GetComponent<engine::BoxCollider>()->setSize({400, 400, 0.2f});
        Press(Screen({-3, -12.5f, 0}));
        // The press gets a frame of its own, so the holder is picked up before the finger moves.
        Step();
        MoveTo({539, 1});  // the bottom right corner
        Step();
        EXPECT_FLOAT_EQ(move->pos.x, row.reach);
        EXPECT_FLOAT_EQ(move->pos.y, -14.1f);
        EXPECT_EQ(move->pos2, Vec3(-row.reach, -14.1f, 1.0f));
        Release({539, 1});
        Step();
        engine::DestroyImmediate(&move->gameObject());
    }
}

TEST_F(HolderDragTest, TheMiddleHolderFollowsWithoutClampOrMirror) {
    Build("iPhone");
    // The settling after the first frame switches the middle box off; only the outer ones return.
    EXPECT_FALSE(move->threadBox2->GetComponent<engine::BoxCollider>()->enabled());
    move->threadBox2->GetComponent<engine::BoxCollider>()->setEnabled(true);
    Press(Screen({0, -12.5f, 0}));
    Step();
    // The held middle holder comes forward to z = -3, towards the camera. Holder 1 stays where it
    // was built, which shows that no mirrored movement is applied.
    EXPECT_TRUE(move->thread2);
    EXPECT_EQ(move->threadBox2->transform().position().z, -3.0f);
    EXPECT_EQ(move->threadBox1->transform().position(), Vec3(-3, -12.5f, 0));
}

// The finger goes down and up on the same spot, and the scene has no placement box. Both outer
// holders then rest at their drag targets pos and pos2 and do not return to the depth 0 they were
// built with.
TEST_F(HolderDragTest, ReleasingAwayFromThePlacementBoxKeepsTheCrossedDepths) {
    Build("iPhone");
    Press(Screen({-3, -12.5f, 0}));
    Step(3);
    Release(Screen({-3, -12.5f, 0}));
    Step();
    EXPECT_EQ(move->threadBox1->transform().position(), move->pos);
    EXPECT_EQ(move->threadBox3->transform().position(), move->pos2);
}

class TransferTest : public GameFixture {};

// Colours are looked up by nail and not by rope number, which is why the ends are hung crosswise:
// End3 on nail 1 and End1 on nail 3. One carries its colour itself and the other on a child, so
// both places are covered.
TEST_F(TransferTest, TheTwistedModelTakesTheColoursOfNailsOneAndThree) {
    TransferThreadColor* t = nullptr;
    Gameplay1Manager* director = nullptr;
    const Vec4 red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    BuildScene([&] {
        director = GameObject::Create("Director")->AddComponent<Gameplay1Manager>();
        t = GameObject::Create("Transfer")->AddComponent<TransferThreadColor>();
        for (auto* nail : {&t->nail1, &t->nail2, &t->nail3}) *nail = GameObject::Create("Nail");
        // Rope 3 was drawn first but hangs on nail 1.
        GameObject* tiedToNail1 = GameObject::Create("End3", &t->nail1->transform());
        thread_test::WithRenderer(tiedToNail1)->material()->setColor(red);
        GameObject* tiedToNail3 = GameObject::Create("End1", &t->nail3->transform());
        thread_test::WithRenderer(GameObject::Create("Knot", &tiedToNail3->transform()))
            ->material()
            ->setColor(blue);
        for (auto* o : {&t->roap1, &t->roap2, &t->roap3, &t->knot1, &t->knot2, &t->knot3}) {
            *o = GameObject::Create("Thread");
            thread_test::WithRenderer(o->get());
        }
        t->twoThreadMix = thread_test::Hidden("TwoThreads");
        // The model needs two material slots: slot 0 takes the colour from nail 1 and slot 1 the
        // colour from nail 3.
        thread_test::WithRenderer(t->twoThreadMix.get(), 2);
    });
    Step();
    t->Transfer();
    // The transfer also hands the model over to the director, which must be in the scene for that.
    EXPECT_EQ(director->twistedthreadRopeModel, t->twoThreadMix);
    EXPECT_TRUE(t->twoThreadMix->activeSelf());
    EXPECT_FALSE(t->roap2->activeSelf() || t->knot2->activeSelf());
    const auto& mix = t->twoThreadMix->GetComponent<engine::MeshRenderer>()->materials();
    EXPECT_EQ(mix[0]->color(), red);
    EXPECT_EQ(mix[1]->color(), blue);
    EXPECT_EQ(t->roap3->GetComponent<engine::MeshRenderer>()->material()->color(), blue);
}

class BraidingTest : public GameFixture {};

// The speed follows the finger: 0 without a press, 1.5 in the frame the press arrives, 0.3 once
// the finger rests. After the end the release no longer brings it back to 0.
TEST_F(BraidingTest, MovingBraidsFastHoldingStillSlowlyAndTheEndFreezesIt) {
    Braiding* b = nullptr;
    BuildScene([&] {
        GameObject* o = GameObject::Create("Braid");
        b = o->AddComponent<Braiding>();
        b->anim = o->AddComponent<engine::Animator>();
        b->bottomKnot = thread_test::Hidden("Knot");
        b->UIGuide = GameObject::Create("Guide");
    });
    Step();
    EXPECT_EQ(b->anim->GetFloat("Speed"), 0.0f);
    Press({100, 100});
    Step();
    EXPECT_EQ(b->anim->GetFloat("Speed"), 1.5f);
    Step();
    EXPECT_EQ(b->anim->GetFloat("Speed"), 0.3f);
    ASSERT_GE(haptics().Records().size(), 2u);
    EXPECT_FLOAT_EQ(haptics().Records().back().intensity, 0.1f);
    // The call reacts to one exact string, and another one leaves the guide alone. The spelling
    // "Disappera" is part of the contract and has to stay the same on both sides.
    b->UIDisappear("Other");
    EXPECT_TRUE(b->UIGuide->activeSelf());
    b->UIDisappear("Disappera");
    EXPECT_FALSE(b->UIGuide->activeSelf());
    b->AnimationEnd("End");
    EXPECT_TRUE(b->bottomKnot->activeSelf());
    Release({100, 100});
    Step();
    EXPECT_EQ(b->anim->GetFloat("Speed"), 0.3f);  // frozen where the braid ended
}

}  // namespace
