// The colour palettes: a swatch press recolours the three spools of its set and marks itself.
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "modes/scoobie/color_palette2.h"
#include "modes/scoobie/colour_pallet.h"
#include "modes/scoobie/palette_swatch.h"
#include "modes/scoobie/thread_color.h"
#include "scoobie_scene.h"
#include "support/game_fixture.h"

using engine::GameObject;
using engine::Vec4;
using testing_support::GameFixture;

namespace {

// Presses colour swatches and checks what changes on the spools and on the swatches themselves.
// The scene holds one ThreadColor with 24 spool parts, plus two panels of twelve swatches whose
// child images carry the colours to hand over. A press goes straight to OnPointerDown; its results
// are read back from the part materials, the ThreadColor fields and the swatch images. The first
// panel serves spools 1 to 3 and the second spools 4 to 6, while each panel keeps its own mark.
const Vec4 kWhite{1.0f};

// Works for both swatch types because they share the field names palette1 to palette12 and
// isPalette1 to isPalette12. Swatch number n comes back at index n - 1.
template <typename Swatch>
std::vector<Swatch*> Panel(float shade) {
    std::vector<Swatch*> swatches;
    for (int n = 1; n <= 12; ++n) {
        GameObject* o = GameObject::Create("Swatch");
        o->AddComponent<engine::Image>();
        // The colour encodes where it came from: red is the panel's shade, green the swatch number
        // over 12, blue the spool. Swatch 3 of the 0.25 panel offers (0.25, 0.25, b) with b = 0,
        // 0.5 and 1.
        for (int c = 0; c < 3; ++c)
            GameObject::Create("Colour", &o->transform())->AddComponent<engine::Image>()->color =
                Vec4(shade, static_cast<float>(n) / 12.0f, static_cast<float>(c) / 2.0f, 1.0f);
        swatches.push_back(o->AddComponent<Swatch>());
    }
    // The references need a second pass, since each swatch points at all twelve objects, including
    // those created after it.
    for (std::size_t n = 0; n < 12; ++n) {
        Swatch& s = *swatches[n];
        std::array<engine::Ref<GameObject>*, 12> palettes{
            &s.palette1, &s.palette2, &s.palette3, &s.palette4,  &s.palette5,  &s.palette6,
            &s.palette7, &s.palette8, &s.palette9, &s.palette10, &s.palette11, &s.palette12};
        // Exactly one flag is raised per swatch, the one matching its own position in the panel.
        std::array<bool*, 12> flags{&s.isPalette1, &s.isPalette2,  &s.isPalette3,  &s.isPalette4,
                                    &s.isPalette5, &s.isPalette6,  &s.isPalette7,  &s.isPalette8,
                                    &s.isPalette9, &s.isPalette10, &s.isPalette11, &s.isPalette12};
        for (std::size_t m = 0; m < 12; ++m) *palettes[m] = &swatches[m]->gameObject();
        *flags[n] = true;
    }
    return swatches;
}

class ScoobiePaletteTest : public GameFixture {
  protected:
    ScoobiePaletteTest() {
        BuildScene([&] {
            colours = GameObject::Create("Spool colours")->AddComponent<ThreadColor>();
            // Colour k of thread t belongs to part k + 3(t - 1), so these two values end up on the
            // parts numbered 1 and 6.
            colours->col1ForThread1 = {0.5f, 0.5f, 0.5f, 1.0f};
            colours->col3ForThread2 = {0.1f, 0.2f, 0.3f, 1.0f};
            // Four kinds of part for six spools.
            std::array<engine::Ref<GameObject>*, 24> all{
                &colours->button1,          &colours->button2,          &colours->button3,
                &colours->button4,          &colours->button5,          &colours->button6,
                &colours->solidFakeThread1, &colours->solidFakeThread2, &colours->solidFakeThread3,
                &colours->solidFakeThread4, &colours->solidFakeThread5, &colours->solidFakeThread6,
                &colours->ropeFakeThread1,  &colours->ropeFakeThread2,  &colours->ropeFakeThread3,
                &colours->ropeFakeThread4,  &colours->ropeFakeThread5,  &colours->ropeFakeThread6,
                &colours->rollRope1,        &colours->rollRope2,        &colours->rollRope3,
                &colours->rollRope4,        &colours->rollRope5,        &colours->rollRope6};
            for (auto* f : all) {
                *f = GameObject::Create("Spool part");
                scoobie_test::WithRenderer(f->get());
            }
            // 0.25 and 0.75 are exact in binary, so the red channel can be compared with
            // EXPECT_EQ.
            first = Panel<ColourPallet>(0.25f);
            second = Panel<ColorPalette2>(0.75f);
        });
        // One tick lets the scene start, which paints the initial colours before a test body runs.
        Step();
    }
    // Calls the handler directly with a default event, so the swatches need no screen position or
    // hit testing.
    template <typename Swatch>
    void PressSwatch(Swatch* s) {
        engine::PointerEventData press;
        s->OnPointerDown(press);
    }
    static Vec4 ImageColour(engine::Behaviour* b) {
        return b->gameObject().GetComponent<engine::Image>()->color;
    }
    ThreadColor* colours = nullptr;
    std::vector<ColourPallet*> first;
    std::vector<ColorPalette2*> second;
};

TEST_F(ScoobiePaletteTest, TheSpoolColoursArePaintedOnEveryPartWhenTheSceneStarts) {
    for (const auto* f : {&colours->button1, &colours->solidFakeThread1, &colours->ropeFakeThread1,
                          &colours->rollRope1})
        EXPECT_EQ(scoobie_test::ColourOf(*f), Vec4(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(scoobie_test::ColourOf(colours->rollRope6), Vec4(0.1f, 0.2f, 0.3f, 1.0f));
}

TEST_F(ScoobiePaletteTest, ASwatchRecoloursItsThreeSpoolsAndMarksItselfOnly) {
    PressSwatch(first[2]);
    // The expected colours are read from the swatch's own children, in spool order: trio[0] is for
    // spool 1.
    const auto trio = scoobie_mode::SwatchColours(first[2]->gameObject());
    EXPECT_EQ(first[2]->col2, trio[1]);
    // ThreadColor's stored colour has to follow as well as the materials.
    EXPECT_EQ(colours->col3ForThread1, trio[2]);
    EXPECT_EQ(scoobie_test::ColourOf(colours->button1), trio[0]);
    EXPECT_EQ(scoobie_test::ColourOf(colours->rollRope3), trio[2]);
    EXPECT_EQ(scoobie_test::ColourOf(colours->ropeFakeThread2), trio[1]);
    EXPECT_EQ(ImageColour(first[2]), scoobie_mode::kChosenSwatch);
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::Success), 1);
    // A second choice must take the mark off first[2], which the loop checks along with the other
    // ten.
    PressSwatch(first[7]);
    EXPECT_EQ(ImageColour(first[7]), scoobie_mode::kChosenSwatch);
    for (std::size_t n = 0; n < 12; ++n)
        if (n != 7) {
            EXPECT_EQ(ImageColour(first[n]), kWhite) << n;
        }
}

TEST_F(ScoobiePaletteTest, PressingTheSameSwatchTwiceChangesNothingMore) {
    PressSwatch(first[4]);
    // Taken after the first press, so it is the swatch's colour and not the starting one.
    const Vec4 spool = scoobie_test::ColourOf(colours->button2);
    PressSwatch(first[4]);
    EXPECT_EQ(scoobie_test::ColourOf(colours->button2), spool);
    EXPECT_EQ(ImageColour(first[4]), scoobie_mode::kChosenSwatch);
    EXPECT_EQ(ImageColour(first[5]), kWhite);
}

TEST_F(ScoobiePaletteTest, EachPanelRecoloursOnlyItsOwnSet) {
    PressSwatch(second[0]);
    EXPECT_EQ(scoobie_test::ColourOf(colours->button1), Vec4(0.5f, 0.5f, 0.5f, 1.0f));
    // Red alone tells which panel painted a part.
    EXPECT_EQ(scoobie_test::ColourOf(colours->button4).x, 0.75f);
    EXPECT_EQ(ImageColour(first[0]), kWhite);  // the first panel keeps its own marks
    // White is also the untouched state, so a black tint is planted to show that the next press
    // really resets its siblings.
    first[0]->gameObject().GetComponent<engine::Image>()->color = {0, 0, 0, 1};
    PressSwatch(first[1]);
    EXPECT_EQ(scoobie_test::ColourOf(colours->button6).x, 0.75f);
    EXPECT_EQ(ImageColour(second[0]), scoobie_mode::kChosenSwatch);
    EXPECT_EQ(ImageColour(first[0]), kWhite);
}

}  // namespace
