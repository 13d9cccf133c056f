// The crafting scene's level flow.
#include "flow/global_level_manager.h"

#include "engine/game_object.h"
#include "flow/saved_keys.h"
#include "support/game_fixture.h"

using engine::GameObject;
using testing_support::GameFixture;

namespace {

class GlobalLevelManagerTest : public GameFixture {
  protected:
    // Builds a fresh manager for one level and mode. The prefs are written before the scene is
    // built, so the manager finds them when it starts. Tests call this repeatedly in loops, and
    // each call replaces m, so pointers kept from an earlier call must not be used.
    GlobalLevelManager* Build(int level, int type) {
        SetPref(keys::CurrentLevel, level);
        SetPref(keys::GameplayType, type);
        // Removes the previous round's manager; m is null on the first call.
        if (m) engine::DestroyImmediate(&m->gameObject());
        BuildScene([&] {
            m = GameObject::Create("Flow")->AddComponent<GlobalLevelManager>();
            // These parts all start hidden, so one that is active later was shown by the manager.
            for (auto* field :
                 {&m->canvas1, &m->canvas2, &m->canvas3, &m->canvas4, &m->gp1, &m->gp2, &m->gp3,
                  &m->gp4, &m->secondWinScreen, &m->secondWinScreenTyping, &m->unlockCharmsUI,
                  &m->unlockStickersUI, &m->unlockScoobie})
                *field = Hidden(&m->gameObject());
            // The next buttons start active instead, so a test can see them being hidden.
            for (auto* field : {&m->nextButtonG1, &m->nextButtonG2, &m->nextButtonG3})
                *field = GameObject::Create("Next", &m->gameObject().transform());
            m->enableGameplayObjects = {Hidden(&m->gameObject()), Hidden(&m->gameObject())};
        });
        Step();
        return m;
    }
    static GameObject* Hidden(GameObject* parent) {
        GameObject* o = GameObject::Create("Part", &parent->transform());
        o->SetActive(false);
        return o;
    }
    GlobalLevelManager* m = nullptr;
};

TEST_F(GlobalLevelManagerTest, OnlyTheChosenModeIsShown) {
    // Modes 1 to 4 each have a canvas and a play object, and 0, 5 and 9 have none, so all four
    // pairs must stay hidden for those.
    for (int type : {0, 1, 2, 3, 4, 5, 9}) {
        Build(3, type);
        const engine::Ref<GameObject> canvases[] = {m->canvas1, m->canvas2, m->canvas3, m->canvas4};
        const engine::Ref<GameObject> plays[] = {m->gp1, m->gp2, m->gp3, m->gp4};
        for (int i = 0; i < 4; ++i) {
            // Index i stands for mode i + 1, so mode 3 must show canvas3 and gp3 and nothing else
            // from either list.
            EXPECT_EQ(canvases[i]->activeSelf(), type == i + 1) << type;
            EXPECT_EQ(plays[i]->activeSelf(), type == i + 1) << type;
        }
        // These are shown whatever the mode, even for values that match no canvas.
        for (const auto& o : m->enableGameplayObjects) EXPECT_TRUE(o->activeSelf());
    }
}

TEST_F(GlobalLevelManagerTest, UnlockPromptsAtLevelsSixAndEleven) {
    // Level 6 prompts for charms in modes 1, 2 and 4 but not in 3, while level 11 prompts for
    // stickers in mode 3 too. Levels 5 and 12 show that a neighbouring level triggers neither
    // prompt.
    const struct {
        int level, type;
        bool charms, stickers;
    } table[] = {{6, 1, true, false},  {6, 2, true, false},  {6, 3, false, false},
                 {6, 4, true, false},  {11, 3, false, true}, {11, 4, false, true},
                 {5, 1, false, false}, {12, 1, false, false}};
    for (const auto& row : table) {
        Build(row.level, row.type);
        EXPECT_EQ(m->unlockCharmsUI->activeSelf(), row.charms) << row.level << " " << row.type;
        EXPECT_EQ(m->unlockStickersUI->activeSelf(), row.stickers) << row.level << " " << row.type;
    }
}

TEST_F(GlobalLevelManagerTest, CompletionAdvancesTheCounterWithItsWrap) {
    // Stored values of 0 and -10 count as level 1, so 2 comes next. Only 25 goes back, to 20; 26
    // carries on to 27 and 300 to 301, so the wrap is tied to that one value and is not an upper
    // limit.
    const struct {
        int stored, reported, next;
    } table[] = {{0, 1, 2},    {-10, 1, 2},  {1, 1, 2},      {19, 19, 20},
                 {25, 25, 20}, {26, 26, 27}, {300, 300, 301}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.stored);
        // The events of earlier rows would otherwise break the check for exactly one.
        analytics().Clear();
        Build(row.stored, 2);
        m->NextLevel();
        EXPECT_EQ(Pref(keys::CurrentLevel), row.next);
        EXPECT_EQ(Pref(keys::Dialog), 1);
        ASSERT_EQ(analytics().Events().size(), 1u);
        // The event names the level just completed, not the one saved as next: a stored 25 reports
        // "Level 25" while the counter moves to 20.
        EXPECT_EQ(analytics().Events()[0].name, "Level " + std::to_string(row.reported));
        EXPECT_EQ(analytics().Events()[0].score, 100);
        EXPECT_TRUE(m->secondWinScreen->activeSelf());
        EXPECT_FALSE(m->nextButtonG1->activeSelf() || m->nextButtonG2->activeSelf() ||
                     m->nextButtonG3->activeSelf());
    }
}

TEST_F(GlobalLevelManagerTest, TypingCompletionShowsItsOwnWinScreen) {
    Build(4, 4);
    m->NextLevelTyping();
    EXPECT_TRUE(m->secondWinScreenTyping->activeSelf());
    EXPECT_FALSE(m->secondWinScreen->activeSelf());
    // The typing route advances the counter in the same way, here from 4 to 5.
    EXPECT_EQ(Pref(keys::CurrentLevel), 5);
}

TEST_F(GlobalLevelManagerTest, PromptButtonsHideTheirPromptAndScoobieShowsItsCanvas) {
    // Level 6 in mode 1 opens the charms prompt, so the button has something to hide.
    Build(6, 1);
    m->UnlockCharmsNextButton();
    EXPECT_FALSE(m->unlockCharmsUI->activeSelf());
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::LightImpact), 1);
    // The test opens this prompt itself, since it starts hidden.
    m->unlockScoobie->SetActive(true);
    m->UnlockScoobieNextButton();
    EXPECT_FALSE(m->unlockScoobie->activeSelf());
    // Mode 1 leaves canvas3 hidden, so only the button can have shown it.
    EXPECT_TRUE(m->canvas3->activeSelf());
}

}  // namespace
