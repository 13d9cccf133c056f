// The thread mode's interface (canvas1): the top bar with the day, the step markers and the
// restart button; the wool strip whose balls start the threads; the guides, hand hints and next
// buttons of each step; and the touch-catching overlays.
#include "content/content_cache.h"
#include "content/palette.h"
#include "content/procedural_textures.h"
#include "engine/animator.h"
#include "flow/global_level_manager.h"
#include "modes/thread/avoid_second_touch.h"
#include "modes/thread/check_roap_nailed.h"
#include "modes/thread/fixed_control_movement.h"
#include "modes/thread/g1_level_manager.h"
#include "modes/thread/gameplay1_manager.h"
#include "modes/thread/twist_counter.h"
#include "modes/thread/wool_colours.h"
#include "scenes/crafting_parts.h"
#include "scenes/crafting_thread_names.h"
#include "scenes/shop_kit.h"
#include "shared/ui_manager.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes::crafting {
namespace {

namespace pal = content::shop;
namespace names = crafting_names;
using content::Hex;

// The strip indexes `set.woolBalls` up to this count, and `BuildThreadSet` makes its 3D balls from
// its own literal 6. Raising this alone would read past the end of that list.
constexpr int kBalls = 6;
// The strip is anchored to the bottom edge and lifted by half this height: at 150 its centre sits
// 75 up, so its lower side rests on the screen's edge.
constexpr float kStripHeight = 150.0f;

engine::SpritePtr SpriteOf(engine::TexturePtr texture) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = std::move(texture);
    return sprite;
}

// The texture is asked for under one cache key, so all the balls name the same entry, while each
// call wraps it in a sprite of its own.
engine::SpritePtr BallSprite() {
    return SpriteOf(content::Cache().Texture("craft/ball", [] {
        return content::MakeRoundedRect(Vec4(1.0f), Vec4(0.85f, 0.85f, 0.85f, 1.0f), 128, 64.0f,
                                        6.0f);
    }));
}

// Every day the game can reach, 1 to 25 (entry 0 unused): six colours that shift day by day.
std::vector<ColorArray> DayColours() {
    // One entry more than the days, so a day number indexes the list directly with no minus one.
    std::vector<ColorArray> levels(26);
    // Balls step by 4 and days by 5: day 1 asks for colours 5, 9, 13, 17, 21 and 25, day 2 for 10
    // up to 30. Day 25 reaches 145, so `ThreadColor` has to accept indices that high.
    for (int day = 1; day <= 25; ++day)
        for (int i = 0; i < kBalls; ++i)
            levels[static_cast<std::size_t>(day)].colourlist.push_back(
                content::ThreadColor(day * 5 + i * 4));
    return levels;
}

// Under the top bar, clear of the threads' ends and the panels at the bottom.
engine::Button* NextButton(std::string name, Transform* canvas, std::string caption,
                           std::function<void()> onClick) {
    // Each button made here takes the same place at the top right, which the DONE button of
    // `BuildThreadInterface` uses too. Two of them shown together would cover each other.
    engine::Button* button = MakeButton(
        std::move(name), canvas, {Vec2(1.0f, 1.0f), Vec2(-110.0f, -190.0f), Vec2(190.0f, 76.0f)},
        std::move(caption), pal::kButton, std::move(onClick), 34);
    // It starts hidden, so callers must hand its object to whatever will show it when the step is
    // finished.
    Hidden(&button->gameObject());
    return button;
}

// A hint: a line of words in a soft bubble, with a hand pointing where to act.
GameObject* Guide(std::string name, Transform* canvas, Vec2 anchor, Vec2 offset, std::string words,
                  Vec2 handOffset) {
    engine::RectTransform* guide =
        Node(std::move(name), canvas, {anchor, offset, Vec2(440.0f, 70.0f)});
    engine::Image* bubble =
        Panel("Bubble", &guide->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(440.0f, 64.0f)},
              pal::kPanel, pal::kPanelBorder);
    // Bubble, words and hand all give up raycasts, so a hint lying over the balls or the board
    // doesn't take the drag it is asking for.
    bubble->raycastTarget = false;
    Label("Words", &bubble->transform(), {Vec2(0.5f), Vec2(0.0f), Vec2(420.0f, 56.0f)},
          std::move(words), 26)
        ->raycastTarget = false;
    HandHint("Hand", &guide->transform(), {Vec2(0.5f), handOffset, Vec2(80.0f)})
        ->GetComponent<engine::Text>()
        ->raycastTarget = false;
    return Hidden(&guide->gameObject());
}

// Three or four step dots; each marker lights its dot when the step is reached.
GameObject* StepBar(std::string name, Transform* bar, const std::vector<const char*>& icons,
                    std::vector<engine::Ref<GameObject>*> markers) {
    // The bar hands its lit dots back through `markers`, writing to each pointed-at reference
    // during the call, so the caller's fields are set by the time it returns.
    engine::RectTransform* steps =
        Node(std::move(name), bar, {Vec2(0.5f, 0.0f), Vec2(0.0f, 30.0f), Vec2(360.0f, 50.0f)});
    // Dots sit in the middle of equal shares of 340 units. Three icons give a gap of 113.3 and
    // centres at -113.3, 0 and 113.3; four give 85 and centres at -127.5, -42.5, 42.5 and 127.5.
    const float gap = 340.0f / static_cast<float>(icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const Vec2 at(-170.0f + gap * (static_cast<float>(i) + 0.5f), 0.0f);
        Panel("Dot" + std::to_string(i + 1), &steps->transform(), {Vec2(0.5f), at, Vec2(48.0f)},
              Hex(0xFAD2D8), pal::kPanelBorder);
        // Marker i - 1 belongs to dot i, because the first dot needs none. `markers` must
        // therefore hold at least one entry fewer than `icons`; a null entry leaves its dot
        // without a lit version.
        if (i > 0 && markers[i - 1]) {
            GameObject* lit =
                &Panel("Reached" + std::to_string(i + 1), &steps->transform(),
                       {Vec2(0.5f), at, Vec2(48.0f)}, pal::kButton, pal::kButtonBorder)
                     ->gameObject();
            *markers[i - 1] = Hidden(lit);
        } else if (i == 0) {
            // The first step is already reached when the mode opens, so its lit dot is visible
            // from the start and nobody keeps a reference to it.
            Panel("Reached1", &steps->transform(), {Vec2(0.5f), at, Vec2(48.0f)}, pal::kButton,
                  pal::kButtonBorder);
        }
        Label("Icon" + std::to_string(i + 1), &steps->transform(), {Vec2(0.5f), at, Vec2(40.0f)},
              icons[i], 26)
            ->bestFit = false;
    }
    return &steps->gameObject();
}

engine::Image* ProgressBar(std::string name, Transform* bar, Vec4 fill) {
    engine::Image* track =
        Fill(std::move(name), bar, {Vec2(0.5f, 0.0f), Vec2(0.0f, 6.0f), Vec2(340.0f, 8.0f)},
             Hex(0xFAD2D8));
    track->raycastTarget = false;
    // The fill is 170 wide and centred 85 from the track's left end, so it covers the left half of
    // the 340. As a child of the track, it hides and shows with it.
    Fill("Fill", &track->transform(), {Vec2(0.0f, 0.5f), Vec2(85.0f, 0.0f), Vec2(170.0f, 8.0f)},
         fill)
        ->raycastTarget = false;
    return track;
}

void BuildTopBar(const Directors& d, Transform* canvas) {
    Gameplay1Manager& g = *d.thread.manager;
    G1LevelManager& levels = *d.thread.levels;
    engine::Image* bar =
        Panel("TopUI", canvas, {Vec2(0.5f, 1.0f), Vec2(0.0f, -70.0f), Vec2(520.0f, 130.0f)},
              pal::kPanel, pal::kPanelBorder);
    Transform* b = &bar->transform();
    g.TopUI = &bar->gameObject();
    engine::Text* day = Label(
        "LevelText", b, {Vec2(0.5f, 1.0f), Vec2(0.0f, -32.0f), Vec2(240.0f, 48.0f)}, "DAY - 1", 36);
    levels.levelText = day;
    g.levelText = &day->gameObject();
    engine::Button* restart =
        MakeButton(names::kRestartButton, b, {Vec2(0.0f, 1.0f), Vec2(48.0f, -34.0f), Vec2(64.0f)},
                   "\u21BB", pal::kButtonAlt, Call(d.restart, &UIManager::Restart), 36);
    g.restartButton = &restart->gameObject();
    // Both step bars occupy the same place and start hidden; the level manager holds them so that
    // one can be shown. Each has its own marker fields, since the lit dots of one bar are not
    // those of the other.
    levels.topUIWithoutCharms =
        Hidden(StepBar("StepsWithoutCharms", b, {"\U0001F9F6", "\U0001F300", "\U0001FA9D"},
                       {&g.stepIndicatorTwist, &g.stepIndicatorHook}));
    levels.topUIWithCharms = Hidden(
        StepBar("StepsWithCharms", b, {"\U0001F9F6", "\U0001F300", "\U0001FA9D", "\U0001F48E"},
                {&g.stepIndicatorTwist2, &g.stepIndicatorHook2, &g.stepIndicatorCharms}));
    // The two sliders also share one place, but here the ordinary one starts visible and only the
    // Halloween one is hidden.
    levels.slider = &ProgressBar("Slider", b, pal::kButton)->gameObject();
    levels.sliderHalloween =
        Hidden(&ProgressBar("SliderHalloween", b, Hex(0xFF9F1C))->gameObject());
}

// A gentle breathing of the strip while it waits for the first touch.
engine::AnimationClip StripIntro() {
    engine::AnimationClip clip;
    clip.name = "Scroll";
    clip.length = 1.2f;
    clip.loop = true;
    // Only the width changes, from 1 to 1.04 and back. The last key equals the first, so the loop
    // restarts without a jump.
    clip.tracks.push_back(engine::TransformTrack{
        {}, {}, {}, {{0.0f, Vec3(1.0f)}, {0.6f, Vec3(1.04f, 1.0f, 1.0f)}, {1.2f, Vec3(1.0f)}}});
    return clip;
}

// Returns the sprite and also passes its texture out through `texture`, because `WoolColours`
// keeps the two in separate lists. The ball's number is part of the cache key; without it all
// balls would share the first one's stripes.
engine::SpritePtr VipBallSprite(int i, engine::TexturePtr& texture) {
    texture = content::Cache().Texture("craft/vipwool" + std::to_string(i), [i] {
        return content::MakeStripes(content::ThreadColor(i * 4 + 1), Hex(0xFFD166), 6, 64);
    });
    return SpriteOf(texture);
}

Transform* BuildWoolStrip(const Directors& d, const ThreadSet& set, Transform* canvas) {
    engine::Image* strip =
        Panel("WoolUI", canvas,
              {Vec2(0.5f, 0.0f), Vec2(0.0f, kStripHeight * 0.5f), Vec2(540.0f, kStripHeight)},
              Hex(0xFFF4E0), pal::kPanelBorder);
    // The balls get a row of their own so that the animation scales them without stretching the
    // strip or its caption.
    engine::RectTransform* row = Cover("Balls", &strip->transform());
    auto* animator = row->gameObject().AddComponent<engine::Animator>();
    animator->AddState("Scroll", StripIntro());
    animator->SetDefaultState("Scroll");
    WoolColours& colours = *d.thread.woolColours;
    colours.levels = DayColours();
    for (int i = 0; i < kBalls; ++i) {
        // Centres run from -225 to 225 in steps of 90, which leaves 6 units between balls 84 wide.
        const Vec2 at(-225.0f + 90.0f * static_cast<float>(i), 8.0f);
        engine::Image* ball = Fill(std::string(names::kWoolBall) + std::to_string(i + 1),
                                   &row->transform(), {Vec2(0.5f), at, Vec2(84.0f)}, Vec4(1.0f));
        ball->sprite = BallSprite();
        auto* drag = ball->gameObject().AddComponent<FixedControlMovement>();
        // Each ball is wired to the same three threads, nails and ends, so `set` must be
        // completely built before this runs.
        WireWoolDrag(*drag, set);
        drag->corrospondingWool = &set.woolBalls[static_cast<std::size_t>(i)]->transform();
        // The four lists filled in this loop run in parallel: entry i of each belongs to ball i,
        // as does colour i of a day. Add or skip a ball in all of them together.
        colours.wool.push_back(set.woolBalls[static_cast<std::size_t>(i)]);
        colours.woolSprite.push_back(ball);
        // Filled by the `VipBallSprite` call, so it can only be stored after that call.
        engine::TexturePtr texture;
        colours.vipTextureSprite.push_back(VipBallSprite(i, texture));
        colours.vipTexture.push_back(texture);
    }
    Label("StripHint", &strip->transform(),
          {Vec2(0.5f, 0.0f), Vec2(0.0f, 18.0f), Vec2(400.0f, 28.0f)}, "PICK A COLOUR", 20)
        ->raycastTarget = false;
    d.thread.manager->woolUI = &strip->gameObject();
    d.thread.nailCheck->bottomUIG1S1 = &strip->gameObject();
    return &strip->transform();
}

GameObject* TouchCatcher(std::string name, Transform* canvas) {
    engine::RectTransform* cover = Cover(std::move(name), canvas);
    // Fully transparent but still a raycast target, unlike the hints, so it catches touches
    // without being seen.
    cover->gameObject().AddComponent<engine::Image>()->color = Vec4(1.0f, 1.0f, 1.0f, 0.0f);
    return &cover->gameObject();
}

void BuildStepButtons(const Directors& d, const ThreadSet& set, Transform* canvas) {
    Gameplay1Manager& g = *d.thread.manager;
    engine::Button* toTwist =
        NextButton(names::kNextToTwist, canvas, "NEXT \u25B6",
                   Call(&g, &Gameplay1Manager::NextButtonThreadSelectionToTwisting));
    g.nextbuttonSelectThreadToTwist = &toTwist->gameObject();
    d.thread.nailCheck->nextG1S1toS2 = &toTwist->gameObject();
    engine::Button* toHook = NextButton(names::kNextToHook, canvas, "NEXT \u25B6",
                                        Call(&g, &Gameplay1Manager::NextButtonTwistingToBending));
    g.nextbuttonTwistToBending = &toHook->gameObject();
    // `BuildTwistingStep` must have created the counter by now. The manager and the counter share
    // this one button object.
    set.twistCounter->nextButtonG1TwistingToBending = &toHook->gameObject();
    g.twistingGuide = Guide("TwistingGuide", canvas, Vec2(0.5f, 0.0f), Vec2(0.0f, 330.0f),
                            "Drag a clip from side to side to twist", Vec2(-120.0f, -120.0f));
}

}  // namespace

// Runs after `BuildThreadSet`, whose balls, threads and twist counter it connects to the canvas.
// Inside, the strip comes first because the hints are its children and the later loop reads the
// ball images it registered.
void BuildThreadInterface(const Directors& d, const ThreadSet& set) {
    engine::Canvas* canvas = ScreenCanvas(names::kThreadCanvas, 0);
    Transform* c = &canvas->transform();
    d.level->canvas1 = Hidden(&canvas->gameObject());
    BuildTopBar(d, c);
    Gameplay1Manager& g = *d.thread.manager;
    Transform* strip = BuildWoolStrip(d, set, c);
    // The first step's hints sit in the strip, so they go when the strip goes.
    GameObject* guide = Guide("ThreadSelectionGuide", strip, Vec2(0.5f, 0.0f), Vec2(0.0f, 290.0f),
                              "Drag a wool ball up to a nail", Vec2(-180.0f, -180.0f));
    g.threadSelectionGuide = guide;
    g.handAnimation = Guide("HandAnimation", strip, Vec2(0.5f, 0.0f), Vec2(0.0f, 520.0f),
                            "\u2B06 Pull a thread up to the board!", Vec2(-150.0f, 80.0f));
    // Above the balls, so that while it shows it swallows their touches.
    GameObject* overlay = Hidden(TouchCatcher("AvoidSecondTouch", c));
    overlay->AddComponent<AvoidSecondTouch>();
    // The guide and the overlay are made after the balls, so the balls receive them in this second
    // pass. Each image in the list must carry a `FixedControlMovement`, as the result is used
    // unchecked.
    for (const engine::Ref<engine::Image>& ball : d.thread.woolColours->woolSprite) {
        auto* drag = ball->gameObject().GetComponent<FixedControlMovement>();
        drag->step1GuideUI = guide;
        drag->avoidSecondTouch = overlay;
    }
    BuildStepButtons(d, set, c);
    engine::Button* showOff = MakeButton(
        names::kNextToShowOff, c, {Vec2(1.0f, 1.0f), Vec2(-110.0f, -190.0f), Vec2(190.0f, 76.0f)},
        "DONE \u2728", pal::kButton, Call(&g, &Gameplay1Manager::Showoff), 30);
    g.nextShowOffButton = Hidden(&showOff->gameObject());
    // Manager, level and decoration panels all refer to this same button, so the field has to be
    // set before the panels are built.
    d.level->nextButtonG1 = g.nextShowOffButton;
    BuildDecorationPanels(d, set, c, g.nextShowOffButton.get());
}

}  // namespace scenes::crafting
