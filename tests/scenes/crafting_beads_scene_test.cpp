// The beads mode as the crafting scene builds it: every field its directors read reaches a real
// object, the scroll's slots, palette and director share one bead per slot, the rewarded hooks
// reach its hook choices, and a finger strings beads, picks a hook and sees the ring shown off.
// The dispenser's beads go on the thread as the slots' do; two fingers and drags off the screen
// leave every bead on the thread or gone.
#include "ads/rewarded_charms.h"
#include "ads/rewarded_hook.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/rect_transform.h"
#include "flow/global_level_manager.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "modes/beads/g2_level_manager.h"
#include "modes/beads/gameplay2_manager.h"
#include "modes/beads/hook_selection_g2.h"
#include "modes/beads/instantiated_prop_property.h"
#include "modes/beads/prop_colour_selecter.h"
#include "modes/beads/prop_data.h"
#include "modes/beads/prop_instanciate.h"
#include "modes/beads/stop_instanciating.h"
#include "scenes/crafting_items.h"
#include "scenes/crafting_scene.h"
#include "shared/rotate_beads.h"
#include "support/game_fixture.h"

using engine::GameObject;
using engine::Vec2;
using testing_support::GameFixture;

namespace {

class CraftingBeadsSceneTest : public GameFixture {
  protected:
    void SetUp() override { RegisterGameScenes(); }

    void Open(int level = 1) {
        SetPref(keys::GameplayType, 2);
        SetPref(keys::CurrentLevel, level);
        LoadScene(scenes::kCrafting);
        Step();
    }

    // A name that does not exist also counts as not shown, so a misspelt name makes a negative
    // check pass.
    static bool Shown(std::string_view name) { return GameObject::Find(name) != nullptr; }

    static Vec2 ScreenOf(const GameObject* object) {
        // A missing object gives the point (-1, -1), so a gesture aimed at it misses and the test
        // fails at its next check.
        if (!object) return Vec2(-1.0f);
        if (auto* rect = object->GetComponent<engine::RectTransform>()) return rect->ScreenCenter();
        const engine::Vec3 p =
            engine::Camera::main()->WorldToScreenPoint(object->transform().position());
        return Vec2(p.x, p.y);
    }
    static Vec2 ScreenOf(std::string_view name) { return ScreenOf(GameObject::Find(name)); }

    void Tap(Vec2 at) {
        Press(at);
        Step();
        Release(at);
        Step();
    }

    // Moves in 20 equal parts, one per step: from x = 100 to x = 300 the finger advances 10 each
    // time. It then stays on the target for four steps, one pixel to and fro, before letting go.
    void DragHold(Vec2 from, Vec2 to) {
        Press(from);
        Step();
        for (int i = 1; i <= 20; ++i) {
            MoveTo(from + (to - from) * (static_cast<float>(i) / 20.0f));
            Step();
        }
        for (int i = 0; i < 4; ++i) {
            MoveTo(to + Vec2(i % 2 ? 0.0f : 1.0f, 0.0f));
            Step();
        }
        Release(to);
        Step();
    }

    // One bead from slot k to the thread's entry, then a moment for it to slide down.
    void StringBead(int k) {
        DragHold(ScreenOf("BeadSlot" + std::to_string(k)), ScreenOf("BeadsThreadEntry"));
        StepSeconds(0.6f);
    }

    static GameObject* Thread() { return GameObject::Find("BeadsThread"); }
    static int Strung() { return Thread() ? Thread()->transform().childCount() : -1; }
    static GameObject* StrungBead(int i) {
        return &Thread()->transform().GetChild(i)->gameObject();
    }

    // Every bead there is sits on the thread, falling or resting, and none is held.
    static void ExpectEveryBeadOnTheThread() {
        for (GameObject* bead : GameObject::FindGameObjectsWithTag("Beads")) {
            SCOPED_TRACE(bead->name);
            EXPECT_TRUE(bead->transform().IsChildOf(&Thread()->transform()));
            EXPECT_TRUE(bead->GetComponent<InstantiatedPropProperty>()->hasHitThread);
            EXPECT_TRUE(bead->GetComponent<engine::Rigidbody>()->useGravity());
        }
        for (const PropData* slot : engine::FindObjectsOfType<PropData>(true))
            EXPECT_FALSE(slot->prop) << "slot " << slot->propIndex << " still holds a bead";
        EXPECT_FALSE(Shown("BeadsAvoidMultipleBeads"));
    }
};

// A second finger's own moves, one a step.
void Finger(engine::PointerEvent::Type type, Vec2 at, int finger) {
    engine::Input::Queue({type, at, finger});
}

// Takes the names of the empty references from the behaviour itself and reports each as its own
// failure, so one run lists them all.
void ExpectWired(const engine::Behaviour& behaviour) {
    for (std::string_view field : engine::UnwiredFields(behaviour))
        ADD_FAILURE() << engine::TypeName(behaviour) << "." << field << " is not wired";
}

TEST_F(CraftingBeadsSceneTest, OnlyTheBeadsModeShowsAndItsDirectorsAreWired) {
    Open();
    EXPECT_TRUE(Shown("BeadsCanvas"));
    EXPECT_TRUE(Shown("BeadsGameplay"));
    EXPECT_FALSE(Shown("ThreadCanvas"));
    EXPECT_FALSE(Shown("ThreadGameplay"));
    ASSERT_TRUE(G2LevelManager::get);
    const auto managers = engine::FindObjectsOfType<GamePlay2Manager>(true);
    ASSERT_EQ(managers.size(), 1u);
    ExpectWired(*managers.front());
    ExpectWired(*G2LevelManager::get);
    ExpectWired(*GlobalLevelManager::get);
    EXPECT_FALSE(log().Contains("is not wired")) << "a behaviour reported an empty field";
    // Opening the mode for the first time stores this mark, and the hand that demonstrates the
    // move is on screen.
    EXPECT_EQ(Pref(keys::BeadsGameplay), 1);
    EXPECT_TRUE(Shown("BeadsHandAnimation"));
}

TEST_F(CraftingBeadsSceneTest, EachSlotThePaletteAndTheDirectorShareTheSlotsBead) {
    Open();
    const auto slots = engine::FindObjectsOfType<PropData>(true);
    const auto swatches = engine::FindObjectsOfType<PropColourSelecter>(true);
    ASSERT_EQ(slots.size(), 12u);
    ASSERT_FALSE(swatches.empty());
    for (const PropData* slot : slots) {
        SCOPED_TRACE(slot->propIndex);
        const auto k = static_cast<std::size_t>(slot->propIndex - 1);
        ASSERT_LT(k, 12u);
        ASSERT_TRUE(slot->child3dDisplay);
        EXPECT_EQ(slot->child3dDisplay.get(), G2LevelManager::get->scroll3dBeads[k].get());
        int own = 0;  // the typing mode's pearl palette shares the scene
        for (const PropColourSelecter* swatch : swatches) {
            if (!(swatch->colourPallet == slot->colorPallet)) continue;
            ++own;
            EXPECT_EQ(slot->child3dDisplay.get(), swatch->scroll3dUImodels[k].get());
        }
        EXPECT_GT(own, 0);
        EXPECT_TRUE(slot->prefab && slot->parentThread && slot->snapPosition && slot->colorPallet &&
                    slot->avoidMultipleBeadsInstanciate);
    }
}

TEST_F(CraftingBeadsSceneTest, TheRewardedHooksReachTheBeadsHookChoices) {
    Open();
    for (const auto& hook : scenes::crafting::LockedHooks()) {
        SCOPED_TRACE(hook.name);
        // The table holds pointers to members, which ->* applies to the live RewardedHook. Entry 1
        // belongs to the beads mode, while entry 0 is the thread mode's.
        const auto& choice = RewardedHook::get.get()->*hook.choices[1];
        ASSERT_TRUE(choice);
        EXPECT_NE(choice->GetComponent<HookSelectionG2>(), nullptr);
        EXPECT_TRUE(RewardedHook::get.get()->*hook.locks[1]);
    }
    // A charm without a lock in this mode has a null member pointer at entry 1 and is passed over.
    for (const auto& charm : scenes::crafting::Charms())
        if (charm.locks[1]) {
            EXPECT_TRUE(RewardedCharms::get.get()->*charm.locks[1]) << charm.name;
        }
}

TEST_F(CraftingBeadsSceneTest, AFingerStringsABeadThatSlidesDownToTheKnot) {
    Open();
    StepSeconds(1.0f);
    StringBead(1);
    ASSERT_EQ(Strung(), 1);
    GameObject& bead = Thread()->transform().GetChild(0)->gameObject();
    // Both mark a bead that is on the thread; without gravity it would not slide down from the
    // entry.
    EXPECT_TRUE(bead.GetComponent<InstantiatedPropProperty>()->hasHitThread);
    EXPECT_TRUE(bead.GetComponent<engine::Rigidbody>()->useGravity());
    StepSeconds(1.0f);
    // It rests on the knot, on the thread's line, in slot 1's red.
    const engine::Vec3 knot = GameObject::Find("BeadsKnot")->transform().position();
    const engine::Vec3 at = bead.transform().position();
    EXPECT_NEAR(at.x, knot.x, 1e-3f);
    EXPECT_NEAR(at.z, knot.z, 1e-3f);
    // The bead's centre lies 0.25 above the knot, give or take 0.08: with the knot at height 1.00,
    // anything from 1.17 to 1.33 passes.
    EXPECT_NEAR(at.y, knot.y + 0.25f, 0.08f);
    EXPECT_EQ(bead.GetComponentInChildren<engine::MeshRenderer>()->material()->color(),
              engine::Vec4(1, 0, 0, 1));
    // A second bead stacks on the first.
    StringBead(2);
    StepSeconds(1.0f);
    ASSERT_EQ(Strung(), 2);
    const float second = Thread()->transform().GetChild(1)->position().y;
    // Measured against the first bead's height from before the second arrived; the distance may be
    // between 0.24 and 0.36.
    EXPECT_NEAR(second, at.y + 0.30f, 0.06f);
}

TEST_F(CraftingBeadsSceneTest, ATapOnTheDispenserDropsABeadThatGoesOnTheThreadLikeASlotsBead) {
    Open();
    StepSeconds(1.0f);
    ASSERT_TRUE(PropInstanciate::get);
    Tap(ScreenOf("BeadsDispenserBox"));
    ASSERT_EQ(Strung(), 1) << "the dispenser's bead is not on the thread";
    // A second tap while the bead still leaves the spout makes none.
    Tap(ScreenOf("BeadsDispenserBox"));
    EXPECT_EQ(Strung(), 1);
    StepSeconds(1.5f);
    GameObject* bead = StrungBead(0);
    EXPECT_EQ(bead->GetComponentInChildren<engine::MeshRenderer>()->material()->color(),
              PropInstanciate::get->color);
    const engine::Vec3 knot = GameObject::Find("BeadsKnot")->transform().position();
    EXPECT_NEAR(bead->transform().position().x, knot.x, 1e-3f);
    EXPECT_NEAR(bead->transform().position().y, knot.y + 0.25f, 0.08f);
    ExpectEveryBeadOnTheThread();
    // A slot's bead stacks on it, and a tap takes the dispenser's bead off like any other.
    StringBead(1);
    StepSeconds(1.0f);
    ASSERT_EQ(Strung(), 2);
    Tap(ScreenOf(bead));
    Step();
    EXPECT_EQ(Strung(), 1);
}

TEST_F(CraftingBeadsSceneTest, TheDispenserAloneFillsTheThreadAndStopsWhenItIsFull) {
    Open();
    StepSeconds(1.0f);
    for (int n = 0; n < 20 && !Shown("NextButtonBeadsToHook"); ++n) {
        Tap(ScreenOf("BeadsDispenserBox"));
        StepSeconds(0.6f);
    }
    ASSERT_TRUE(StepUntil([] { return Shown("NextButtonBeadsToHook"); }, 3.0f))
        << Strung() << " beads, " << StopInstanciating::get->beadsCounter << " passages";
    const int full = Strung();
    EXPECT_TRUE(PropInstanciate::get->stopInstantiate);
    Tap(ScreenOf("BeadsDispenserBox"));
    StepSeconds(0.5f);
    EXPECT_EQ(Strung(), full) << "the dispenser dropped a bead on a full thread";
    ExpectEveryBeadOnTheThread();
    // They are merged with the thread as the slots' beads are.
    Tap(ScreenOf("NextButtonBeadsToHook"));
    Tap(ScreenOf("BeadsHookChoice1"));
    Tap(ScreenOf("NextButtonHookToChains"));
    EXPECT_EQ(Strung(), 0);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Beads").empty());
}

TEST_F(CraftingBeadsSceneTest, TheDispensersLidBeadTurnsAboutItsOwnRightAxis) {
    Open();
    GameObject* bead = GameObject::Find("BeadsDispenserBead");
    ASSERT_NE(bead, nullptr);
    const auto* turn = bead->GetComponent<RotateBeads>();
    ASSERT_NE(turn, nullptr);
    ASSERT_GT(turn->speed, 0.0f);
    const engine::Quat before = bead->transform().rotation();
    const engine::Vec3 right = bead->transform().right();
    Step(10);
    const engine::Quat turned = bead->transform().rotation() * glm::inverse(before);
    EXPECT_NEAR(glm::degrees(glm::angle(turned)), 10.0f * turn->speed, 0.05f);
    EXPECT_NEAR(glm::dot(glm::axis(turned), right), 1.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(bead->transform().right(), right), 0.0f, 1e-4f);
}

// Two fingers: a second one touching a slot while the first carries a bead (or in the same tick,
// or once the first bead is on the thread), let go before or after the first, and a first finger
// that lets its bead go away from the thread.
struct TwoFingers {
    const char* name;
    int secondSlot;
    int secondPressAt;  // of the first finger's 20 moves; 20 is once they are over
    bool firstReachesThread;
    bool secondLiftsFirst;
    int strung;
};

void PrintTo(const TwoFingers& c, std::ostream* os) {
    *os << c.name;
}

class BeadsTwoFingers : public CraftingBeadsSceneTest,
                        public ::testing::WithParamInterface<TwoFingers> {
  protected:
    // The second finger goes down on its slot and slides a little to the right.
    void SecondFingerDown(Vec2 at) {
        Finger(engine::PointerEvent::Type::Down, at, 1);
        Step();
        for (int i = 1; i <= 6; ++i) {
            Finger(engine::PointerEvent::Type::Move, at + Vec2(4.0f * static_cast<float>(i), 0.0f),
                   1);
            Step();
        }
    }
};

TEST_P(BeadsTwoFingers, EveryBeadEndsOnTheThreadOrIsGone) {
    const TwoFingers& c = GetParam();
    Open();
    StepSeconds(1.0f);
    const Vec2 from = ScreenOf("BeadSlot1"), entry = ScreenOf("BeadsThreadEntry");
    const Vec2 to = c.firstReachesThread ? entry : (from + entry) * 0.5f + Vec2(0.0f, -200.0f);
    const Vec2 second = ScreenOf("BeadSlot" + std::to_string(c.secondSlot));
    if (c.secondPressAt == 0) Finger(engine::PointerEvent::Type::Down, second, 1);
    Press(from);
    Step();
    for (int i = 1; i <= 20; ++i) {
        if (i == c.secondPressAt && i < 20) SecondFingerDown(second);
        if (i == c.secondPressAt + 1 && c.secondLiftsFirst) {
            Finger(engine::PointerEvent::Type::Up, second + Vec2(24.0f, 0.0f), 1);
            Step();
        }
        MoveTo(from + (to - from) * (static_cast<float>(i) / 20.0f));
        Step();
    }
    if (c.secondPressAt == 20) SecondFingerDown(second);
    Release(to);
    Step();
    if (!c.secondLiftsFirst) {
        for (int i = 1; i <= 12; ++i) {
            Finger(engine::PointerEvent::Type::Move, second + (entry - second) * (i / 12.0f), 1);
            Step();
        }
        Finger(engine::PointerEvent::Type::Up, entry, 1);
        Step();
    }
    StepSeconds(1.0f);
    EXPECT_EQ(Strung(), c.strung);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Beads").size(),
              static_cast<std::size_t>(Strung()));
    ExpectEveryBeadOnTheThread();
}

INSTANTIATE_TEST_SUITE_P(
    Beads, BeadsTwoFingers,
    ::testing::Values(TwoFingers{"SecondLiftsFirstBeadStrung", 4, 10, true, true, 1},
                      TwoFingers{"SecondLiftsLastBeadStrung", 4, 10, true, false, 1},
                      TwoFingers{"SecondLiftsFirstBeadDropped", 4, 10, false, true, 0},
                      TwoFingers{"SecondLiftsLastOverTheThreadBeadDropped", 4, 10, false, false, 0},
                      TwoFingers{"BothDownOnOneSlotInOneTick", 1, 0, true, false, 1},
                      // The first bead is on the thread and its finger still down: the second
                      // finger takes a bead of its own and carries it on.
                      TwoFingers{"SameSlotOnceTheFirstIsOn", 1, 20, true, false, 2},
                      TwoFingers{"OtherSlotOnceTheFirstIsOn", 4, 20, true, false, 2}),
    [](const ::testing::TestParamInfo<TwoFingers>& info) { return std::string(info.param.name); });

// A drag that leaves the screen and lets go outside it: a bead that never reached the thread is
// gone, one that passed the thread's entry on the way stays on the thread.
struct OffScreen {
    const char* name;
    bool viaTheEntry;
    Vec2 outside;  // as a fraction of the screen
    int strung;
};

void PrintTo(const OffScreen& c, std::ostream* os) {
    *os << c.name;
}

class BeadsOffScreen : public CraftingBeadsSceneTest,
                       public ::testing::WithParamInterface<OffScreen> {};

TEST_P(BeadsOffScreen, TheBeadEndsOnTheThreadOrIsGone) {
    const OffScreen& c = GetParam();
    Open();
    StepSeconds(1.0f);
    const Vec2 screen(540.0f, 960.0f);
    const Vec2 from = ScreenOf("BeadSlot2"), entry = ScreenOf("BeadsThreadEntry");
    const Vec2 outside = c.outside * screen;
    std::vector<Vec2> path{from};
    if (c.viaTheEntry) path.push_back(entry);
    path.push_back(outside);
    Press(from);
    Step();
    for (std::size_t leg = 1; leg < path.size(); ++leg)
        for (int i = 1; i <= 12; ++i) {
            MoveTo(path[leg - 1] + (path[leg] - path[leg - 1]) * (static_cast<float>(i) / 12.0f));
            Step();
        }
    Release(outside);
    Step();
    StepSeconds(1.0f);
    EXPECT_EQ(Strung(), c.strung);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Beads").size(),
              static_cast<std::size_t>(c.strung));
    ExpectEveryBeadOnTheThread();
    // The slots still give beads afterwards.
    StringBead(3);
    EXPECT_EQ(Strung(), c.strung + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Beads, BeadsOffScreen,
    ::testing::Values(OffScreen{"OffTheLeft", false, Vec2(-0.2f, 0.5f), 0},
                      OffScreen{"OffTheBottom", false, Vec2(0.3f, -0.3f), 0},
                      OffScreen{"FarOffTheTop", false, Vec2(0.5f, 4.0f), 0},
                      OffScreen{"OffTheRightAfterTheEntry", true, Vec2(1.3f, 0.8f), 1}),
    [](const ::testing::TestParamInfo<OffScreen>& info) { return std::string(info.param.name); });

TEST_F(CraftingBeadsSceneTest, AFullThreadLeadsThroughTheHookToTheShowOffAndTheWin) {
    Open();
    StepSeconds(1.0f);
    // The number of beads that fills the thread is left open. At most 16 are tried, from slots 1
    // to 12 and then 1 to 4 again, and the loop ends as soon as the button shows.
    for (int n = 0; n < 16 && !Shown("NextButtonBeadsToHook"); ++n) StringBead(n % 12 + 1);
    ASSERT_TRUE(StepUntil([] { return Shown("NextButtonBeadsToHook"); }, 3.0f))
        << Strung() << " beads strung, " << StopInstanciating::get->beadsCounter
        << " passages, full " << StopInstanciating::get->stopInstantiate << ", top bead at "
        << Thread()->transform().GetChild(Strung() - 1)->position().y << " knot at "
        << GameObject::Find("BeadsKnot")->transform().position().y << " volume at "
        << StopInstanciating::get->transform().position().y;
    EXPECT_TRUE(StopInstanciating::get->stopInstantiate);
    Tap(ScreenOf("NextButtonBeadsToHook"));
    ASSERT_TRUE(Shown("BeadsHookUI"));
    Tap(ScreenOf("BeadsHookChoice2"));
    // The choice's number, the stored index and the visible hook top must all agree on 2.
    EXPECT_EQ(HookSelectionG2::attachmentHolderIndex, 2);
    EXPECT_TRUE(Shown("BeadsHookTop2"));
    ASSERT_TRUE(Shown("NextButtonHookToChains"));
    Tap(ScreenOf("NextButtonHookToChains"));
    EXPECT_EQ(Strung(), 0);  // merged into the thread
    // Nothing is tapped from here on: the show-off and the win screen have to follow by
    // themselves.
    ASSERT_TRUE(StepUntil([] { return Shown("BeadsShowOffStep"); }, 5.0f));
    ASSERT_TRUE(StepUntil([] { return Shown("SecondWinScreen"); }, 5.0f));
    EXPECT_EQ(Pref(keys::CurrentLevel), 2);
}

TEST_F(CraftingBeadsSceneTest, OnDaySixACharmHangsOnTheRingAndGoesOnTheHand) {
    Open(6);
    // Day 6 starts with the panel announcing the charms, which has to be closed before the beads
    // can be played.
    Tap(ScreenOf("UnlockCharmsOkButton"));
    StepSeconds(1.0f);
    for (int n = 0; n < 16 && !Shown("NextButtonBeadsToHook"); ++n) StringBead(n % 12 + 1);
    ASSERT_TRUE(StepUntil([] { return Shown("NextButtonBeadsToHook"); }, 3.0f));
    Tap(ScreenOf("NextButtonBeadsToHook"));
    Tap(ScreenOf("BeadsHookChoice1"));
    Tap(ScreenOf("NextButtonHookToChains"));
    // On this day the charm step comes between the hook and the show-off.
    ASSERT_TRUE(StepUntil([] { return Shown("BeadsCharmUI"); }, 6.0f));
    GameObject* holder = GameObject::Find("BeadsCharmHolder3");
    ASSERT_NE(holder, nullptr);
    DragHold(ScreenOf("BeadsCharmChoiceStar"), ScreenOf(holder));
    ASSERT_TRUE(Shown("NextButtonChainToShowOff")) << "the charm did not stay on the ring";
    // A charm that stays becomes a child of its holder, so the child count tells whether it is
    // still hanging there.
    ASSERT_EQ(holder->transform().childCount(), 1);
    Tap(ScreenOf("NextButtonChainToShowOff"));
    ASSERT_TRUE(Shown("BeadsShowOffStep"));
    // Taps during the show-off take nothing off the ring before the pictures.
    Tap(ScreenOf(holder));
    StepSeconds(1.0f);
    EXPECT_EQ(holder->transform().childCount(), 1);
    GameObject* hand = GameObject::Find("BeadsHand");
    ASSERT_NE(hand, nullptr);
    // The ring is now part of the hand's hierarchy, so the charm moves along with the hand.
    EXPECT_TRUE(holder->transform().IsChildOf(&hand->transform()));
    ASSERT_TRUE(StepUntil([] { return Shown("SecondWinScreen"); }, 5.0f));
    EXPECT_EQ(Pref(keys::CurrentLevel), 7);
}

}  // namespace
