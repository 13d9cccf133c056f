// The showcase wall's frames, the last-bracelet picture, the share panel and the share buttons.
#include "engine/game_object.h"
#include "engine/png.h"
#include "engine/ui/image.h"
#include "flow/saved_keys.h"
#include "shop/fetch_bracelet_made_in_last_level.h"
#include "shop/fetch_screenshot.h"
#include "shop/share_button_activator.h"
#include "shop/share_tying_bracelet.h"
#include "support/game_fixture.h"

using engine::GameObject;
using testing_support::GameFixture;

namespace {

class ShowcaseTest : public GameFixture {
  protected:
    // Level 7 becomes 7showcase.png and 7share.png, both real PNG data so that the code under test
    // can decode them.
    void StoreLevel(int level) {
        const engine::Texture picture(4, 4, engine::Vec4(1, 0, 0, 1));
        for (const std::string& name :
             {std::to_string(level) + "showcase.png", std::to_string(level) + "share.png"})
            doubles().dataFolder->Write(name, engine::EncodePng(picture));
    }
    template <typename T>
    T* Make() {
        T* b = nullptr;
        // The Image goes on before T, and both are in place before Awake runs, so T can find the
        // Image on its own object.
        BuildScene([&] {
            GameObject* o = GameObject::Create("Frame");
            o->AddComponent<engine::Image>();
            b = o->AddComponent<T>();
        });
        return b;
    }
    FetchScreenshot* Frame(int level, int level2) {
        FetchScreenshot* f = Make<FetchScreenshot>();
        // The levels are set after Awake and OnEnable have run but before the first frame, so the
        // picture is chosen in the Step below.
        f->level = level;
        f->level2 = level2;
        Step();
        return f;
    }
};

TEST_F(ShowcaseTest, AFrameShowsItsLevelAndKeepsItsLookWhenNotPlayedYet) {
    SetPref(keys::CurrentLevel, 8);
    StoreLevel(7);
    FetchScreenshot* played = Frame(7, 22);
    EXPECT_NE(played->texture, nullptr);
    EXPECT_NE(played->gameObject().GetComponent<engine::Image>()->sprite, nullptr);
    // Level 9 has no file, so texture and sprite stay null and sharing it must do nothing. It is
    // shared first, while the request list is still empty.
    FetchScreenshot* unplayed = Frame(9, 24);
    EXPECT_EQ(unplayed->texture, nullptr);
    EXPECT_EQ(unplayed->gameObject().GetComponent<engine::Image>()->sprite, nullptr);
    unplayed->ShareBracelet();
    EXPECT_TRUE(doubles().shareSheet->Requests().empty());
    played->ShareBracelet();
    ASSERT_EQ(doubles().shareSheet->Requests().size(), 1u);
    const auto& r = doubles().shareSheet->Requests()[0];
    EXPECT_EQ(r.file.filename(), "7share.png");
    EXPECT_EQ(r.subject, "ScreenShot");
    EXPECT_EQ(r.text, "Check this cool game i found!");
}

TEST_F(ShowcaseTest, PastLevelFifteenAFrameFallsBackWhenItsLaterLevelIsMissing) {
    SetPref(keys::CurrentLevel, 16);
    StoreLevel(1);
    // Level 16 is past fifteen, so the frame prefers level2, but 16showcase.png does not exist yet
    // and the picture of its first level stands in.
    EXPECT_EQ(Frame(1, 16)->file, "1showcase.png");
    StoreLevel(16);
    EXPECT_EQ(Frame(1, 16)->file, "16showcase.png");
    SetPref(keys::CurrentLevel, 15);
    // Both files exist by now, yet at level 15 the frame uses its first level, which puts the
    // switch at 16.
    EXPECT_EQ(Frame(1, 16)->file, "1showcase.png");
}

TEST_F(ShowcaseTest, TheLastBraceletUsesThePreviousLevel) {
    SetPref(keys::CurrentLevel, 8);
    StoreLevel(7);
    auto* last = Make<FetchBraceletMadeInLastLevel>();
    auto* share = Make<ShareTyingBracelet>();
    Step();
    EXPECT_EQ(last->file, "7showcase.png");
    EXPECT_NE(last->texture, nullptr);
    share->ShareBracelet();
    ASSERT_EQ(doubles().shareSheet->Requests().size(), 1u);
    EXPECT_EQ(doubles().shareSheet->Requests()[0].file.filename(), "7share.png");
    EXPECT_EQ(doubles().shareSheet->Requests()[0].text,
              "Look at this beauty! Do you want to make one yourself?");

    SetPref(keys::CurrentLevel, 1);
    last = Make<FetchBraceletMadeInLastLevel>();
    Step();
    // One less than level 1 gives 0, for which no picture was stored: the name is still built but
    // the texture stays null.
    EXPECT_EQ(last->file, "0showcase.png");
    EXPECT_EQ(last->texture, nullptr);
}

TEST_F(ShowcaseTest, TheSharePanelShowsTheButtonsOfLevelsPlayed) {
    // Levels 2 and 8 show one button fewer than the level. Level 15 already shows fifteen rather
    // than fourteen, and level 30 shows no more than that.
    for (const auto& [level, shown] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 1},
                                       std::pair{8, 7}, std::pair{15, 15}, std::pair{30, 15}}) {
        SCOPED_TRACE(level);
        SetPref(keys::CurrentLevel, level);
        ShareButtonActivator* panel = nullptr;
        BuildScene([&] {
            panel = GameObject::Create("Panel")->AddComponent<ShareButtonActivator>();
            // Sixteen buttons are made, one more than the largest expected count, so at least one
            // stays hidden in each row.
            for (int i = 0; i <= 15; ++i) {
                panel->shareButton.emplace_back(GameObject::Create("Share"));
                panel->shareButton.back()->SetActive(false);
            }
            panel->tapHand = GameObject::Create("Hand");
            panel->tapHand->SetActive(false);
            panel->shareButtonsPanal = GameObject::Create("Buttons");
            panel->particleHighlight = GameObject::Create("Highlight");
        });
        EXPECT_FALSE(panel->tapHand->activeSelf()) << "the first switch-on comes before the level";
        Step();
        int count = 0;
        for (const auto& b : panel->shareButton) count += b->activeSelf();
        EXPECT_EQ(count, shown);
        // Switching off brings up the highlight and hides the buttons. Switching on again brings
        // the buttons back, and now the hand follows the level, which the panel has had a frame to
        // read.
        panel->gameObject().SetActive(false);
        EXPECT_TRUE(panel->particleHighlight->activeSelf());
        EXPECT_FALSE(panel->shareButtonsPanal->activeSelf());
        panel->gameObject().SetActive(true);
        EXPECT_EQ(panel->tapHand->activeSelf(), level > 1);
        EXPECT_TRUE(panel->shareButtonsPanal->activeSelf());
        engine::DestroyImmediate(&panel->gameObject());
    }
}

}  // namespace
