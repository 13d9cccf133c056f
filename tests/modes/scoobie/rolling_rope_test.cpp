// The rolling step: holding a spool slides its lace end down and grows the lace, the scissors cut
// the first full lace of a set, and the set's finish takes that spool's colour.
#include "modes/scoobie/rolling_rope.h"

#include "flow/saved_keys.h"
#include "modes/scoobie/thread_movment.h"
#include "scoobie_scene.h"
#include "support/game_fixture.h"

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using scoobie_test::Box;
using scoobie_test::Hidden;
using testing_support::GameFixture;

namespace {

// Rolls laces from two sets of three spools and follows the result into the cord and the weaving.
// Each set is wired through its Slots(), and the tests hold a spool by pressing or moving over its
// projected screen point, then advance ticks. The lace end slides to its stop, the lace grows
// until once is set, the scissors cut it and set once2, and a timed finish hands over the spool's
// colour. Set one fills colour slot 0 and activates set two; set two fills slot 1 and shows the
// next button.
const Vec4 kSpoolColours[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};

// Slots count from 1, giving x = -3, 0 and 3.
float SpoolX(int slot) {
    return static_cast<float>(slot - 2) * 3.0f;
}

// One set of three spools: a tagged spool, its lace end one unit above its stop, and a lace with
// its growing and finished looks.
template <typename Set>
void WireSet(Set& set) {
    int slot = 1;
    // A slot holds pointers to the set's own fields, so assigning through *s.button and the others
    // wires the set itself even though s is const.
    for (const scoobie_mode::SpoolSlot& s : set.Slots()) {
        const float x = SpoolX(slot);
        *s.button = Box("Button" + std::to_string(slot), {x, -2, 0}, Vec3(1.0f), false);
        // Red, green and blue for slots 1, 2 and 3, so a final colour names the spool it came
        // from.
        scoobie_test::WithRenderer(s.button->get())->material()->setColor(kSpoolColours[slot - 1]);
        *s.move = GameObject::Create("Lace end");
        (*s.move)->transform().setPosition({x, 5, 0});
        *s.destination = GameObject::Create("Stop");
        (*s.destination)->transform().setPosition({x, 4, 0});
        *s.roll = GameObject::Create("Spool body");
        *s.fakeThread = Hidden("Lace");
        // Starts disabled, so an enabled animator later on can only be the cut's doing.
        scoobie_test::WithAnimator(s.fakeThread->get());
        // Child 0 is the growing look and child 1 the finished one. Both start switched off so a
        // test can see which one the set turns on.
        for (int look = 0; look < 2; ++look)
            scoobie_test::WithRenderer(GameObject::Create("Look", &(*s.fakeThread)->transform()))
                ->setEnabled(false);
        *s.effect = Hidden("Cut sparkle")->AddComponent<engine::ParticleSystem>();
        ++slot;
    }
    set.scissors = Hidden("Scissors");
    scoobie_test::WithAnimator(set.scissors.get());
    // Placed exactly at the rest position, which is where the scissors must be again after a cut.
    set.scissors->transform().setPosition({20, 0, 0});
    set.scissorsStartPos = GameObject::Create("Scissors rest");
    set.scissorsStartPos->transform().setPosition({20, 0, 0});
    set.coverToAvoidTouch = Hidden("Cover");
    set.parentThread = GameObject::Create("Cut laces");
    set.scoobie = GameObject::Create("Cord");
    // Two materials: set one colours index 0, set two index 1.
    scoobie_test::WithRenderer(set.scoobie.get(), 2);
    set.colourPaletteButton = GameObject::Create("Palette button");
    set.colourPaletteMenu = GameObject::Create("Palette");
}

class RollingRopeTest : public GameFixture {
  protected:
    RollingRopeTest() {
        BuildScene([&] {
            camera = scoobie_test::MainCamera();
            weaving = GameObject::Create("Swipe weaving")->AddComponent<ThreadMovment>();
            // Set two's finish also paints this segment's second material, hence the two slots.
            weaving->segment1 = GameObject::Create("Segment");
            scoobie_test::WithRenderer(weaving->segment1.get(), 2);
            // Built before set one, which needs its object as the successor, and hidden so that
            // only set one reacts to the first presses.
            set2 = Hidden("Set 2")->AddComponent<RollingRope2>();
            WireSet(*set2);
            set2->nextG3S1toS2 = Hidden("Next");
            set1 = GameObject::Create("Set 1")->AddComponent<RollingRope>();
            WireSet(*set1);
            set1->rollingRopeSet2 = &set2->gameObject();
        });
        Step();
    }
    // Projects the centre of the spool's box, so a ray through this point hits it.
    engine::Vec2 Spool(int slot) {
        return engine::Vec2(camera->WorldToScreenPoint({SpoolX(slot), -2, 0}));
    }
    template <typename Set>
    const scoobie_mode::SpoolSlot SlotOf(Set& set, int slot) {
        return set.Slots()[static_cast<std::size_t>(slot - 1)];
    }
    // Growth is a stretch along y, so the scale serves as the length.
    float LaceLength(const engine::Ref<GameObject>& lace) {
        return lace->transform().localScale().y;
    }
    engine::Camera* camera = nullptr;
    ThreadMovment* weaving = nullptr;
    RollingRope* set1 = nullptr;
    RollingRope2* set2 = nullptr;
};

TEST_F(RollingRopeTest, HoldingASpoolSlidesItsLaceEndDownThenGrowsTheLace) {
    Press(Spool(2));
    Step(3);
    EXPECT_NEAR(set1->move2->transform().position().y, 4.4f, 1e-4f);  // 0.2 a tick
    // The palette is put away as soon as a spool is rolling.
    EXPECT_FALSE(set1->colourPaletteButton->activeSelf() || set1->colourPaletteMenu->activeSelf());
    EXPECT_FALSE(set1->fakeThread2->activeSelf());
    // Five ticks of 0.2 cover the unit from 5 to the stop at 4. The lace waits for the tick after
    // that.
    Step(2);
    EXPECT_NEAR(set1->move2->transform().position().y, 4.0f, 1e-4f);
    Step();
    EXPECT_TRUE(set1->fakeThread2->activeSelf());  // grows only once the end has arrived
    EXPECT_TRUE(
        scoobie_test::RendererOn(&set1->fakeThread2->transform().GetChild(0)->gameObject()));
    StepSeconds(1.0f);
    // Length is 0.12 plus 7 times the accumulated hold value. The bounds of 3 and 4 put deltaTime2
    // between about 0.41 and 0.55 after this second.
    EXPECT_NEAR(LaceLength(set1->fakeThread2), 0.12f + 7.0f * set1->deltaTime2, 1e-3f);
    EXPECT_GT(LaceLength(set1->fakeThread2), 3.0f);
    EXPECT_LT(LaceLength(set1->fakeThread2), 4.0f);
    EXPECT_FALSE(set1->once);
}

TEST_F(RollingRopeTest, LettingGoFreezesTheSpoolAndHoldingAgainContinues) {
    Press(Spool(1));
    Step(2);
    // Two ticks have brought the end to 4.6. It must stay there for ten idle ticks and then resume
    // from that height, not from 5.
    Release(Spool(1));
    Step(10);
    EXPECT_NEAR(set1->move1->transform().position().y, 4.6f, 1e-4f);
    Press(Spool(1));
    Step();
    EXPECT_NEAR(set1->move1->transform().position().y, 4.4f, 1e-4f);
}

TEST_F(RollingRopeTest, ARayThatMissesDoesNothingButThePointerStaysHeld) {
    // The boxes sit at y = -2, so a ray at y = 3 passes over them.
    Press(engine::Vec2(camera->WorldToScreenPoint({SpoolX(1), 3, 0})));
    Step(5);
    EXPECT_TRUE(set1->buttonDown);
    EXPECT_EQ(set1->move1->transform().position().y, 5.0f);
    // Being held is not enough to hide the palette; a spool has to be hit.
    EXPECT_TRUE(set1->colourPaletteMenu->activeSelf());
    // No new press is made: the ray is cast again while the pointer is down, so sliding onto a
    // spool starts it.
    MoveTo(Spool(1));
    Step();
    EXPECT_NEAR(set1->move1->transform().position().y, 4.8f, 1e-4f);
}

TEST_F(RollingRopeTest, TheFirstFullLaceIsCutAndTheSetTakesItsSpoolsColourWhenItFinishes) {
    Press(Spool(3));
    // once marks the lace reaching full length, before the scissors have done their work.
    ASSERT_TRUE(StepUntil([&] { return set1->once; }, 3.0f));
    EXPECT_TRUE(set1->scissors->activeSelf());
    EXPECT_TRUE(set1->doScissorsAnimtion3);
    // At full length the looks swap: finished on, growing off.
    EXPECT_TRUE(
        scoobie_test::RendererOn(&set1->fakeThread3->transform().GetChild(1)->gameObject()));
    EXPECT_FALSE(
        scoobie_test::RendererOn(&set1->fakeThread3->transform().GetChild(0)->gameObject()));
    // once2 marks the cut itself, after which the scissors are hidden and back at rest.
    ASSERT_TRUE(StepUntil([&] { return set1->once2; }, 3.0f));
    EXPECT_EQ(set1->fakeThreadIndex, 3);
    EXPECT_FALSE(set1->scissors->activeSelf());
    EXPECT_EQ(set1->scissors->transform().position(), Vec3(20, 0, 0));
    EXPECT_TRUE(set1->coverToAvoidTouch->activeSelf());
    EXPECT_TRUE(scoobie_test::AnimatorOn(set1->fakeThread3));
    EXPECT_TRUE(set1->effect3->gameObject().activeSelf());
    EXPECT_TRUE(set1->once3);
    // The palette may still recolour the cut spool before the set finishes.
    set1->button3->GetComponent<engine::MeshRenderer>()->material()->setColor({1, 1, 0, 1});
    // Brackets the finish between 2.4 and 2.6 seconds after the cut.
    StepSeconds(2.4f);
    EXPECT_FALSE(set2->gameObject().activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(set2->gameObject().activeSelf());
    EXPECT_FALSE(set1->gameObject().activeSelf());
    // Yellow instead of slot 3's blue shows that the colour is read at the finish, not at the cut.
    EXPECT_EQ(scoobie_test::ColourOf(set1->scoobie, 0), Vec4(1, 1, 0, 1));
    EXPECT_EQ(weaving->threadCol1_2, Vec4(1, 1, 0, 1));
    EXPECT_EQ(set1->fakeThread3->transform().parent(), &set1->parentThread->transform());
    EXPECT_FALSE(scoobie_test::AnimatorOn(set1->fakeThread3));
}

TEST_F(RollingRopeTest, OfTwoHeldSpoolsOnlyTheFirstFullLaceIsCutAndTheOtherIsHidden) {
    Press(Spool(1));
    StepSeconds(1.0f);  // lace 1 half grown
    MoveTo(Spool(2));
    ASSERT_TRUE(StepUntil([&] { return set1->once; }, 3.0f));
    EXPECT_TRUE(set1->doScissorsAnimtion2);
    // Going back fills lace 1 as well, but the set has already spent its one cut on spool 2.
    MoveTo(Spool(1));
    StepSeconds(2.5f);  // lace 1 reaches full length too
    EXPECT_GT(LaceLength(set1->fakeThread1), 7.0f);
    EXPECT_FALSE(set1->doScissorsAnimtion1);
    EXPECT_EQ(set1->fakeThreadIndex, 2);
    Release(Spool(1));
    StepSeconds(2.5f);
    EXPECT_FALSE(set1->gameObject().activeSelf());
    // The uncut lace disappears although it is full, and the cord below takes green, spool 2's
    // colour.
    EXPECT_FALSE(set1->fakeThread1->activeSelf());
    EXPECT_TRUE(set1->fakeThread2->activeSelf());
    EXPECT_EQ(scoobie_test::ColourOf(set1->scoobie, 0), kSpoolColours[1]);
}

TEST_F(RollingRopeTest, TheSecondSetGivesTheSecondColourAndShowsTheNextButton) {
    // Does by hand the switch that set one makes when it finishes.
    set1->gameObject().SetActive(false);
    set2->gameObject().SetActive(true);
    // Turned off so that the next tick can show set two turning it back on.
    set2->colourPaletteButton->SetActive(false);
    Step();
    EXPECT_TRUE(set2->colourPaletteButton->activeSelf());
    Press(Spool(1));
    // The limit covers the slide, the growth and the cut together.
    ASSERT_TRUE(StepUntil([&] { return set2->once2; }, 6.0f));
    // Set two carries on the numbering, so its spool 1 is index 4.
    EXPECT_EQ(set2->fakeThreadIndex, 4);
    // This finish falls between 2.1 and 2.3 seconds after the cut, earlier than set one's.
    StepSeconds(2.1f);
    EXPECT_FALSE(set2->nextG3S1toS2->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(set2->nextG3S1toS2->activeSelf());
    // Unlike set one, this set stays active after finishing.
    EXPECT_TRUE(set2->gameObject().activeSelf());
    EXPECT_EQ(scoobie_test::ColourOf(set2->scoobie, 1), kSpoolColours[0]);
    EXPECT_EQ(weaving->threadCol3_4, kSpoolColours[0]);
    EXPECT_EQ(scoobie_test::ColourOf(weaving->segment1, 1), kSpoolColours[0]);
}

TEST_F(RollingRopeTest, TheHapticComesEveryTwentyFifthHoldInSetOneAndEveryTwentiethInSetTwo) {
    Press(Spool(1));
    Step(24);
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::Success), 0);
    // The count carries over: 24 holds here and 26 there make 50, with pulses at 25 and 50.
    MoveTo(Spool(3));  // counted across the spools of the set
    Step(26);
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::Success), 2);
    set1->gameObject().SetActive(false);
    set2->gameObject().SetActive(true);
    haptics().Clear();
    // Ends the old press so that set two receives a fresh one. Its 40 holds give pulses at 20 and
    // 40.
    Release(Spool(3));
    Step();
    Press(Spool(2));
    Step(40);
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::Success), 2);
}

TEST_F(RollingRopeTest, WithVibrationsOffHoldingPlaysNoHaptic) {
    // A stored 1 means vibrations are off. With them on, 60 holds would pulse twice.
    SetPref(keys::Vibrations, 1);
    Press(Spool(1));
    Step(60);
    EXPECT_TRUE(haptics().Records().empty());
}

}  // namespace
