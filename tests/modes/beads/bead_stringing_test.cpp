// Stringing beads: taking one from a slot, carrying it to the thread's entry and letting it slide
// on, the palette, the full thread, tap-to-remove, the fix, shrink and merge, and the dispenser.
#include <string>

#include "beads_scene.h"
#include "engine/physics/mesh_collider.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "modes/beads/destroy_beads.h"
#include "modes/beads/instantiated_prop_property.h"
#include "modes/beads/kenimatic_beads.h"
#include "modes/beads/prop_colour_selecter.h"
#include "modes/beads/prop_data.h"
#include "modes/beads/prop_instanciate.h"
#include "modes/beads/rotate_ui_beads.h"
#include "modes/beads/scale_down_beads.h"
#include "modes/beads/stop_instanciating.h"
#include "support/game_fixture.h"

using beads_test::Box;
using beads_test::ColourOf;
using beads_test::Hidden;
using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using testing_support::GameFixture;

namespace {

// The drag plane sits on a layer of its own; the slot's ray sees only it.
constexpr int kDragLayer = 9;
// Layers are bits in the mask, so layer 9 gives 1u << 9 = 512. A ray with this mask can strike the
// drag plane but not the boxes left on other layers.
constexpr std::uint32_t kDragMask = 1u << kDragLayer;
const Vec3 kEntry{3, 0, 0};
// The snap point differs from the entry only in height, two units up, so a bead's y tells whether
// it has been snapped or merely dragged there.
const Vec3 kSnap{3, 2, 0};
const Vec4 kSlotColour{0.2f, 0.4f, 0.6f, 1.0f};

// Sets up one slot on the left and the thread's entry on the right, and calls the slot's pointer
// handlers directly with positions worked out from world points. The slot's fields are wired by
// hand, so a new field that the slot needs must be filled in here too.
class SlotTest : public GameFixture {
  protected:
    SlotTest() {
        BuildScene([&] {
            camera = beads_test::MainCamera();
            // The centre at z 0.05 less half the 0.1 thickness puts the near face at z 0. A screen
            // point made from a world point with z 0 therefore meets the plane at that same point,
            // and the tests can compare a bead's x with the x they passed in.
            GameObject* plane = Box("Drag plane", {0, 0, 0.05f}, {40, 40, 0.1f});  // front at z 0
            plane->setLayer(kDragLayer);
            Box("InstantiateCube", kEntry, Vec3(1.0f));
            full = GameObject::Create("Top volume")->AddComponent<StopInstanciating>();
            thread = GameObject::Create("Thread");
            thread->transform().setPosition(kEntry);
            display = GameObject::Create("Slot display");
            // The bead is expected to take this colour from the display, so it has to be one that
            // would not turn up by chance.
            beads_test::Drawn(display)->material()->setColor(kSlotColour);
            slot = GameObject::Create("Slot")->AddComponent<PropData>();
            slot->transform().setPosition({-3, -1, 0});
            slot->propIndex = 4;
            slot->prefab = beads_test::BeadTemplate();
            slot->child3dDisplay = display;
            slot->colorPallet = GameObject::Create("Palette");
            slot->parentThread = thread;
            slot->snapPosition = GameObject::Create("Snap");
            slot->snapPosition->transform().setPosition(kSnap);
            slot->avoidMultipleBeadsInstanciate = Hidden("Blocker");
            slot->scrollModel = {display};
            slot->mask = kDragMask;
        });
        Step();
    }
    // The projection also yields a depth, which the conversion to two components drops.
    engine::Vec2 Screen(Vec3 world) { return engine::Vec2(camera->WorldToScreenPoint(world)); }
    engine::PointerEventData At(Vec3 world) {
        engine::PointerEventData data;
        data.position = Screen(world);
        return data;
    }
    // Down, DragTo and Up run no tick by themselves. A test calls Step when it wants triggers,
    // physics or the slot's own update to act between two of them.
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
    // Looks at the renderer, not at the active state of the object: the display stays active and
    // just stops being drawn while a bead is held.
    bool ScrollShown() { return display->GetComponent<engine::MeshRenderer>()->enabled(); }
    // Follows the reference without checking it, so the bead must still be alive.
    bool HasHitThread(const engine::Ref<GameObject>& bead) {
        return bead->GetComponent<InstantiatedPropProperty>()->hasHitThread;
    }

    // Plain pointers serve for objects that last the whole test. Beads, which may be destroyed
    // under way, are held in engine::Ref, which tests false once its object has gone.
    engine::Camera* camera = nullptr;
    StopInstanciating* full = nullptr;
    GameObject *thread = nullptr, *display = nullptr;
    PropData* slot = nullptr;
};

TEST_F(SlotTest, ABeadTakenFromTheSlotGoesOnTheThreadAndSlidesFromTheTop) {
    // The counter is static and carries over from one test to the next, so only its change can be
    // checked, not its value.
    const int before = PropData::counter;
    Down({-3, 0, 0});
    ASSERT_TRUE(slot->prop);
    // A reference of the test's own is needed because the slot clears prop when the bead snaps on,
    // while the bead itself lives on and is still examined.
    engine::Ref<GameObject> bead = slot->prop;
    EXPECT_EQ(PropData::counter, before + 1);
    EXPECT_EQ(PropColourSelecter::currentBeadIndex, 4);
    EXPECT_FALSE(slot->colorPallet->activeSelf());
    EXPECT_EQ(bead->transform().parent(), &thread->transform());
    EXPECT_NEAR(bead->transform().position().x, -3.0f, 1e-4f);
    EXPECT_EQ(bead->transform().localScale(), Vec3(0.5f));
    const auto material = bead->GetComponent<engine::MeshRenderer>()->material();
    EXPECT_EQ(material->color(), kSlotColour);
    // The name is built from the counter after its increase: with before at 6, the counter is 7
    // and the material is called New7.
    EXPECT_EQ(material->name, "New" + std::to_string(PropData::counter));
    EXPECT_TRUE(slot->avoidMultipleBeadsInstanciate->activeSelf());
    EXPECT_FALSE(ScrollShown());

    // Dragging moves the bead into the entry box, which reaches from x 2.5 to 3.5, but nothing has
    // snapped yet. That takes the tick that follows.
    DragTo(kEntry);
    EXPECT_NEAR(bead->transform().position().x, 3.0f, 1e-4f);
    Step();  // the entry's trigger, then the snap in the same tick
    EXPECT_TRUE(HasHitThread(bead));
    EXPECT_FALSE(slot->prop);
    EXPECT_TRUE(slot->once);
    EXPECT_FALSE(slot->avoidMultipleBeadsInstanciate->activeSelf());
    EXPECT_TRUE(bead->GetComponent<engine::Rigidbody>()->useGravity());
    EXPECT_EQ(bead->transform().parent(), &thread->transform());
    // Ten ticks give gravity time to pull the bead measurably below the snap height.
    Step(10);
    EXPECT_LT(bead->transform().position().y, kSnap.y);  // it slides down from the top

    // The slot has already let go, so this release only brings back the scroll model and the
    // palette. The bead must survive it, and no heavy haptic plays, since that belongs to a
    // release that itself puts the bead on.
    Up(kEntry);
    EXPECT_TRUE(ScrollShown());
    EXPECT_TRUE(slot->colorPallet->activeSelf());
    // The palette is placed relative to the slot: (-3, -1, 0) plus (-0.15, -0.1, 0) gives (-3.15,
    // -1.1, 0).
    EXPECT_EQ(slot->colorPallet->transform().position(), Vec3(-3.15f, -1.1f, 0.0f));
    EXPECT_TRUE(bead);
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::HeavyImpact), 0);
}

TEST_F(SlotTest, AReleaseAtTheEntryBeforeTheSnapPutsTheBeadOnWithAHeavyHaptic) {
    Down({-3, 0, 0});
    engine::Ref<GameObject> bead = slot->prop;
    // Setting the flag by hand, with no tick, holds the moment between touching the entry and the
    // snap, which would otherwise pass within one tick.
    bead->GetComponent<InstantiatedPropProperty>()->hasHitThread = true;
    DragTo({0, 0, 0});  // it no longer follows the finger
    EXPECT_NEAR(bead->transform().position().x, -3.0f, 1e-4f);
    Up(kEntry);
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::HeavyImpact), 1);
    // The release moves the bead to the snap point at once, before any tick has run.
    EXPECT_EQ(bead->transform().position(), kSnap);
    EXPECT_TRUE(slot->prop);  // the next tick lets go
    Step();
    EXPECT_FALSE(slot->prop);
    EXPECT_TRUE(bead);
}

TEST_F(SlotTest, ABeadReleasedAwayFromTheThreadIsDropped) {
    Down({-3, 0, 0});
    engine::Ref<GameObject> bead = slot->prop;
    // The point is well clear of the entry box, so hasHitThread stays false, and that is what
    // makes the release drop the bead.
    DragTo({0, 3, 0});
    Up({0, 3, 0});
    // The bead is looked at only after a tick, so a destruction that takes effect at the end of
    // the frame is also accepted.
    Step();
    EXPECT_FALSE(bead);
    EXPECT_FALSE(slot->prop);
    EXPECT_TRUE(slot->colorPallet->activeSelf());
}

TEST_F(SlotTest, ATouchWhileTheThreadIsFullMakesNoBeadButStillCounts) {
    full->stopInstantiate = true;
    // Nine differs from the slot's own propIndex of 4, so a touch that wrongly stored its index
    // would show.
    PropColourSelecter::currentBeadIndex = 9;
    const int before = PropData::counter;
    Down({-3, 0, 0});
    EXPECT_FALSE(slot->prop);
    EXPECT_EQ(PropData::counter, before + 1);
    EXPECT_EQ(PropColourSelecter::currentBeadIndex, 9);
    EXPECT_TRUE(slot->colorPallet->activeSelf());
    Up({-3, 0, 0});
    EXPECT_TRUE(slot->colorPallet->activeSelf());
}

// A bead must not stay in the air, a child of the thread, to be merged into the ring.
TEST_F(SlotTest, ABeadHeldWhenTheThreadFillsIsDroppedOrPutOn) {
    Down({-3, 0, 0});
    engine::Ref<GameObject> away = slot->prop;
    // The order matters: had the thread been full before the touch, no bead would have been made
    // and there would be nothing to release.
    full->stopInstantiate = true;
    Up({0, 3, 0});
    Step();
    EXPECT_FALSE(away);
    EXPECT_FALSE(slot->prop);
    // Unlike a drop with room on the thread, a release while it is full leaves the palette hidden.
    EXPECT_FALSE(slot->colorPallet->activeSelf());

    // The thread has to be open again for the second bead to be made. It is filled once more
    // before the release.
    full->stopInstantiate = false;
    Down({-3, 0, 0});
    engine::Ref<GameObject> atThread = slot->prop;
    atThread->GetComponent<InstantiatedPropProperty>()->hasHitThread = true;
    full->stopInstantiate = true;
    Up(kEntry);
    Step();
    // An assertion rather than an expectation, because the following lines go through the
    // reference and would fail on a destroyed bead.
    ASSERT_TRUE(atThread);
    EXPECT_EQ(atThread->transform().parent(), &thread->transform());
    EXPECT_TRUE(atThread->GetComponent<engine::Rigidbody>()->useGravity());
    EXPECT_FALSE(slot->prop);
    EXPECT_FALSE(slot->avoidMultipleBeadsInstanciate->activeSelf());
}

TEST_F(SlotTest, ATouchOffTheDragPlaneMakesNoBead) {
    // An empty mask lets the ray strike no layer at all. The touch must then leave things as they
    // were, with the scroll model still drawn and the blocker inactive.
    slot->mask = 0;
    Down({-3, 0, 0});
    EXPECT_FALSE(slot->prop);
    EXPECT_TRUE(ScrollShown());
    EXPECT_FALSE(slot->avoidMultipleBeadsInstanciate->activeSelf());
}

// A green swatch faces a row of red scroll beads, so counting the green ones tells how many a
// touch has repainted.
class SwatchTest : public GameFixture {
  protected:
    SwatchTest() {
        BuildScene([&] {
            full = GameObject::Create("Top volume")->AddComponent<StopInstanciating>();
            GameObject* o = GameObject::Create("Swatch");
            // The swatch takes its paint from the Image on its own object, and a later test finds
            // this same green in col.
            o->AddComponent<engine::Image>()->color = kGreen;
            swatch = o->AddComponent<PropColourSelecter>();
            swatch->colourPallet = GameObject::Create("Palette");
            for (auto& model : swatch->scroll3dUImodels) {
                model = GameObject::Create("Scroll bead");
                beads_test::Drawn(model.get())->material()->setColor(kRed);
            }
        });
        Step();
    }
    void Touch() {
        engine::PointerEventData data;
        swatch->OnPointerDown(data);
    }
    int Recoloured() {
        int count = 0;
        // The comparison adds 1 or 0. It is exact, which works because the colour is copied and
        // not computed.
        for (const auto& model : swatch->scroll3dUImodels) count += ColourOf(model) == kGreen;
        return count;
    }
    static constexpr Vec4 kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};
    StopInstanciating* full = nullptr;
    PropColourSelecter* swatch = nullptr;
};

TEST_F(SwatchTest, TheSwatchPaintsTheSlotLastTouchedAndClosesThePalette) {
    // The two ends of the valid range. The index counts from one and the array from zero, so 1
    // paints element 0 and 12 paints element 11.
    for (int k : {1, 12}) {
        SCOPED_TRACE(k);
        PropColourSelecter::currentBeadIndex = k;
        // The touch of the round before closed the palette, so it is opened again to make the
        // check below mean something.
        swatch->colourPallet->SetActive(true);
        Touch();
        EXPECT_EQ(ColourOf(swatch->scroll3dUImodels[static_cast<std::size_t>(k - 1)]), kGreen);
        EXPECT_FALSE(swatch->colourPallet->activeSelf());
    }
    // The total covers both rounds: the second touch neither undid the first nor spilled over to
    // other beads.
    EXPECT_EQ(Recoloured(), 2);
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::Success), 2);
}

TEST_F(SwatchTest, AnIndexOutsideOneToTwelveOrAFullThreadChangesNothing) {
    // One below the range, one above it, and a negative value. Less one, these would be elements
    // -1, 12 and -2, all outside the twelve.
    for (int k : {0, 13, -1}) {
        SCOPED_TRACE(k);
        PropColourSelecter::currentBeadIndex = k;
        Touch();
        EXPECT_EQ(Recoloured(), 0);
        EXPECT_TRUE(swatch->colourPallet->activeSelf());
    }
    // Three is a valid index, so only the full thread can be what stops the paint here.
    PropColourSelecter::currentBeadIndex = 3;
    full->stopInstantiate = true;
    Touch();
    EXPECT_EQ(Recoloured(), 0);
    EXPECT_TRUE(swatch->colourPallet->activeSelf());
    EXPECT_EQ(swatch->col, kGreen);
    // Three touches with a bad index and one with a full thread make four.
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::Success), 4);  // each touch still buzzes
}

TEST_F(GameFixture, ABeadGoesToLayerThirteenOnceItTouchesAnotherBead) {
    GameObject *falling = nullptr, *resting = nullptr, *stranger = nullptr;
    BuildScene([&] {
        Box("Floor", {0, -1, 0}, {10, 0.2f, 10}, false);
        // The floor's top is at -1 + 0.1 = -0.9. The resting bead has no gravity switched on and
        // stays put just above it, straight below the falling one.
        resting = beads_test::MakeBead({0, -0.8f, 0});
        falling = beads_test::MakeBead({0, 0.5f, 0});
        falling->GetComponent<engine::Rigidbody>()->setUseGravity(true);
        // Falls from the same height but at x 4, still over the floor, which ends at x 5, and far
        // from the other two beads.
        stranger = beads_test::MakeBead({4, 0.5f, 0});
        stranger->GetComponent<engine::Rigidbody>()->setUseGravity(true);
    });
    StepSeconds(1.0f);
    EXPECT_EQ(falling->layer(), InstantiatedPropProperty::kTouchedBeadLayer);
    EXPECT_EQ(stranger->layer(), 0);  // the floor is no bead
    // Touching another bead changes the layer but does not count as reaching the thread.
    EXPECT_FALSE(falling->GetComponent<InstantiatedPropProperty>()->hasHitThread);
}

// Drives the volume at the top of the thread with a single bead that is placed inside it or well
// outside it. No bead falls through; entries and exits come from setting its position.
class TopVolumeTest : public GameFixture {
  protected:
    TopVolumeTest() {
        BuildScene([&] {
            GameObject* volume = Box("Top volume", {0, 0, 0}, Vec3(1.0f));
            top = volume->AddComponent<StopInstanciating>();
            top->thread = GameObject::Create("Thread");
            collider = top->thread->AddComponent<engine::MeshCollider>();
            collider->setEnabled(false);
            top->G2GotoStep2Button = Hidden("Next");
            top->removeBeadsInstruction = Hidden("Hint");
            bead = Box("Beads", {5, 0, 0}, Vec3(0.2f), false);
        });
        Step();
    }
    // One passage is a tick inside and a tick outside. Each tick lasts one fixed step, so physics
    // gets to see the bead in both places.
    void Pass(int times) {
        for (int i = 0; i < times; ++i) {
            bead->transform().setPosition(Vec3(0.0f));
            Step(1, engine::Time::fixedDeltaTime);
            bead->transform().setPosition({5, 0, 0});
            Step(1, engine::Time::fixedDeltaTime);
        }
    }
    // Leaves the bead inside the volume afterwards, so a test that needs a break in the rest must
    // move it out itself.
    void Rest(float seconds) {
        bead->transform().setPosition(Vec3(0.0f));
        StepSeconds(seconds, engine::Time::fixedDeltaTime);
    }
    StopInstanciating* top = nullptr;
    engine::MeshCollider* collider = nullptr;
    GameObject* bead = nullptr;
};

TEST_F(TopVolumeTest, TheFifthPassageAloneShowsTheRemovalHint) {
    Pass(4);
    EXPECT_EQ(top->beadsCounter, 4);
    EXPECT_FALSE(top->removeBeadsInstruction->activeSelf());
    Pass(1);
    EXPECT_TRUE(top->removeBeadsInstruction->activeSelf());
    // With the hint hidden by hand, a sixth passage would show it again if the rule were five or
    // more instead of exactly five.
    top->removeBeadsInstruction->SetActive(false);
    Pass(1);
    EXPECT_EQ(top->beadsCounter, 6);
    EXPECT_FALSE(top->removeBeadsInstruction->activeSelf());
}

TEST_F(TopVolumeTest, ElevenPassagesNeverShowTheNextButton) {
    Pass(11);
    // Going in to rest is one more entry after eleven full passages, and it is still not enough,
    // however long the bead stays.
    Rest(10.0f);
    EXPECT_TRUE(top->stopInstantiate);
    // deltaTime grows while the bead rests in the volume, so ten seconds bring it past nine. The
    // time condition is met and only the number of passages holds the button back.
    EXPECT_GT(top->deltaTime, 9.0f);
    EXPECT_FALSE(top->G2GotoStep2Button->activeSelf());
    EXPECT_FALSE(collider->enabled());
}

TEST_F(TopVolumeTest, TwelvePassagesAndARestOfMoreThanOneAndAHalfSecondsFillTheThread) {
    Pass(12);
    Rest(1.4f);
    EXPECT_TRUE(top->stopInstantiate);
    EXPECT_FALSE(top->G2GotoStep2Button->activeSelf());
    bead->transform().setPosition({5, 0, 0});  // a break starts the rest again
    Step(1, engine::Time::fixedDeltaTime);
    EXPECT_FALSE(top->stopInstantiate);
    EXPECT_EQ(top->deltaTime, 0.0f);
    // Without the reset, the two rests would add up to 2.8 seconds and the button would show here.
    Rest(1.4f);
    EXPECT_FALSE(top->G2GotoStep2Button->activeSelf());
    // 1.4 + 0.2 = 1.6 seconds of unbroken rest, just past the limit of 1.5.
    StepSeconds(0.2f, engine::Time::fixedDeltaTime);
    EXPECT_TRUE(top->G2GotoStep2Button->activeSelf());
    EXPECT_TRUE(top->once);
    // The thread's mesh collider, switched off by the fixture, is turned on together with the
    // button.
    EXPECT_TRUE(collider->enabled());
}

// Taps go through the simulated input here, not through direct handler calls, so the remover has
// to find the bead under the pointer for itself.
class RemoveBeadTest : public GameFixture {
  protected:
    RemoveBeadTest() {
        BuildScene([&] {
            camera = beads_test::MainCamera();
            remover = GameObject::Create("Remover")->AddComponent<DestroyBeads>();
            for (float x : {-2.0f, 0.0f, 2.0f}) {
                GameObject* bead = beads_test::MakeBead({x, 0, 0});
                // Only beads already on the thread may be removed, so each is marked as such
                // without being strung.
                bead->GetComponent<InstantiatedPropProperty>()->hasHitThread = true;
                beads.push_back(bead);
            }
        });
        Step();
    }
    engine::Vec2 Screen(Vec3 world) { return engine::Vec2(camera->WorldToScreenPoint(world)); }
    // A tick follows both the press and the release, so the two are seen in separate frames.
    // Different start and end points make a press that slides off its bead.
    void Tap(Vec3 from, Vec3 to) {
        Press(Screen(from));
        Step();
        Release(Screen(to));
        Step();
    }
    engine::Camera* camera = nullptr;
    DestroyBeads* remover = nullptr;
    std::vector<engine::Ref<GameObject>> beads;
};

TEST_F(RemoveBeadTest, ATapRemovesOnlyTheBeadItWentDownOn) {
    // The finger goes down on the first bead and comes up on the second, so neither may go.
    Tap({-2, 0, 0}, {0, 0, 0});
    EXPECT_TRUE(beads[0] && beads[1]);
    Tap({0, 0, 0}, {0, 0, 0});
    EXPECT_FALSE(beads[1]);
    EXPECT_TRUE(beads[0] && beads[2]);
}

// Left over from an earlier press, the remembered bead would go on a release after a press on
// nothing.
TEST_F(RemoveBeadTest, APressOnNothingForgetsTheBeadOfTheEarlierPress) {
    Tap({2, 0, 0}, {5, 5, 0});
    // A release elsewhere removes nothing and leaves the bead remembered, which is the state the
    // next press has to clear.
    EXPECT_EQ(remover->temp, beads[2]);
    Tap({5, 5, 0}, {2, 0, 0});
    EXPECT_TRUE(beads[2]);
    EXPECT_FALSE(remover->temp);
}

TEST_F(RemoveBeadTest, ABeadNotYetOnTheThreadOrOutOfReachStays) {
    beads[0]->GetComponent<InstantiatedPropProperty>()->hasHitThread = false;
    Tap({-2, 0, 0}, {-2, 0, 0});
    EXPECT_TRUE(beads[0]);
    // This bead still counts as being on the thread, so distance alone must save it.
    beads[2]->transform().setPosition({2, 0, 45});  // 55 units from the camera
    Tap({2, 0, 45}, {2, 0, 45});
    EXPECT_TRUE(beads[2]);
}

TEST_F(GameFixture, BeadsEnteringTheZoneArePinnedOnlyOnceFixingIsOn) {
    KenimaticBeads* zone = nullptr;
    GameObject *early = nullptr, *late = nullptr, *other = nullptr;
    BuildScene([&] {
        zone = Box("Zone", {0, 0, 0}, Vec3(2.0f))->AddComponent<KenimaticBeads>();
        early = beads_test::MakeBead({5, 0, 0});
        late = beads_test::MakeBead({5, 2, 0});
        other = beads_test::MakeBead({5, -2, 0});
        // Takes away the tag that marks it as a bead. It enters the zone together with the late
        // one, so the tag is all that sets the two apart.
        other->tag = "Untagged";
    });
    Step();
    early->transform().setPosition({0, 0, 0});
    // The early bead's entry is dealt with while fixing is still off. It then stays inside, which
    // shows that switching fixing on does not pin beads already there.
    Step(2);
    zone->fixBeads = true;
    // Half a unit up or down is still within the zone, which reaches one unit from its centre.
    late->transform().setPosition({0, 0.5f, 0});
    other->transform().setPosition({0, -0.5f, 0});
    Step(2);
    EXPECT_FALSE(early->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(late->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(other->GetComponent<engine::Rigidbody>()->isKinematic());
}

TEST_F(GameFixture, EachShrinkScalesTheActiveBeadsOnTheThreadByNineTenths) {
    ScaleDownBeads* shrink = nullptr;
    GameObject *active = nullptr, *inactive = nullptr, *grandchild = nullptr;
    BuildScene([&] {
        shrink = GameObject::Create("Shrink")->AddComponent<ScaleDownBeads>();
        shrink->thread = GameObject::Create("Thread");
        active = GameObject::Create("Bead", &shrink->thread->transform());
        // Uneven sides show that each axis is multiplied and not set to a fixed size: after two
        // shrinks x is 2 * 0.9 * 0.9 = 1.62 and y is 0.81.
        active->transform().setLocalScale({2, 1, 1});
        grandchild = GameObject::Create("Inner", &active->transform());
        inactive = GameObject::Create("Hidden", &shrink->thread->transform());
        inactive->SetActive(false);
    });
    shrink->ScaleDownThreadBeads();
    shrink->ScaleDownThreadBeads();
    const Vec3 twice = active->transform().localScale();
    EXPECT_NEAR(twice.x, 2.0f * 0.81f, 1e-5f);
    EXPECT_NEAR(twice.y, 0.81f, 1e-5f);
    EXPECT_EQ(inactive->transform().localScale(), Vec3(1.0f));
    // Only direct children of the thread are scaled. The inner object shrinks through its parent,
    // and scaling it as well would shrink it twice.
    EXPECT_EQ(grandchild->transform().localScale(), Vec3(1.0f));
}

TEST_F(GameFixture, MergingLeavesTheThreadOneMeshWithASubMeshPerBeadMaterial) {
    StopInstanciating* top = nullptr;
    GameObject* thread = nullptr;
    std::vector<engine::Ref<GameObject>> children;
    BuildScene([&] {
        top = GameObject::Create("Top volume")->AddComponent<StopInstanciating>();
        thread = GameObject::Create("Thread");
        beads_test::Drawn(thread, "thread");
        top->thread = thread;
        for (const char* material : {"New1", "New2", "New1"}) {
            GameObject* bead = beads_test::MakeBead();
            // The coloured mesh hangs one level below the bead, so the merge has to look deeper
            // than the thread's direct children.
            beads_test::Drawn(GameObject::Create("Look", &bead->transform()), material);
            bead->transform().SetParent(&thread->transform(), false);
            children.push_back(bead);
        }
    });
    Step();
    top->CombineBeadsThread();
    Step();
    // The children are checked after a tick, as their destruction may wait for the end of the
    // frame.
    for (const auto& child : children) EXPECT_FALSE(child);
    EXPECT_EQ(thread->transform().childCount(), 0);
    auto* filter = thread->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(filter && filter->sharedMesh);
    // The thread's own material, the beads' default one, and the two colours.
    EXPECT_EQ(filter->sharedMesh->subMeshCount(), 4);
    // A renderer pairs materials with sub-meshes by position, so the two counts must agree.
    EXPECT_EQ(thread->GetComponent<engine::MeshRenderer>()->sharedMaterials.size(), 4u);
}

// The box that is tapped and the volume where beads appear lie six units apart, so a tap on the
// one is not a tap on the other.
class DispenserTest : public GameFixture {
  protected:
    DispenserTest() {
        BuildScene([&] {
            camera = beads_test::MainCamera();
            Box("InstantiateBox", {-3, 0, 0}, Vec3(1.0f));
            GameObject* volume = Box("Dispenser", {3, 0, 0}, Vec3(1.0f));
            dispenser = volume->AddComponent<PropInstanciate>();
            dispenser->propMaterial = std::make_shared<engine::Material>("template");
            dispenser->propToInstanciate = beads_test::BeadTemplate();
            // The tilt lets the tests see that a new bead takes its rotation from the template.
            dispenser->propToInstanciate.rotation = engine::Euler(0, 0, 45);
            dispenser->color = kBlue;
        });
        Step();
    }
    void Tap(Vec3 at) {
        Press(engine::Vec2(camera->WorldToScreenPoint(at)));
        Step();
        Release(engine::Vec2(camera->WorldToScreenPoint(at)));
        Step();
    }
    // Searches anew on each call, so the result reflects beads made or destroyed since the last
    // one.
    std::vector<GameObject*> Beads() { return GameObject::FindGameObjectsWithTag("Beads"); }
    static constexpr Vec4 kBlue{0, 0, 1, 1};
    engine::Camera* camera = nullptr;
    PropInstanciate* dispenser = nullptr;
};

TEST_F(DispenserTest, ATapOnTheBoxDropsABeadOfTheDispenserColourFromItsSpot) {
    Tap({0, 3, 0});  // on nothing
    EXPECT_TRUE(Beads().empty());
    Tap({-3, 0, 0});
    ASSERT_EQ(Beads().size(), 1u);
    GameObject* bead = Beads()[0];
    EXPECT_EQ(ColourOf(bead), kBlue);
    // No parentThread has been given, so the bead stays at the root of the scene.
    EXPECT_EQ(bead->transform().parent(), nullptr);
    EXPECT_NEAR(glm::distance(bead->transform().position(), Vec3(3, 0, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(bead->transform().eulerAngles().z, 45.0f, 1e-3f);
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::Selection), 1);
    Step();
    EXPECT_TRUE(dispenser->stopInstantiate);  // the new bead rests in the volume
    // The volume is still occupied, so this tap must add nothing.
    Tap({-3, 0, 0});
    EXPECT_EQ(Beads().size(), 1u);
    // Moving the bead away by hand empties the volume. The bead still exists, which is why the
    // last count is two and not one.
    bead->transform().setPosition({8, 8, 0});
    Step();
    EXPECT_FALSE(dispenser->stopInstantiate);
    Tap({-3, 0, 0});
    EXPECT_EQ(Beads().size(), 2u);
}

// Standing over a thread, the dispenser hangs its beads on it where they were made, as the slots
// do.
TEST_F(DispenserTest, ABeadGoesUnderTheThreadWhereItWasMade) {
    GameObject* thread = GameObject::Create("Thread");
    thread->transform().setPosition({3, -2, 0});
    // The offset and the turn tell world and local placing apart: read as a local position, (3, 0,
    // 0) would put the bead at (6, -2, 0) in the world.
    thread->transform().setEulerAngles({-90, 0, 0});
    dispenser->parentThread = thread;
    Tap({-3, 0, 0});
    ASSERT_EQ(Beads().size(), 1u);
    GameObject* bead = Beads()[0];
    EXPECT_EQ(bead->transform().parent(), &thread->transform());
    EXPECT_NEAR(glm::distance(bead->transform().position(), Vec3(3, 0, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(bead->transform().eulerAngles().z, 45.0f, 1e-3f);
}

TEST_F(DispenserTest, ChangeColorPaintsTheTemplatesMaterial) {
    dispenser->ChangeColor();
    // The material is reached through a shared pointer, so the new colour shows for whatever else
    // holds the same material.
    EXPECT_EQ(dispenser->propMaterial->color(), kBlue);
}

TEST_F(GameFixture, TheTurningDisplayTurnsADegreeBackEachTick) {
    GameObject* display = nullptr;
    BuildScene([&] {
        display = GameObject::Create("Display");
        display->transform().setEulerAngles({90, 0, 0});  // its own vertical axis is world -z
        display->AddComponent<RotateUIBeads>();
    });
    // Thirty ticks of 0.1 seconds last three seconds, yet 30 degrees are expected: the turn goes
    // by ticks and not by time.
    Step(30, 0.1f);
    // The turn multiplies on the right, which makes it a turn about the display's own axis. On the
    // left it would be about the world's vertical.
    const engine::Quat expected = engine::Euler(90, 0, 0) * engine::Euler(0, -30, 0);
    // One rotation times the inverse of the other is no turn at all when they agree, so a single
    // angle near zero compares them whole.
    EXPECT_NEAR(glm::angle(display->transform().rotation() * glm::inverse(expected)), 0.0f, 1e-4f);
}

}  // namespace
