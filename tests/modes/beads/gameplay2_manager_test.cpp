// The beads mode director and its level set-up: the scroll colours, the day, the first-visit hand,
// the hook and charm steps, the charm step skipped on early days, and the show-off's timeline.
#include "modes/beads/gameplay2_manager.h"

#include "beads_scene.h"
#include "engine/animator.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "flow/global_level_manager.h"
#include "flow/saved_keys.h"
#include "modes/beads/bend_thread.h"
#include "modes/beads/g2_level_manager.h"
#include "modes/beads/kenimatic_beads.h"
#include "modes/beads/rotate_bended_thread.h"
#include "modes/beads/scale_down_beads.h"
#include "modes/beads/stop_instanciating.h"
#include "modes/thread/destroy_charms_stickers.h"
#include "shop/screenshot_handler.h"
#include "support/game_fixture.h"

using beads_test::Hidden;
using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using testing_support::GameFixture;

namespace {

// Plays the beads mode from the hook step to the finished day on a hand-built scene. Build stores
// the prefs, creates the level set-up, the thread tools and the director, and lets one tick pass.
// The tests then call the director's step methods as its buttons would and move time on to either
// side of each delay. The stored day decides the route after the charm button: up to day 5
// straight to the show-off, from day 6 through the charms. The show-off's timer ends by completing
// the day through the flow manager.
class BeadsDirectorTest : public GameFixture {
  protected:
    void Build(int storedDay, int handSeen = 1) {
        // Both prefs must be in place before the scene is built, because the day and the hand are
        // decided from them during set-up.
        SetPref(keys::CurrentLevel, storedDay);
        SetPref(keys::BeadsGameplay, handSeen);
        BuildScene([&] {
            flow = GameObject::Create("Flow")->AddComponent<GlobalLevelManager>();
            flow->secondWinScreen = Hidden("Win");
            BuildLevels();
            BuildThread();
            BuildDirector();
            remover = GameObject::Create("Remover")->AddComponent<DestroyCharmsStickers>();
            showcase = GameObject::Create("Showcase")->AddComponent<ScreenshotHandler>();
            showcase->screenshotCamera = GameObject::Create("C")->AddComponent<engine::Camera>();
            share = GameObject::Create("Share")->AddComponent<ShareScreenshotCamera>();
            share->shareScreenshotCamera = GameObject::Create("C")->AddComponent<engine::Camera>();
        });
        Step();
    }
    void BuildLevels() {
        levels = GameObject::Create("Levels")->AddComponent<G2LevelManager>();
        levels->scrollUI = GameObject::Create("Scroll");
        levels->scrollUI->AddComponent<engine::Animator>();
        for (auto& bead : levels->scroll3dBeads) {
            bead = GameObject::Create("Scroll bead");
            beads_test::Drawn(bead.get());
        }
        levels->topUIWithoutCharms = Hidden("Top without charms");
        levels->topUIWithCharms = Hidden("Top with charms");
        levels->levelText = GameObject::Create("Day")->AddComponent<engine::Text>();
    }
    // The thread hangs under the ring with two beads on it. The ring's animator and its turning
    // start disabled, so a test can see which step switches them on.
    void BuildThread() {
        ring = GameObject::Create("BeadscombinedThreadParent");
        animator = ring->AddComponent<engine::Animator>();
        animator->setEnabled(false);
        ring->AddComponent<RotateBendedThread>()->setEnabled(false);
        thread = GameObject::Create("Thread", &ring->transform());
        beads_test::Drawn(thread, "thread");
        for (const char* material : {"New1", "New2"}) {
            GameObject* bead = beads_test::MakeBead();
            // Gives the two beads differently named materials. With the thread's own that makes
            // three, the number of sub-meshes expected after the merge.
            bead->GetComponent<engine::MeshRenderer>()->sharedMaterial()->name = material;
            bead->transform().SetParent(&thread->transform(), false);
            strung.push_back(bead);
        }
        GameObject* tools = GameObject::Create("Thread tools");
        tools->AddComponent<KenimaticBeads>();
        tools->AddComponent<ScaleDownBeads>()->thread = thread;
        tools->AddComponent<StopInstanciating>()->thread = thread;
        tools->AddComponent<BendThread>()->thread = thread;
    }
    // Objects the steps should hide start shown, and those they should show start hidden, so an
    // untouched one fails its check. It is separate from Build because the hand test makes a
    // second director in the same scene.
    void BuildDirector() {
        d = GameObject::Create("Director")->AddComponent<GamePlay2Manager>();
        for (auto* f :
             {&d->NextButtonBeadsToHook, &d->NextButtonHookToChains, &d->NextButtonChainToShowOff,
              &d->restartButton, &d->BeadsUI, &d->BeadsStep, &d->TopUI, &d->levelText})
            *f = GameObject::Create("Shown");
        for (auto* f :
             {&d->stepIndicatorHook, &d->stepIndicatorHook2, &d->stepIndicatorChain, &d->HookUI,
              &d->CharmUI, &d->HooksCharmStep, &d->ShowOffStep, &d->handAnimation})
            *f = Hidden("Hidden");
        d->BeadscombinedThreadParent = ring;
        d->chainAttachmentCubesBeads = GameObject::Create("Charm boxes");
        d->canvas2 = GameObject::Create("Canvas2")->AddComponent<engine::Canvas>();
        d->canvas2->renderMode = engine::RenderMode::WorldSpace;
        d->Camera2 = GameObject::Create("Camera2")->AddComponent<engine::Camera>();
        d->Camera3 = GameObject::Create("Camera3")->AddComponent<engine::Camera>();
        d->hand = GameObject::Create("Hand");
        // Away from the origin, so the show-off test can tell a world position from one relative
        // to the hand.
        d->hand->transform().setPosition({1, 2, 3});
        d->voilaSound = GameObject::Create("Voila")->AddComponent<engine::AudioSource>();
        d->showOffSound = GameObject::Create("ShowOff")->AddComponent<engine::AudioSource>();
    }
    // Goes through the hook step first, as play does, and stops without a tick after the charm
    // step. The beads can then still be measured before the merge removes them.
    void ToCharmStep() {
        d->Gameplay2Step2();
        Step();
        d->Gameplay2Step3();
    }
    static void ExpectNear(Vec3 actual, Vec3 expected) {
        EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f) << actual.x << " " << actual.y;
    }

    GlobalLevelManager* flow = nullptr;
    G2LevelManager* levels = nullptr;
    GamePlay2Manager* d = nullptr;
    GameObject *ring = nullptr, *thread = nullptr;
    engine::Animator* animator = nullptr;
    std::vector<engine::Ref<GameObject>> strung;
    DestroyCharmsStickers* remover = nullptr;
    ScreenshotHandler* showcase = nullptr;
    ShareScreenshotCamera* share = nullptr;
};

TEST_F(BeadsDirectorTest, TheScrollBeadsWearTheFourColoursInTheirOrder) {
    Build(3);
    const Vec4 red{1, 0, 0, 1}, cyan{0, 1, 0.9696f, 1}, yellow{1, 0.9935f, 0, 1},
        violet{0.8676f, 0, 1, 1};
    // Each colour comes three times but in no repeating pattern, so the order has to be checked
    // bead by bead.
    const Vec4 expected[12] = {red,    cyan,   yellow, violet, cyan,   red,
                               violet, yellow, red,    cyan,   violet, yellow};
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(beads_test::ColourOf(levels->scroll3dBeads[i]), expected[i]);
    }
}

struct DayCase {
    int stored;
    int day;
    bool bypass;
};
// GoogleTest finds this by name and uses it to print the case when a check fails.
void PrintTo(const DayCase& c, std::ostream* os) {
    *os << "stored " << c.stored;
}

class BeadsDayTest : public BeadsDirectorTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(BeadsDayTest, TheDayDecidesTheCaptionAndWhetherCharmsAreHung) {
    const DayCase c = GetParam();
    Build(c.stored);
    EXPECT_EQ(levels->levelText->text, "DAY - " + std::to_string(c.day));
    // Only an absent day is stored as day 1; an impossible one reads as day 1 and stays.
    EXPECT_EQ(Pref(keys::CurrentLevel), c.stored == 0 ? 1 : c.stored);
    EXPECT_EQ(levels->bypassCharm, c.bypass);
    EXPECT_EQ(levels->topUIWithoutCharms->activeSelf(), c.bypass);
    EXPECT_EQ(levels->topUIWithCharms->activeSelf(), !c.bypass);
    EXPECT_EQ(d->currentLevel, c.day);
}

// An absent day, an impossible one, the two days on either side of the charm limit, and one beyond
// the picker's 25 levels.
INSTANTIATE_TEST_SUITE_P(BeadsDays, BeadsDayTest,
                         ::testing::Values(DayCase{0, 1, true}, DayCase{-3, 1, true},
                                           DayCase{5, 5, true}, DayCase{6, 6, false},
                                           DayCase{26, 26, false}),
                         [](const auto& info) {
                             // GoogleTest allows no minus sign in a test name, so -3 becomes
                             // StoredMinus3 and 5 becomes Stored5.
                             const int n = info.param.stored;
                             return (n < 0 ? "StoredMinus" : "Stored") +
                                    std::to_string(n < 0 ? -n : n);
                         });

TEST_F(BeadsDirectorTest, TheScrollStopsAnimatingAfterTwoAndAHalfSeconds) {
    Build(3);
    auto* scroll = levels->scrollUI->GetComponent<engine::Animator>();
    // 2.4 s and then 2.6 s, just before and just after the 2.5 s mark.
    StepSeconds(2.4f);
    EXPECT_TRUE(scroll->enabled());
    StepSeconds(0.2f);
    EXPECT_FALSE(scroll->enabled());
}

TEST_F(BeadsDirectorTest, OnlyTheFirstVisitShowsThePointingHand) {
    Build(1, 0);
    EXPECT_TRUE(d->handAnimation->activeSelf());
    EXPECT_EQ(Pref(keys::BeadsGameplay), 1);
    // Gone at once, without waiting for a tick, so the two directors never exist together. The
    // second one finds the pref its predecessor stored and leaves the hand hidden.
    engine::DestroyImmediate(&d->gameObject());
    BuildScene([&] { BuildDirector(); });
    Step();
    EXPECT_FALSE(d->handAnimation->activeSelf());
}

TEST_F(BeadsDirectorTest, TheHookStepCarriesTheThreadToTheHookPanel) {
    Build(3);
    d->Gameplay2Step2();
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::LightImpact), 1);
    // From here on, beads that enter the pinning zone become kinematic.
    EXPECT_TRUE(KenimaticBeads::get->fixBeads);
    EXPECT_EQ(ring->transform().parent(), &d->HooksCharmStep->transform());
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(d->canvas2->worldCamera, d->Camera2);
    for (const auto* shown :
         {&d->stepIndicatorHook, &d->stepIndicatorHook2, &d->HooksCharmStep, &d->HookUI})
        EXPECT_TRUE((*shown)->activeSelf());
    for (const auto* hidden : {&d->NextButtonBeadsToHook, &d->BeadsUI, &d->BeadsStep})
        EXPECT_FALSE((*hidden)->activeSelf());
}

TEST_F(BeadsDirectorTest, TheCharmStepShrinksMergesAndBendsTheThreadAndFoldsIt) {
    Build(3);
    // Taken before the steps run, since the beads are shrunk by the charm step and destroyed a
    // tick later.
    const Vec3 beadScale = strung[0]->transform().localScale();
    ToCharmStep();
    // A single shrink to nine tenths, still readable because no tick has passed since the merge
    // was asked for.
    EXPECT_NEAR(strung[0]->transform().localScale().x, beadScale.x * 0.9f, 1e-6f);
    Step();
    EXPECT_FALSE(strung[0] || strung[1]);
    EXPECT_EQ(thread->GetComponent<engine::MeshFilter>()->sharedMesh->subMeshCount(), 3);
    EXPECT_TRUE(BendThread::get->startBending);
    EXPECT_TRUE(thread->GetComponent<engine::BendDeformer>());
    // The parameter's spelling must match the one the director sets, letter for letter.
    EXPECT_TRUE(animator->GetBool("FoldAnimantion"));
    EXPECT_TRUE(d->stepIndicatorChain->activeSelf());
    EXPECT_FALSE(d->HookUI->activeSelf() || d->NextButtonHookToChains->activeSelf());
}

TEST_F(BeadsDirectorTest, DayFiveGoesStraightToTheShowOffFourSecondsAfterTheCharmButton) {
    Build(5);
    ToCharmStep();
    // 3.9 s and then 4.1 s after the button, on either side of the four-second delay.
    StepSeconds(3.9f);
    EXPECT_FALSE(d->showLevelProgression);
    EXPECT_TRUE(animator->enabled());
    StepSeconds(0.2f);
    EXPECT_TRUE(d->showLevelProgression);
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(d->CharmUI->activeSelf());
    // With no charms to hang, the ring is not set turning; day 6 takes the other branch and turns
    // it.
    EXPECT_FALSE(ring->GetComponent<RotateBendedThread>()->enabled());
    // The charm boxes move under the ring on both routes, so they follow it to the hand.
    EXPECT_EQ(d->chainAttachmentCubesBeads->transform().parent(), &ring->transform());
}

TEST_F(BeadsDirectorTest, DaySixOpensTheCharmsOnTheTurningRing) {
    Build(6);
    ToCharmStep();
    StepSeconds(4.1f);
    EXPECT_FALSE(d->showLevelProgression);
    EXPECT_TRUE(d->CharmUI->activeSelf());
    EXPECT_FALSE(animator->enabled());
    EXPECT_TRUE(ring->GetComponent<RotateBendedThread>()->enabled());
    EXPECT_EQ(d->chainAttachmentCubesBeads->transform().parent(), &ring->transform());
    EXPECT_EQ(ring->transform().localScale(), Vec3(1.6f));
}

TEST_F(BeadsDirectorTest, TheShowOffPutsTheRingOnTheHandAndStopsTheCharmRemover) {
    Build(6);
    // Switched on by hand because this test skips the charm step that would do it; otherwise there
    // would be nothing for the show-off to stop.
    ring->GetComponent<RotateBendedThread>()->setEnabled(true);
    d->Gameplay2ShowOff();
    EXPECT_EQ(ring->transform().parent(), &d->hand->transform());
    ExpectNear(ring->transform().position(), GamePlay2Manager::kShowOffPosition);
    // The two rotations are compared by the angle left between them, which does not depend on how
    // the Euler angles are split.
    EXPECT_NEAR(glm::angle(ring->transform().rotation() *
                           glm::inverse(engine::Euler(GamePlay2Manager::kShowOffEuler))),
                0.0f, 1e-4f);
    EXPECT_NEAR(ring->transform().localScale().x, 0.8785f, 1e-6f);
    EXPECT_TRUE(ring->activeInHierarchy());
    EXPECT_FALSE(ring->GetComponent<RotateBendedThread>()->enabled());
    ExpectNear(d->canvas2->transform().position(), GamePlay2Manager::kShowOffCanvasPosition);
    EXPECT_EQ(d->canvas2->worldCamera, d->Camera3);
    EXPECT_TRUE(remover->stopDestroy);
    for (const auto* hidden : {&d->restartButton, &d->NextButtonChainToShowOff, &d->CharmUI,
                               &d->HooksCharmStep, &d->TopUI, &d->levelText})
        EXPECT_FALSE((*hidden)->activeSelf());
    EXPECT_TRUE(d->ShowOffStep->activeSelf());
}

TEST_F(BeadsDirectorTest, TheShowOffSoundsThenTakesThePicturesThenCompletesTheDay) {
    Build(6);
    d->Gameplay2ShowOff();
    Step(1, 0.3f);
    Step(1, 0.3f);  // 0.6 s
    EXPECT_TRUE(d->once4);
    EXPECT_FALSE(d->once2 || d->once);
    // The total reaches 0.6 + 2.6 = 3.2 s: late enough for the pictures, too early for the end of
    // the day.
    engine::Time::timeScale = 10.0f;  // one tick of 2.6 s of game time
    Step(1, 0.26f);
    engine::Time::timeScale = 1.0f;
    EXPECT_TRUE(d->once2);
    EXPECT_FALSE(d->once);
    EXPECT_EQ(showcase->screenshotCamera->targetTexture->height(), 500);
    EXPECT_EQ(share->shareScreenshotCamera->targetTexture->height(), 800);
    // Still the old day: the pictures are taken before the day is completed.
    EXPECT_EQ(Pref(keys::CurrentLevel), 6);
    // 3.2 + 0.35 = 3.55 s, past the last mark at 3.5 s.
    Step(1, 0.35f);
    EXPECT_TRUE(d->once);
    EXPECT_EQ(Pref(keys::CurrentLevel), 7);
    EXPECT_EQ(Pref(keys::Dialog), 1);
    EXPECT_TRUE(flow->secondWinScreen->activeSelf());
}

TEST_F(BeadsDirectorTest, OneLongTickPastThreeAndAHalfSecondsFiresAllThreeOnce) {
    Build(25);
    d->Gameplay2ShowOff();
    engine::Time::timeScale = 12.0f;  // one tick of 3.6 s of game time
    // 0.3 s at twelvefold speed is 3.6 s, so all three marks are passed in one tick and none may
    // be skipped.
    Step(1, 0.3f);
    engine::Time::timeScale = 1.0f;
    EXPECT_TRUE(d->once4 && d->once2 && d->once);
    // Both pictures are requested in this tick and still waiting to be taken.
    EXPECT_TRUE(showcase->takeScreenshotOnNextFrame && share->takeScreenshotOnNextFrame);
    // After day 25 the stored day goes back to 20 instead of on to 26, while the event carries the
    // day just finished.
    EXPECT_EQ(Pref(keys::CurrentLevel), 20);
    ASSERT_EQ(analytics().Events().size(), 1u);
    EXPECT_EQ(analytics().Events()[0].name, "Level 25");
    // Five more seconds past the last mark; the once flag keeps the day from being completed and
    // reported again.
    Step(10, 0.5f);
    EXPECT_EQ(analytics().Events().size(), 1u);
}

}  // namespace
