// Charms and stickers: the snap onto holders, the process-wide counters, the drag from the panel
// and the tap that takes an item off.
#include "engine/prefab.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui.h"
#include "modes/thread/charm_movement_bracelet.h"
#include "modes/thread/destroy_charms_stickers.h"
#include "modes/thread/rotate_bracelet.h"
#include "shared/chain_properties.h"
#include "shared/sticker_properties.h"
#include "support/game_fixture.h"
#include "thread_scene.h"

using engine::GameObject;
using engine::Vec3;
using testing_support::GameFixture;
using thread_test::Box;

namespace {

// Holders sit on a layer of their own that the pointer rays leave out, as in the scene.
constexpr int kHolderLayer = 8;
// All bits but bit 8 are set, so a ray cast with this mask skips the holders. A snapped item sits
// inside its holder's box, and without the mask a tap or drag ray could stop on the holder.
constexpr std::uint32_t kPickMask = ~(1u << kHolderLayer);

GameObject* Holder(const char* tag, Vec3 at, Vec3 size = Vec3(1.0f)) {
    GameObject* holder = Box(tag, at, size);
    holder->setLayer(kHolderLayer);
    return holder;
}

class DecorationTest : public GameFixture {
  protected:
    DecorationTest() {
        // The counters are static and outlive a scene, so a test that attached something would
        // pass its count on to the next one in the same process. They are zeroed before the scene
        // is built, so no item here can read an old value.
        ChainProperties::counter = 0;
        StickerProperties::counter = 0;
        BuildScene([&] {
            camera = thread_test::MainCamera();
            remover = GameObject::Create("Remover")->AddComponent<DestroyCharmsStickers>();
            remover->mask = kPickMask;
            showOff = thread_test::Hidden("ShowOff");
        });
        Step();
    }
    // An item with its trigger, tag and model child, like the templates.
    template <typename Props>
    Props* Item(const char* tag, Vec3 at) {
        // The button is assigned in the same BuildScene call as the component, so it is in place
        // before the caller's next Step. Model must stay child 0: the removal tests read
        // GetChild(0) and take its inactive state as the sign that the item came off.
        Props* p = nullptr;
        BuildScene([&] {
            GameObject* item = Box(tag, at, Vec3(0.5f));
            GameObject::Create("Model", &item->transform());
            p = item->AddComponent<Props>();
            p->NextButtonShowOff = showOff;
        });
        return p;
    }
    engine::Vec2 Screen(Vec3 world) { return engine::Vec2(camera->WorldToScreenPoint(world)); }
    // Press and release each get a frame of their own, so code that polls the pointer once a frame
    // sees both. There is no move between them, which lets a test start on one item and end on
    // another.
    void Tap(Vec3 from, Vec3 to) {
        Press(Screen(from));
        Step();
        Release(Screen(to));
        Step();
    }
    engine::Camera* camera = nullptr;
    DestroyCharmsStickers* remover = nullptr;
    GameObject* showOff = nullptr;
};

TEST_F(DecorationTest, ACharmSnapsOntoAFreeHolderAndReplacesAnOccupiedOne) {
    GameObject* holder = Holder("ChainAttachmentBox", {3, 0, 0}, Vec3(1.0f));
    holder->transform().setEulerAngles({0, 0, 30});
    auto* first = Item<ChainProperties>("Charms", {3, 0, 0});
    Step(2);
    EXPECT_TRUE(first->hasHitThread);
    EXPECT_EQ(first->transform().parent(), &holder->transform());
    EXPECT_EQ(ChainProperties::counter, 1);
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::Success), 1);
    // The new charm is half a unit wide, so at x 3.2 it covers 2.95 to 3.45 and overlaps both the
    // holder and the charm at 3. It must end at exactly 3: the snap moves it to the holder's
    // centre and drops the offset of 0.2.
    auto* second = Item<ChainProperties>("Charms", {3.2f, 0, 0});
    // The Ref is taken while the first charm is alive and turns false once the object is
    // destroyed. The raw pointer could not be used for that check.
    engine::Ref<GameObject> firstObject = &first->gameObject();
    Step(2);
    EXPECT_FALSE(firstObject);
    EXPECT_EQ(second->transform().parent(), &holder->transform());
    EXPECT_EQ(second->transform().position(), Vec3(3, 0, 0));
    // The counter counts attachments, not charms now hanging, so replacing the first charm does
    // not bring it back to 1.
    EXPECT_EQ(ChainProperties::counter, 2);
}

TEST_F(DecorationTest, ItemsIgnoreTheOtherKindsHolders) {
    Holder("StickerAttachmentBox", {3, 0, 0}, Vec3(1.0f));
    Holder("ChainAttachmentBox", {-3, 0, 0}, Vec3(1.0f));
    // Each item lies right on the other kind's holder, so the overlap is there and the holder's
    // tag is what has to refuse the snap.
    auto* charm = Item<ChainProperties>("Charms", {3, 0, 0});
    auto* sticker = Item<StickerProperties>("Sticker", {-3, 0, 0});
    Step(3);
    EXPECT_FALSE(charm->hasHitThread || sticker->hasHitThread);
    EXPECT_EQ(ChainProperties::counter + StickerProperties::counter, 0);
    EXPECT_FALSE(showOff->activeSelf());
}

TEST_F(DecorationTest, TheShowOffButtonWaitsForTheFirstAttachmentOfTheLaunch) {
    auto* charm = Item<ChainProperties>("Charms", {5, 5, 0});
    Step(3);
    EXPECT_FALSE(showOff->activeSelf());
    Holder("ChainAttachmentBox", {5, 5, 0}, Vec3(1.0f));
    Step(2);
    EXPECT_TRUE(charm->hasHitThread);
    EXPECT_TRUE(showOff->activeSelf());
    // A later level: the counter survives the scene, so the first charm shows the button at once,
    // while stickers keep their own count.
    showOff->SetActive(false);
    // This charm is far from the holder at (5, 5), so the button can come on only through the
    // count left by the first charm.
    Item<ChainProperties>("Charms", {-5, -5, 0});
    Step();
    EXPECT_TRUE(showOff->activeSelf());
    showOff->SetActive(false);
    Item<StickerProperties>("Sticker", {-5, 5, 0});
    Step();
    EXPECT_FALSE(showOff->activeSelf());
}

TEST_F(DecorationTest, OnlyAReleaseAfterHalfASecondMakesAnItemRemovable) {
    auto* charm = Item<ChainProperties>("Charms", {5, 5, 0});
    StepSeconds(0.4f);
    // The release is far from the charm because the flag needs no hit on the item. At 0.4 s it
    // comes too early. The second tap, past 0.6 s, still counts, so an early release does not use
    // up the chance.
    Tap({-9, 9, 0}, {-9, 9, 0});
    EXPECT_FALSE(charm->mouseUp);
    StepSeconds(0.2f);
    Tap({-9, 9, 0}, {-9, 9, 0});
    EXPECT_TRUE(charm->mouseUp);
}

TEST_F(DecorationTest, ATapRemovesOnlyTheAttachedItemItStartedAndEndedOn) {
    Holder("ChainAttachmentBox", {-2, 0, 0}, Vec3(1.0f));
    Holder("StickerAttachmentBox", {2, 0, 0}, Vec3(1.0f));
    auto* charm = Item<ChainProperties>("Charms", {-2, 0, 0});
    auto* sticker = Item<StickerProperties>("Sticker", {2, 0, 0});
    StepSeconds(0.6f);
    Tap({7, 7, 0}, {7, 7, 0});  // a release on nothing lets both be removed later
    ASSERT_TRUE(charm->mouseUp && sticker->mouseUp);
    Tap({-2, 0, 0}, {2, 0, 0});
    EXPECT_TRUE(charm->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_TRUE(sticker->transform().GetChild(0)->gameObject().activeSelf());
    // The same tap on the same sticker is made twice, first with Dragging set and then with it
    // cleared, so the flag is the single difference between keeping the item and losing it.
    remover->Dragging = true;
    Tap({2, 0, 0}, {2, 0, 0});
    EXPECT_TRUE(sticker->transform().GetChild(0)->gameObject().activeSelf());
    remover->Dragging = false;
    Tap({2, 0, 0}, {2, 0, 0});
    EXPECT_FALSE(sticker->transform().GetChild(0)->gameObject().activeSelf());
    remover->stopDestroy = true;
    Tap({-2, 0, 0}, {-2, 0, 0});
    EXPECT_TRUE(charm->transform().GetChild(0)->gameObject().activeSelf());
}

TEST_F(DecorationTest, TheDragKeepsASnappedCharmAndDropsOneThatNeverReachedAHolder) {
    GameObject* surface = Box("Surface", {0, 0, 2}, {40, 40, 0.2f}, false);
    // The holder covers x 3.5 to 5.5 and z 0.8 to 2.8, so it reaches through the surface at z 2. A
    // charm carried along the surface near x 4 overlaps it, while the first press at x -4 is well
    // clear.
    Holder("ChainAttachmentBox", {4.5f, 0, 1.8f}, Vec3(2.0f));
    CharmMovementBracelet* drag = nullptr;
    RotateBracelet* rotate = nullptr;
    BuildScene([&] {
        drag = GameObject::Create("Choice")->AddComponent<CharmMovementBracelet>();
        drag->avoidMultipleBeadsInstanciate = thread_test::Hidden("Overlay");
        drag->mask = kPickMask;
        GameObject* preview = GameObject::Create("Preview");
        thread_test::WithRenderer(preview);
        drag->scrollModel = {preview};
        drag->prefab.name = "Charm";
        drag->prefab.build = [] {
            GameObject* item = Box("Charms", Vec3(0.0f), Vec3(0.5f));
            GameObject::Create("Model", &item->transform());
            item->AddComponent<ChainProperties>();
            return item;
        };
        rotate = GameObject::Create("Turn")->AddComponent<RotateBracelet>();
    });
    Step();
    (void)surface;
    engine::PointerEventData e;
    e.position = Screen({-4, 0, 0});
    drag->OnPointerDown(e);
    ASSERT_TRUE(drag->prop);
    EXPECT_TRUE(rotate->stopRotation);
    EXPECT_FALSE(drag->scrollModel[0]->GetComponent<engine::MeshRenderer>()->enabled());
    engine::Ref<GameObject> dropped = drag->prop;
    drag->OnPointerUp(e);
    Step();
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(rotate->stopRotation);
    EXPECT_TRUE(drag->scrollModel[0]->GetComponent<engine::MeshRenderer>()->enabled());

    drag->OnPointerDown(e);
    e.position = Screen({4, 0, 0});
    drag->OnDrag(e);
    EXPECT_TRUE(remover->Dragging);
    EXPECT_TRUE(drag->avoidMultipleBeadsInstanciate->activeSelf());
    // These frames must come before OnPointerUp. The charm attaches during them, and the release
    // keeps an attached charm but destroys a loose one.
    Step(2);
    engine::Ref<GameObject> kept = drag->prop;
    drag->OnPointerUp(e);
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(remover->Dragging);
    EXPECT_FALSE(drag->avoidMultipleBeadsInstanciate->activeSelf());
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::MediumImpact), 1);
}

// The charm panel is an interface element, so the drag out of it is the interface's gesture; its
// release still makes the hung charm removable, and one tap then takes it off.
TEST_F(DecorationTest, OneTapTakesOffACharmDraggedOutOfThePanel) {
    Box("Surface", {0, 0, 2}, {40, 40, 0.2f}, false);
    GameObject* holder = Holder("ChainAttachmentBox", {2, 0, 1.8f}, Vec3(2.0f));
    BuildScene([&] {
        GameObject* canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::Canvas>();
        engine::RectTransform* panel = engine::CreateUiObject("Panel", &canvasObject->transform());
        // Anchors and pivot at zero pin the panel to the lower left corner, and with the anchors
        // together sizeDelta is its full size. It covers 0 to 540 by 0 to 150, so the press at
        // (270, 75) lands on its middle.
        panel->anchorMin = panel->anchorMax = panel->pivot = engine::Vec2(0.0f);
        panel->sizeDelta = {540, 150};
        panel->gameObject().AddComponent<engine::Image>();
        auto* drag = panel->gameObject().AddComponent<CharmMovementBracelet>();
        drag->mask = kPickMask;
        drag->prefab.name = "Charm";
        drag->prefab.build = [] {
            GameObject* item = Box("Charms", Vec3(0.0f), Vec3(0.5f));
            GameObject::Create("Model", &item->transform());
            item->AddComponent<ChainProperties>();
            return item;
        };
    });
    Step();
    Press({270, 75});
    Step();
    for (float t : {0.25f, 0.5f, 0.75f, 1.0f}) {
        MoveTo(glm::mix(engine::Vec2(270, 75), Screen({2, 0, 0}), t));
        Step();
    }
    StepSeconds(0.6f);  // the charm has been in the finger for over half a second
    Release(Screen({2, 0, 0}));
    Step();
    ASSERT_EQ(holder->transform().childCount(), 1);
    GameObject& charm = holder->transform().GetChild(0)->gameObject();
    EXPECT_TRUE(charm.GetComponent<ChainProperties>()->mouseUp);
    // A snapped charm sits at the holder's centre, so the tap aims at z 1.8 and not at the depth 0
    // used for the drag.
    Tap({2, 0, 1.8f}, {2, 0, 1.8f});
    EXPECT_FALSE(charm.transform().GetChild(0)->gameObject().activeSelf());
}

TEST_F(DecorationTest, PointerEventsOnNothingCreateNothing) {
    CharmMovementBracelet* drag = nullptr;
    BuildScene([&] {
        drag = GameObject::Create("Choice")->AddComponent<CharmMovementBracelet>();
        drag->prefab.build = [] { return GameObject::Create("Charm"); };
    });
    engine::PointerEventData e;
    e.position = {5, 5};
    // There is no surface for the press to find, so the builder's charm must not appear, and the
    // drag and release that follow have to cope with an empty prop.
    drag->OnPointerDown(e);
    drag->OnDrag(e);
    drag->OnPointerUp(e);
    EXPECT_FALSE(drag->prop);
    Tap({9, 9, 0}, {-9, -9, 0});
    EXPECT_FALSE(remover->temp);
}

}  // namespace
