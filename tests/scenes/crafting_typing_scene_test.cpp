// The crafting scene's typing set as built: every field its behaviours read reaches a real object,
// the thread and the finished bracelets hold their children where the director reads them, the 52
// bead looks are distinct and drawn, a finger strings four pearls to the next step, where they are
// pinned, and the palette tints the pearl chosen on the scroll.
#include <algorithm>
#include <vector>

#include "content/content_cache.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/rect_transform.h"
#include "engine/wires.h"
#include "flow/global_level_manager.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "modes/beads/prop_colour_selecter.h"
#include "modes/typing/chosen_pearl_marker.h"
#include "modes/typing/g4_level_manager.h"
#include "modes/typing/gameplay4_manager.h"
#include "modes/typing/keyboard_printing.h"
#include "modes/typing/pearl_data.h"
#include "modes/typing/pearl_thread_bend.h"
#include "modes/typing/stop_insatanciating_pearls.h"
#include "scenes/crafting_typing_names.h"
#include "scenes/crafting_typing_parts.h"
#include "scenes/key_face_painter.h"
#include "support/game_fixture.h"

using engine::GameObject;
using engine::Vec2;
using testing_support::GameFixture;

namespace {

namespace names = scenes::crafting_names;

// Each message joins the class name and the field name, so a failure can be traced to its object's
// type without a debugger.
void ExpectWired(const engine::Behaviour& behaviour) {
    for (std::string_view field : engine::UnwiredFields(behaviour))
        ADD_FAILURE() << engine::TypeName(behaviour) << "." << field << " is not wired";
}

// Some texel in the middle of a bead face is not the white face.
bool Inked(const engine::Texture& face) {
    for (int y = 40; y < 88; ++y)
        for (int x = 40; x < 88; ++x) {
            const engine::Vec4 c = face.GetPixel(x, y);
            if (std::min({c.r, c.g, c.b}) < 0.7f) return true;
        }
    return false;
}

// The default of one means a type missing from the scene fails even when the caller gives no
// count.
template <typename T>
void ExpectAllWired(std::size_t atLeast = 1) {
    const auto all = engine::FindObjectsOfType<T>(true);
    EXPECT_GE(all.size(), atLeast);
    for (const T* b : all) ExpectWired(*b);
}

class TypingSceneTest : public GameFixture {
  protected:
    void SetUp() override {
        RegisterGameScenes();
        SetPref(keys::GameplayType, 4);
        SetPref(keys::CurrentLevel, 2);
        LoadScene(scenes::kCrafting);
        Step();
        manager = engine::FindObjectsOfType<Gameplay4Manager>(true).at(0);
    }
    static Vec2 ScreenOf(std::string_view name) {
        const GameObject* o = GameObject::Find(name);
        return o ? o->GetComponent<engine::RectTransform>()->ScreenCenter() : Vec2(-1.0f);
    }
    Vec2 EntryOnScreen() {
        const GameObject* entry = GameObject::Find(names::kThreadEntry);
        const engine::Vec3 p =
            engine::Camera::main()->WorldToScreenPoint(entry->transform().position());
        return Vec2(p.x, p.y);
    }
    void StringPearl(int slot) {
        const Vec2 from = ScreenOf(std::string(names::kPearlSlot) + std::to_string(slot));
        Drag(from, EntryOnScreen(), 20);
        StepSeconds(2.5f);
    }
    void Tap(std::string_view name) {
        const Vec2 at = ScreenOf(name);
        Press(at);
        Step();
        Release(at);
        Step();
    }
    void GoToTypingStep() {
        StepSeconds(0.5f);
        for (int slot : {1, 2, 3, 4}) StringPearl(slot);
        StepSeconds(1.2f);
        Tap(names::kNextButtonToTyping);
        StepSeconds(1.0f);
    }
    static engine::Vec4 TintOf(const GameObject& o) {
        return o.GetComponent<engine::MeshRenderer>()->sharedMaterial()->color();
    }
    static engine::Vec4 ScrollTint(int slot) {
        return TintOf(*GameObject::Find("ScrollPearl" + std::to_string(slot)));
    }
    // Hidden objects are not found by name: the palette is reached through its swatches.
    static GameObject* Palette() {
        const auto swatches = engine::FindObjectsOfType<PropColourSelecter>(true);
        for (const PropColourSelecter* s : swatches)
            if (s->colourPallet && s->colourPallet->name == names::kPearlPalette)
                return s->colourPallet.get();
        return nullptr;
    }
    static std::string Swatch(int i) {
        return std::string(names::kPearlSwatch) + std::to_string(i);
    }
    Gameplay4Manager* manager = nullptr;
};

TEST_F(TypingSceneTest, EveryTypingFieldReachesARealObject) {
    ExpectWired(*manager);
    ExpectAllWired<G4LevelManager>();
    ExpectAllWired<KeyboardPrinting>();
    ExpectAllWired<PearlData>(6);
    ExpectAllWired<StopInsatanciatingPearls>();
    ExpectAllWired<ChosenPearlMarker>();
}

TEST_F(TypingSceneTest, TheThreadAndTheBraceletsHoldTheirChildrenWhereTheDirectorReadsThem) {
    const engine::Transform& thread = manager->thread->transform();
    EXPECT_EQ(thread.childCount(), 20);
    const auto* keys = engine::FindObjectsOfType<KeyboardPrinting>(true).at(0);
    // The eight printable beads must be the thread's children 8 to 15, in order: bead 0 is child 8
    // and bead 7 is child 15. Pointers are compared, so a lookalike elsewhere would not do.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(keys->printableBeads[k].get(), &thread.GetChild(8 + k)->gameObject());
    // The bracelet for size n sits at index n - 3 and has 10 + n children: size 3 is index 0 with
    // 13 children, size 8 is index 5 with 18.
    for (int n = 3; n <= 8; ++n) {
        const auto& bracelet = manager->pre_madeBracelets[n - 3];
        EXPECT_EQ(bracelet->transform().childCount(), 10 + n) << n;
        EXPECT_TRUE(bracelet->GetComponent<PearlThreadBend>());
    }
}

TEST_F(TypingSceneTest, TheFiftyTwoBeadLooksAreNamedAsTheirKeysAndEachIsDrawn) {
    const auto* keys = engine::FindObjectsOfType<KeyboardPrinting>(true).at(0);
    StepSeconds(0.5f);  // the faces are painted a few a frame from the scene's load
    for (const auto& key : KeyboardPrinting::Keys()) {
        const engine::MaterialPtr& look = keys->*key.look;
        ASSERT_TRUE(look) << key.material;
        EXPECT_EQ(look->name, key.material);
        const engine::TexturePtr face = look->mainTexture();
        ASSERT_TRUE(face) << key.material;
        EXPECT_TRUE(Inked(*face)) << key.material << " has no character drawn";
    }
}

TEST_F(TypingSceneTest, AFingerStringsFourPearlsAndTheNextStepOpensTheKeyboard) {
    StepSeconds(0.5f);
    for (int slot : {1, 2, 3, 4}) StringPearl(slot);
    const auto* counter = engine::FindObjectsOfType<StopInsatanciatingPearls>(true).at(0);
    EXPECT_EQ(counter->StrungPearls(), 4);
    StepSeconds(1.2f);
    ASSERT_TRUE(manager->nextButtonToTyping->activeInHierarchy());
    Tap(names::kNextButtonToTyping);
    StepSeconds(1.0f);
    EXPECT_TRUE(manager->keyboard->activeInHierarchy());
    EXPECT_TRUE(manager->typingStep->activeInHierarchy());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(manager->otherSidePearl[i]
                      ->GetComponent<engine::MeshRenderer>()
                      ->sharedMaterial()
                      ->mainTexture(),
                  manager->thread->transform()
                      .GetChild(20 + i)
                      ->gameObject()
                      .GetComponent<engine::MeshRenderer>()
                      ->sharedMaterial()
                      ->mainTexture());
}

// The typing step pins the strung pearls where they rest on the thread, so they keep their places
// while the thread comes forward above the keyboard.
TEST_F(TypingSceneTest, TheStrungPearlsArePinnedInTheTypingStep) {
    GoToTypingStep();
    ASSERT_TRUE(manager->keyboard->activeInHierarchy());
    const engine::Transform& thread = manager->thread->transform();
    ASSERT_EQ(thread.childCount(), 24);
    std::array<float, 4> rest{};
    for (int i = 0; i < 4; ++i) {
        const auto* body = thread.GetChild(20 + i)->gameObject().GetComponent<engine::Rigidbody>();
        ASSERT_TRUE(body);
        EXPECT_TRUE(body->isKinematic()) << "pearl " << i + 1 << " still moves";
        rest[i] = thread.GetChild(20 + i)->localPosition().y;
    }
    const engine::Vec3 from = thread.position();
    StepSeconds(2.0f);
    EXPECT_GT(glm::distance(thread.position(), from), 1.0f) << "the thread did not come forward";
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(thread.GetChild(20 + i)->localPosition().y, rest[i], 1e-4f)
            << "pearl " << i + 1;
}

// A pearl chosen on the scroll, then a swatch: the scroll's pearl takes the colour, the palette
// closes, and the next pearl from that slot comes in it while the other slots keep theirs.
TEST_F(TypingSceneTest, ASwatchTintsThePearlChosenOnTheScrollAndThePearlsItHandsOut) {
    StepSeconds(0.5f);
    GameObject* palette = Palette();
    ASSERT_TRUE(palette);
    EXPECT_FALSE(palette->activeSelf());
    Tap(std::string(names::kPearlSlot) + "2");
    EXPECT_EQ(PropColourSelecter::currentBeadIndex, 2);
    const auto* marker = engine::FindObjectsOfType<ChosenPearlMarker>(true).at(0);
    EXPECT_FALSE(marker->ring->activeSelf());
    Tap(names::kPearlPaletteButton);
    ASSERT_TRUE(palette->activeInHierarchy());
    Step();
    // While the palette is open a ring shows which pearl it will tint.
    ASSERT_TRUE(marker->ring->activeInHierarchy());
    EXPECT_EQ(marker->ring->transform().position(),
              GameObject::Find("ScrollPearl2")->transform().position());
    Tap(Swatch(3));
    const engine::Vec4 chosen = scenes::crafting::PearlSwatchColour(3);
    EXPECT_EQ(ScrollTint(2), chosen);
    EXPECT_FALSE(palette->activeSelf());
    EXPECT_FALSE(marker->ring->activeSelf());
    for (int slot : {1, 3, 4, 5, 6}) EXPECT_EQ(ScrollTint(slot), engine::Vec4(1.0f)) << slot;
    StringPearl(2);
    StringPearl(1);
    const engine::Transform& thread = manager->thread->transform();
    ASSERT_EQ(thread.childCount(), 22);
    EXPECT_EQ(TintOf(thread.GetChild(20)->gameObject()), chosen);
    EXPECT_EQ(TintOf(thread.GetChild(21)->gameObject()), engine::Vec4(1.0f));
}

// A chosen slot outside the scroll's six pearls tints none; outside 1 to 12 the palette stays.
TEST_F(TypingSceneTest, ASwatchWithNoScrollPearlChosenTintsNone) {
    StepSeconds(0.5f);
    GameObject* palette = Palette();
    ASSERT_TRUE(palette);
    const struct {
        int chosen;
        bool paletteStays;
    } cases[] = {{0, true}, {-3, true}, {7, false}, {12, false}, {13, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        Tap(names::kPearlPaletteButton);
        PropColourSelecter::currentBeadIndex = c.chosen;
        Tap(Swatch(1));
        for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(ScrollTint(slot), engine::Vec4(1.0f));
        EXPECT_EQ(palette->activeSelf(), c.paletteStays);
    }
}

// The bead faces are drawn by the text renderer, which a level of another mode never needs: the
// crafting scene built for the thread mode gives the keys their named looks but draws no face,
// and showing the typing mode draws every one into the keyboard's own looks.
class TypingFacesInAnotherModeTest : public GameFixture {
  protected:
    void SetUp() override {
        content::Cache().Clear();  // faces an earlier scene drew in this process would hide it
        RegisterGameScenes();
        SetPref(keys::GameplayType, 1);
        SetPref(keys::CurrentLevel, 2);
        LoadScene(scenes::kCrafting);
        Step();
        keys = engine::FindObjectsOfType<KeyboardPrinting>(true).at(0);
    }
    static bool AnyFaceKept() {
        for (const auto& key : KeyboardPrinting::Keys())
            if (content::Cache().Contains("typing/face/" + std::string(key.material))) return true;
        return false;
    }
    KeyboardPrinting* keys = nullptr;
};

TEST_F(TypingFacesInAnotherModeTest, NoFaceIsDrawnUntilTheTypingModeIsShown) {
    EXPECT_FALSE(AnyFaceKept());
    for (const auto& key : KeyboardPrinting::Keys()) {
        const engine::MaterialPtr& look = keys->*key.look;
        ASSERT_TRUE(look) << key.material;
        EXPECT_EQ(look->name, key.material);
        EXPECT_FALSE(look->mainTexture()) << key.material;
    }
    ExpectAllWired<scenes::crafting::KeyFacePainter>();

    engine::Show(GlobalLevelManager::get->gp4, true);
    StepSeconds(0.5f);
    for (const auto& key : KeyboardPrinting::Keys()) {
        const engine::TexturePtr face = (keys->*key.look)->mainTexture();
        ASSERT_TRUE(face) << key.material;
        EXPECT_EQ(face, content::Cache().Texture("typing/face/" + std::string(key.material),
                                                 [] { return nullptr; }));
        EXPECT_TRUE(Inked(*face)) << key.material << " has no character drawn";
    }
}

// The load frame paints only a few faces and the following frames the rest, unless the keyboard
// shows first: then every face is there before the frame that shows it is drawn. Each face is its
// own picture, and one painted ahead is the one a later visit takes from the cache.
TEST_F(TypingFacesInAnotherModeTest, FacesComeAFewAFrameAndAllOnceTheKeyboardShows) {
    auto faces = [&] {
        std::vector<engine::TexturePtr> out;
        for (const auto& key : KeyboardPrinting::Keys())
            if (engine::TexturePtr face = (keys->*key.look)->mainTexture()) out.push_back(face);
        return out;
    };
    engine::Show(GlobalLevelManager::get->gp4, true);
    Step();
    const std::size_t early = faces().size();
    EXPECT_GT(early, 0u);
    EXPECT_LT(early, KeyboardPrinting::Keys().size());
    Step();
    EXPECT_GT(faces().size(), early);

    engine::Show(GlobalLevelManager::get->canvas4, true);
    keys->gameObject().SetActive(true);
    Step();
    const std::vector<engine::TexturePtr> all = faces();
    ASSERT_EQ(all.size(), KeyboardPrinting::Keys().size());
    EXPECT_NE(all[0]->pixels(), all[1]->pixels()) << "Q and W share one picture";
    for (std::size_t k = 0; k < all.size(); ++k) {
        const std::string key(KeyboardPrinting::Keys()[k].material);
        EXPECT_EQ(all[k], content::Cache().Texture("typing/face/" + key, [] { return nullptr; }))
            << key;
        EXPECT_TRUE(Inked(*all[k])) << key;
    }
}

// Faces painted a few a frame have the very pixels of faces painted all at once.
TEST_F(TypingFacesInAnotherModeTest, FacesPaintedAheadMatchFacesPaintedAtOnce) {
    engine::Show(GlobalLevelManager::get->gp4, true);
    StepSeconds(0.5f);
    std::vector<std::vector<std::uint8_t>> ahead;
    for (const auto& key : KeyboardPrinting::Keys()) {
        ahead.push_back((keys->*key.look)->mainTexture()->pixels());
        (keys->*key.look)->setMainTexture(nullptr);
    }
    content::Cache().Clear();
    EXPECT_TRUE(scenes::crafting::PaintKeyFaces(*keys));
    for (std::size_t k = 0; k < ahead.size(); ++k) {
        const auto& key = KeyboardPrinting::Keys()[k];
        EXPECT_EQ((keys->*key.look)->mainTexture()->pixels(), ahead[k]) << key.material;
    }
}

}  // namespace
