// The runner's interface: the top bar with the day, the pearl meter and the restart button, the
// steering guide, the pearl style choice (plain, or fancy through a video), the fail screen with
// retry and skip, and the notices of days 6 and 11.
#include <string>

#include "ads/ad_manager.h"
#include "content/content_cache.h"
#include "content/palette.h"
#include "content/procedural_textures.h"
#include "flow/saved_keys.h"
#include "modes/runner/game_manager_runner.h"
#include "modes/runner/mini_game_ui_manager.h"
#include "modes/runner/platform_pearl_material.h"
#include "modes/runner/progress_bar.h"
#include "modes/runner/selection_runner_script.h"
#include "platform/services.h"
#include "scenes/runner_names.h"
#include "scenes/runner_parts.h"
#include "scenes/shop_kit.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes::runner {
namespace {

namespace pal = content::shop;
namespace names = runner_names;
using content::Hex;

const Vec4 kDim(0.23f, 0.18f, 0.23f, 0.6f);
// Shared by the meter's node and its fill, so the marks anchored by fraction on the node line up
// with the fill's width.
constexpr float kMeterWidth = 380.0f;

// The cache key names neither colour, so it stands for one pair: both uses in this file pass white
// and the panel border. The lambda holds fill and border by reference, which means it has to run
// before this returns.
engine::SpritePtr Round(Vec4 fill, Vec4 border) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = content::Cache().Texture(
        "runner/round", [&] { return content::MakeRoundedRect(fill, border, 128, 64.0f, 10.0f); });
    return sprite;
}

// Gives the image back so that it can wrap a builder call in place. Without it a decorative image
// could catch touches meant for steering.
engine::Image* Quiet(engine::Image* image) {
    image->raycastTarget = false;
    return image;
}

// The meter: a track, its fill, the mark where a win begins and a pearl riding the fill's edge.
GameObject* BuildMeter(Transform* bar) {
    engine::RectTransform* meter =
        Node("ProgressBar", bar, {Vec2(0.5f, 1.0f), Vec2(0.0f, -118.0f), Vec2(kMeterWidth, 26.0f)});
    Transform* m = &meter->transform();
    Quiet(Panel("Track", m, {Vec2(0.5f), Vec2(0.0f), Vec2(kMeterWidth + 10.0f, 34.0f)},
                Hex(0xFAD2D8), pal::kPanelBorder));
    engine::Image* fill =
        Quiet(Fill("Fill", m, {Vec2(0.5f), Vec2(0.0f), Vec2(kMeterWidth, 22.0f)}, pal::kButton));
    // Horizontal filling with an amount of 0 starts the meter empty; ProgressBar is given this
    // image below.
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    // The chime's first mark is where the count reaches a bracelet.
    const float goal =
        (static_cast<float>(MiniGameUIManager::kPearlsToWin) - 0.5f) / ProgressBar::kFullAt;
    // The goal is half a pearl short of the winning count: for 25 pearls it is 24.5 / kFullAt,
    // between the 24th and the 25th. The label here and the texts of the fail and choice screens
    // spell out 25, so they have to change with kPearlsToWin.
    Quiet(
        Fill("GoalMark", m, {Vec2(goal, 0.5f), Vec2(0.0f), Vec2(4.0f, 40.0f)}, pal::kButtonBorder));
    Label("GoalLabel", m, {Vec2(goal, 0.5f), Vec2(0.0f, -34.0f), Vec2(120.0f, 28.0f)},
          "\u2714 25 WINS", 18, pal::kButtonBorder)
        ->raycastTarget = false;
    // Anchored to the meter's left end, where the empty fill starts.
    engine::RectTransform* edge = Node("Handle", m, {Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(40.0f)});
    engine::Image* handle = Quiet(edge->gameObject().AddComponent<engine::Image>());
    handle->sprite = Round(Vec4(1.0f), pal::kPanelBorder);
    auto* progress = meter->gameObject().AddComponent<ProgressBar>();
    progress->fill = fill;
    progress->handle = handle;
    progress->tingSound = Sound("TingSound", m, content::SoundId::Ting);
    return &meter->gameObject();
}

void BuildTopBar(const Directors& d, Transform* canvas) {
    engine::RectTransform* bar =
        Node("TopUI", canvas, {Vec2(0.5f, 1.0f), Vec2(0.0f, -80.0f), Vec2(540.0f, 160.0f)});
    Transform* b = &bar->transform();
    Quiet(Panel("DayBadge", b, {Vec2(0.5f, 1.0f), Vec2(0.0f, -46.0f), Vec2(200.0f, 56.0f)},
                pal::kPanel, pal::kPanelBorder));
    // The caption is a start value; the label is handed to d.ui so that the day can be set from
    // there.
    d.ui->currentLevelText =
        Label("LevelText", b, {Vec2(0.5f, 1.0f), Vec2(0.0f, -46.0f), Vec2(190.0f, 50.0f)},
              "DAY - 1", 30, pal::kText);
    d.ui->currentLevelText->raycastTarget = false;
    BuildMeter(b);
    // The rest of the bar ignores touches, so this button is the one spot on it that takes a
    // finger from the run. It calls the same Retry as the fail screen.
    MakeButton(names::kRestartButton, b, {Vec2(0.0f, 1.0f), Vec2(48.0f, -46.0f), Vec2(64.0f)},
               "\u21BB", pal::kButtonAlt, Call(d.ui, &MiniGameUIManager::Retry), 36);
    // The whole bar leaves with the meter at a win, so the show-off has the screen to itself.
    d.ui->progressBar = &bar->gameObject();
}

// Shown once the style is chosen: where to put the finger and what to do with it.
void BuildSliderGuide(const Directors& d, Transform* canvas) {
    engine::RectTransform* guide = Node(
        names::kSliderGuide, canvas, {Vec2(0.5f, 0.0f), Vec2(0.0f, 120.0f), Vec2(460.0f, 130.0f)});
    Transform* g = &guide->transform();
    // The parts of the guide let touches through, since the player may put a finger just here to
    // steer.
    Quiet(Panel("Slide", g, {Vec2(0.5f), Vec2(0.0f, -20.0f), Vec2(420.0f, 56.0f)}, pal::kPanel,
                pal::kPanelBorder));
    Label("Arrows", g, {Vec2(0.5f), Vec2(0.0f, -20.0f), Vec2(400.0f, 48.0f)},
          "\u25C0   HOLD AND SLIDE   \u25B6", 28, pal::kButtonBorder)
        ->raycastTarget = false;
    Label("Words", g, {Vec2(0.5f), Vec2(0.0f, 38.0f), Vec2(440.0f, 40.0f)},
          "Steer the cart into the pearls!", 26, pal::kText)
        ->raycastTarget = false;
    HandHint("Hand", g, {Vec2(0.5f), Vec2(120.0f, -70.0f), Vec2(70.0f)})
        ->GetComponent<engine::Text>()
        ->raycastTarget = false;
    d.choice->sliderGuide = Hidden(&guide->gameObject());
}

// A dimmed cover with a panel in the middle; the cover takes every touch meant for the run.
Transform* Dialog(std::string name, Transform* canvas, Vec2 size) {
    // Callers get the panel, so they can fill it. The cover is its parent, and that is what they
    // hide and store, so the dimming and the panel come and go together.
    engine::RectTransform* cover = Cover(std::move(name), canvas);
    // Not passed through Quiet: this image has to stay a touch target to keep fingers off what
    // lies beneath.
    cover->gameObject().AddComponent<engine::Image>()->color = kDim;
    return &Panel("Panel", &cover->transform(), {Vec2(0.5f), Vec2(0.0f), size}, pal::kPanel,
                  pal::kPanelBorder)
                ->transform();
}

// A style card: a row of sample pearls over its button.
GameObject* StyleCard(std::string name, Transform* panel, float x, const PlatformPearl& set,
                      std::string caption, Vec4 fill, std::function<void()> onClick,
                      const char* button) {
    engine::Image* card =
        Quiet(Panel(std::move(name), panel, {Vec2(0.5f), Vec2(x, -10.0f), Vec2(200.0f, 250.0f)},
                    Hex(0xFFF4F7), pal::kPanelBorder));
    Transform* c = &card->transform();
    // The card has room for five samples; a shorter set shows what it has, and an empty one shows
    // none.
    const std::size_t shown = std::min<std::size_t>(set.materialList.size(), 5);
    for (std::size_t i = 0; i < shown; ++i) {
        // Keeps a short row centred by moving it 16, half a step, for each missing sample: five
        // run from -64 to 64, three start at -64 + 32 = -32 and end at 32.
        const float at =
            -64.0f + 32.0f * static_cast<float>(i) + 16.0f * static_cast<float>(5 - shown);
        engine::Image* pearl = Quiet(Node("Sample", c, {Vec2(0.5f), Vec2(at, 40.0f), Vec2(38.0f)})
                                         ->gameObject()
                                         .AddComponent<engine::Image>());
        pearl->sprite = Round(Vec4(1.0f), pal::kPanelBorder);
        // The sprite's fill is white, so the tint comes out as the material's own colour.
        pearl->color = set.materialList[i]->color();
    }
    // Gives back the button, not the card, so hiding the result leaves the samples on show.
    return &MakeButton(button, c, {Vec2(0.5f, 0.0f), Vec2(0.0f, 50.0f), Vec2(176.0f, 70.0f)},
                       std::move(caption), fill, std::move(onClick), 26)
                ->gameObject();
}

void BuildFailPanel(const Directors& d, Transform* canvas) {
    Transform* panel = Dialog(names::kFailSceneUI, canvas, Vec2(460.0f, 420.0f));
    Label("Title", panel, {Vec2(0.5f, 1.0f), Vec2(0.0f, -56.0f), Vec2(420.0f, 64.0f)}, "SO CLOSE!",
          46, pal::kButtonBorder);
    Label("Words", panel, {Vec2(0.5f), Vec2(0.0f, 40.0f), Vec2(420.0f, 100.0f)},
          "Catch at least 25 pearls\nto string a bracelet.", 28);
    MakeButton(names::kRetryButton, panel,
               {Vec2(0.5f, 0.0f), Vec2(0.0f, 150.0f), Vec2(260.0f, 80.0f)}, "\u21BB RETRY",
               pal::kButton, Call(d.ui, &MiniGameUIManager::Retry), 34);
    MakeButton(names::kSkipButton, panel,
               {Vec2(0.5f, 0.0f), Vec2(0.0f, 60.0f), Vec2(200.0f, 60.0f)}, "SKIP", pal::kButtonAlt,
               Call(d.ui, &MiniGameUIManager::Skip), 26);
    d.ui->failSceneUI = Hidden(&panel->parent()->gameObject());
}

// Both notices come from here and differ in their words and in the handler of their button. The
// result is the hidden cover, for the caller to store with the owner of that handler.
GameObject* Notice(std::string name, Transform* canvas, std::string title, std::string words,
                   const char* button, std::function<void()> onClick) {
    Transform* panel = Dialog(std::move(name), canvas, Vec2(440.0f, 380.0f));
    Label("Title", panel, {Vec2(0.5f, 1.0f), Vec2(0.0f, -50.0f), Vec2(400.0f, 56.0f)},
          std::move(title), 38, pal::kButtonBorder);
    Label("Words", panel, {Vec2(0.5f), Vec2(0.0f, 10.0f), Vec2(400.0f, 90.0f)}, std::move(words),
          26);
    MakeButton(button, panel, {Vec2(0.5f, 0.0f), Vec2(0.0f, 70.0f), Vec2(220.0f, 74.0f)}, "OK!",
               pal::kButton, std::move(onClick), 32);
    return Hidden(&panel->parent()->gameObject());
}

}  // namespace

void BuildRunInterface(const Directors& d) {
    engine::Canvas* canvas = ScreenCanvas("RunCanvas", 1);
    d.game->ui = &canvas->gameObject();
    BuildTopBar(d, &canvas->transform());
    // The guide belongs to the run's world, so it goes with the track at the win.
    engine::Canvas* guide = ScreenCanvas("GuideCanvas", 1);
    guide->transform().SetParent(&d.runnerGame->transform(), false);
    // The guide now has two switches: its own hidden state, held through d.choice, and that of the
    // run's world above it. It shows when both are on.
    BuildSliderGuide(d, &guide->transform());
}

// Unlike the fail panel and the notices, this screen is left visible when built, so the run can
// open with the choice.
void BuildChoiceScreen(const Directors& d) {
    engine::Canvas* canvas = ScreenCanvas("ChoiceCanvas", 4);
    Transform* panel = Dialog(names::kSelectionUI, &canvas->transform(), Vec2(480.0f, 470.0f));
    Label("Title", panel, {Vec2(0.5f, 1.0f), Vec2(0.0f, -54.0f), Vec2(440.0f, 60.0f)},
          "PICK YOUR PEARLS", 40, pal::kButtonBorder);
    Label("Words", panel, {Vec2(0.5f, 1.0f), Vec2(0.0f, -104.0f), Vec2(440.0f, 40.0f)},
          "Catch 25 to make a bracelet!", 26);
    // The fancy card shows the very set this entry of the runner offers.
    const std::vector<PlatformPearl> sets = PearlMaterials();
    // SetOf turns the saved index into a position in sets, which has to lie within the list, as it
    // is used below without a check. The save is read once here, so a later change to it does not
    // reach the card.
    const int fancy =
        PlatformPearlMaterial::SetOf(platform::Prefs().GetInt(keys::CurrentPearlIndex));
    StyleCard("SimpleCard", panel, -112.0f, sets[0], "SIMPLE", pal::kButtonAlt,
              Call(d.choice, &SelectionRunnerScript::Simple), names::kSimpleButton);
    d.ads->adButtonRunner = StyleCard(
        "CoolCard", panel, 112.0f, sets[static_cast<std::size_t>(fancy)], "\u25B6 AD  COOL",
        pal::kButton, Call(d.choice, &SelectionRunnerScript::AdCool), names::kCoolVideoButton);
    // The choice script and the game manager both get this same cover, so what one hides is hidden
    // for the other.
    GameObject* screen = &panel->parent()->gameObject();
    d.choice->selectionUI = screen;
    d.game->selection = screen;
}

void BuildFailScreen(const Directors& d) {
    engine::Canvas* canvas = ScreenCanvas("FailCanvas", 4);
    BuildFailPanel(d, &canvas->transform());
}

// Both notices are built whatever the day is and start hidden; d.game holds them, and its own
// close methods answer their buttons.
void BuildNotices(const Directors& d) {
    engine::Canvas* canvas = ScreenCanvas("NoticeCanvas", 6);
    Transform* c = &canvas->transform();
    d.game->charmUI =
        Notice("CharmUI", c, "CHARMS!", "Charms are here: hang them\non your bracelets.",
               names::kCharmsOk, Call(d.game, &GameManagerRunner::CloseCharm));
    d.game->stickerUI =
        Notice("StickerUI", c, "STICKERS!", "Stickers are here: stick them\non your bracelets.",
               names::kStickersOk, Call(d.game, &GameManagerRunner::CloseStickerUI));
}

}  // namespace scenes::runner
