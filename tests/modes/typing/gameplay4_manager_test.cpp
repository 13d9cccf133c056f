// The typing mode's director and its day caption: the typing step mirrors the pearls and opens
// the keyboard, the show-off dresses the bracelet for the word's length in typing order, and its
// timeline takes the pictures at six seconds and completes the day half a second later.
#include "modes/typing/gameplay4_manager.h"

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/deform/bend_deformer.h"
#include "engine/mesh_filter.h"
#include "engine/physics/mesh_collider.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "flow/global_level_manager.h"
#include "flow/saved_keys.h"
#include "modes/beads/kenimatic_beads.h"
#include "modes/typing/g4_level_manager.h"
#include "modes/typing/pearl_thread_bend.h"
#include "shop/screenshot_handler.h"
#include "support/game_fixture.h"
#include "typing_scene.h"

using engine::GameObject;
using testing_support::GameFixture;
using typing_test::Hidden;
using typing_test::MaterialOf;
using typing_test::Type;

namespace {

// Material names of a thread's twenty fixed children and its four strung pearls.
std::string ThreadChildMaterial(int i) {
    // The first pearl is child 20, so child 22 gives "Pearl2", while children 16 to 19 give
    // "fixed".
    return i >= 20 ? "Pearl" + std::to_string(i - 20) : "fixed";
}

// Builds a whole typing mode around the director. Thread and bracelets come first because the
// director's fields point at them, and the frame at the end runs the start-up code before a test
// begins.
class TypingDirectorTest : public GameFixture {
  protected:
    TypingDirectorTest() {
        // Day 4 is the value the completion tests compare with: it becomes 5 when the day is won.
        SetPref(keys::CurrentLevel, 4);
        BuildScene([&] {
            flow = GameObject::Create("Flow")->AddComponent<GlobalLevelManager>();
            flow->secondWinScreenTyping = Hidden("Typing win");
            GameObject::Create("Pins")->AddComponent<KenimaticBeads>();
            BuildThread();
            BuildBracelets();
            BuildDirector();
            showcase = GameObject::Create("Showcase")->AddComponent<ScreenshotHandler>();
            showcase->screenshotCamera = GameObject::Create("C")->AddComponent<engine::Camera>();
            share = GameObject::Create("Share")->AddComponent<ShareScreenshotCamera>();
            share->shareScreenshotCamera = GameObject::Create("C")->AddComponent<engine::Camera>();
        });
        Step();
    }
    // Children 0 to 7 and 16 to 19 fixed, 8 to 15 the keyboard's slots, 20 to 23 the pearls.
    void BuildThread() {
        parent = GameObject::Create("pearlCombinedThreadParent");
        // The animator and the collider below start switched off, so finding them on later shows
        // that the typing step enabled them.
        parent->AddComponent<engine::Animator>()->setEnabled(false);
        thread = GameObject::Create("Thread", &parent->transform());
        thread->AddComponent<engine::MeshCollider>()->setEnabled(false);
        // Creation order decides the child index, and the director finds the slots and pearls by
        // index. The keyboard has to be made between the two loops to get slots 8 to 15.
        for (int i = 0; i < 8; ++i)
            typing_test::Drawn(GameObject::Create("Fixed", &thread->transform()), "fixed");
        keys = typing_test::MakeKeyboard(thread);
        for (int i = 16; i < 24; ++i)
            typing_test::Drawn(GameObject::Create("Child", &thread->transform()),
                               ThreadChildMaterial(i));
    }
    // Each bracelet: two fixed children, eight pearls, then one letter bead per character.
    void BuildBracelets() {
        // Bracelet b is meant for words of b + 3 characters, so the six cover lengths 3 to 8.
        for (int b = 0; b < 6; ++b) {
            GameObject* bracelet = Hidden("Bracelet " + std::to_string(b + 3));
            bracelet->AddComponent<PearlThreadBend>()->speed = 2.0f;
            // Eighteen beads whatever the word length: 0 and 1 fixed, 2 to 9 pearls, 10 to 17
            // letters. The surplus letter beads let a test check that beads past the word keep the
            // material "own".
            for (int i = 0; i < 10 + 8; ++i)
                typing_test::Drawn(GameObject::Create("Bead", &bracelet->transform()), "own");
            bracelets[b] = bracelet;
        }
    }
    void BuildDirector() {
        d = GameObject::Create("Director")->AddComponent<Gameplay4Manager>();
        // Each part starts in the state opposite to the one the steps should leave it in, so a
        // part that was forgotten shows up.
        for (auto* f : {&d->nextButtonToTyping, &d->pearlUI, &d->pearlStep})
            *f = GameObject::Create("Shown");
        for (auto* f : {&d->nextButtonToShowoff, &d->stepIndicatorTyping, &d->step2Fill,
                        &d->typingStep, &d->showoffStep, &d->keyboard})
            *f = Hidden("Hidden");
        d->pearlCombinedThreadParent = parent;
        d->thread = thread;
        // The material "other" marks a pearl that has not been given its partner's look yet.
        for (auto& p : d->otherSidePearl) {
            p = Hidden("Other side");
            typing_test::Drawn(p.get(), "other");
        }
        for (auto* e : {&d->otherSideParticle, &d->completeBracelet, &d->flower1, &d->flower2,
                        &d->flower3, &d->sparkle})
            *e = typing_test::Effect();
        for (int b = 0; b < 6; ++b) d->pre_madeBracelets[b] = bracelets[b];
        d->hand = GameObject::Create("Hand");
        d->hand->AddComponent<engine::Animator>()->setEnabled(false);
        d->voilaSound = typing_test::Sounding("Voila");
        d->showoffSound = typing_test::Sounding("Show off");
    }
    engine::Ref<GameObject> Child(const engine::Ref<GameObject>& o, int i) {
        return &o->transform().GetChild(i)->gameObject();
    }
    // Goes to the show-off and lets its routine reach the bend.
    void ShowOffWith(std::initializer_list<std::string_view> word) {
        Type(*keys, word);
        d->GotoShowoff();
        // The step changes about 1.5 s after the call and the bend has begun by 1.75 s, so the
        // progress clock is already running on return.
        StepSeconds(1.75f);
    }

    GlobalLevelManager* flow = nullptr;
    Gameplay4Manager* d = nullptr;
    KeyboardPrinting* keys = nullptr;
    GameObject *parent = nullptr, *thread = nullptr;
    std::array<engine::Ref<GameObject>, 6> bracelets;
    ScreenshotHandler* showcase = nullptr;
    ShareScreenshotCamera* share = nullptr;
};

// The mirrored pearls, the collider, the particles and the haptic come within the call itself. The
// keyboard and the change of step follow later, between 0.45 and 0.55 s.
TEST_F(TypingDirectorTest,
       TheTypingStepMirrorsThePearlsInOrderAndOpensTheKeyboardHalfASecondLater) {
    d->GotoTypingStep();
    EXPECT_TRUE(KenimaticBeads::get->fixBeads);
    EXPECT_TRUE(thread->GetComponent<engine::MeshCollider>()->enabled());
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::LightImpact), 1);
    EXPECT_TRUE(d->otherSideParticle->isPlaying());
    EXPECT_TRUE(d->step2Fill->activeSelf());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(d->otherSidePearl[i]->activeSelf());
        // Mirrored pearl i takes the material of thread child 20 + i, so the order along the
        // thread is kept.
        EXPECT_EQ(MaterialOf(d->otherSidePearl[i]), "Pearl" + std::to_string(i));
    }
    EXPECT_FALSE(d->nextButtonToTyping->activeSelf());
    StepSeconds(0.45f);
    EXPECT_FALSE(d->keyboard->activeSelf());
    StepSeconds(0.1f);
    EXPECT_TRUE(d->voilaSound->isPlaying());
    EXPECT_TRUE(d->stepIndicatorTyping->activeSelf());
    EXPECT_EQ(parent->transform().parent(), &d->typingStep->transform());
    EXPECT_TRUE(parent->GetComponent<engine::Animator>()->enabled());
    EXPECT_FALSE(d->pearlUI->activeSelf() || d->pearlStep->activeSelf());
    EXPECT_TRUE(d->typingStep->activeSelf() && d->keyboard->activeSelf());
}

// A thread short of its four pearls would have the mirror read children that are not there.
TEST_F(TypingDirectorTest, AThreadShortOfPearlsMirrorsOnlyThoseItHas) {
    // Child 23 is the fourth pearl. With it gone, the first three are mirrored as usual and the
    // last mirror pearl keeps its "other" material.
    engine::DestroyImmediate(&thread->transform().GetChild(23)->gameObject());
    d->GotoTypingStep();
    EXPECT_EQ(MaterialOf(d->otherSidePearl[2]), "Pearl2");
    EXPECT_EQ(MaterialOf(d->otherSidePearl[3]), "other");
}

// Pairs a word length with the bracelet expected for it, which is n - 3.
struct LengthCase {
    int n;
    int bracelet;
};
// GoogleTest finds this function by its name and uses it to print the parameter when a case fails.
void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << c.n << " characters";
}

class WordLengthTest : public TypingDirectorTest, public testing::WithParamInterface<LengthCase> {};

// Pearls on both sides, the letters in typing order from child 10, and the children past the
// word keep their own look.
TEST_P(WordLengthTest, TheBraceletForTheLengthIsDressedAndOnlyItShows) {
    const auto [n, index] = GetParam();
    // The fifth entry is an emoji, so the cases of five and eight characters also cover a key that
    // is not a letter.
    const char* word[] = {"L", "O", "V", "E", "Emoji7", "Y", "O", "U"};
    for (int i = 0; i < n; ++i) Type(*keys, {word[i]});
    d->GotoShowoff();
    EXPECT_EQ(d->countLetters, n);
    for (int b = 0; b < 6; ++b) EXPECT_EQ(bracelets[b]->activeSelf(), b == index) << b;
    const auto& shown = bracelets[index];
    // Children 2 to 5 and 6 to 9 both carry the four pearls in the same order: child 2 and child 6
    // are Pearl0, child 5 and child 9 are Pearl3.
    for (int i = 2; i <= 5; ++i) {
        EXPECT_EQ(MaterialOf(Child(shown, i)), "Pearl" + std::to_string(i - 2));
        EXPECT_EQ(MaterialOf(Child(shown, i + 4)), "Pearl" + std::to_string(i - 2));
    }
    // Bead 10 + k takes character k. For a word of three, beads 10 to 12 read L, O, V and beads 13
    // to 17 stay as they were.
    for (int i = 10; i < 18; ++i)
        EXPECT_EQ(MaterialOf(Child(shown, i)), i < 10 + n ? word[i - 10] : "own") << i;
    EXPECT_TRUE(d->completeBracelet->isPlaying());
    EXPECT_FALSE(d->keyboard->activeSelf() || d->nextButtonToShowoff->activeSelf());
    EXPECT_TRUE(shown->GetComponent<engine::MeshFilter>());  // merged into one mesh
}

// The shortest word, one in the middle and the longest, which reach the first, the third and the
// last bracelet.
INSTANTIATE_TEST_SUITE_P(Lengths, WordLengthTest,
                         testing::Values(LengthCase{3, 0}, LengthCase{5, 2}, LengthCase{8, 5}));

// Covers a word that is too short and an index that is too high. In both cases the count stays 0,
// and three seconds on, well past the time a bend would start, the progress clock has not been
// started.
TEST_F(TypingDirectorTest, AWordOutsideThreeToEightShowsNoBracelet) {
    Type(*keys, {"A", "B"});
    d->GotoShowoff();
    keys->letterCurrentIndex = 9;  // more than the slots could ever hold
    d->GotoShowoff();
    StepSeconds(3.0f);
    for (const auto& b : bracelets) EXPECT_FALSE(b->activeSelf());
    EXPECT_FALSE(d->showLevelProgression);
    EXPECT_EQ(d->countLetters, 0);
}

// Erasing frees the third slot and the next key fills it again, so the word still has three
// characters. Its last bead is child 10 + 2 = 12.
TEST_F(TypingDirectorTest, ARetypedSlotTakesTheLastKeysMaterial) {
    Type(*keys, {"A", "B", "C"});
    keys->Erase();
    Type(*keys, {"Emoji2"});
    d->GotoShowoff();
    EXPECT_EQ(MaterialOf(Child(bracelets[0], 12)), "Emoji2");
}

TEST_F(TypingDirectorTest, TheShowOffMovesToTheHandAndBendsTheBraceletOnItsWay) {
    Type(*keys, {"C", "A", "T"});
    d->GotoShowoff();
    StepSeconds(1.45f);
    EXPECT_TRUE(d->typingStep->activeSelf() || !d->showoffStep->activeSelf());
    StepSeconds(0.1f);
    EXPECT_FALSE(d->typingStep->activeSelf());
    EXPECT_TRUE(d->showoffStep->activeSelf());
    EXPECT_FALSE(d->showLevelProgression);
    StepSeconds(0.2f);
    EXPECT_TRUE(d->showLevelProgression);
    EXPECT_TRUE(bracelets[0]->GetComponent<PearlThreadBend>()->startBending);
    StepSeconds(0.5f);
    EXPECT_LT(bracelets[0]->GetComponent<engine::BendDeformer>()->angle, -50.0f);
    EXPECT_FALSE(bracelets[1]->GetComponent<PearlThreadBend>()->startBending);
    EXPECT_FALSE(d->hand->GetComponent<engine::Animator>()->enabled());
    StepSeconds(1.0f);
    EXPECT_TRUE(d->hand->GetComponent<engine::Animator>()->enabled());
    EXPECT_TRUE(d->flower1->isPlaying() && d->flower3->isPlaying() && d->sparkle->isPlaying());
}

TEST_F(TypingDirectorTest, PicturesAtSixSecondsAndTheTypingWinHalfASecondLater) {
    ShowOffWith({"L", "O", "V", "E"});
    ASSERT_TRUE(d->showLevelProgression);
    // The clock has already run a little when the helper returns. Subtracting its value puts the
    // next check at 0.55 s on that clock, and the later ones at 5.95, 6.05, 6.45 and 6.55 s.
    const float started = d->deltaTime2;
    StepSeconds(0.55f - started);
    EXPECT_TRUE(d->once4 && d->showoffSound->isPlaying());
    StepSeconds(5.4f);  // just short of six seconds
    EXPECT_FALSE(d->once2);
    StepSeconds(0.1f);
    EXPECT_TRUE(d->once2);
    EXPECT_EQ(showcase->screenshotCamera->targetTexture->height(), 500);
    EXPECT_EQ(share->shareScreenshotCamera->targetTexture->height(), 800);
    // At the time of the pictures the day is still the old one; winning it is a separate event
    // half a second later.
    EXPECT_EQ(Pref(keys::CurrentLevel), 4);
    StepSeconds(0.4f);
    EXPECT_FALSE(d->once);
    StepSeconds(0.1f);
    EXPECT_TRUE(d->once);
    EXPECT_EQ(Pref(keys::CurrentLevel), 5);
    EXPECT_EQ(Pref(keys::Dialog), 1);
    EXPECT_TRUE(flow->secondWinScreenTyping->activeSelf());
    // Two more seconds with the clock past its last mark must not complete the day again, so a
    // single analytics event is expected.
    StepSeconds(2.0f);
    EXPECT_EQ(analytics().Events().size(), 1u);
}

// Starts the clock directly, without the show-off. One frame of 0.35 s at twenty times the speed
// is 7 s, past the marks for the sound, the pictures and the win at once, and none of them may be
// skipped.
TEST_F(TypingDirectorTest, OneLongTickPastSixAndAHalfSecondsFiresAllThreeInOrder) {
    d->showLevelProgression = true;
    engine::Time::timeScale = 20.0f;
    Step(1, 0.35f);
    // The time scale is static and applies to the whole engine, so it goes back to 1 before the
    // checks.
    engine::Time::timeScale = 1.0f;
    EXPECT_TRUE(d->once4 && d->once2 && d->once);
    EXPECT_TRUE(showcase->takeScreenshotOnNextFrame && share->takeScreenshotOnNextFrame);
    EXPECT_EQ(Pref(keys::CurrentLevel), 5);
}

// The stored day, the day on the caption, and what is left in the saved data afterwards. The last
// two are separate because they can differ.
struct DayCase {
    int stored;
    int shown;
    int storedAfter;
};
void PrintTo(const DayCase& c, std::ostream* os) {
    *os << "stored " << c.stored;
}

class TypingDayTest : public GameFixture, public testing::WithParamInterface<DayCase> {};

TEST_P(TypingDayTest, TheCaptionShowsTheDayAndTheScrollStopsAfterTwoAndAHalfSeconds) {
    const auto [stored, shown, storedAfter] = GetParam();
    SetPref(keys::CurrentLevel, stored);
    G4LevelManager* levels = nullptr;
    BuildScene([&] {
        levels = GameObject::Create("Levels")->AddComponent<G4LevelManager>();
        levels->scrollUI = GameObject::Create("Scroll");
        levels->scrollUI->AddComponent<engine::Animator>();
        levels->levelText = GameObject::Create("Day")->AddComponent<engine::Text>();
    });
    Step();
    EXPECT_EQ(levels->currentLevel, shown);
    EXPECT_EQ(levels->levelText->text, "DAY - " + std::to_string(shown));
    EXPECT_EQ(Pref(keys::CurrentLevel), storedAfter);
    auto* animator = levels->scrollUI->GetComponent<engine::Animator>();
    // Together with the first frame this is just short of two and a half seconds; the next 0.2 s
    // crosses the mark and the scroll's animator goes off.
    StepSeconds(2.4f);
    EXPECT_TRUE(animator->enabled());
    StepSeconds(0.2f);
    EXPECT_FALSE(animator->enabled());
}

// Day 0 is shown as 1 and also saved as 1, while -3 is shown as 1 but stays -3 in the saved data.
// The thread mode differs here: it stores 1 for negative days too. Day 300 passes through
// unchanged.
INSTANTIATE_TEST_SUITE_P(Days, TypingDayTest,
                         testing::Values(DayCase{0, 1, 1}, DayCase{-3, 1, -3}, DayCase{7, 7, 7},
                                         DayCase{300, 300, 300}));

}  // namespace
