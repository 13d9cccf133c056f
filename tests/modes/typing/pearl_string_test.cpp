// Stringing pearls: taking one from a slot with the slot's texture, the counter that closes the
// string after four pearls, tap-to-remove while it is open, and the show-off bend.
#include <string>

#include "engine/deform/bend_deformer.h"
#include "engine/texture.h"
#include "engine/time.h"
#include "modes/beads/instantiated_prop_property.h"
#include "modes/beads/prop_colour_selecter.h"
#include "modes/typing/destroy_pearl.h"
#include "modes/typing/pearl_data.h"
#include "modes/typing/pearl_thread_bend.h"
#include "modes/typing/stop_insatanciating_pearls.h"
#include "support/game_fixture.h"
#include "typing_scene.h"

using beads_test::Box;
using beads_test::Hidden;
using engine::GameObject;
using engine::Vec3;
using testing_support::GameFixture;

namespace {

// Exercises taking pearls from a slot, closing the string at four, tapping pearls off and bending
// the bracelet. The slot tests hand pointer events straight to PearlData, while the removal tests
// press and release through the fixture and step after each. Slot and counter share the Thread
// object, which is the parent of the strung pearls, and the counter's stopInstantiate flag decides
// whether a touch may make a pearl. Each scene is built first and stepped once before a test acts
// on it.
constexpr int kDragLayer = 9;
const Vec3 kEntry{3, 0, 0};
const Vec3 kSnap{3, 2, 0};
const Vec3 kAway{40, 0, 0};

// Out of every volume and of the drag plane, until a test lays it out.
GameObject* StrungPearl(GameObject* thread) {
    GameObject* pearl = beads_test::MakeBead({-30, -30, 5});
    // Set by hand, because a pearl placed this far away never meets the entry volume.
    pearl->GetComponent<InstantiatedPropProperty>()->hasHitThread = true;
    pearl->transform().SetParent(&thread->transform(), true);
    return pearl;
}

class PearlSlotTest : public GameFixture {
  protected:
    PearlSlotTest() {
        BuildScene([&] {
            camera = beads_test::MainCamera();
            // The box is 0.1 deep and centred at z = 0.05, so one face lies at z = 0, the plane of
            // the points the tests press and drag to.
            GameObject* plane = Box("Drag plane", {0, 0, 0.05f}, {40, 40, 0.1f});
            plane->setLayer(kDragLayer);
            // A unit cube around x = 3 reaches from 2.5 to 3.5, so presses at x = -3 and releases
            // at x = -1 stay outside it.
            Box("InstantiateCube", kEntry, Vec3(1.0f));
            // This counter gets no box, unlike the one in PearlCounterTest, so the slot tests set
            // beadsCounter and stopInstantiate themselves.
            counter = GameObject::Create("Counter")->AddComponent<StopInsatanciatingPearls>();
            thread = GameObject::Create("Thread");
            counter->thread = thread;
            counter->G4GotoStep2Button = Hidden("Next");
            display = GameObject::Create("Slot display");
            beads_test::Drawn(display)->material()->setMainTexture(texture);
            slot = GameObject::Create("Slot")->AddComponent<PearlData>();
            slot->propIndex = 3;
            slot->prefab = beads_test::BeadTemplate();
            slot->child3dDisplay = display;
            slot->parentThread = thread;
            slot->snapPosition = GameObject::Create("Snap");
            slot->snapPosition->transform().setPosition(kSnap);
            slot->avoidMultipleBeadsInstanciate = Hidden("Blocker");
            slot->scrollModel = {display};
            // Only bit 9 is set, the layer given to the drag plane above; the two must change
            // together.
            slot->mask = 1u << kDragLayer;
        });
        Step();
    }
    // Turns a world point into the screen position a finger there would have, so tests can speak
    // in scene coordinates. It needs the camera, so the scene must be built first.
    engine::PointerEventData At(Vec3 world) {
        engine::PointerEventData data;
        data.position = engine::Vec2(camera->WorldToScreenPoint(world));
        return data;
    }
    void Down(Vec3 at) {
        auto data = At(at);
        slot->OnPointerDown(data);
    }
    void DragTo(Vec3 at) {
        auto data = At(at);
        slot->OnDrag(data);
    }
    void Up(Vec3 at) {
        auto data = At(at);
        slot->OnPointerUp(data);
    }
    engine::TexturePtr texture = std::make_shared<engine::Texture>();
    engine::Camera* camera = nullptr;
    StopInsatanciatingPearls* counter = nullptr;
    GameObject *thread = nullptr, *display = nullptr;
    PearlData* slot = nullptr;
};

TEST_F(PearlSlotTest, APearlTakenFromTheSlotWearsItsTextureAndSnapsOnTheThread) {
    // The counter is static and keeps its value from earlier tests, so only the difference can be
    // checked.
    const int before = PearlData::counter;
    Down({-3, 0, 0});
    ASSERT_TRUE(slot->prop);
    // A reference of the test's own is needed, because slot->prop is emptied once the pearl snaps.
    engine::Ref<GameObject> pearl = slot->prop;
    EXPECT_EQ(PearlData::counter, before + 1);
    EXPECT_EQ(PropColourSelecter::currentBeadIndex, 3);
    const auto material = pearl->GetComponent<engine::MeshRenderer>()->material();
    EXPECT_EQ(material->mainTexture(), texture);
    // The name uses the count after the touch: if the counter stood at 6 before, the material is
    // called "New7".
    EXPECT_EQ(material->name, "New" + std::to_string(PearlData::counter));
    EXPECT_EQ(pearl->transform().parent(), &thread->transform());
    EXPECT_FALSE(display->GetComponent<engine::MeshRenderer>()->enabled());

    // Reaching the entry volume hands the pearl over to the thread while the finger is still down:
    // the slot lets go of it and gravity takes over.
    DragTo(kEntry);
    Step();
    EXPECT_FALSE(slot->prop);
    EXPECT_TRUE(pearl->GetComponent<engine::Rigidbody>()->useGravity());
    // With gravity on, the pearl may sink a little from y = 2 during the step, hence the tolerance
    // of 0.1.
    EXPECT_NEAR(pearl->transform().position().y, kSnap.y, 0.1f);
    Up(kEntry);
    // The release comes after the handover and must not drop a pearl the slot no longer holds.
    EXPECT_TRUE(pearl);
    EXPECT_TRUE(display->GetComponent<engine::MeshRenderer>()->enabled());
}

TEST_F(PearlSlotTest, APearlReleasedOffTheThreadIsDroppedAndDoesNotCount) {
    Down({-3, 0, 0});
    engine::Ref<GameObject> pearl = slot->prop;
    DragTo({-1, 1, 0});
    Up({-1, 1, 0});
    Step();
    EXPECT_FALSE(pearl);
    EXPECT_EQ(counter->StrungPearls(), 0);
}

TEST_F(PearlSlotTest, ATouchWhileNoPearlMayBeTakenMakesNoneButStillCounts) {
    counter->stopInstantiate = true;
    const int before = PearlData::counter;
    Down({-3, 0, 0});
    EXPECT_FALSE(slot->prop);
    // The counter therefore numbers touches rather than pearls, and material names may skip
    // numbers.
    EXPECT_EQ(PearlData::counter, before + 1);
}

// Left to itself it would hang in the air at the finger's last place, a fifth pearl on the ring.
TEST_F(PearlSlotTest, APearlHeldWhenTheStringClosesIsDestroyed) {
    Down({-3, 0, 0});
    engine::Ref<GameObject> held = slot->prop;
    // The held pearl is already a child of the thread, so these four make five children. Closing
    // the string must keep the held one apart from those that were strung.
    for (int i = 0; i < 4; ++i) StrungPearl(thread);
    counter->beadsCounter = 4;
    Step(2);
    EXPECT_TRUE(counter->Complete());
    EXPECT_FALSE(held);
    EXPECT_FALSE(slot->prop);
    // No release event arrives in this test, so the slot has to end with empty hands and a hidden
    // blocker without one.
    EXPECT_FALSE(slot->avoidMultipleBeadsInstanciate->activeSelf());
}

TEST_F(PearlSlotTest, APearlHeldWhileAnotherRestsInTheCounterIsDroppedOnRelease) {
    Down({-3, 0, 0});
    engine::Ref<GameObject> held = slot->prop;
    // The flag goes up only after the pearl was taken, so this covers the release and not the
    // refusal to make a pearl.
    counter->stopInstantiate = true;
    Up({-1, 1, 0});
    Step();
    EXPECT_FALSE(held);
}

// Here the counter has a real volume, and one small body moves through it on behalf of every
// pearl. The strung pearls themselves stay far away, so the number of passages and the number of
// pearls on the thread can differ when a test wants them to.
class PearlCounterTest : public GameFixture {
  protected:
    PearlCounterTest() {
        BuildScene([&] {
            counter =
                Box("Counter", {0, 0, 0}, Vec3(1.0f))->AddComponent<StopInsatanciatingPearls>();
            thread = GameObject::Create("Thread");
            counter->thread = thread;
            counter->G4GotoStep2Button = Hidden("Next");
            body = Box("Beads", kAway, Vec3(0.2f), false);
        });
        Step();
    }
    // A pearl goes on the thread and slides through the volume.
    void String(int pearls) {
        for (int i = 0; i < pearls; ++i) {
            // The pearl is on the thread before the body passes, so the fourth passage already
            // finds four strung pearls.
            strung.push_back(StrungPearl(thread));
            body->transform().setPosition(Vec3(0.0f));
            // The body spends one fixed step inside and one outside, so the counter can notice
            // both its entry and its exit.
            Step(1, engine::Time::fixedDeltaTime);
            body->transform().setPosition(kAway);
            Step(1, engine::Time::fixedDeltaTime);
        }
    }
    bool NextShown() { return counter->G4GotoStep2Button->activeSelf(); }
    StopInsatanciatingPearls* counter = nullptr;
    GameObject *thread = nullptr, *body = nullptr;
    std::vector<engine::Ref<GameObject>> strung;
};

TEST_F(PearlCounterTest, APearlRestingInTheVolumeBlocksAndItsPassageFreesAgain) {
    body->transform().setPosition(Vec3(0.0f));
    Step(2, engine::Time::fixedDeltaTime);
    EXPECT_TRUE(counter->stopInstantiate);
    body->transform().setPosition(kAway);
    Step(1, engine::Time::fixedDeltaTime);
    EXPECT_FALSE(counter->stopInstantiate);
    // Two steps of rest inside still make one passage.
    EXPECT_EQ(counter->beadsCounter, 1);
}

TEST_F(PearlCounterTest, TheFourthPearlClosesTheStringAtOnceAndTheButtonFollowsASecondLater) {
    String(3);
    // Two seconds is longer than the button's delay, so a hidden button here means it was not
    // offered, not that it is late.
    StepSeconds(2.0f);
    EXPECT_FALSE(counter->stopInstantiate);
    EXPECT_FALSE(NextShown());
    String(1);
    EXPECT_TRUE(counter->stopInstantiate);
    EXPECT_TRUE(counter->Complete());
    // The two waits bracket the one-second delay: hidden after 0.9 s, shown after 1.1 s.
    StepSeconds(0.9f);
    EXPECT_FALSE(NextShown());
    StepSeconds(0.2f);
    EXPECT_TRUE(NextShown());
    EXPECT_TRUE(counter->once);
}

// Counting passages alone, three pearls would offer the next step and the typing step would read
// a fourth pearl that is not there.
TEST_F(PearlCounterTest, APearlTakenOffBeforeTheFourthIsNotCounted) {
    String(3);
    engine::Destroy(strung[1].get());
    Step();
    String(1);
    // Four passages were made, but the thread holds 3 - 1 + 1 = 3 pearls, and the closing goes by
    // the pearls.
    EXPECT_EQ(counter->beadsCounter, 4);
    EXPECT_EQ(counter->StrungPearls(), 3);
    StepSeconds(2.0f);
    EXPECT_FALSE(counter->Complete());
    EXPECT_FALSE(NextShown());
    // This fifth passage brings the thread to four pearls, so closing must not depend on a passage
    // count of exactly four.
    String(1);
    StepSeconds(1.1f);
    EXPECT_TRUE(NextShown());
}

class RemovePearlTest : public PearlCounterTest {
  protected:
    RemovePearlTest() {
        // Adds to the scene the base constructor built, so the counter and thread are still there
        // for the remover to work with.
        BuildScene([&] {
            camera = beads_test::MainCamera();
            remover = GameObject::Create("Remover")->AddComponent<DestroyPearl>();
        });
        Step();
    }
    engine::Vec2 Screen(Vec3 world) { return engine::Vec2(camera->WorldToScreenPoint(world)); }
    // The step between press and release puts them in different ticks. Different points for the
    // two model a finger that slides off before lifting.
    void Tap(Vec3 from, Vec3 to) {
        Press(Screen(from));
        Step();
        Release(Screen(to));
        Step();
    }
    // Strung pearls lie side by side at x = -2, 0, 2, ... so taps can find them.
    void Lay() {
        for (std::size_t i = 0; i < strung.size(); ++i)
            strung[i]->transform().setPosition({-2.0f + 2.0f * float(i), 3.0f, 0.0f});
        Step();
    }
    engine::Camera* camera = nullptr;
    DestroyPearl* remover = nullptr;
};

TEST_F(RemovePearlTest, ATapOnAStrungPearlTakesItOffWhileTheStringIsOpen) {
    String(3);
    Lay();
    // Three passages leave the flag down, so it is raised by hand to show that taking a pearl off
    // lowers it.
    counter->stopInstantiate = true;
    Tap({0, 3, 0}, {0, 3, 0});
    EXPECT_FALSE(strung[1]);
    EXPECT_TRUE(strung[0] && strung[2]);
    EXPECT_FALSE(counter->stopInstantiate);
    EXPECT_FALSE(remover->temp);
}

TEST_F(RemovePearlTest, OnceFourAreStrungNoPearlComesOff) {
    String(4);
    Lay();
    Step();
    ASSERT_TRUE(counter->Complete());
    Tap({0, 3, 0}, {0, 3, 0});
    EXPECT_TRUE(strung[1]);
    EXPECT_TRUE(counter->stopInstantiate);
}

TEST_F(RemovePearlTest, APressOnNothingForgetsThePearlOfTheEarlierPress) {
    String(2);
    Lay();
    // Pressing the first pearl and letting go over nothing removes nothing, but temp still
    // remembers that pearl.
    Tap({-2, 3, 0}, {9, 9, 0});
    EXPECT_EQ(remover->temp, strung[0]);
    // The press on nothing has to clear temp. If it did not, the release over the first pearl
    // would match the remembered one and take it off.
    Tap({9, 9, 0}, {-2, 3, 0});
    EXPECT_TRUE(strung[0]);
}

TEST_F(GameFixture, TheShowOffBendTurnsTowardMinus370AndStopsAfterFiveSeconds) {
    PearlThreadBend* bend = nullptr;
    BuildScene([&] {
        GameObject* bracelet = GameObject::Create("Bracelet");
        beads_test::Drawn(bracelet);
        bend = bracelet->AddComponent<PearlThreadBend>();
        bend->speed = 1.0f;
    });
    Step();
    // The test never sets this angle, so it checks the component's own default.
    EXPECT_EQ(bend->bendAngel, -370.0f);
    EXPECT_EQ(PearlThreadBend::get, bend);
    bend->StartBending();
    ASSERT_TRUE(bend->mb);
    EXPECT_EQ(bend->mb->axis, engine::BendDeformer::Axis::Z);
    Step(10);
    // At speed 1 the angle moves by 1 each tick, so ten ticks give -10.
    EXPECT_NEAR(bend->mb->angle, -10.0f, 1e-4f);
    // Together with the ten ticks above, this runs past the five-second limit. The exact last tick
    // is left open, so only a bound is checked.
    StepSeconds(5.0f);
    const float stopped = bend->mb->angle;
    EXPECT_GT(stopped, -370.0f);  // 300 ticks in five seconds reach no further than -300
    Step(60);
    // Exact equality is meant: once stopped, the angle must not move at all.
    EXPECT_EQ(bend->mb->angle, stopped);
}

}  // namespace
