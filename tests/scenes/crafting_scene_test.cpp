// The crafting scene as built: it loads for every stored mode without harm, every field the thread
// mode's behaviours read reaches a real object, the day and the customer give the panels their
// looks, and a finger on the screen plays the thread mode from the wool to the show-off.
#include "scenes/crafting_scene.h"

#include "ads/rewarded_charms.h"
#include "ads/rewarded_hook.h"
#include "ads/rewarded_stickers.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "flow/global_level_manager.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "modes/thread/bend_bracelet.h"
#include "modes/thread/bracelet_thread_movement.h"
#include "modes/thread/charm_movement_bracelet.h"
#include "modes/thread/check_roap_nailed.h"
#include "modes/thread/fixed_control_movement.h"
#include "modes/thread/g1_level_manager.h"
#include "modes/thread/g1_select_chain_holder.h"
#include "modes/thread/gameplay1_manager.h"
#include "modes/thread/hook_selection.h"
#include "modes/thread/rotate_bracelet.h"
#include "modes/thread/sticker_movement_bracelet.h"
#include "modes/thread/transfer_thread_color.h"
#include "modes/thread/twist_counter.h"
#include "modes/thread/wool_colours.h"
#include "scenes/crafting_items.h"
#include "shop/income_manager.h"
#include "shop/screenshot_handler.h"
#include "support/game_fixture.h"

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using testing_support::GameFixture;

namespace {

// The behaviour's own list of the references its scene must wire.
void ExpectWired(const engine::Behaviour& behaviour) {
    // Each empty reference becomes a failure of its own with type and field, so one run shows all
    // the gaps.
    for (std::string_view field : engine::UnwiredFields(behaviour))
        ADD_FAILURE() << engine::TypeName(behaviour) << "." << field << " is not wired";
}

// Passes true so that objects in steps not yet on screen are found too: the hook choices are
// counted right after opening, long before HookUI appears.
template <typename T>
std::vector<T*> All() {
    return engine::FindObjectsOfType<T>(true);
}

class CraftingSceneTest : public GameFixture {
  protected:
    void SetUp() override { RegisterGameScenes(); }

    void Open(int gameplayType, int level = 1, int customer = 0) {
        // Mode, day and customer are stored before the load, because the scene takes its content
        // from them.
        SetPref(keys::GameplayType, gameplayType);
        SetPref(keys::CurrentLevel, level);
        SetPref(keys::CharacterIndex, customer);
        LoadScene(scenes::kCrafting);
        Step();
    }

    static bool Shown(std::string_view name) { return GameObject::Find(name) != nullptr; }

    // Where the named object shows: an element's centre, or the main camera's picture of it.
    static Vec2 ScreenOf(const GameObject* object) {
        // A missing object gives the point (-1, -1), so a gesture aimed at it hits nothing instead
        // of crashing the test.
        if (!object) return Vec2(-1.0f);
        if (auto* rect = object->GetComponent<engine::RectTransform>()) return rect->ScreenCenter();
        const engine::Vec3 p =
            engine::Camera::main()->WorldToScreenPoint(object->transform().position());
        return Vec2(p.x, p.y);
    }
    static Vec2 ScreenOf(std::string_view name) { return ScreenOf(GameObject::Find(name)); }

    // Pressing and releasing fall in separate steps, so the game sees the finger down before it
    // sees it lifted.
    void Tap(Vec2 at) {
        Press(at);
        Step();
        Release(at);
        Step();
    }

    // Down, along, held a few ticks with the slight tremble of a real finger, up.
    void DragHold(Vec2 from, Vec2 to, int moves = 30) {
        Press(from);
        Step();
        for (int i = 1; i <= moves; ++i) {
            MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
            Step();
        }
        for (int i = 0; i < 6; ++i) {
            MoveTo(to + Vec2(i % 2 ? 0.0f : 1.0f, 0.0f));
            Step();
        }
        Release(to);
        Step();
    }

    // Leads the first wool to nail 1 and the second to nail 3, which is what brings up the button
    // to the twisting step. The second ball needs a touch of its own before its drag.
    void DrawBothThreads() {
        StepSeconds(1.2f);  // the balls take the level's set-up a second after the start
        DragHold(ScreenOf("WoolBall1"), ScreenOf("Nail1"));
        StepSeconds(0.5f);
        const Vec2 ball = ScreenOf("WoolBall2");
        Press(ball);  // the touch brings nail 3 out
        Step();
        Release(ball);
        Step();
        // The nail is looked up after the touch, because an earlier lookup could find nothing and
        // give the point for a missing object.
        DragHold(ball, ScreenOf("Nail3"));
    }

    // Ties both threads, twists them and opens the hook step.
    void PlayToTheHookStep() {
        DrawBothThreads();
        ASSERT_TRUE(StepUntil([] { return Shown("NextButtonSelectThreadToTwist"); }, 3.0f));
        Tap(ScreenOf("NextButtonSelectThreadToTwist"));
        DragHold(ScreenOf("ThreadHolder1"), ScreenOf("ThreadHolder3"));
        ASSERT_TRUE(StepUntil([] { return Shown("NextButtonTwistToBending"); }, 5.0f));
        Tap(ScreenOf("NextButtonTwistToBending"));
        ASSERT_TRUE(StepUntil([] { return Shown("HookUI"); }, 4.0f));
    }
};

// The parameter is the stored GameplayType, and each value gets a freshly loaded scene.
class CraftingSceneLoadTest : public CraftingSceneTest,
                              public ::testing::WithParamInterface<int> {};

TEST_P(CraftingSceneLoadTest, LoadsAndRunsWithOnlyTheStoredModeShown) {
    Open(GetParam());
    // Three seconds give delayed start-up work time to run, so trouble that comes after loading
    // shows as well.
    StepSeconds(3.0f);
    const bool thread = GetParam() == 1;
    EXPECT_EQ(Shown("ThreadCanvas"), thread);
    EXPECT_EQ(Shown("ThreadGameplay"), thread);
    for (const char* other : {"BeadsCanvas", "ScoobieCanvas", "TypingCanvas"})
        EXPECT_FALSE(Shown(other)) << other;
    // Only the thread mode's first visit marks its tutorial as seen.
    EXPECT_EQ(Pref(keys::ThreadGameplay), thread ? 1 : 0);
    // A mode the scene does not know is said, not silently shown as nothing.
    EXPECT_EQ(log().Contains("unknown GameplayType " + std::to_string(GetParam())), !thread);
}

// 1 is the thread mode. The scene does not know 0, 5 and 9, so for these it must show no mode and
// log the number.
INSTANTIATE_TEST_SUITE_P(StoredModes, CraftingSceneLoadTest, ::testing::Values(1, 0, 5, 9));

TEST_F(CraftingSceneTest, EveryThreadModeFieldReachesARealObject) {
    Open(1);
    using G = Gameplay1Manager;
    const G& g = *G::get;
    ExpectWired(g);
    // Checked directly, whether or not the behaviour's own list of references names these fields.
    EXPECT_TRUE(g.effect1 && g.effect2 && g.voilaSound && g.showOffSound);

    using L = GlobalLevelManager;
    ExpectWired(*L::get);
    EXPECT_FALSE(L::get->enableGameplayObjects.empty());

    using M = G1LevelManager;
    const M& levels = *M::get;
    ExpectWired(levels);
    EXPECT_TRUE(levels.levelText);
    ASSERT_EQ(levels.braceletList.size(), 2u);
    // Goes through the five lists by address, so none is copied. The check for emptiness matters,
    // because the inner loop would pass without testing anything on an empty list.
    for (const auto* list : {&levels.braceletList, &levels.charm, &levels.haloweenCharm,
                             &levels.background, &levels.haloweenBackground}) {
        EXPECT_FALSE(list->empty());
        for (const Ref<GameObject>& o : *list) EXPECT_TRUE(o);
    }

    using T = TransferThreadColor;
    ExpectWired(*T::get);
    // The model the dissolve reveals carries one material per thread.
    EXPECT_EQ(T::get->twoThreadMix->GetComponent<engine::MeshRenderer>()->sharedMaterials.size(),
              2u);
    EXPECT_TRUE(CheckRoapNailed::get->nextG1S1toS2 && CheckRoapNailed::get->bottomUIG1S1);
    EXPECT_TRUE(BendBracelet::get->bracelet);
    // A number is not a reference, so a check for empty references would not notice a speed left
    // at zero.
    EXPECT_GT(BendBracelet::get->speed, 0.0f);
    // A box without children would be a real object and still offer nothing to choose, hence the
    // second check.
    for (const Ref<GameObject>& set : G1SelectChainHolder::get->AttachmentsBoxSet) {
        ASSERT_TRUE(set);
        EXPECT_GT(set->transform().childCount(), 0);
    }
}

TEST_F(CraftingSceneTest, EveryChoiceAndDragIsWired) {
    Open(1);
    std::vector<WoolColours*> colours = All<WoolColours>();
    ASSERT_EQ(colours.size(), 1u);
    const WoolColours& w = *colours.front();
    // Every day the counter reaches has its colours; entry 0 is never read.
    ASSERT_GE(w.levels.size(), 26u);
    for (std::size_t day = 1; day < w.levels.size(); ++day)
        EXPECT_EQ(w.levels[day].colourlist.size(), w.woolSprite.size()) << day;
    EXPECT_EQ(w.wool.size(), w.woolSprite.size());
    EXPECT_EQ(w.vipTexture.size(), w.woolSprite.size());
    EXPECT_EQ(w.vipTextureSprite.size(), w.woolSprite.size());

    using F = FixedControlMovement;
    const std::vector<F*> balls = All<F>();
    ASSERT_EQ(balls.size(), w.woolSprite.size());
    for (const F* f : balls) {
        ExpectWired(*f);
        EXPECT_TRUE(f->corrospondingWool && f->nail1 && f->nail2 && f->nail3);
        EXPECT_TRUE(f->threadEndEffect1 && f->threadEndEffect2 && f->threadEndEffect3);
    }

    using B = BraceletThreadMovement;
    const std::vector<B*> drags = All<B>();
    ASSERT_EQ(drags.size(), 1u);
    ExpectWired(*drags.front());
    ASSERT_EQ(All<TwistCounter>().size(), 1u);
    EXPECT_TRUE(All<TwistCounter>().front()->nextButtonG1TwistingToBending);

    const std::vector<HookSelection*> hooks = All<HookSelection>();
    ASSERT_EQ(hooks.size(), 12u);
    for (const HookSelection* h : hooks) {
        EXPECT_TRUE(h->attachmentIndex >= 1 && h->attachmentIndex <= 12);
        EXPECT_TRUE(h->enableHookTop && h->enableHookBottom && h->HookList && h->effect1Top &&
                    h->effect1Bottom && h->gotoStep3NextButton && h->attachmentHolder);
        EXPECT_EQ(h->disableHooks.size(), 24u);
    }
    for (const CharmMovementBracelet* c : All<CharmMovementBracelet>())
        EXPECT_TRUE(c->prefab && c->avoidMultipleBeadsInstanciate && !c->scrollModel.empty());
    for (const StickerMovementBracelet* s : All<StickerMovementBracelet>())
        EXPECT_TRUE(s->prefab && s->avoidMultipleBeadsInstanciate && !s->scrollModel.empty());
    EXPECT_EQ(All<CharmMovementBracelet>().size(), scenes::crafting::Charms().size());
    EXPECT_EQ(All<StickerMovementBracelet>().size(), scenes::crafting::Stickers().size());

    for (const IncomeManager* income : All<IncomeManager>())
        EXPECT_TRUE(income->earnedMoney && income->cashAnimation && income->myCashText &&
                    income->noThanks && income->bracelet && income->cashCollectSound &&
                    income->titleText && !income->titleTextList.empty() && income->disabled2x &&
                    income->particle1 && income->particle2);
    EXPECT_EQ(All<IncomeManager>().size(), 2u);
    // One pair of picture cameras per mode that has its own show-off.
    ASSERT_FALSE(All<ScreenshotHandler>().empty());
    for (const ScreenshotHandler* s : All<ScreenshotHandler>()) EXPECT_TRUE(s->screenshotCamera);
    ASSERT_EQ(All<ShareScreenshotCamera>().size(), All<ScreenshotHandler>().size());
    for (const ShareScreenshotCamera* s : All<ShareScreenshotCamera>())
        EXPECT_TRUE(s->shareScreenshotCamera);
}

TEST_F(CraftingSceneTest, EveryRewardedItemHasItsLocksAndChoices) {
    Open(1);
    // The table stores pointers to members, which ->* applies to the live RewardedHook; get.get()
    // supplies the plain pointer this operator needs. All three entries must be filled for a
    // locked hook.
    for (const auto& hook : scenes::crafting::LockedHooks())
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(RewardedHook::get.get()->*hook.locks[static_cast<std::size_t>(i)])
                << hook.name;
            EXPECT_TRUE(RewardedHook::get.get()->*hook.choices[static_cast<std::size_t>(i)])
                << hook.name;
        }
    // The thread mode's hook choices carry the hook selection the unlock calls.
    for (const auto& hook : scenes::crafting::LockedHooks())
        EXPECT_NE((RewardedHook::get.get()->*hook.choices[0])->GetComponent<HookSelection>(),
                  nullptr);
    // A charm may lack a lock in some modes. Its member pointer is then null and must not be
    // applied, so such entries are skipped.
    for (const auto& charm : scenes::crafting::Charms())
        for (const auto& lock : charm.locks)
            if (lock) {
                EXPECT_TRUE(RewardedCharms::get.get()->*lock) << charm.name;
            }
    // Stickers follow the same rule: a null entry means there is no lock field to look up.
    for (const auto& sticker : scenes::crafting::Stickers())
        for (const auto& lock : sticker.locks)
            if (lock) {
                EXPECT_TRUE(RewardedStickers::get.get()->*lock) << sticker.name;
            }
}

TEST_F(CraftingSceneTest, AnUnlockedItemShowsNoLockAndOthersStayLocked) {
    // Stored before the scene opens, so the locks are already settled when it is first looked at.
    SetPref("SHook", 1);
    SetPref("FlowerCharm", 1);
    Open(1, 11);
    EXPECT_FALSE(RewardedHook::get->SHookObject1->activeSelf());
    // A second hook and a second charm are checked so that unlocking one item cannot pass by
    // opening them all.
    EXPECT_TRUE(RewardedHook::get->heartHookObject1->activeSelf());
    EXPECT_FALSE(RewardedCharms::get->flowerCharmObject1->activeSelf());
    EXPECT_TRUE(RewardedCharms::get->unicornCharmObject1->activeSelf());
}

// One row of the table: the first two fields are stored before loading, the last two are the look
// expected from them.
struct LookCase {
    int day;
    int customer;
    bool halloween;
    bool tabs;
};

// GoogleTest prints a failing row through this function, for example as "day 3, customer 2,
// halloween".
void PrintTo(const LookCase& c, std::ostream* os) {
    *os << "day " << c.day << ", customer " << c.customer << (c.halloween ? ", halloween" : "")
        << (c.tabs ? ", tabs" : "");
}

class CraftingSceneLookTest : public CraftingSceneTest,
                              public ::testing::WithParamInterface<LookCase> {};

// The day and the customer choose the charms, the tabs and the background.
TEST_P(CraftingSceneLookTest, DayAndCustomerChooseThePanels) {
    const LookCase c = GetParam();
    Open(1, c.day, c.customer);
    Step();
    const G1LevelManager& levels = *G1LevelManager::get;
    // The first object stands for its whole list. The two sets of charms exclude each other, so
    // exactly one of them may be switched on.
    EXPECT_EQ(levels.haloweenCharm.front()->activeSelf(), c.halloween);
    EXPECT_EQ(levels.charm.front()->activeSelf(), !c.halloween);
    // Unlike activeSelf, this also requires active parents, so the background must really be on
    // screen. The charms are tested by their own switch because their step is still hidden at the
    // start.
    EXPECT_EQ(levels.haloweenBackground.front()->activeInHierarchy(), c.halloween);
    EXPECT_EQ(levels.stickerToggle->activeSelf(), c.tabs);
    // Each announcement belongs to a single day, so the rows for days 3 and 25 expect neither.
    EXPECT_EQ(GlobalLevelManager::get->unlockCharmsUI->activeSelf(), c.day == 6);
    EXPECT_EQ(GlobalLevelManager::get->unlockStickersUI->activeSelf(), c.day == 11);
}

// Day 3 appears with customers 0 and 2, so the change to the Halloween look there comes from the
// customer alone. Day 6 shows that the tabs can be missing without Halloween too.
INSTANTIATE_TEST_SUITE_P(Looks, CraftingSceneLookTest,
                         ::testing::Values(LookCase{3, 0, false, true},
                                           LookCase{6, 1, false, false},
                                           LookCase{11, 3, false, true},
                                           LookCase{3, 2, true, false},
                                           LookCase{25, 11, true, false}));

TEST_F(CraftingSceneTest, AFingerPlaysTheThreadsTheTwistAndTheHookToTheShowOff) {
    Open(1);
    DrawBothThreads();
    // The button appears only after both threads are in place, so waiting for it also checks the
    // two drags.
    ASSERT_TRUE(StepUntil([] { return Shown("NextButtonSelectThreadToTwist"); }, 3.0f));
    EXPECT_EQ(FixedControlMovement::currentRoapIndex, 5);
    EXPECT_EQ(TransferThreadColor::get->nail1->transform().childCount(), 1);
    Tap(ScreenOf("NextButtonSelectThreadToTwist"));
    ASSERT_TRUE(Shown("ThreadTwistingStep"));
    // Both places are read before the drag, because dragging one clip moves the other as well.
    const Vec2 clip1 = ScreenOf("ThreadHolder1"), clip3 = ScreenOf("ThreadHolder3");
    DragHold(clip1, clip3);
    // The grabbed clip came forward and across; its mirror went back and across.
    EXPECT_GT(GameObject::Find("ThreadHolder1")->transform().position().x, 0.0f);
    EXPECT_LT(GameObject::Find("ThreadHolder3")->transform().position().x, 0.0f);
    // The wait covers the time between the end of the drag and the moment the twist counts as
    // finished.
    ASSERT_TRUE(StepUntil([] { return Shown("NextButtonTwistToBending"); }, 5.0f));
    Tap(ScreenOf("NextButtonTwistToBending"));
    ASSERT_TRUE(StepUntil([] { return Shown("HookUI"); }, 4.0f));
    Tap(ScreenOf("HookChoice1"));
    // The static index has to follow the number of the tapped choice.
    EXPECT_EQ(HookSelection::attachmentHolderIndex, 1);
    ASSERT_TRUE(Shown("NextButtonCharmSticker"));
    Tap(ScreenOf("NextButtonCharmSticker"));
    // Day 1 skips the decorations: the show-off starts by itself and completes the level.
    ASSERT_TRUE(StepUntil([] { return Shown("ShowOffStep"); }, 5.0f));
    ASSERT_TRUE(StepUntil([] { return Shown("SecondWinScreen"); }, 5.0f));
    // Finishing moves the stored day from 1 to 2.
    EXPECT_EQ(Pref(keys::CurrentLevel), 2);
    EXPECT_EQ(Pref(keys::Dialog), 1);
}

// The clips are dragged across in turn, as a player twists, slowly enough for clip 3 (it follows
// at a tenth of the way per tick) to stay under the finger: the counting clip crosses in front
// every other drag and goes back behind in between. Only the crossings in front count, so four
// of them show the next button by the count, before any timer.
TEST_F(CraftingSceneTest, FourCrossingsInFrontCountFour) {
    Open(1);
    DrawBothThreads();
    ASSERT_TRUE(StepUntil([] { return Shown("NextButtonSelectThreadToTwist"); }, 3.0f));
    Tap(ScreenOf("NextButtonSelectThreadToTwist"));
    TwistCounter* counter = All<TwistCounter>().front();
    for (int drag = 0; drag < 8; ++drag) {
        const char* grabbed = drag % 2 ? "ThreadHolder3" : "ThreadHolder1";
        const char* across = drag % 2 ? "ThreadHolder1" : "ThreadHolder3";
        DragHold(ScreenOf(grabbed), ScreenOf(across), 60);
        EXPECT_EQ(counter->counter, drag / 2 + 1) << "after drag " << drag + 1;
    }
    EXPECT_TRUE(counter->once) << "the count, not the timer, showed the button";
    EXPECT_TRUE(Shown("NextButtonTwistToBending"));
}

// A sideways drag over the ring spins it in place, face-on to the camera: its axis stays put and
// it turns by the scene's 0.4 degrees per pixel.
TEST_F(CraftingSceneTest, ASidewaysDragSpinsTheRingFaceOn) {
    Open(1);
    RotateBracelet* turn = All<RotateBracelet>().front();
    turn->setEnabled(true);
    const GameObject* model = Gameplay1Manager::get->twistedthreadRopeModel.get();
    const engine::Vec3 axis = model->transform().forward(), along = model->transform().right();
    const engine::Vec3 centre = model->transform().parent()->TransformPoint(
        model->transform().parent()->gameObject().GetComponent<engine::BoxCollider>()->center());
    const engine::Vec3 onScreen = engine::Camera::main()->WorldToScreenPoint(centre);
    const Vec2 from(onScreen.x - 50.0f, onScreen.y);
    Drag(from, from + Vec2(100.0f, 0.0f), 10);
    EXPECT_GT(glm::dot(model->transform().forward(), axis), 0.9999f) << "the ring tipped";
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(model->transform().right(), along))), 40.0f, 0.5f);
}

// The hook and decoration steps show the player what to do: the picked hook's choice is marked,
// the NEXT button leaves the panel's hint readable, and while a charm is carried the charm
// holders glow (the sticker holders do not), until it is let go.
TEST_F(CraftingSceneTest, TheHookAndCharmStepsShowWhatToDo) {
    Open(1, 11);
    Tap(ScreenOf("UnlockStickersOkButton"));
    ASSERT_NO_FATAL_FAILURE(PlayToTheHookStep());
    EXPECT_FALSE(Shown("Picked")) << "no hook is marked before one is picked";
    Tap(ScreenOf("HookChoice2"));
    Step();
    const GameObject* picked = GameObject::Find("Picked");
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->transform().parent()->gameObject().name, "HookChoice2");
    const auto* hint = GameObject::Find("HookUI")->transform().Find("Hint");
    const auto* next =
        GameObject::Find("NextButtonCharmSticker")->GetComponent<engine::RectTransform>();
    for (const Vec2 corner :
         hint->gameObject().GetComponent<engine::RectTransform>()->GetScreenCorners())
        EXPECT_FALSE(next->ContainsScreenPoint(corner)) << "the NEXT button covers the hint";
    Tap(ScreenOf("NextButtonCharmSticker"));
    ASSERT_TRUE(StepUntil([] { return Shown("CharmUI"); }, 6.0f));
    EXPECT_FALSE(Shown("CharmHolder2Glow"));
    const Vec2 from = ScreenOf("CharmChoiceStar");
    Press(from);
    Step();
    MoveTo(from + Vec2(0.0f, 120.0f));
    Step(2);
    EXPECT_TRUE(Shown("CharmHolder2Glow"));
    EXPECT_FALSE(Shown("StickerHolder6Glow"));
    Release(from + Vec2(0.0f, 120.0f));
    Step(2);
    EXPECT_FALSE(Shown("CharmHolder2Glow"));
}

// Where a part shows on the screen: the box round its mesh's corners as the camera sees them.
struct ScreenBox {
    Vec2 lo{1e9f}, hi{-1e9f};
    bool Overlaps(const ScreenBox& o) const {
        return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
    }
};

ScreenBox ScreenBoxOf(const GameObject& part) {
    ScreenBox box;
    const engine::Bounds b = part.GetComponent<engine::MeshFilter>()->sharedMesh->bounds();
    const engine::Mat4 toWorld = part.transform().localToWorldMatrix();
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec3 local(corner & 1 ? b.max().x : b.min().x,
                                 corner & 2 ? b.max().y : b.min().y,
                                 corner & 4 ? b.max().z : b.min().z);
        const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(
            engine::Vec3(toWorld * engine::Vec4(local, 1.0f)));
        box.lo = glm::min(box.lo, Vec2(p.x, p.y));
        box.hi = glm::max(box.hi, Vec2(p.x, p.y));
    }
    return box;
}

// While the player picks, the hook's loop and clasp show on the braid below the nail board.
TEST_F(CraftingSceneTest, APickedHookSitsOnTheBraidClearOfTheNailBoard) {
    Open(1);
    ASSERT_NO_FATAL_FAILURE(PlayToTheHookStep());
    for (const char* choice : {"HookChoice1", "HookChoice3"}) {
        SCOPED_TRACE(choice);
        Tap(ScreenOf(choice));
        Step();
        const std::string k(choice + std::string_view("HookChoice").size());
        const ScreenBox plank = ScreenBoxOf(*GameObject::Find("Plank"));
        const ScreenBox braid = ScreenBoxOf(*GameObject::Find("TwoThreadMix"));
        for (const std::string& part : {"HookTop" + k, "HookBottom" + k}) {
            SCOPED_TRACE(part);
            const GameObject* shown = GameObject::Find(part);
            ASSERT_NE(shown, nullptr);
            const ScreenBox hook = ScreenBoxOf(*shown);
            EXPECT_FALSE(hook.Overlaps(plank)) << "it lies on the nail board";
            EXPECT_TRUE(hook.Overlaps(braid)) << "it is off the braid";
            const float middle = (hook.lo.x + hook.hi.x) * 0.5f;
            EXPECT_GT(middle, braid.lo.x);
            EXPECT_LT(middle, braid.hi.x);
        }
    }
    // NEXT settles the hook at the braid's top, past the knot, where the ring joins: the braid
    // takes it in as the ring starts to bend.
    const GameObject* braid = GameObject::Find("TwoThreadMix");
    EXPECT_GT(braid->GetComponent<engine::MeshFilter>()->sharedMesh->bounds().min().x, -0.5f);
    Tap(ScreenOf("NextButtonCharmSticker"));
    EXPECT_LT(braid->GetComponent<engine::MeshFilter>()->sharedMesh->bounds().min().x, -1.1f);
}

TEST_F(CraftingSceneTest, OnDayElevenACharmAndAStickerHangOnTheRing) {
    Open(1, 11);
    Tap(ScreenOf("UnlockStickersOkButton"));
    ASSERT_NO_FATAL_FAILURE(PlayToTheHookStep());
    Tap(ScreenOf("HookChoice2"));
    Tap(ScreenOf("NextButtonCharmSticker"));
    ASSERT_TRUE(StepUntil([] { return Shown("CharmUI"); }, 6.0f));
    // Every holder of the ring is on the screen, clear of the panel's hint.
    const auto* hint = GameObject::Find("CharmUI")
                           ->transform()
                           .Find("Hint")
                           ->gameObject()
                           .GetComponent<engine::RectTransform>();
    for (const auto* holder : All<engine::BoxCollider>()) {
        const GameObject& o = holder->gameObject();
        if (!o.activeInHierarchy() ||
            (!o.CompareTag("ChainAttachmentBox") && !o.CompareTag("StickerAttachmentBox")))
            continue;
        EXPECT_FALSE(hint->ContainsScreenPoint(ScreenOf(&o))) << o.name << " is under the hint";
    }
    DragHold(ScreenOf("CharmChoiceStar"), ScreenOf("CharmHolder2"));
    ASSERT_TRUE(Shown("NextShowOffButton")) << "the charm did not stay on its holder";
    EXPECT_EQ(GameObject::Find("CharmHolder2")->transform().childCount(), 1);
    Tap(ScreenOf("StickerTab"));
    ASSERT_TRUE(Shown("StickerUI"));
    DragHold(ScreenOf("StickerChoiceRainbow"), ScreenOf("StickerHolder6"));
    EXPECT_EQ(GameObject::Find("StickerHolder6")->transform().childCount(), 1);
    Tap(ScreenOf("NextShowOffButton"));
    ASSERT_TRUE(StepUntil([] { return Shown("SecondWinScreen"); }, 5.0f));
    EXPECT_EQ(Pref(keys::CurrentLevel), 12);
}

}  // namespace
