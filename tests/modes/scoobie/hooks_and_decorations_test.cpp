// The scoobie hook choice, its holder sets and bend targets, the bend of the cord, the turning
// of the ring and the charm and sticker drags that hold the ring still.
#include "engine/deform/bend_deformer.h"
#include "engine/prefab.h"
#include "engine/ui/pointer_event_data.h"
#include "modes/scoobie/bend_scoobie.h"
#include "modes/scoobie/chain_movement_scoobie.h"
#include "modes/scoobie/g3_select_chain_holder.h"
#include "modes/scoobie/hook_selection_g3.h"
#include "modes/scoobie/rotate_bended_scoobie.h"
#include "modes/scoobie/sticker_movement_scoobie.h"
#include "modes/thread/destroy_charms_stickers.h"
#include "modes/thread/rotate_bracelet.h"
#include "scoobie_scene.h"
#include "shared/chain_properties.h"
#include "support/game_fixture.h"

using engine::GameObject;
using engine::Vec3;
using scoobie_test::Hidden;
using testing_support::GameFixture;

namespace {

// Checks how a picked hook selects a holder set and a bend target, how the cord bends toward that
// target, and how drags turn the ring unless a charm or sticker is held. The first fixture wires
// twelve hook choices to one panel, cord and list; a touch on a choice passes its index to the
// holder, which sets the angle that BendScoobie later eases to. The second fixture puts the ring
// in front of a camera and drives it with pointer input, while the charm and sticker choices
// switch its stopRotation flag.
class ScoobieHookTest : public GameFixture {
  protected:
    ScoobieHookTest() {
        BuildScene([&] {
            bend = GameObject::Create("Bend")->AddComponent<BendScoobie>();
            holder = GameObject::Create("Holders")->AddComponent<G3SelectChainHolder>();
            // The sets start active, so ActiveSet gives -2 until a pick has hidden all but one.
            for (auto& set : holder->AttachmentsBoxSet) set = GameObject::Create("Set");
            list = GameObject::Create("HookList");
            cord = GameObject::Create("Cord");
            // A static member: one assignment serves all the choices, and it has to be renewed for
            // each scene because the cord is a new object.
            HookSelectionG3::scoobie = cord;
            panel = GameObject::Create("Hook panel");
            next = Hidden("Next");
            // Hook numbers run from 1 to 12 while the vectors count from 0, so hook k is choices[k
            // - 1].
            for (int k = 1; k <= 12; ++k) {
                auto* choice = GameObject::Create("Choice", &panel->transform())
                                   ->AddComponent<HookSelectionG3>();
                choice->attachmentIndex = k;
                choice->enableHookTop = Hidden("Top");
                choice->enableHookBottom = Hidden("Bottom");
                choice->HookList = list;
                choice->attachmentHolder = &holder->gameObject();
                choice->gotoStep3NextButton = next;
                choices.push_back(choice);
            }
            // A second pass, since the hooks of all the choices must exist first. Each choice gets
            // 24 entries, its own pair among them, so a pick that hid the whole list last would
            // hide the hook it had just shown.
            for (auto* c : choices)
                for (auto* other : choices)
                    c->disableHooks.insert(c->disableHooks.end(),
                                           {other->enableHookTop, other->enableHookBottom});
        });
        Step();
    }
    // Takes the hook number from 1 and calls the handler directly, so no screen position is
    // needed.
    void Touch(int k) {
        engine::PointerEventData press;
        choices[static_cast<std::size_t>(k - 1)]->OnPointerDown(press);
    }
    // Gives the index of the only active set, -1 if there is none and -2 if there are several. A
    // third active set leaves -2 as it is, because only -1 is replaced by an index.
    int ActiveSet() const {
        int active = -1;
        for (int i = 0; i < 12; ++i)
            if (holder->AttachmentsBoxSet[static_cast<std::size_t>(i)]->activeSelf())
                active = active == -1 ? i : -2;
        return active;
    }
    BendScoobie* bend = nullptr;
    G3SelectChainHolder* holder = nullptr;
    GameObject *list = nullptr, *cord = nullptr, *panel = nullptr, *next = nullptr;
    std::vector<HookSelectionG3*> choices;
};

TEST_F(ScoobieHookTest, EachOfTheTwelveHooksShowsItsHolderSetAndSetsItsBendAngle) {
    const float angles[] = {373.0f, 384.6f, 373.0f, 368.0f,  379.25f, 373.0f,
                            373.0f, 362.0f, 361.5f, 360.68f, 361.18f, 362.2f};
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        // Cleared on each pass because neighbours can share an angle: hooks 6 and 7 both expect
        // 373, and a leftover value would hide a missing update.
        bend->bendAngel = 0.0f;
        Touch(k);
        EXPECT_EQ(ActiveSet(), k - 1);
        EXPECT_FLOAT_EQ(bend->bendAngel, angles[k - 1]);
        EXPECT_EQ(HookSelectionG3::attachmentHolderIndex, k);
    }
}

TEST_F(ScoobieHookTest, HookTwoAfterHookOnePutsTheFirstAwayAndFitsTheSecondToTheCord) {
    Touch(1);
    EXPECT_EQ(choices[0]->enableHookBottom->transform().parent(), &cord->transform());
    EXPECT_EQ(choices[0]->enableHookTop->transform().parent(), &cord->transform());
    Touch(2);
    // A replaced hook goes back under the list as well as being hidden, so it no longer follows
    // the cord.
    EXPECT_EQ(choices[0]->enableHookTop->transform().parent(), &list->transform());
    EXPECT_FALSE(choices[0]->enableHookTop->activeSelf());
    EXPECT_EQ(choices[1]->enableHookTop->transform().parent(), &cord->transform());
    EXPECT_TRUE(choices[1]->enableHookBottom->activeSelf());
    EXPECT_FLOAT_EQ(bend->bendAngel, 384.6f);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::SoftImpact), 2);
}

TEST_F(ScoobieHookTest, AnIndexOutsideOneToTwelveChangesNothing) {
    for (int k : {0, 13, -1}) {
        SCOPED_TRACE(k);
        // Calls the holder itself with the values just outside the range and a negative one. Since
        // the sets began active, finding them all active shows that none was hidden before the
        // index was rejected.
        holder->Select(k);
        EXPECT_FLOAT_EQ(bend->bendAngel, 373.0f);
        for (const auto& set : holder->AttachmentsBoxSet) EXPECT_TRUE(set->activeSelf());
    }
}

TEST_F(ScoobieHookTest, ARewardedHookIsFittedOnlyWhileTheHookPanelIsUp) {
    choices[4]->UnlockTheHook();
    EXPECT_EQ(choices[4]->enableHookTop->transform().parent(), &cord->transform());
    EXPECT_FLOAT_EQ(bend->bendAngel, 379.25f);
    EXPECT_FALSE(log().Contains("unlock called"));
    panel->SetActive(false);  // the hook step is over
    // Hook 2 would set 384.6 and index 2. The target stays at 379.25 and the index at 5, both from
    // hook 5, so the late reward changed nothing.
    choices[1]->UnlockTheHook();
    EXPECT_FLOAT_EQ(bend->bendAngel, 379.25f);
    EXPECT_EQ(HookSelectionG3::attachmentHolderIndex, 5);
    EXPECT_FALSE(choices[1]->enableHookTop->activeSelf());
}

TEST_F(ScoobieHookTest, TheBendEasesTowardTheTargetForFiveSecondsThenFreezes) {
    bend->scoobie = cord;
    bend->speed = 2.0f;
    Touch(2);
    bend->StartBending();
    // Stops the test here if there is no deformer, as the lines below read through mb.
    ASSERT_TRUE(bend->mb);
    EXPECT_EQ(bend->mb->axis, engine::BendDeformer::Axis::Y);
    Step(60, 0.05f);  // 3 s
    // Sixty ticks at speed 2 give 120, which is 2 a tick. At that pace the five seconds, or 100
    // ticks, end near 200, far short of 384.6.
    EXPECT_FLOAT_EQ(bend->mb->angle, 120.0f);
    // Brings the total to 6 s, past the five-second window, so the angle read next is the frozen
    // one.
    Step(60, 0.05f);
    const float frozen = bend->mb->angle;
    EXPECT_LT(frozen, 384.6f);
    Step(20, 0.05f);
    // Exact equality on purpose: even a tiny further step would show.
    EXPECT_EQ(bend->mb->angle, frozen);
}

TEST_F(ScoobieHookTest, WithNoHookPickedTheBendTargetStays373) {
    bend->scoobie = cord;
    // Fast enough to cover the whole way in one tick, so the result also shows that the angle
    // stops at the target and doesn't overshoot.
    bend->speed = 1000.0f;
    bend->StartBending();
    Step();
    EXPECT_FLOAT_EQ(bend->mb->angle, 373.0f);
}

class ScoobieRingTest : public GameFixture {
  protected:
    ScoobieRingTest() {
        BuildScene([&] {
            camera = scoobie_test::MainCamera();
            ring = scoobie_test::Box("Ring", {0, 0, 0}, {2, 2, 2}, false);
            rotate = ring->AddComponent<RotateBendedScoobie>();
            // At speed 1 a pixel of drag is a degree of turn, which keeps the expected angles easy
            // to read.
            rotate->speed = 1.0f;
            // The other mode's ring, present only to show that holding a scoobie charm leaves its
            // flag alone.
            threadRing = GameObject::Create("Thread ring")->AddComponent<RotateBracelet>();
            remover = GameObject::Create("Remover")->AddComponent<DestroyCharmsStickers>();
            charm = GameObject::Create("Charm choice")->AddComponent<ChainMovementScoobie>();
            // Builds a fresh charm for each press. The sticker choice is given no prefab, yet
            // holding it must still stop the ring.
            charm->prefab.build = [] {
                GameObject* item = GameObject::Create("Charm");
                item->AddComponent<ChainProperties>();
                return item;
            };
            sticker = GameObject::Create("Sticker choice")->AddComponent<StickerMovementScoobie>();
        });
        Step();
    }
    // Projects a world point to pixels and drops the depth, so that the tests can aim at the ring
    // without fixed screen positions.
    engine::Vec2 Screen(Vec3 world) { return engine::Vec2(camera->WorldToScreenPoint(world)); }
    engine::Quat Turned() const { return ring->transform().rotation(); }
    engine::Camera* camera = nullptr;
    GameObject* ring = nullptr;
    RotateBendedScoobie* rotate = nullptr;
    RotateBracelet* threadRing = nullptr;
    DestroyCharmsStickers* remover = nullptr;
    ChainMovementScoobie* charm = nullptr;
    StickerMovementScoobie* sticker = nullptr;
};

TEST_F(ScoobieRingTest, ADragAcrossTheRingTurnsItAboutItsOwnUpAxis) {
    const engine::Vec2 start = Screen({0.5f, 0, 0});
    Press(start);
    // The ring needs a tick with the pointer at its start, so that the next one sees a movement of
    // 10 pixels.
    Step();
    MoveTo(start + engine::Vec2(-10, 0));
    Step();
    // The sign is reversed: 10 pixels to the left turn the ring by +10 degrees about up.
    EXPECT_LT(engine::Angle(Turned(), engine::AngleAxis(10.0f, engine::kUp)), 0.01f);
    Release(start);
    Step();
}

TEST_F(ScoobieRingTest, WhileACharmOrStickerIsHeldTheRingDoesNotTurn) {
    for (PropDragFromPanel* choice : std::initializer_list<PropDragFromPanel*>{charm, sticker}) {
        // Read afresh on each pass, so the sticker is compared with the ring as the charm left it.
        const engine::Quat before = Turned();
        engine::PointerEventData data;
        data.position = Screen({0.5f, 0, 0});
        choice->OnPointerDown(data);
        EXPECT_TRUE(rotate->stopRotation);
        EXPECT_FALSE(threadRing->stopRotation);  // the thread mode's ring is not this one
        Press(data.position);
        Step();
        // By the rate in the test above, this drag would turn a free ring by 20 degrees.
        MoveTo(data.position + engine::Vec2(-20, 0));
        Step();
        EXPECT_LT(engine::Angle(Turned(), before), 0.01f);
        // No tick runs between letting go of the choice and releasing the pointer, so the ring
        // gets no frame in which it is free while the pointer is still down.
        choice->OnPointerUp(data);
        EXPECT_FALSE(rotate->stopRotation);
        Release(data.position);
        Step();
    }
}

TEST_F(ScoobieRingTest, ACharmReleasedBeforeItSnapsVanishes) {
    engine::PointerEventData data;
    data.position = Screen({0.5f, 0, 0});
    charm->OnPointerDown(data);
    ASSERT_TRUE(charm->prop);
    // A separate reference to the item, so its end can be seen whatever the choice does with its
    // own. It tests false once the object is destroyed.
    engine::Ref<GameObject> item = charm->prop;
    charm->OnDrag(data);
    EXPECT_TRUE(remover->Dragging);
    charm->OnPointerUp(data);
    // Gives the removal a tick to take effect before the reference is tested.
    Step();
    EXPECT_FALSE(item);
    EXPECT_FALSE(remover->Dragging);
}

}  // namespace
