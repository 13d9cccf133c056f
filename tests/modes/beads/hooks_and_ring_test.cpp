// Hook choices with their charm box groups and bend targets, the bend over five seconds, turning
// the ring, and dragging charms onto its boxes.
#include "beads_scene.h"
#include "engine/deform/bend_deformer.h"
#include "engine/ui/pointer_event_data.h"
#include "modes/beads/bend_thread.h"
#include "modes/beads/chain_movment.h"
#include "modes/beads/g2_select_chain_holder.h"
#include "modes/beads/hook_selection_g2.h"
#include "modes/beads/rotate_bended_thread.h"
#include "modes/thread/destroy_charms_stickers.h"
#include "shared/chain_properties.h"
#include "support/game_fixture.h"

using beads_test::Box;
using beads_test::Hidden;
using engine::GameObject;
using engine::Vec3;
using testing_support::GameFixture;

namespace {

// Every test starts from fourteen hook choices whose place in `choices` equals their
// attachmentIndex, so choices[8] is hook 8. The twelve box groups start active, which lets a test
// tell an untouched scene from one where a pick has left a single group.
class HookG2Test : public GameFixture {
  protected:
    HookG2Test() {
        // This index is static and outlives the scene, so it is cleared here to keep one test's
        // last pick from reaching the next test.
        HookSelectionG2::attachmentHolderIndex = 0;
        BuildScene([&] {
            bend = GameObject::Create("Bend")->AddComponent<BendThread>();
            holder = GameObject::Create("Boxes")->AddComponent<G2SelectChainHolder>();
            for (auto& set : holder->AttachmentsBoxSet) set = GameObject::Create("Box group");
            next = Hidden("Next");
            for (int k = 0; k <= 13; ++k) {  // 0 and 13 stand for mis-set choices
                auto* choice = GameObject::Create("Choice")->AddComponent<HookSelectionG2>();
                choice->attachmentIndex = k;
                choice->enableHookTop = Hidden("Top");
                choice->enableHookBottom = Hidden("Bottom");
                choice->attachmentHolder = &holder->gameObject();
                choice->gotoStep3NextButton = next;
                choices.push_back(choice);
            }
            // This needs a second pass, because each list takes in the halves of all fourteen
            // choices, including ones made later. A choice's own halves are in its list too, so a
            // pick must hide the list before it shows its own pair, or nothing would remain
            // visible.
            for (auto* c : choices)
                for (auto* other : choices)
                    c->disableHooks.insert(c->disableHooks.end(),
                                           {other->enableHookTop, other->enableHookBottom});
        });
        Step();
    }
    // Calls the handler directly with empty event data, so no ray, collider or screen position
    // decides which hook is picked.
    void Pick(int k) {
        engine::PointerEventData press;
        choices[static_cast<std::size_t>(k)]->OnPointerDown(press);
    }
    // The one group shown, -1 for none, -2 for several.
    int ShownGroup() const {
        // The first active group stores its index and any further one turns the result into -2,
        // which then sticks because it is no longer -1. With all twelve active the value goes 0,
        // then -2, and stays there.
        int shown = -1;
        for (int i = 0; i < 12; ++i)
            if (holder->AttachmentsBoxSet[static_cast<std::size_t>(i)]->activeSelf())
                shown = shown == -1 ? i : -2;
        return shown;
    }
    // Sums over every choice, not just the picked one, so a half left over from an earlier hook
    // raises the result above the 2 that one fitted hook gives.
    int HalvesShown() const {
        int shown = 0;
        for (auto* c : choices)
            shown += c->enableHookTop->activeSelf() + c->enableHookBottom->activeSelf();
        return shown;
    }
    BendThread* bend = nullptr;
    G2SelectChainHolder* holder = nullptr;
    GameObject* next = nullptr;
    std::vector<HookSelectionG2*> choices;
};

// Hooks count from 1 while box groups count from 0, so hook 8 is expected to show group 7.
struct HookCase {
    int hook;
    float bendAngle;
};
// GoogleTest finds this overload by its argument type and uses it in failure messages in place of
// a dump of the struct's bytes.
void PrintTo(const HookCase& c, std::ostream* os) {
    *os << "hook " << c.hook;
}

class HookTableTest : public HookG2Test, public ::testing::WithParamInterface<HookCase> {};

TEST_P(HookTableTest, TheHookShowsItsBoxGroupAndSetsItsBendAngle) {
    const HookCase c = GetParam();
    Pick(c.hook);
    EXPECT_EQ(ShownGroup(), c.hook - 1);
    EXPECT_FLOAT_EQ(bend->bendAngel, c.bendAngle);
    // The shared index keeps the hook's own number, not the zero-based group number checked above.
    EXPECT_EQ(HookSelectionG2::attachmentHolderIndex, c.hook);
    EXPECT_EQ(HalvesShown(), 2);
    EXPECT_TRUE(choices[static_cast<std::size_t>(c.hook)]->enableHookTop->activeSelf());
    EXPECT_TRUE(next->activeSelf());
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::SoftImpact), 1);
}

// 380 is also the angle a new BendThread starts with, so hooks 8, 9, 11 and 12 are the cases that
// show a different angle being written. The hook number makes each generated test name unique, as
// in Hook8.
INSTANTIATE_TEST_SUITE_P(BeadsHooks, HookTableTest,
                         ::testing::Values(HookCase{1, 380.0f}, HookCase{7, 380.0f},
                                           HookCase{8, 374.2f}, HookCase{9, 369.75f},
                                           HookCase{10, 380.0f}, HookCase{11, 374.2f},
                                           HookCase{12, 377.2f}),
                         [](const auto& info) { return "Hook" + std::to_string(info.param.hook); });

// The second pick has to overwrite everything the first one set: the angle goes from 369.75 to
// 377.2, group 8 gives way to group 11, and hook 9 loses its halves.
TEST_F(HookG2Test, TheLastHookPickedWins) {
    Pick(9);
    EXPECT_FLOAT_EQ(bend->bendAngel, 369.75f);
    Pick(12);
    EXPECT_FLOAT_EQ(bend->bendAngel, 377.2f);
    EXPECT_EQ(ShownGroup(), 11);
    EXPECT_FALSE(choices[9]->enableHookTop->activeSelf());
    EXPECT_EQ(HalvesShown(), 2);
}

// Groups run from 0 to 11, so hook 0 would point at -1 and hook 13 at 12. Both picks run in one
// scene, and the second round would also expose any change the first had made to the groups or the
// angle.
TEST_F(HookG2Test, HooksZeroAndThirteenFitTheirHalvesButChangeNoGroupOrBend) {
    for (int k : {0, 13}) {
        SCOPED_TRACE(k);
        Pick(k);
        EXPECT_EQ(HookSelectionG2::attachmentHolderIndex, k);
        EXPECT_FLOAT_EQ(bend->bendAngel, 380.0f);
        EXPECT_EQ(ShownGroup(), -2);  // all twelve as the scene left them
        EXPECT_TRUE(choices[static_cast<std::size_t>(k)]->enableHookBottom->activeSelf());
    }
}

TEST_F(HookG2Test, TheRewardedUnlockFitsTheHookAsATouchDoes) {
    choices[8]->UnlockTheHook();
    EXPECT_FLOAT_EQ(bend->bendAngel, 374.2f);
    EXPECT_EQ(ShownGroup(), 7);
    EXPECT_TRUE(next->activeSelf());
    // With this preference at 1 the next unlock plays no haptic, so the count below stays at the
    // one from hook 8.
    SetPref("Vibrations", 1);
    Step();
    choices[3]->UnlockTheHook();
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::SoftImpact), 1);
}

// The thread object is created but not handed to the bend, which leaves each test to assign it or
// to try the case without one.
class BendThreadTest : public GameFixture {
  protected:
    BendThreadTest() {
        BuildScene([&] {
            bend = GameObject::Create("Bend")->AddComponent<BendThread>();
            thread = GameObject::Create("Thread");
            beads_test::Drawn(thread);
        });
        Step();
    }
    BendThread* bend = nullptr;
    GameObject* thread = nullptr;
};

// At speed 1, sixty ticks of 0.05 s bring the angle to 60, so five seconds end near 100, far short
// of 380. The second batch runs to 6 s, past the freeze, and the third must not move the angle at
// all.
TEST_F(BendThreadTest, TheBendEasesTowardTheTargetAndFreezesAtFiveSeconds) {
    bend->thread = thread;
    bend->speed = 1.0f;  // too slow to reach 380
    EXPECT_FLOAT_EQ(bend->bendAngel, 380.0f);
    bend->StartBending();
    ASSERT_TRUE(bend->mb);
    EXPECT_EQ(bend->mb->axis, engine::BendDeformer::Axis::Z);
    EXPECT_FLOAT_EQ(bend->mb->lowerBound, -2.3f);
    EXPECT_FLOAT_EQ(bend->mb->upperBound, 2.3f);
    Step(60, 0.05f);  // 3 s
    EXPECT_FLOAT_EQ(bend->mb->angle, 60.0f);
    Step(60, 0.05f);
    const float frozen = bend->mb->angle;
    // The range allows a tick either way around 100, since a sum of 0.05 s steps may cross five
    // seconds slightly early or late.
    EXPECT_GE(frozen, 99.0f);
    EXPECT_LT(frozen, 101.0f);
    Step(60, 0.05f);
    EXPECT_EQ(bend->mb->angle, frozen);
}

// Here the target, not the five-second limit, ends the motion: the angle has to land on 369.75 and
// stay there through the remaining ticks without overshooting.
TEST_F(BendThreadTest, AFastBendStopsAtTheTarget) {
    bend->thread = thread;
    bend->speed = 50.0f;
    bend->bendAngel = 369.75f;
    bend->StartBending();
    Step(20);
    EXPECT_FLOAT_EQ(bend->mb->angle, 369.75f);
}

TEST_F(BendThreadTest, WithoutAThreadNothingBends) {
    bend->StartBending();
    Step(5);
    EXPECT_FALSE(bend->startBending);
    EXPECT_FALSE(bend->mb);
}

// Charm boxes sit on a layer the pointer rays leave out, as in the scene.
constexpr int kBoxLayer = 8;
// Clears bit 8 alone and leaves every other layer pickable.
constexpr std::uint32_t kPickMask = ~(1u << kBoxLayer);

// Two input paths are kept apart here. Ring turns go through the fixture's pointer with Press,
// MoveTo and Release, while charm drags call the ChainMovment handlers directly, so a test can
// hold a charm and drag the ring at once.
class RingTest : public GameFixture {
  protected:
    RingTest() {
        // The counter is static, so it is reset before the scene is built; the last test expects
        // an exact value from it.
        ChainProperties::counter = 0;
        BuildScene([&] {
            camera = beads_test::MainCamera();
            remover = GameObject::Create("Remover")->AddComponent<DestroyCharmsStickers>();
            remover->mask = kPickMask;
            ring = Box("Ring", {0, 0, 0}, {2, 2, 0.2f}, false);
            rotate = ring->AddComponent<RotateBendedThread>();
            rotate->speed = 1.0f;
            rotate->mask = 1u << 0;  // the ring alone
            GameObject* box = Box("ChainAttachmentBox", {0, 3, 0}, Vec3(1.0f));
            box->setLayer(kBoxLayer);
            showOff = Hidden("To show-off");
            // Gives the charm drag a surface to hit: it is on layer 9, the one layer in the
            // charms' mask below. Centred at z 0.05 and 0.1 thick, it has one face exactly at z 0,
            // the depth of the points the tests drag to.
            Box("Panel plane", {0, 0, 0.05f}, {40, 40, 0.1f})->setLayer(kBoxLayer + 1);
            scroll = GameObject::Create("Charm on scroll");
            beads_test::Drawn(scroll);
            charms = GameObject::Create("Scroll charm")->AddComponent<ChainMovment>();
            charms->mask = 1u << (kBoxLayer + 1);
            charms->scrollModel = {scroll};
            charms->avoidMultipleBeadsInstanciate = Hidden("Blocker");
            charms->prefab.name = "Charm";
            // Runs when a charm is made, not here, and reads `showOff` through the fixture at that
            // moment. Each call builds a separate charm, which is what lets the last test hang
            // two.
            charms->prefab.build = [this] {
                GameObject* charm = Box("Charms", Vec3(0.0f), Vec3(0.3f));
                GameObject::Create("Model", &charm->transform());
                charm->AddComponent<ChainProperties>()->NextButtonShowOff = showOff;
                return charm;
            };
        });
        Step();
    }
    engine::Vec2 Screen(Vec3 world) { return engine::Vec2(camera->WorldToScreenPoint(world)); }
    engine::PointerEventData At(Vec3 world) {
        engine::PointerEventData data;
        data.position = Screen(world);
        return data;
    }
    void Down(Vec3 at) {
        auto d = At(at);
        charms->OnPointerDown(d);
    }
    void DragTo(Vec3 at) {
        auto d = At(at);
        charms->OnDrag(d);
    }
    void Up(Vec3 at) {
        auto d = At(at);
        charms->OnPointerUp(d);
    }
    // The angle of a quaternion carries no sign, so the tests check how far the ring turned and
    // not in which direction.
    float TurnedDegrees() { return glm::degrees(glm::angle(ring->transform().rotation())); }
    // Looks at the renderer, because the scroll model is hidden by switching off its drawing and
    // not by deactivating the object.
    bool ScrollShown() { return scroll->GetComponent<engine::MeshRenderer>()->enabled(); }
    engine::Camera* camera = nullptr;
    DestroyCharmsStickers* remover = nullptr;
    GameObject *ring = nullptr, *showOff = nullptr, *scroll = nullptr;
    RotateBendedThread* rotate = nullptr;
    ChainMovment* charms = nullptr;
};

// At speed 1 a pixel is worth a degree, so 10 pixels give 10 degrees. The trip off the ring must
// leave the reference x at -10: coming back at -30 then adds 20 and gives 30, while a reference
// taken off the ring would give another total.
TEST_F(RingTest, ADragAcrossTheRingTurnsItAndOffTheRingItWaits) {
    const engine::Vec2 start = Screen({0.5f, 0, 0});
    Press(start);
    Step();
    MoveTo(start + engine::Vec2(-10, 0));
    Step();
    EXPECT_NEAR(TurnedDegrees(), 10.0f, 0.01f);
    MoveTo(Screen({8, -8, 0}));  // off the ring
    Step();
    EXPECT_NEAR(TurnedDegrees(), 10.0f, 0.01f);
    MoveTo(start + engine::Vec2(-30, 0));
    Step();
    EXPECT_NEAR(TurnedDegrees(), 30.0f, 0.01f);
    Release(start);
    Step();
    EXPECT_FALSE(rotate->mouseDown);
    EXPECT_EQ(rotate->lastMousePosX, 0.0f);
}

// The same 20 pixel drag is made twice, with the charm held and after it is let go, so the only
// difference between 0 and 20 degrees is stopRotation.
TEST_F(RingTest, TheRingHoldsStillWhileACharmIsHeldAndTurnsAgainAfter) {
    Down({-3, -3, 0});
    ASSERT_TRUE(charms->prop);
    EXPECT_TRUE(rotate->stopRotation);
    const engine::Vec2 start = Screen({0.5f, 0, 0});
    Press(start);
    Step();
    MoveTo(start + engine::Vec2(-20, 0));
    Step();
    EXPECT_NEAR(TurnedDegrees(), 0.0f, 0.01f);
    Release(start);
    Step();
    Up({-3, -3, 0});
    EXPECT_FALSE(rotate->stopRotation);
    Press(start);
    Step();
    MoveTo(start + engine::Vec2(-20, 0));
    Step();
    EXPECT_NEAR(TurnedDegrees(), 20.0f, 0.01f);
}

TEST_F(RingTest, ACharmReleasedAwayFromAnyBoxGoes) {
    Down({-3, -3, 0});
    // A separate reference is kept because it reads as false once the charm is destroyed, whatever
    // happens to `prop`.
    engine::Ref<GameObject> charm = charms->prop;
    EXPECT_FALSE(ScrollShown());
    DragTo({-2, -3, 0});
    EXPECT_TRUE(remover->Dragging);
    EXPECT_TRUE(charms->avoidMultipleBeadsInstanciate->activeSelf());
    Step();
    Up({-2, -3, 0});
    Step();
    EXPECT_FALSE(charm);
    EXPECT_FALSE(remover->Dragging);
    EXPECT_TRUE(ScrollShown());
    EXPECT_FALSE(charms->avoidMultipleBeadsInstanciate->activeSelf());
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::MediumImpact), 0);
}

TEST_F(RingTest, ACharmOnABoxStaysWithAMediumHapticAndASecondOneReplacesIt) {
    Down({-3, -3, 0});
    engine::Ref<GameObject> first = charms->prop;
    DragTo({0, 3, 0});
    // The charm spends this tick at the box's centre, before the finger moves three units to the
    // left.
    Step();
    DragTo({-3, 3, 0});  // once it hangs it no longer follows the finger
    EXPECT_TRUE(charms->hitSnapPosition);
    Up({-3, 3, 0});
    Step();
    ASSERT_TRUE(first);
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::MediumImpact), 1);
    EXPECT_TRUE(showOff->activeSelf());
    EXPECT_FALSE(charms->prop);

    Down({-3, -3, 0});
    engine::Ref<GameObject> second = charms->prop;
    DragTo({0, 3, 0});
    Step();
    Up({0, 3, 0});
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    // The counter reads 2 although one charm is left, so it does not tell how many charms hang at
    // the moment.
    EXPECT_EQ(ChainProperties::counter, 2);
}

}  // namespace
