// Hook choice, holder sets and bend targets, the bend over five seconds and the turning drag.
#include "engine/deform/bend_deformer.h"
#include "engine/mesh_filter.h"
#include "engine/ui/pointer_event_data.h"
#include "flow/saved_keys.h"
#include "modes/thread/bend_bracelet.h"
#include "modes/thread/g1_select_chain_holder.h"
#include "modes/thread/hook_selection.h"
#include "modes/thread/rotate_bracelet.h"
#include "support/game_fixture.h"
#include "thread_scene.h"

using engine::GameObject;
using testing_support::GameFixture;

namespace {

class HookTest : public GameFixture {
  protected:
    HookTest() {
        BuildScene([&] {
            bend = GameObject::Create("Bend")->AddComponent<BendBracelet>();
            holder = GameObject::Create("Holders")->AddComponent<G1SelectChainHolder>();
            for (auto& set : holder->AttachmentsBoxSet) set = GameObject::Create("Set");
            list = GameObject::Create("HookList");
            bracelet = GameObject::Create("Bracelet");
            // Bracelet is static and shared by the choices, so it would still refer to the
            // previous test's object if it were not set here.
            HookSelection::Bracelet = bracelet;
            for (int k = 1; k <= 12; ++k) {
                auto* choice = GameObject::Create("Choice")->AddComponent<HookSelection>();
                choice->attachmentIndex = k;
                choice->enableHookTop = Hidden("Top");
                choice->enableHookBottom = Hidden("Bottom");
                choice->HookList = list;
                choice->attachmentHolder = &holder->gameObject();
                // The first choice creates the button and the others reuse it through next, so the
                // twelve share one.
                choice->gotoStep3NextButton = next = next ? next : Hidden("Next");
                choices.push_back(choice);
            }
            // This is a second loop because the lists need all twelve choices to exist. Each list
            // gets 24 entries, the choice's own top and bottom among them, so a press has to hide
            // the listed hooks before it shows its own pair.
            for (auto* c : choices)
                for (auto* other : choices)
                    c->disableHooks.insert(c->disableHooks.end(),
                                           {other->enableHookTop, other->enableHookBottom});
        });
        Step();
    }
    static GameObject* Hidden(const char* name) { return thread_test::Hidden(name); }
    // Gives the index of the one active set, -1 if there is none and -2 if there are several. Once
    // at -2 it stays there, so a third active set cannot turn it back into an index. Before the
    // first choice all twelve are active, which gives -2.
    int ActiveSet() const {
        int active = -1;
        for (int i = 0; i < 12; ++i)
            if (holder->AttachmentsBoxSet[static_cast<std::size_t>(i)]->activeSelf())
                active = active == -1 ? i : -2;
        return active;
    }
    BendBracelet* bend = nullptr;
    G1SelectChainHolder* holder = nullptr;
    GameObject *list = nullptr, *bracelet = nullptr, *next = nullptr;
    std::vector<HookSelection*> choices;
};

TEST_F(HookTest, EachHookShowsItsHolderSetAndSetsItsBendAngle) {
    const float angles[] = {560.0f, 565.74f, 563.44f, 555.0f, 558.29f, 545.65f,
                            553.0f, 547.0f,  543.25f, 545.0f, 547.0f,  543.9f};
    // Holder indices count from 1 and the arrays from 0. The presses follow one another in the
    // same scene, so each must also hide the set shown by the one before.
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        engine::PointerEventData press;
        choices[static_cast<std::size_t>(k - 1)]->OnPointerDown(press);
        EXPECT_EQ(ActiveSet(), k - 1);
        EXPECT_FLOAT_EQ(bend->bendAngel, angles[k - 1]);
        EXPECT_EQ(HookSelection::attachmentHolderIndex, k);
    }
}

TEST_F(HookTest, ASecondChoicePutsTheFirstHookBackUnderTheList) {
    engine::PointerEventData press;
    choices[0]->OnPointerDown(press);
    EXPECT_EQ(choices[0]->enableHookTop->transform().parent(), &bracelet->transform());
    EXPECT_TRUE(choices[0]->enableHookBottom->activeSelf());
    choices[1]->OnPointerDown(press);
    EXPECT_EQ(choices[0]->enableHookTop->transform().parent(), &list->transform());
    EXPECT_FALSE(choices[0]->enableHookTop->activeSelf());
    EXPECT_EQ(choices[1]->enableHookBottom->transform().parent(), &bracelet->transform());
    EXPECT_FLOAT_EQ(bend->bendAngel, 565.74f);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::SoftImpact), 2);
}

TEST_F(HookTest, AnIndexOutsideOneToTwelveChangesNothing) {
    for (int k : {0, 13, -1, 300}) {
        SCOPED_TRACE(k);
        holder->Select(k);
        // 570 is the angle bend starts with, and the sets start active, so the two checks together
        // say that Select touched nothing.
        EXPECT_FLOAT_EQ(bend->bendAngel, 570.0f);
        for (const auto& set : holder->AttachmentsBoxSet) EXPECT_TRUE(set->activeSelf());
    }
    choices[4]->attachmentIndex = 99;
    // The holder refuses 99 and the angle stays, yet the choice still shows its own hook: the
    // range check covers the sets and the bend, not the hook.
    choices[4]->UnlockTheHook();
    EXPECT_TRUE(log().Contains("unlock called"));
    EXPECT_FLOAT_EQ(bend->bendAngel, 570.0f);
    EXPECT_TRUE(choices[4]->enableHookTop->activeSelf());
}

TEST_F(HookTest, BendingEasesTowardTheTargetForFiveSecondsThenFreezes) {
    bend->bracelet = bracelet;
    bend->speed = 1.0f;  // too slow to close the ring
    bend->bendAngel = 560.0f;
    bend->StartBending();
    ASSERT_TRUE(bend->mb);
    // At speed 1 the angle grows by one degree a tick, so 60 ticks give 60. Five seconds are 100
    // ticks, so it freezes near 100, and the bound of 99 leaves room for one tick lost to
    // rounding.
    Step(60, 0.05f);  // 3 s
    EXPECT_FLOAT_EQ(bend->mb->angle, 60.0f);
    Step(60, 0.05f);
    const float frozen = bend->mb->angle;
    EXPECT_LT(frozen, 560.0f);
    EXPECT_GE(frozen, 99.0f);
    Step(60, 0.05f);
    EXPECT_EQ(bend->mb->angle, frozen);
}

TEST_F(HookTest, BendingWithoutABraceletDoesNothing) {
    // The fixture fills HookSelection::Bracelet but not bend->bracelet, which is the field bending
    // works on.
    bend->StartBending();
    Step(10);
    EXPECT_FALSE(bend->startBending);
}

class RotateBraceletTest : public GameFixture {
  protected:
    RotateBraceletTest() {
        BuildScene([&] {
            camera = thread_test::MainCamera();
            target = thread_test::Box("Bracelet", {0, 0, 0}, {2, 2, 2}, false);
            rotate = target->AddComponent<RotateBracelet>();
            rotate->speed = 1.0f;
        });
        Step();
    }
    engine::Vec2 Screen(engine::Vec3 world) {
        return engine::Vec2(camera->WorldToScreenPoint(world));
    }
    // This is the total angle away from the unrotated state, without a sign, so it cannot tell a
    // left turn from a right one.
    float TurnedDegrees() { return glm::degrees(glm::angle(target->transform().rotation())); }
    engine::Camera* camera = nullptr;
    GameObject* target = nullptr;
    RotateBracelet* rotate = nullptr;
};

TEST_F(RotateBraceletTest, ADragOffTheBraceletPausesAndComingBackTurnsTheWholeWay) {
    const engine::Vec2 start = Screen({0.5f, 0, 0});
    Press(start);
    Step();
    // At speed 1 a pixel of drag is a degree of turn.
    MoveTo(start + engine::Vec2(-10, 0));
    Step();
    EXPECT_NEAR(TurnedDegrees(), 10.0f, 0.01f);
    MoveTo(Screen({8, 0, 0}));  // off the bracelet
    Step();
    EXPECT_NEAR(TurnedDegrees(), 10.0f, 0.01f);
    // The turn picks up from the last point on the bracelet, 10 pixels from the start, so coming
    // back at 30 adds 20 degrees to the 10. The trip out to x 8 counts for nothing.
    MoveTo(start + engine::Vec2(-30, 0));
    Step();
    EXPECT_NEAR(TurnedDegrees(), 30.0f, 0.01f);
    Release(start);
    Step();
    rotate->stopRotation = true;
    Press(start);
    Step();
    MoveTo(start + engine::Vec2(-40, 0));
    Step();
    EXPECT_NEAR(TurnedDegrees(), 30.0f, 0.01f);
}

}  // namespace
