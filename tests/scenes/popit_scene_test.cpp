// The pop-it scene as built: it loads for any stored day and entry count, every field its
// behaviours read reaches a real object, each toy has exactly its choice's bubbles, each bubble
// its collider, magnet and pearl, and a finger on the bubbles plays it to the win screen with the
// pearls in the box and the bracelet in the toy's colours.
#include <algorithm>
#include <limits>

#include "ads/ad_manager.h"
#include "ads/ad_video_overlay.h"
#include "engine/camera.h"
#include "engine/deform/magnet_deformer.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/rect_transform.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "modes/popit/fidget_game_manager.h"
#include "modes/popit/fidget_material_parse.h"
#include "modes/popit/fidget_selection_script.h"
#include "modes/popit/fidget_wobble.h"
#include "modes/popit/popit_tags.h"
#include "modes/popit/popping_control.h"
#include "modes/runner/show_off_pearl_materials.h"
#include "scenes/popit_names.h"
#include "shop/income_manager.h"
#include "support/game_fixture.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using testing_support::GameFixture;
using testing_support::kCraftingUnit;
namespace names = scenes::popit_names;

namespace {

// Used for the managers and for every bubble of every toy; in the latter case the SCOPED_TRACE
// around it adds the toy's name to the message.
void ExpectWired(const engine::Behaviour& behaviour) {
    for (std::string_view field : engine::UnwiredFields(behaviour))
        ADD_FAILURE() << engine::TypeName(behaviour) << "." << field << " is not wired";
}

class PopitSceneTest : public GameFixture {
  protected:
    void SetUp() override { RegisterGameScenes(); }

    // Can be called again within one test: each call stores new values and loads the scene afresh,
    // so no toy chosen earlier carries over.
    void Open(int day = 1, int popitIndex = 1) {
        SetPref(keys::CurrentLevel, day);
        SetPref(keys::CurrentPopitIndex, popitIndex);
        LoadScene(scenes::kPopit);
        Step();
    }
    void Tap(Vec2 at) {
        Press(at);
        Step();
        Release(at);
        Step();
    }
    // The button must be there, since neither the lookup nor its RectTransform is checked. Callers
    // look first where a button appears only for some stored values.
    void TapButton(const char* name) {
        Tap(GameObject::Find(name)->GetComponent<engine::RectTransform>()->ScreenCenter());
    }
    // Goes through the toys by number and returns the first whose own active flag is set. Before a
    // choice is made it can return null, so the tests assert on it before using it.
    static GameObject* ShownToy() {
        FidgetGameManager& g = *FidgetGameManager::get;
        for (int t = 0; t < popit::kToys; ++t)
            if (g.ToyObject(static_cast<popit::Toy>(t))->activeSelf())
                return g.ToyObject(static_cast<popit::Toy>(t)).get();
        return nullptr;
    }
    // Looks at direct children only and skips those without a PoppingControl, so other parts of a
    // toy do not distort the bubble count.
    static std::vector<PoppingControl*> Bubbles(GameObject* toy) {
        std::vector<PoppingControl*> bubbles;
        for (int c = 0; c < toy->transform().childCount(); ++c)
            if (auto* b = toy->transform().GetChild(c)->gameObject().GetComponent<PoppingControl>())
                bubbles.push_back(b);
        return bubbles;
    }
    // Presses every bubble of the shown toy where the player sees it.
    void PopEveryBubble() {
        // The list is taken once, before the first tap, but each position is projected just before
        // its own tap, so a toy that shifts while it is being played is still hit where it is
        // seen.
        for (PoppingControl* bubble : Bubbles(ShownToy()))
            Tap(Vec2(engine::Camera::main()->WorldToScreenPoint(bubble->transform().position())));
    }
};

TEST_F(PopitSceneTest, HasAnAdServiceAndOneVideoOverlay) {
    LoadScene(scenes::kPopit);
    Step(3);
    EXPECT_TRUE(AdManager::instance);
    // An exact count, so a second overlay fails as surely as none.
    EXPECT_EQ(engine::FindObjectsOfType<AdVideoOverlay>(true).size(), 1u);
}

TEST_F(PopitSceneTest, EveryToyHasItsChoicesBubblesEachWithColliderMagnetAndPearl) {
    Open();
    FidgetGameManager& g = *FidgetGameManager::get;
    ExpectWired(g);
    ExpectWired(*FidgetSelectionScript::get);
    for (const popit::ToyPair& pair : popit::kPairTable) {
        // Each row of the table describes two toys, the simple and the cool one, with the bubble
        // count expected of each. The inner loop puts both through the same checks.
        for (const auto& [toy, count] :
             {std::pair{pair.simpleToy, pair.simpleBubbles}, {pair.coolToy, pair.coolBubbles}}) {
            GameObject* body = g.ToyObject(toy).get();
            SCOPED_TRACE(body->name);
            const auto bubbles = Bubbles(body);
            EXPECT_EQ(static_cast<int>(bubbles.size()), count);
            auto* rigid = body->GetComponent<engine::Rigidbody>();
            ASSERT_NE(rigid, nullptr);
            // Compared with the whole mask because a non-zero result would already pass with one
            // axis frozen. Bits outside the mask, such as those for rotation, are left open.
            EXPECT_EQ(rigid->constraints() & engine::FreezePosition, engine::FreezePosition);
            EXPECT_NE(body->GetComponent<FidgetWobble>(), nullptr);
            for (PoppingControl* bubble : bubbles) {
                ExpectWired(*bubble);
                EXPECT_NE(bubble->gameObject().GetComponent<engine::SphereCollider>(), nullptr);
                EXPECT_NE(bubble->gameObject().GetComponent<engine::MagnetDeformer>(), nullptr);
                // The order of the children matters: the magnet is child 0 and the pearl child 1,
                // and the bubble's references must point at exactly those.
                EXPECT_EQ(bubble->magnet.get(), bubble->transform().GetChild(0));
                EXPECT_EQ(bubble->pearl.get(), bubble->transform().GetChild(1));
                EXPECT_EQ(bubble->pearl->gameObject().tag, popit_tags::kPearlPopGame);
            }
        }
    }
}

TEST_F(PopitSceneTest, PoppingEveryBubbleDropsThePearlsInTheBoxAndEndsOnTheWinScreen) {
    Open(1, 1);
    EXPECT_TRUE(GameObject::Find(names::kSelectionPop));
    TapButton(names::kSimpleButton);
    Step();
    GameObject* toy = ShownToy();
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(toy->name, "ovalFidget");
    EXPECT_TRUE(FidgetGameManager::get->hand->activeSelf()) << "the first pair shows the tutorial";
    // Gathered before the popping and kept, because ShownToy could no longer find the toy if it is
    // put away afterwards, and the pearls are still reached through these bubbles.
    const auto bubbles = Bubbles(toy);
    PopEveryBubble();
    // Every tap has to count exactly once: 24 bubbles on this toy give 24.
    EXPECT_EQ(FidgetGameManager::get->counter, 24);
    for (PoppingControl* bubble : bubbles) EXPECT_TRUE(bubble->once) << bubble->gameObject().name;
    // Gives the pearls time to fall and come to rest before their positions are measured.
    StepSeconds(3.0f);
    // The pearls lie in the box, solid, all above its floor.
    const Vec3 box = GameObject::Find(names::kPearlBox)->transform().position();
    for (PoppingControl* bubble : bubbles) {
        // The bounds are relative to the box, so moving it in the scene does not break them. With
        // the box at height 2, a pearl must lie between 1.5 and 3.5, and less than 3.2 to either
        // side of its centre.
        const Vec3 at = bubble->pearl->position();
        EXPECT_GT(at.y, box.y - 0.5f);
        EXPECT_LT(at.y, box.y + 1.5f);
        EXPECT_LT(std::abs(at.x - box.x), 3.2f);
        // A trigger collider lets bodies pass through, so a pearl that is still a trigger could
        // not rest on the floor or on other pearls.
        EXPECT_FALSE(
            bubble->pearl->gameObject().GetComponent<engine::SphereCollider>()->isTrigger());
    }
    EXPECT_TRUE(StepUntil([] { return GameObject::Find(names::kWinScreen) != nullptr; }, 14.0f));
    EXPECT_EQ(Pref(keys::CurrentLevel), 2);
    EXPECT_EQ(Pref(keys::Dialog), 1);
    // Either button is enough, as the test does not fix which one the win screen offers at this
    // point.
    EXPECT_TRUE(GameObject::Find(names::kNoThanksButton) ||
                GameObject::Find(names::kClaim2xButton));
}

TEST_F(PopitSceneTest, TheFancyToyComesThroughItsVideoAndTheBraceletWearsItsColours) {
    Open(2, 3);
    // The order follows a real ad: the service is ready, a video is loaded, the tap asks for it,
    // and only then does the reward arrive. The same unit is used for load and reward, and the toy
    // is looked for a few frames later.
    ads().CompleteInitialization();
    ads().FireLoaded(kCraftingUnit);
    TapButton(names::kCoolVideoButton);
    ads().FireReward(kCraftingUnit);
    Step(3);
    GameObject* toy = ShownToy();
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(toy->name, "butterflyFidget");
    EXPECT_EQ(FidgetGameManager::get->pearlPop, 26);
    EXPECT_FALSE(FidgetGameManager::get->hand->activeSelf());
    // Index 3 is the popit index stored by Open above, so these are the materials of the toy just
    // chosen.
    const auto& colours = FidgetMaterialParse::get->level[3].materiallist;
    engine::Transform* thread = &ShowOffPearlMaterials::get->thread->transform();
    // Without a third child the loop below would run zero times and check nothing.
    ASSERT_GT(thread->childCount(), 2);
    // Starts at child 2, so the thread's first two children are not held to the toy's colours.
    for (int c = 2; c < thread->childCount(); ++c) {
        const auto worn = thread->GetChild(c)
                              ->gameObject()
                              .GetComponent<engine::MeshRenderer>()
                              ->sharedMaterial();
        EXPECT_NE(std::find(colours.begin(), colours.end(), worn), colours.end());
    }
}

TEST_F(PopitSceneTest, OddStoredValuesStillOfferAToyWithExactlyItsBubbles) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // Covers a zero and a negative day, a day far past the usual ones, and indexes below, at and
    // well above the ordinary range. The largest int matters because adding one to it overflows,
    // so an index has to be brought into range before it is counted on.
    for (const auto& [day, index] : {std::pair{0, -1}, {-3, 0}, {300, 11}, {6, kMax}}) {
        SCOPED_TRACE(testing::Message() << day << " " << index);
        Open(day, index);
        // This button comes up only for some of the stored values. Where it does, it is pressed
        // first so that the toy choice can be reached.
        if (GameObject::Find(names::kCharmsOk)) TapButton(names::kCharmsOk);
        TapButton(names::kSimpleButton);
        Step();
        GameObject* toy = ShownToy();
        ASSERT_NE(toy, nullptr);
        // Compared with the manager's own pearlPop, not a fixed number, because the test leaves
        // open which toy an odd index leads to. What must hold is that the toy shown and the count
        // to be popped agree, or the round could not end correctly.
        EXPECT_EQ(static_cast<int>(Bubbles(toy).size()), FidgetGameManager::get->pearlPop);
    }
}

}  // namespace
