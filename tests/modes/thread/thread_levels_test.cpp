// The thread mode's set-up for the day and the customer, and the wool colours.
#include <limits>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/saved_keys.h"
#include "modes/thread/g1_level_manager.h"
#include "modes/thread/wool_colours.h"
#include "support/game_fixture.h"
#include "thread_scene.h"

using engine::GameObject;
using engine::Vec4;
using testing_support::GameFixture;
using thread_test::Hidden;

namespace {

class G1LevelManagerTest : public GameFixture {
  protected:
    // Stores the day and the customer, builds a fresh manager and runs one frame so that its
    // set-up is done on return. The pointer m is replaced by each call, and after a test destroys
    // the manager it must not be used until the next Build.
    G1LevelManager* Build(int day, int customer) {
        SetPref(keys::CurrentLevel, day);
        SetPref(keys::CharacterIndex, customer);
        // The flag is static and outlives the manager of an earlier round. Clearing it makes a
        // later true the work of this build.
        G1LevelManager::Mix2Knots = false;
        BuildScene([&] {
            m = GameObject::Create("Levels")->AddComponent<G1LevelManager>();
            m->levelText = GameObject::Create("Day")->AddComponent<engine::Text>();
            // The bars and sliders start hidden while the tabs start shown, so a bar expected on
            // or a tab expected off needs real work by the manager.
            for (auto* f :
                 {&m->topUIWithoutCharms, &m->topUIWithCharms, &m->slider, &m->sliderHalloween})
                *f = Hidden();
            m->stickerToggle = GameObject::Create("StickerTab");
            m->charmToggle = GameObject::Create("CharmTab");
            m->charm = {GameObject::Create("Charm")};
            m->haloweenCharm = {Hidden("Pumpkin")};
            GameObject* bg = GameObject::Create("Background");
            // The background needs a renderer because the VIP test checks both the object and its
            // renderer.
            thread_test::WithRenderer(bg);
            m->background = {bg};
            m->haloweenBackground = {Hidden("Night")};
        });
        Step();
        return m;
    }
    G1LevelManager* m = nullptr;
};

// The rows sit on both sides of the tier borders. Up to day 5 there is no charm step and the tabs
// show; days 6 to 10 have charms but no tabs; from day 11 on both are there. Customer 1 is an
// ordinary one, so the day alone decides.
TEST_F(G1LevelManagerTest, DayTiersChooseTheTopBarTheCharmStepAndTheTabs) {
    const struct {
        int day;
        bool withoutCharms, withCharms, bypass, tabs;
    } table[] = {{0, true, false, true, true},    {1, true, false, true, true},
                 {5, true, false, true, true},    {6, false, true, false, false},
                 {10, false, true, false, false}, {11, false, true, false, true},
                 {300, false, true, false, true}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.day);
        Build(row.day, 1);
        EXPECT_EQ(m->topUIWithoutCharms->activeSelf(), row.withoutCharms);
        EXPECT_EQ(m->topUIWithCharms->activeSelf(), row.withCharms);
        EXPECT_EQ(m->bypassCharm_Sticker, row.bypass);
        EXPECT_EQ(m->stickerToggle->activeSelf(), row.tabs);
        EXPECT_EQ(m->charmToggle->activeSelf(), row.tabs);
        EXPECT_TRUE(m->mix2Knots && G1LevelManager::Mix2Knots);
        EXPECT_FALSE(m->mix3Knots || G1LevelManager::Mix3Knots);
        // Removes this row's manager at once, before the next row builds another.
        engine::DestroyImmediate(&m->gameObject());
    }
}

// A day below 1 is replaced in the saved data as well as in the label. The smallest 32-bit value
// is included because negating it or subtracting from it would overflow.
TEST_F(G1LevelManagerTest, DayZeroOrBelowIsStoredAsOneAndLabelled) {
    for (int day : {0, -10, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(day);
        Build(day, 0);
        EXPECT_EQ(Pref(keys::CurrentLevel), 1);
        EXPECT_EQ(m->levelText->text, "DAY - 1");
        engine::DestroyImmediate(&m->gameObject());
    }
}

// Day 3 on its own belongs to the tier without charms, so the charm bar and the missing charm step
// bypass must come from the customer. Ordinary pieces and their Halloween counterparts swap
// places, while the two-knot choice stays as it is.
TEST_F(G1LevelManagerTest, VipCustomerGetsTheHalloweenLookWithCharmsOnAnyDay) {
    for (int customer : {2, 5, 8, 11}) {
        SCOPED_TRACE(customer);
        Build(3, customer);
        EXPECT_FALSE(m->bypassCharm_Sticker);
        EXPECT_TRUE(m->topUIWithCharms->activeSelf());
        EXPECT_FALSE(m->topUIWithoutCharms->activeSelf());
        EXPECT_FALSE(m->stickerToggle->activeSelf() || m->charmToggle->activeSelf());
        EXPECT_FALSE(m->charm[0]->activeSelf());
        EXPECT_TRUE(m->haloweenCharm[0]->activeSelf());
        EXPECT_FALSE(m->background[0]->activeSelf());
        EXPECT_FALSE(m->background[0]->GetComponent<engine::MeshRenderer>()->enabled());
        EXPECT_TRUE(m->haloweenBackground[0]->activeSelf());
        EXPECT_FALSE(m->slider->activeSelf());
        EXPECT_TRUE(m->sliderHalloween->activeSelf());
        EXPECT_TRUE(m->mix2Knots);
        engine::DestroyImmediate(&m->gameObject());
    }
}

// Twelve comes right after the last VIP number tested above. On the same day 3 it gets the
// ordinary charm and skips the charm step.
TEST_F(G1LevelManagerTest, CustomerTwelveIsAnOrdinaryCustomer) {
    Build(3, 12);
    EXPECT_TRUE(m->bypassCharm_Sticker);
    EXPECT_TRUE(m->charm[0]->activeSelf());
    EXPECT_FALSE(m->haloweenCharm[0]->activeSelf());
}

TEST_F(G1LevelManagerTest, BraceletSelectorDropsTheSpareBracelet) {
    Build(3, 1);
    GameObject* keep = GameObject::Create("TwoThreads");
    GameObject* spare = GameObject::Create("ThreeThreads");
    // The list is filled after Build, so the start-up frame does not see it and BraceletSelector
    // is what acts on it. In the two-knot mode entry 0 stays; entry 1 tests false after one more
    // frame.
    m->braceletList = {keep, spare};
    m->BraceletSelector();
    Step();
    EXPECT_TRUE(m->braceletList[0]);
    EXPECT_FALSE(m->braceletList[1]);
}

class WoolColoursTest : public GameFixture {
  protected:
    // Puts the day into the red channel, so the colour found on a ball tells which table entry was
    // read: day 20 gives 0.20, day 21 gives 0.21.
    static Vec4 DayColour(int day) { return {day / 100.0f, 0.5f, 0.25f, 1.0f}; }
    WoolColours* Build(int day, int customer, int tableDays = 25) {
        SetPref(keys::CurrentLevel, day);
        SetPref(keys::CharacterIndex, customer);
        BuildScene([&] {
            w = GameObject::Create("Wool")->AddComponent<WoolColours>();
            // Days are used as indices directly, which takes one entry more than there are days.
            // Entry 0 stays without colours, and day 0 is expected to read entry 1.
            w->levels.resize(static_cast<std::size_t>(tableDays) + 1);
            for (int d = 1; d <= tableDays; ++d)
                w->levels[static_cast<std::size_t>(d)].colourlist = {DayColour(d), DayColour(d)};
            // The four lists run in parallel: index i is one ball with its image, its VIP texture
            // and its VIP sprite.
            for (int i = 0; i < 2; ++i) {
                GameObject* ball = GameObject::Create("Ball");
                thread_test::WithRenderer(ball);
                w->wool.push_back(ball);
                w->woolSprite.push_back(GameObject::Create("Image")->AddComponent<engine::Image>());
                w->vipTexture.push_back(std::make_shared<engine::Texture>());
                w->vipTextureSprite.push_back(std::make_shared<engine::Sprite>());
            }
        });
        Step();
        return w;
    }
    Vec4 BallColour(std::size_t i) {
        return w->wool[i]->GetComponent<engine::MeshRenderer>()->material()->color();
    }
    WoolColours* w = nullptr;
};

// Past day 25 the entry is 20 + (day - 20) % 6. Day 26 gives 20 + 0, day 31 gives 20 + 5 = 25, day
// 32 starts over at 20, and day 300 gives 20 + 280 % 6 = 24.
TEST_F(WoolColoursTest, DaysPastTheTableRepeatTheTwentyToTwentyFiveCycle) {
    const struct {
        int day, reads;
    } table[] = {{0, 1},   {1, 1},   {19, 19}, {25, 25}, {26, 20},
                 {27, 21}, {31, 25}, {32, 20}, {300, 24}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.day);
        Build(row.day, 1);
        EXPECT_EQ(w->woolcount, 2);
        EXPECT_EQ(BallColour(0), DayColour(row.reads));
        EXPECT_EQ(w->woolSprite[1]->color, DayColour(row.reads));
    }
}

// With 30 days in the table, day 28 reads its own entry, where the cycle would have given 22. With
// 10 days, day 24 falls back to the last entry. An empty table has no entry to offer and yields
// -1.
TEST_F(WoolColoursTest, ALongerTableIsReadDirectlyAndAShortOneNeverOverruns) {
    Build(28, 1, 30);
    EXPECT_EQ(BallColour(0), DayColour(28));
    Build(24, 1, 10);
    EXPECT_EQ(BallColour(0), DayColour(10));
    EXPECT_EQ(WoolColours::LevelEntryFor(5, 0), -1);
}

// Customer 8 is one of the VIP numbers from the level manager's test. The checks take the texture
// from ball 1 and the sprite from ball 0, so a mix-up of the indices would show.
TEST_F(WoolColoursTest, VipBallsAreGreyAndTextured) {
    Build(4, 8);
    EXPECT_EQ(BallColour(0), WoolColours::kVipBallColour);
    EXPECT_EQ(w->wool[1]->GetComponent<engine::MeshRenderer>()->material()->mainTexture(),
              w->vipTexture[1]);
    EXPECT_EQ(w->woolSprite[0]->sprite, w->vipTextureSprite[0]);
}

}  // namespace
