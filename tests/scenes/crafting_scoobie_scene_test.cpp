// The crafting scene's scoobie mode as built: every field its behaviours read reaches a real
// object, and a finger on the screen rolls both laces, weaves the cord, fits a hook and brings it
// to the show-off.
#include <set>

#include "ads/rewarded_hook.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/mesh_renderer.h"
#include "engine/screen.h"
#include "engine/ui/rect_transform.h"
#include "flow/global_level_manager.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "modes/scoobie/bend_scoobie.h"
#include "modes/scoobie/chain_movement_scoobie.h"
#include "modes/scoobie/change_scooie_parent.h"
#include "modes/scoobie/color_palette2.h"
#include "modes/scoobie/colour_pallet.h"
#include "modes/scoobie/g3_level_manager.h"
#include "modes/scoobie/g3_select_chain_holder.h"
#include "modes/scoobie/gameplay3_manager.h"
#include "modes/scoobie/hook_selection_g3.h"
#include "modes/scoobie/path_balls_trigger.h"
#include "modes/scoobie/rolling_rope.h"
#include "modes/scoobie/scoobie_level_manager.h"
#include "modes/scoobie/sticker_movement_scoobie.h"
#include "modes/scoobie/thread_animation.h"
#include "modes/scoobie/thread_color.h"
#include "modes/scoobie/thread_movement2.h"
#include "modes/scoobie/thread_movment.h"
#include "scenes/crafting_scene.h"
#include "scenes/crafting_scoobie_names.h"
#include "scenes/crafting_scoobie_parts.h"
#include "shared/rotate_scoobie.h"
#include "support/game_fixture.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;
using testing_support::GameFixture;

namespace {

namespace names = scenes::crafting_names;

// Takes the names of the unset fields from engine::UnwiredFields and turns each into a failure.
// ADD_FAILURE is not fatal, so one run reports every unset field of the behaviour instead of
// stopping at the first.
void ExpectWired(const engine::Behaviour& behaviour) {
    for (std::string_view field : engine::UnwiredFields(behaviour))
        ADD_FAILURE() << engine::TypeName(behaviour) << "." << field << " is not wired";
}

// The minimum count keeps this from passing on nothing: with no T in the scene the loop would
// check no object, and only the EXPECT_GE would fail.
template <typename T>
void ExpectAllWired(std::size_t atLeast) {
    const std::vector<T*> all = engine::FindObjectsOfType<T>(true);
    EXPECT_GE(all.size(), atLeast);
    for (const T* one : all) ExpectWired(*one);
}

class CraftingScoobieSceneTest : public GameFixture {
  protected:
    void SetUp() override { RegisterGameScenes(); }

    // The prefs are written before the load so that the behaviours find them as the scene comes
    // up. A gameplay type of 3 brings up this mode; the typing tests store 4 for the same scene.
    void Open(int level = 1) {
        SetPref(keys::GameplayType, 3);
        SetPref(keys::CurrentLevel, level);
        LoadScene(scenes::kCrafting);
        Step();
    }

    // Whatever GameObject::Find returns by that name counts as shown. The tests poll this through
    // StepUntil to learn that a step, panel or button has come up.
    static bool Shown(std::string_view name) { return GameObject::Find(name) != nullptr; }

    // UI objects give their own screen centre, while objects in the world are projected through
    // the main camera. A missing object gives -1 in both coordinates, so a press aimed at it lands
    // off the screen and shows up as a failed wait or check later, not as a null dereference here.
    static Vec2 ScreenOf(const GameObject* object) {
        if (!object) return Vec2(-1.0f);
        if (auto* rect = object->GetComponent<engine::RectTransform>()) return rect->ScreenCenter();
        // The result holds only for where the camera stands now, so a point must be worked out
        // after a camera move has ended, not kept from before it. The depth in p.z is dropped.
        const engine::Vec3 p =
            engine::Camera::main()->WorldToScreenPoint(object->transform().position());
        return Vec2(p.x, p.y);
    }
    static Vec2 ScreenOf(std::string_view name) { return ScreenOf(GameObject::Find(name)); }

    // Press and release each get a frame of their own. With both in one frame, a behaviour that
    // looks at the finger once a frame could miss the tap.
    void Tap(Vec2 at) {
        Press(at);
        Step();
        Release(at);
        Step();
    }

    // Like Tap, but with the finger kept down for the given time between the two edges, for steps
    // that progress while they are held.
    void Hold(Vec2 at, float seconds) {
        Press(at);
        Step();
        StepSeconds(seconds);
        Release(at);
        Step();
    }

    // Spool 1 of the first set, then spool 4 of the second, each held until it is cut.
    void RollBothLaces() {
        // Spool 4 is looked up only after the second set has come up, since its screen position is
        // needed at that moment. The ASSERT leaves just this helper when it fails; the test that
        // called it goes on to its own checks.
        Hold(ScreenOf(std::string(names::kScoobieSpool) + "1"), 3.5f);
        ASSERT_TRUE(StepUntil([] { return Shown(names::kScoobieSpoolSet2); }, 4.0f));
        Hold(ScreenOf(std::string(names::kScoobieSpool) + "4"), 3.5f);
    }

    // The finger takes lace n's end through each ball of its path to the final one.
    void WeaveLace(int lace) {
        const std::string n = std::to_string(lace);
        GameObject* path = GameObject::Find(names::kScoobieThreadPath + n);
        ASSERT_NE(path, nullptr) << "path " << lace;
        const Vec2 start = ScreenOf(names::kScoobieLaceEnd + n + names::kScoobieLaceEndSuffix);
        // The finger goes down once on the lace's end and stays down along the whole path. Lifting
        // it between balls would end the drag before the final one.
        Press(start);
        Step();
        // The order of the children is the order of the path, so the final ball has to be the last
        // child. The wiring test checks the tags of both ends.
        for (engine::Transform* ball : path->transform().children()) {
            const Vec2 at = ScreenOf(&ball->gameObject());
            // The finger rests on each ball for 25 frames, which leaves the lace and the ball's
            // trigger time to respond before it moves on. A path of four balls takes 100 frames.
            for (int i = 0; i < 25; ++i) {
                MoveTo(at);
                Step();
            }
        }
        // Lets go over the last child, the same ball the loop ended on, so the release itself does
        // not move the finger elsewhere.
        Release(ScreenOf(
            &path->transform().GetChild(path->transform().childCount() - 1)->gameObject()));
        Step();
    }

    // Each pass weaves laces 1 to 4 in turn and then holds the finger down to finish the knot. The
    // waits follow ThreadMovement2's currentThread, so a lace is touched only when its turn has
    // come.
    void WeaveTheCord() {
        for (int knot = 0; knot < 2; ++knot) {
            for (int lace = 1; lace <= 4; ++lace) {
                ASSERT_TRUE(StepUntil(
                    [lace] {
                        const int now = ThreadMovement2::get->currentThread;
                        // Lace 1 may also start while currentThread is still 0. The other laces
                        // need their exact number, or the finger would grab a lace out of turn.
                        return now == lace || (lace == 1 && now == 0);
                    },
                    3.0f))
                    << "lace " << lace;
                WeaveLace(lace);
            }
            // A value of 5 is one past the last lace and means all four have been woven.
            ASSERT_TRUE(StepUntil([] { return ThreadMovement2::get->currentThread == 5; }, 3.0f));
            StepSeconds(1.1f);
            // This hold is aimed at a fixed screen point, not at an object, and comes after a
            // pause of just over a second once the fourth lace is done.
            Hold(Vec2(270.0f, 480.0f), 1.0f);
            // The count is 2 after the first pass (knot 0) and 3 after the second (knot 1), so it
            // is already at 1 when the weaving begins.
            ASSERT_EQ(ThreadMovement2::get->knotDoneCount, knot + 2);
        }
    }
};

TEST_F(CraftingScoobieSceneTest, EveryScoobieFieldReachesARealObject) {
    Open();
    StepSeconds(0.5f);
    ASSERT_TRUE(Shown(names::kScoobieCanvas));
    ExpectWired(*Gameplay3Manager::get);
    ExpectWired(*G3LevelManager::get);
    ExpectWired(*ThreadMovement2::get);
    ExpectWired(*ThreadColor::get);
    ExpectWired(*BendScoobie::get);
    ExpectAllWired<RollingRope>(1);
    ExpectAllWired<RollingRope2>(1);
    ExpectAllWired<HookSelectionG3>(12);
    ExpectAllWired<PathBallsTrigger>(4);
    ExpectAllWired<ChangeScooieParent>(1);
    EXPECT_EQ(engine::FindObjectsOfType<ColourPallet>(true).size(), 12u);
    EXPECT_EQ(engine::FindObjectsOfType<ColorPalette2>(true).size(), 12u);
    EXPECT_FALSE(engine::FindObjectsOfType<ChainMovementScoobie>(true).empty());
    EXPECT_FALSE(engine::FindObjectsOfType<StickerMovementScoobie>(true).empty());
    ASSERT_EQ(ScoobieLevelManager::get->level.size(), 1u);
    for (const auto& set : G3SelectChainHolder::get->AttachmentsBoxSet) {
        ASSERT_TRUE(set);
        EXPECT_GT(set->transform().childCount(), 0);
    }
    // The rewarded hooks reach this mode's choices, each carrying its hook choice.
    for (const engine::Ref<GameObject>* choice :
         {&RewardedHook::get->SHookPointerDown3, &RewardedHook::get->YOLOHookPointerDown3}) {
        // Checked before the dereference below, because an unset reference has to end the test
        // here. The loop holds pointers to the hook's own references, so it reads the fields
        // themselves.
        ASSERT_TRUE(*choice);
        EXPECT_NE((*choice)->GetComponent<HookSelectionG3>(), nullptr);
    }
    // Each path ends in its final ball, and the balls before it are ordinary ones.
    GameObject* path = ThreadMovement2::get->threadPath1.get();
    const int balls = path->transform().childCount();
    // With a single ball, child 0 and the last child would be the same object and the two tag
    // checks would contradict each other.
    ASSERT_GT(balls, 1);
    EXPECT_TRUE(path->transform().GetChild(balls - 1)->gameObject().CompareTag("PathBallFinal"));
    EXPECT_TRUE(path->transform().GetChild(0)->gameObject().CompareTag("PathBalls"));
    // Read last, so that a complaint logged during the load or any of the frames stepped above
    // fails the test as well.
    EXPECT_FALSE(log().Contains("is not wired"));
}

TEST_F(CraftingScoobieSceneTest, AFingerRollsALaceOffEachSetInItsSpoolsColour) {
    Open();
    RollBothLaces();
    ASSERT_TRUE(StepUntil([] { return Shown(names::kScoobieNextToLoop); }, 4.0f));
    // The index must equal the number of the spool held in the second set, which RollBothLaces
    // fixes at 4.
    EXPECT_EQ(
        GameObject::Find(names::kScoobieSpoolSet2)->GetComponent<RollingRope2>()->fakeThreadIndex,
        4);
    // The two colours reached the cord and the weaving's segments.
    const Vec4 first = ThreadColor::get->col1ForThread1, second = ThreadColor::get->col1ForThread2;
    auto* cord = ThreadMovement2::get->scoobie->gameObject().GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(cord->materials()[0]->color(), first);
    EXPECT_EQ(cord->materials()[1]->color(), second);
    auto* segment = ThreadMovement2::get->segment2->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(segment->materials()[0]->color(), first);
    EXPECT_EQ(segment->materials()[1]->color(), second);
}

// A lace dragged away from its path, off the screen, or let go between balls stays the lace in
// play; the finger can take it along its path afterwards.
TEST_F(CraftingScoobieSceneTest, ALaceDraggedAstrayOrLetGoBetweenBallsStaysInPlay) {
    Open();
    RollBothLaces();
    ASSERT_TRUE(StepUntil([] { return Shown(names::kScoobieNextToLoop); }, 4.0f));
    Tap(ScreenOf(names::kScoobieNextToLoop));
    StepSeconds(2.0f);
    ThreadMovement2& w = *ThreadMovement2::get;
    GameObject* path = w.threadPath1.get();
    const Vec2 start = ScreenOf(w.thread1ControlAttachment.get());
    const Vec2 first = ScreenOf(&path->transform().GetChild(0)->gameObject());
    const Vec2 away = start + (start - first) * 2.0f;
    const Vec2 width(static_cast<float>(engine::Screen::width()), 0.0f);
    for (const Vec2 to :
         {away, Vec2(-400.0f, start.y), start + width * 2.0f, (start + first) * 0.5f}) {
        Press(start);
        Step();
        for (int i = 1; i <= 20; ++i) {
            MoveTo(start + (to - start) * (static_cast<float>(i) / 20.0f));
            Step();
        }
        Release(to);
        StepSeconds(0.5f);
        EXPECT_LE(w.currentThread, 1);
        EXPECT_FALSE(w.changeThread);
        EXPECT_TRUE(path->activeSelf());
    }
    WeaveLace(1);
    EXPECT_TRUE(StepUntil([&w] { return w.currentThread == 2; }, 2.0f));
}

// A sample of the cord turns by the spools, a fixed angle a tick about its upright, and wears each
// colour as soon as its lace is cut.
TEST_F(CraftingScoobieSceneTest, TheCordSampleTurnsAndWearsTheChosenColours) {
    Open();
    GameObject* sample = GameObject::Find("CordSample");
    ASSERT_NE(sample, nullptr);
    auto* spin = sample->GetComponent<RotateScoobie>();
    ASSERT_NE(spin, nullptr);
    const engine::Vec3 at = sample->transform().position();
    const engine::Quat before = sample->transform().rotation();
    Step(10);
    const engine::Quat turned = glm::inverse(before) * sample->transform().rotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turned)), 10.0f * spin->speed, 0.01f);
    EXPECT_NEAR(std::abs(glm::axis(turned).y), 1.0f, 1e-4f);
    EXPECT_LT(glm::distance(sample->transform().position(), at), 1e-4f);
    const engine::Vec3 seen = engine::Camera::main()->WorldToViewportPoint(at);
    EXPECT_TRUE(seen.x > 0.1f && seen.x < 0.9f && seen.y > 0.15f && seen.y < 0.5f);

    RollBothLaces();
    ASSERT_TRUE(StepUntil([] { return Shown(names::kScoobieNextToLoop); }, 4.0f));
    auto* ring = sample->transform().GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(ring, nullptr);
    ASSERT_EQ(ring->sharedMaterials.size(), 2u);
    EXPECT_EQ(ring->sharedMaterials[0]->color(), ThreadColor::get->col1ForThread1);
    EXPECT_EQ(ring->sharedMaterials[1]->color(), ThreadColor::get->col1ForThread2);
}

// Each palette offers twelve different trios.
// The charm step's two hints stay clear of its DONE button, which is up while both show.
TEST_F(CraftingScoobieSceneTest, TheCharmStepsHintsLeaveTheDoneButtonFree) {
    Open();
    StepSeconds(0.5f);
    auto rectOf = [](const engine::Ref<GameObject>& object) {
        EXPECT_TRUE(object);
        return object ? object->GetComponent<engine::RectTransform>()->canvasRect()
                      : engine::Rect{};
    };
    const Gameplay3Manager& g = *Gameplay3Manager::get;
    const auto done = rectOf(g.nextButtonCharmToShowOff);
    for (const engine::Ref<GameObject>* hint : {&g.charmRotationGuide, &g.charmsRotationGuide2}) {
        const auto r = rectOf(*hint);
        const bool apart = r.max().x <= done.x || done.max().x <= r.x || r.max().y <= done.y ||
                           done.max().y <= r.y;
        EXPECT_TRUE(apart) << (*hint)->name << " covers the button";
        EXPECT_GE(r.x, 0.0f);
        EXPECT_LE(r.max().x, static_cast<float>(engine::Screen::width()));
    }
}

TEST(ScoobieSwatches, EachPaletteHasTwelveDifferentTrios) {
    for (int palette = 1; palette <= 2; ++palette) {
        std::set<std::array<float, 9>> trios;
        for (int swatch = 1; swatch <= 12; ++swatch) {
            std::array<float, 9> trio{};
            for (int spool = 0; spool < 3; ++spool) {
                const Vec4 c = scenes::crafting::ScoobieSwatchColour(palette, swatch, spool);
                for (int i = 0; i < 3; ++i) trio[static_cast<std::size_t>(spool * 3 + i)] = c[i];
            }
            trios.insert(trio);
        }
        EXPECT_EQ(trios.size(), 12u) << "palette " << palette;
    }
}

// Where a point of the cord, in its own units, shows on the screen.
engine::Vec3 SeenOnScreen(engine::Vec3 local) {
    const engine::Transform& cord = ThreadMovement2::get->scoobie.get()->transform();
    return engine::Camera::main()->WorldToViewportPoint(cord.TransformPoint(local));
}

// Inside the screen, between the top bar and the panel and next button at the bottom.
void ExpectAbovePanel(engine::Vec3 p) {
    EXPECT_GT(p.z, 0.0f);
    EXPECT_GT(p.x, 0.05f);
    EXPECT_LT(p.x, 0.95f);
    EXPECT_GT(p.y, 0.47f);
    EXPECT_LT(p.y, 0.85f);
}

// The hook step frames the whole straight cord, hook ends and all, above the hook panel; as it
// bends the camera closes in on the ring, which keeps the pose the weaving left it in.
TEST_F(CraftingScoobieSceneTest, TheHookStepFramesTheWholeCordAndTheBendTheRing) {
    using scenes::crafting::scoobie_set::kCordLength;
    Open();
    RollBothLaces();
    ASSERT_TRUE(StepUntil([] { return Shown(names::kScoobieNextToLoop); }, 4.0f));
    Tap(ScreenOf(names::kScoobieNextToLoop));
    StepSeconds(2.0f);
    WeaveTheCord();
    ASSERT_TRUE(StepUntil([] { return Shown(names::kScoobieHookPanel); }, 5.0f));
    StepSeconds(0.5f);
    for (float along : {-0.02f, kCordLength * 0.5f, kCordLength + 0.03f}) {
        SCOPED_TRACE(along);
        ExpectAbovePanel(SeenOnScreen(engine::Vec3(0.0f, along, 0.0f)));
    }
    engine::Transform& cord = ThreadMovement2::get->scoobie.get()->transform();
    const engine::Quat woven = cord.rotation();
    Tap(ScreenOf(std::string(names::kScoobiePrefix) + names::kHookChoice + "Classic"));
    Tap(ScreenOf(names::kScoobieNextToCharms));
    StepSeconds(3.5f);  // bent, a moment before the ring is handed to the charm step
    EXPECT_GT(std::abs(glm::dot(cord.rotation(), woven)), 0.9999f) << "the bend turned the cord";
    const float radius = kCordLength / glm::radians(BendScoobie::get->bendAngel);
    for (const engine::Vec3 rim :
         {engine::Vec3(0.0f, 0.0f, 0.0f), engine::Vec3(0.0f, 0.0f, 2.0f),
          engine::Vec3(0.0f, 1.0f, 1.0f), engine::Vec3(0.0f, -1.0f, 1.0f)}) {
        SCOPED_TRACE(testing::Message() << rim.y << "," << rim.z);
        ExpectAbovePanel(SeenOnScreen(rim * radius));
    }
}

// The lace root carries the two cut laces along with the camera to the weaving table; as they
// land, a puff turns them into the four laces to weave.
TEST_F(CraftingScoobieSceneTest, TheCutLacesFlyToTheTableAndPuffIntoTheFourLaces) {
    Open();
    RollBothLaces();
    ASSERT_TRUE(StepUntil([] { return Shown(names::kScoobieNextToLoop); }, 4.0f));
    const engine::Ref<GameObject> laceRoot = Gameplay3Manager::get->threadParent;
    const engine::Ref<GameObject> laces = ThreadMovement2::get->thread;
    ASSERT_TRUE(laceRoot && laces);
    std::vector<std::string> carried;
    for (engine::Transform* child : laceRoot->transform().children())
        if (child->gameObject().activeSelf()) carried.push_back(child->gameObject().name);
    EXPECT_EQ(carried, (std::vector<std::string>{"FakeThread1", "FakeThread4"}));
    auto* swap = laceRoot->GetComponent<ThreadAnimation>();
    ASSERT_NE(swap, nullptr);
    ASSERT_TRUE(swap->SmokeEffect);
    EXPECT_FALSE(swap->SmokeEffect->isPlaying());
    EXPECT_FALSE(laces->activeSelf());

    Tap(ScreenOf(names::kScoobieNextToLoop));
    StepSeconds(1.0f);
    EXPECT_TRUE(laceRoot->activeSelf()) << "landed too soon";
    EXPECT_FALSE(laces->activeSelf());
    ASSERT_TRUE(StepUntil([&laces] { return laces->activeSelf(); }, 1.0f));
    EXPECT_TRUE(swap->SmokeEffect->isPlaying());
    EXPECT_FALSE(laceRoot->activeSelf());
    // They landed where the laces are woven, in the weaving camera's view.
    const engine::Vec3 knot = ThreadMovement2::get->scoobieThreads->position();
    for (engine::Transform* child : laceRoot->transform().children()) {
        if (!child->gameObject().activeSelf()) continue;
        SCOPED_TRACE(child->gameObject().name);
        EXPECT_LT(glm::distance(child->position(), knot), 4.0f);
    }
    StepSeconds(0.5f);
    const engine::Vec3 seen = engine::Camera::main()->WorldToViewportPoint(knot);
    EXPECT_GT(seen.z, 0.0f);
    EXPECT_TRUE(seen.x > 0.0f && seen.x < 1.0f && seen.y > 0.0f && seen.y < 1.0f);
}

TEST_F(CraftingScoobieSceneTest, AFingerWeavesTheCordAndFitsAHookToTheShowOff) {
    Open();
    RollBothLaces();
    ASSERT_TRUE(StepUntil([] { return Shown(names::kScoobieNextToLoop); }, 4.0f));
    Tap(ScreenOf(names::kScoobieNextToLoop));
    StepSeconds(2.0f);  // the camera moves to the weaving table
    // Has to wait for the camera to arrive, because WeaveLace projects the lace ends and balls
    // through it when it picks its points.
    WeaveTheCord();
    ASSERT_TRUE(StepUntil([] { return Shown(names::kScoobieHookPanel); }, 5.0f));
    Tap(ScreenOf(std::string(names::kScoobiePrefix) + names::kHookChoice + "Classic"));
    EXPECT_EQ(HookSelectionG3::attachmentHolderIndex, 1);
    // No wait is needed here: the frame stepped after the release in Tap is expected to be enough
    // for the button to appear.
    ASSERT_TRUE(Shown(names::kScoobieNextToCharms));
    Tap(ScreenOf(names::kScoobieNextToCharms));
    ASSERT_TRUE(StepUntil([] { return Shown(names::kScoobieShowOffStep); }, 6.0f));
    ASSERT_TRUE(StepUntil([] { return Shown(names::kWinScreen); }, 5.0f));
    // Open stored level 1, so reaching the win screen must have moved the stored level on by one.
    EXPECT_EQ(Pref(keys::CurrentLevel), 2);
}

}  // namespace
