// The crafting scene's typing set as built: every field its behaviours read reaches a real object,
// the thread and the finished bracelets hold their children where the director reads them, the 52
// bead looks are distinct and drawn, and a finger strings four pearls to the next step.
#include <algorithm>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/wires.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "modes/typing/g4_level_manager.h"
#include "modes/typing/gameplay4_manager.h"
#include "modes/typing/keyboard_printing.h"
#include "modes/typing/pearl_data.h"
#include "modes/typing/pearl_thread_bend.h"
#include "modes/typing/stop_insatanciating_pearls.h"
#include "scenes/crafting_typing_names.h"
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
    // Every test here starts from the same loaded scene, so the bodies use manager at once. The
    // at(0) throws when no Gameplay4Manager exists, which ends the test in its set-up and not at a
    // later dereference.
    void SetUp() override {
        RegisterGameScenes();
        SetPref(keys::GameplayType, 4);
        SetPref(keys::CurrentLevel, 2);
        LoadScene(scenes::kCrafting);
        Step();
        manager = engine::FindObjectsOfType<Gameplay4Manager>(true).at(0);
    }
    // Meant for UI objects: it reads the RectTransform without checking for one. The thread's
    // entry lies in the world and goes through EntryOnScreen instead.
    static Vec2 ScreenOf(std::string_view name) {
        const GameObject* o = GameObject::Find(name);
        return o ? o->GetComponent<engine::RectTransform>()->ScreenCenter() : Vec2(-1.0f);
    }
    // Projected anew on each call, so the drag ends where the entry is seen at that moment.
    Vec2 EntryOnScreen() {
        const GameObject* entry = GameObject::Find(names::kThreadEntry);
        const engine::Vec3 p =
            engine::Camera::main()->WorldToScreenPoint(entry->transform().position());
        return Vec2(p.x, p.y);
    }
    // The wait after the drag lets this pearl finish moving onto the thread before the next is
    // picked up; four pearls take at least ten seconds of stepped time.
    void StringPearl(int slot) {
        const Vec2 from = ScreenOf(std::string(names::kPearlSlot) + std::to_string(slot));
        Drag(from, EntryOnScreen(), 20);
        StepSeconds(2.5f);
    }
    // Points at an object of the loaded scene and is found again in every SetUp.
    Gameplay4Manager* manager = nullptr;
};

TEST_F(TypingSceneTest, EveryTypingFieldReachesARealObject) {
    ExpectWired(*manager);
    ExpectAllWired<G4LevelManager>();
    ExpectAllWired<KeyboardPrinting>();
    ExpectAllWired<PearlData>(6);
    ExpectAllWired<StopInsatanciatingPearls>();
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
    for (const auto& key : KeyboardPrinting::Keys()) {
        // Each entry of Keys() holds a pointer to one of KeyboardPrinting's material fields, and
        // ->* reads that field on the scene's instance. A look set on the wrong key therefore
        // shows up as a name that differs from key.material.
        const engine::MaterialPtr& look = keys->*key.look;
        ASSERT_TRUE(look) << key.material;
        EXPECT_EQ(look->name, key.material);
        const engine::TexturePtr face = look->mainTexture();
        ASSERT_TRUE(face) << key.material;
        bool inked = false;  // some texel in the middle is not the white face
        for (int y = 40; y < 88 && !inked; ++y)
            for (int x = 40; x < 88 && !inked; ++x) {
                const engine::Vec4 c = face->GetPixel(x, y);
                // Takes the darkest channel, so coloured ink counts too: pure red (1, 0, 0) gives
                // 0 and passes, white gives 1 and does not. The scan covers the middle 48 by 48
                // texels and stops at the first inked one.
                inked = std::min({c.r, c.g, c.b}) < 0.7f;
            }
        EXPECT_TRUE(inked) << key.material << " has no character drawn";
    }
}

TEST_F(TypingSceneTest, AFingerStringsFourPearlsAndTheNextStepOpensTheKeyboard) {
    StepSeconds(0.5f);
    // The slots are strung one after another, and their order decides which thread child each
    // pearl becomes in the comparison at the end.
    for (int slot : {1, 2, 3, 4}) StringPearl(slot);
    const auto* counter = engine::FindObjectsOfType<StopInsatanciatingPearls>(true).at(0);
    EXPECT_EQ(counter->StrungPearls(), 4);
    StepSeconds(1.2f);
    // Fatal, since pressing a button that is not active would make every check after it fail for
    // the wrong reason.
    ASSERT_TRUE(manager->nextButtonToTyping->activeInHierarchy());
    const Vec2 next = ScreenOf(names::kNextButtonToTyping);
    Press(next);
    Step();
    Release(next);
    StepSeconds(1.0f);
    EXPECT_TRUE(manager->keyboard->activeInHierarchy());
    EXPECT_TRUE(manager->typingStep->activeInHierarchy());
    // The strung pearls follow the 20 children the thread is built with, so pearl i is child 20 +
    // i: the first is child 20, the fourth child 23. Each must share its texture with the pearl at
    // the same index on the other side.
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

}  // namespace
