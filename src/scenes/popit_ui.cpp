// The play's interface: the top bar with the day and the restart button, the tutorial hand and
// tap hint, the toy choice (each pair's two toy pictures, the plain toy, and the fancy one behind
// its video button) and the notices of days 6 and 11.
#include <string>

#include "ads/ad_manager.h"
#include "content/content_cache.h"
#include "content/palette.h"
#include "content/procedural_textures.h"
#include "modes/popit/fidget_game_manager.h"
#include "modes/popit/fidget_selection_script.h"
#include "modes/popit/ui_pop.h"
#include "scenes/popit_names.h"
#include "scenes/popit_parts.h"
#include "scenes/shop_kit.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec4;
using namespace scenes::kit;

namespace scenes::popit {
namespace {

namespace pal = content::shop;
namespace names = popit_names;
using content::Hex;

// Alpha 0.6 dims what lies behind a dialog but leaves it visible.
const Vec4 kDim(0.23f, 0.18f, 0.23f, 0.6f);
constexpr float kPictureDot = 17.0f;  // a bubble in a toy picture, canvas units

// The corner radius of 32 is half the 64 side, so the rounded square comes out as a full circle.
// It is white, which lets the colour of the Image that shows it decide the tint.
engine::SpritePtr Round() {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = content::Cache().Texture("popit/round", [] {
        return content::MakeRoundedRect(Vec4(1.0f), Vec4(1.0f), 64, 32.0f, 0.0f);
    });
    return sprite;
}

// Turns touches off so they reach what lies beneath, and hands the image back so that a creation
// call can be wrapped in place.
engine::Image* Quiet(engine::Image* image) {
    image->raycastTarget = false;
    return image;
}

engine::Image* Dot(Transform* parent, Vec2 at, float size, Vec4 colour) {
    engine::Image* dot = Quiet(Node("Dot", parent, {Vec2(0.5f), at, Vec2(size)})
                                   ->gameObject()
                                   .AddComponent<engine::Image>());
    dot->sprite = Round();
    dot->color = colour;
    return dot;
}

// A toy's picture: its outline of bubbles drawn as coloured dots on a soft backing.
GameObject* ToyPicture(Transform* card, ::popit::Toy toy) {
    const ToyLook& look = LookOf(toy);
    engine::RectTransform* picture = Node(std::string(look.name) + "Picture", card,
                                          {Vec2(0.5f), Vec2(0.0f, 38.0f), Vec2(170.0f)});
    Transform* p = &picture->transform();
    // Turns toy units into canvas units: bubbles one kBubbleSpacing apart land 17 * 1.2 = 20.4
    // apart. The 17 wide dots then keep a gap of 3.4, while their 25.5 wide backings overlap and
    // run together into one body.
    const float scale = kPictureDot * 1.2f / kBubbleSpacing;
    for (int r = 0; r < static_cast<int>(look.rows.size()); ++r) {
        const std::string row = look.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            // Another character than 'o' draws nothing but still uses up its column, which is how
            // a toy gets gaps and a shaped edge.
            if (row[static_cast<std::size_t>(c)] != 'o') continue;
            const Vec2 at = BubbleAt(look, r, c) * scale;
            // The body colour is darkened by 8 percent; the added 0.08 brings an opaque alpha of 1
            // back from 0.92 to 1.
            Dot(p, at, kPictureDot * 1.5f, look.body * 0.92f + Vec4(0, 0, 0, 0.08f));
            // Colours go by row and start over when they run out: with three colours, row 4 takes
            // colour 1. The list must not be empty, since its size is the divisor.
            Dot(p, at, kPictureDot,
                look.colours[static_cast<std::size_t>(r) % look.colours.size()]);
        }
    }
    // Starts hidden because the pictures of the different pairs lie at the same spot on the card.
    return Hidden(&picture->gameObject());
}

void BuildPictures(const Directors& d, Transform* simpleCard, Transform* coolCard) {
    FidgetGameManager& g = *d.game;
    // Pointers to the game's own fields, so the loop below can fill them by pair number. Row order
    // must follow kPairTable, and a new pair needs a row here: a missing one would be null
    // pointers that the loop writes through.
    engine::Ref<GameObject>* pictures[::popit::kPairs][2] = {
        {&g.level2SelectionA, &g.level2SelectionB},   {&g.level7SelectionA, &g.level7SelectionB},
        {&g.level12SelectionA, &g.level12SelectionB}, {&g.level17SelectionA, &g.level17SelectionB},
        {&g.level22SelectionA, &g.level22SelectionB},
    };
    for (int p = 0; p < ::popit::kPairs; ++p) {
        const ::popit::ToyPair& pair = ::popit::kPairTable[p];
        *pictures[p][0] = ToyPicture(simpleCard, pair.simpleToy);
        *pictures[p][1] = ToyPicture(coolCard, pair.coolToy);
    }
}

Transform* Card(std::string name, Transform* panel, float x) {
    return &Quiet(Panel(std::move(name), panel, {Vec2(0.5f), Vec2(x, -20.0f), Vec2(210.0f, 290.0f)},
                        Hex(0xFFF4F7), pal::kPanelBorder))
                ->transform();
}

// A dimmed cover with a panel in the middle; the cover takes every touch meant for the toy.
Transform* Dialog(std::string name, Transform* canvas, Vec2 size) {
    // The panel is a child of the cover, and it is the panel that is returned for filling. Callers
    // that show or hide the dialog must go up to its parent, or the dimmed cover would stay behind
    // and keep taking touches.
    engine::RectTransform* cover = Cover(std::move(name), canvas);
    cover->gameObject().AddComponent<engine::Image>()->color = kDim;
    return &Panel("Panel", &cover->transform(), {Vec2(0.5f), Vec2(0.0f), size}, pal::kPanel,
                  pal::kPanelBorder)
                ->transform();
}

// The button argument is the object's name, by which the button can be found; the text on it is
// "OK!" for both notices. The result is the hidden cover, so switching that one object shows or
// hides the dimming and the panel together.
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

// Fills the game's fields for the day label, the restart button, the hand and the hint. popGame
// and game are used at once, so they must exist before this runs.
void BuildPlayInterface(const Directors& d) {
    // The bar and the tutorial belong to the play, so they leave with it at the show-off.
    engine::Canvas* canvas = ScreenCanvas("PlayCanvas", 1);
    canvas->transform().SetParent(&d.popGame->transform(), false);
    Transform* c = &canvas->transform();
    // Shares its anchor and offset with the day label and is made first, so the text is drawn over
    // it. The badge is 200 by 56, the label 190 by 50.
    Quiet(Panel("DayBadge", c, {Vec2(0.5f, 1.0f), Vec2(0.0f, -56.0f), Vec2(200.0f, 56.0f)},
                pal::kPanel, pal::kPanelBorder));
    engine::Text* day =
        Label(names::kLevelText, c, {Vec2(0.5f, 1.0f), Vec2(0.0f, -56.0f), Vec2(190.0f, 50.0f)},
              "DAY - 1", 30, pal::kText);
    // Set by hand, as Quiet takes an Image and this is a Text.
    day->raycastTarget = false;
    d.game->currentLevelText = day;
    engine::Button* restart =
        MakeButton(names::kRestartButton, c, {Vec2(0.0f, 1.0f), Vec2(58.0f, -56.0f), Vec2(64.0f)},
                   "\u21BB", pal::kButtonAlt, Call(d.restart, &UIPop::Restart), 36);
    d.game->restart = &restart->gameObject();
    // The tutorial points at the toy's middle and tells what to do; it lets every touch through.
    GameObject* hand = HandHint("Hand", c, {Vec2(0.5f), Vec2(60.0f, 10.0f), Vec2(80.0f)});
    // The hand is drawn as text, so HandHint's object must carry a Text: the result is used
    // without a check.
    hand->GetComponent<engine::Text>()->raycastTarget = false;
    d.game->hand = Hidden(hand);
    engine::Text* hint =
        Label("TapToPop", c, {Vec2(0.5f, 0.0f), Vec2(0.0f, 110.0f), Vec2(460.0f, 50.0f)},
              "TAP EVERY BUBBLE TO POP!", 30, pal::kButtonBorder);
    hint->raycastTarget = false;
    d.game->taptoPop = Hidden(&hint->gameObject());
}

void BuildChoicePanel(const Directors& d) {
    engine::Canvas* canvas = ScreenCanvas("ChoiceCanvas", 4);
    Transform* panel = Dialog(names::kSelectionPop, &canvas->transform(), Vec2(490.0f, 500.0f));
    Label("Title", panel, {Vec2(0.5f, 1.0f), Vec2(0.0f, -54.0f), Vec2(440.0f, 60.0f)},
          "PICK YOUR POP-IT", 40, pal::kButtonBorder);
    Label("Words", panel, {Vec2(0.5f, 1.0f), Vec2(0.0f, -100.0f), Vec2(440.0f, 40.0f)},
          "Pop every bubble for a bracelet!", 24);
    // Cards 210 wide, centred 115 to either side, span 10 to 220 from the middle. That leaves 20
    // between them and 25 to each edge of the 490 wide panel.
    Transform* simple = Card("SimpleCard", panel, -115.0f);
    Transform* cool = Card("CoolCard", panel, 115.0f);
    BuildPictures(d, simple, cool);
    // One place for three buttons; the two on the fancy card cover each other exactly.
    const Place button{Vec2(0.5f, 0.0f), Vec2(0.0f, 44.0f), Vec2(180.0f, 64.0f)};
    MakeButton(names::kSimpleButton, simple, button, "SIMPLE", pal::kButtonAlt,
               Call(d.choice, &FidgetSelectionScript::Simple), 26);
    // Made before the video button, which as the later sibling lies on top and takes the touch. In
    // the other order this button would cover the video one.
    MakeButton(names::kCoolButton, cool, button, "COOL", pal::kButton,
               Call(d.choice, &FidgetSelectionScript::Cool), 26);
    // The video button lies over the fancy toy's own button until its video has been watched.
    d.ads->adButtonFidget =
        &MakeButton(names::kCoolVideoButton, cool, button, "\u25B6 AD  COOL", pal::kButton,
                    Call(d.choice, &FidgetSelectionScript::AdCool), 26)
             ->gameObject();
    // The cover, not the panel, goes to both the choice and the game. They share one object, so
    // what either does to its visibility holds for the other.
    GameObject* screen = &panel->parent()->gameObject();
    d.choice->selectionUI = screen;
    d.game->selectionPop = Hidden(screen);
}

// Both notices are built up front and start hidden. They differ in button name as well as words,
// so a search by name finds the right OK button, and each is bound to its own closing method of
// the game.
void BuildNotices(const Directors& d) {
    engine::Canvas* canvas = ScreenCanvas("NoticeCanvas", 6);
    Transform* c = &canvas->transform();
    d.game->charmUI =
        Notice("CharmUI", c, "CHARMS!", "Charms are here: hang them\non your bracelets.",
               names::kCharmsOk, Call(d.game, &FidgetGameManager::CloseCharm));
    d.game->stickerUI =
        Notice("StickerUI", c, "STICKERS!", "Stickers are here: stick them\non your bracelets.",
               names::kStickersOk, Call(d.game, &FidgetGameManager::CloseStickerUI));
}

}  // namespace scenes::popit
