// The beads mode as the crafting scene builds it: every field its directors read reaches a real
// object, the scroll's slots, palette and director share one bead per slot, the rewarded hooks
// reach its hook choices, and a finger strings beads, picks a hook and sees the ring shown off.
#include "ads/rewarded_charms.h"
#include "ads/rewarded_hook.h"
#include "engine/camera.h"
#include "engine/game_object.h"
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
#include "modes/beads/stop_instanciating.h"
#include "scenes/crafting_items.h"
#include "scenes/crafting_scene.h"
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

    static bool Shown(std::string_view name) { return GameObject::Find(name) != nullptr; }

    static Vec2 ScreenOf(const GameObject* object) {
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
};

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
        const auto& choice = RewardedHook::get.get()->*hook.choices[1];
        ASSERT_TRUE(choice);
        EXPECT_NE(choice->GetComponent<HookSelectionG2>(), nullptr);
        EXPECT_TRUE(RewardedHook::get.get()->*hook.locks[1]);
    }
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
    EXPECT_TRUE(bead.GetComponent<InstantiatedPropProperty>()->hasHitThread);
    EXPECT_TRUE(bead.GetComponent<engine::Rigidbody>()->useGravity());
    StepSeconds(1.0f);
    // It rests on the knot, on the thread's line, in slot 1's red.
    const engine::Vec3 knot = GameObject::Find("BeadsKnot")->transform().position();
    const engine::Vec3 at = bead.transform().position();
    EXPECT_NEAR(at.x, knot.x, 1e-3f);
    EXPECT_NEAR(at.z, knot.z, 1e-3f);
    EXPECT_NEAR(at.y, knot.y + 0.25f, 0.08f);
    EXPECT_EQ(bead.GetComponentInChildren<engine::MeshRenderer>()->material()->color(),
              engine::Vec4(1, 0, 0, 1));
    // A second bead stacks on the first.
    StringBead(2);
    StepSeconds(1.0f);
    ASSERT_EQ(Strung(), 2);
    const float second = Thread()->transform().GetChild(1)->position().y;
    EXPECT_NEAR(second, at.y + 0.30f, 0.06f);
}

TEST_F(CraftingBeadsSceneTest, AFullThreadLeadsThroughTheHookToTheShowOffAndTheWin) {
    Open();
    StepSeconds(1.0f);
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
    EXPECT_EQ(HookSelectionG2::attachmentHolderIndex, 2);
    EXPECT_TRUE(Shown("BeadsHookTop2"));
    ASSERT_TRUE(Shown("NextButtonHookToChains"));
    Tap(ScreenOf("NextButtonHookToChains"));
    EXPECT_EQ(Strung(), 0);  // merged into the thread
    ASSERT_TRUE(StepUntil([] { return Shown("BeadsShowOffStep"); }, 5.0f));
    ASSERT_TRUE(StepUntil([] { return Shown("SecondWinScreen"); }, 5.0f));
    EXPECT_EQ(Pref(keys::CurrentLevel), 2);
}

TEST_F(CraftingBeadsSceneTest, OnDaySixACharmHangsOnTheRingAndGoesOnTheHand) {
    Open(6);
    Tap(ScreenOf("UnlockCharmsOkButton"));
    StepSeconds(1.0f);
    for (int n = 0; n < 16 && !Shown("NextButtonBeadsToHook"); ++n) StringBead(n % 12 + 1);
    ASSERT_TRUE(StepUntil([] { return Shown("NextButtonBeadsToHook"); }, 3.0f));
    Tap(ScreenOf("NextButtonBeadsToHook"));
    Tap(ScreenOf("BeadsHookChoice1"));
    Tap(ScreenOf("NextButtonHookToChains"));
    ASSERT_TRUE(StepUntil([] { return Shown("BeadsCharmUI"); }, 6.0f));
    GameObject* holder = GameObject::Find("BeadsCharmHolder3");
    ASSERT_NE(holder, nullptr);
    DragHold(ScreenOf("BeadsCharmChoiceStar"), ScreenOf(holder));
    ASSERT_TRUE(Shown("NextButtonChainToShowOff")) << "the charm did not stay on the ring";
    ASSERT_EQ(holder->transform().childCount(), 1);
    Tap(ScreenOf("NextButtonChainToShowOff"));
    ASSERT_TRUE(Shown("BeadsShowOffStep"));
    // Taps during the show-off take nothing off the ring before the pictures.
    Tap(ScreenOf(holder));
    StepSeconds(1.0f);
    EXPECT_EQ(holder->transform().childCount(), 1);
    GameObject* hand = GameObject::Find("BeadsHand");
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(holder->transform().IsChildOf(&hand->transform()));
    ASSERT_TRUE(StepUntil([] { return Shown("SecondWinScreen"); }, 5.0f));
    EXPECT_EQ(Pref(keys::CurrentLevel), 7);
}

}  // namespace
