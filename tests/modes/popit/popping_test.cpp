// The pops on a small toy of two bubbles side by side: which press pops what, the pearl falling
// into the box, the popped shape kept, the toy's return to rest, the pearls turning solid in the
// box, and the restart.
#include "content/primitive_meshes.h"
#include "engine/camera.h"
#include "engine/deform/magnet_deformer.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene_manager.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "modes/popit/enable_pearl_collider.h"
#include "modes/popit/fidget_game_manager.h"
#include "modes/popit/fidget_wobble.h"
#include "modes/popit/popit_tags.h"
#include "modes/popit/popping_control.h"
#include "modes/popit/ui_pop.h"
#include "support/game_fixture.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using testing_support::GameFixture;

namespace {

constexpr int kBubbleLayer = 8;

// Each bubble is wired by hand with its magnet, pearl and shell, and both share one toy and one
// pearl box. That lets a test check that popping one side leaves the other as it was.
class PoppingTest : public GameFixture {
  protected:
    void SetUp() override {
        BuildScene([&] {
            GameObject* lens = GameObject::Create("Main Camera");
            lens->tag = "MainCamera";
            lens->transform().setPosition(Vec3(0.0f, 0.0f, -10.0f));
            camera = lens->AddComponent<engine::Camera>();
            game = GameObject::Create("FidgetGameManager")->AddComponent<FidgetGameManager>();
            box = GameObject::Create("Pearl box");
            box->transform().setPosition(Vec3(0.0f, -3.0f, 0.0f));
            toy = GameObject::Create("Toy");
            // Without gravity and with its position frozen the toy stays in place, but its
            // rotation remains free, which the wobble test needs.
            auto* body = toy->AddComponent<engine::Rigidbody>();
            body->setUseGravity(false);
            body->setConstraints(engine::FreezePosition);
            wobble = toy->AddComponent<FidgetWobble>();
            // With a radius of 0.5 and centres at -0.6 and 0.6, the bubbles leave a gap from -0.1
            // to 0.1 and never overlap.
            left = Bubble("Left", -0.6f);
            right = Bubble("Right", 0.6f);
        });
        Step();
    }
    PoppingControl* Bubble(const std::string& name, float x) {
        GameObject* bubble = GameObject::Create(name, &toy->transform());
        bubble->transform().setLocalPosition(Vec3(x, 0.0f, -0.5f));
        bubble->setLayer(kBubbleLayer);
        bubble->AddComponent<engine::MeshFilter>()->sharedMesh = content::MakeSphere(0.5f);
        bubble->AddComponent<engine::SphereCollider>()->setRadius(0.5f);
        auto* deformer = bubble->AddComponent<engine::MagnetDeformer>();
        // Off until the pop, so an untouched bubble keeps its round mesh, and the tests can read
        // the deformer's state to tell when the pop starts and ends.
        deformer->setEnabled(false);
        GameObject* magnet = GameObject::Create("Magnet", &bubble->transform());
        deformer->target = &magnet->transform();
        GameObject* pearl = GameObject::Create("Pearl", &bubble->transform());
        pearl->tag = popit_tags::kPearlPopGame;
        auto* pearlBody = pearl->AddComponent<engine::Rigidbody>();
        // Before the pop the pearl is kinematic, weightless, a trigger and undrawn, so it neither
        // falls nor pushes anything. Popping reverses all of this but the trigger, which is left
        // for the box to change.
        pearlBody->setIsKinematic(true);
        pearlBody->setUseGravity(false);
        pearl->AddComponent<engine::SphereCollider>()->setIsTrigger(true);
        pearl->AddComponent<engine::MeshRenderer>()->setEnabled(false);
        GameObject* shell = GameObject::Create("Popped shell", &bubble->transform());
        // The filter starts without a mesh, so a mesh found here later must have been handed over
        // by the pop.
        shell->AddComponent<engine::MeshFilter>();
        auto* pop = bubble->AddComponent<PoppingControl>();
        pop->magnet = &magnet->transform();
        pop->pearl = &pearl->transform();
        pop->pearlBox = &box->transform();
        pop->fidget = toy;
        pop->transfer = shell;
        // This field is a bit mask and not a layer number: layer 8 becomes 1 << 8, or 256.
        pop->layer = 1u << kBubbleLayer;
        return pop;
    }
    Vec2 Screen(Vec3 world) const { return Vec2(camera->WorldToScreenPoint(world)); }
    // Aims 0.1 above the centre, well inside the 0.5 radius, so the press hits the bubble without
    // being dead centre.
    Vec2 On(const PoppingControl* bubble) const {
        return Screen(bubble->transform().position() + Vec3(0.0f, 0.1f, 0.0f));
    }
    // The press and the release get a tick each; within a single tick the components might see
    // both at once.
    void Tap(Vec2 at) {
        Press(at);
        Step();
        Release(at);
        Step();
    }
    // Goes through the control's field and not the bubble's children, because a popped pearl is
    // moved under the box.
    engine::Transform* PearlOf(PoppingControl* bubble) { return bubble->pearl.get(); }

    engine::Camera* camera = nullptr;
    FidgetGameManager* game = nullptr;
    GameObject* box = nullptr;
    GameObject* toy = nullptr;
    FidgetWobble* wobble = nullptr;
    PoppingControl* left = nullptr;
    PoppingControl* right = nullptr;
};

TEST_F(PoppingTest, APressPopsOnlyTheBubbleUnderItAndAPoppedBubbleNeverPopsAgain) {
    Tap(On(left));
    EXPECT_TRUE(left->once);
    EXPECT_FALSE(right->once);
    EXPECT_EQ(game->counter, 1);
    ASSERT_EQ(haptics().Records().size(), 1u);
    EXPECT_EQ(haptics().Records()[0].type, platform::HapticType::Success);
    Tap(On(left));
    EXPECT_EQ(game->counter, 1) << "a popped bubble stays popped";
    Tap(On(right));
    EXPECT_EQ(game->counter, 2);
}

// Exactly one of the two flags must be set. The test leaves open which press wins, so it does not
// depend on the order in which the bubbles update.
TEST_F(PoppingTest, TwoPressesInOneTickPopOneBubble) {
    Press(On(left));
    Press(On(right));
    Step();
    EXPECT_EQ(game->counter, 1);
    EXPECT_NE(left->once, right->once);
}

TEST_F(PoppingTest, PressesBetweenTheBubblesOrOffTheToyPopNothing) {
    // The first point lies midway between the bubbles and 0.9 up, about 1.08 from either centre
    // and so outside the 0.5 radius. The second is clear of the toy.
    for (const Vec3 at : {Vec3(0.0f, 0.9f, -0.5f), Vec3(4.0f, 3.0f, 0.0f)}) {
        Tap(Screen(at));
        EXPECT_EQ(game->counter, 0);
    }
    EXPECT_FALSE(left->once || right->once);
    EXPECT_TRUE(haptics().Records().empty());
}

// Follows one pop through its stages: the magnet sinks, the pearl is let go into the box, and at
// two seconds the motion stops and the shape is kept. The checks at 1 s and just past 2 s stand on
// either side of that end.
TEST_F(PoppingTest, APopPullsTheBubbleInDropsItsPearlAndKeepsThePoppedShapeAfterTwoSeconds) {
    engine::Transform* pearl = PearlOf(left);
    Press(On(left));
    Step();
    auto* deformer = left->gameObject().GetComponent<engine::MagnetDeformer>();
    EXPECT_TRUE(deformer->enabled());
    // Placed above the press point, the magnet then sinks 0.7 of the way to its rest each tick.
    const Vec3 placed = left->magnet->localPosition();
    Step();
    EXPECT_NEAR(glm::distance(left->magnet->localPosition(),
                              glm::mix(placed, PoppingControl::kMagnetRest, 0.7f)),
                0.0f, 1e-4f);
    EXPECT_EQ(pearl->parent(), &box->transform());
    auto* body = pearl->gameObject().GetComponent<engine::Rigidbody>();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    EXPECT_TRUE(pearl->gameObject().GetComponent<engine::MeshRenderer>()->enabled());
    const float fallFrom = pearl->position().y;
    StepSeconds(1.0f);
    EXPECT_LT(pearl->position().y, fallFrom - 1.0f) << "the pearl falls";
    EXPECT_TRUE(left->startmoving);
    StepSeconds(1.1f);
    EXPECT_FALSE(left->startmoving);
    EXPECT_FALSE(deformer->enabled());
    auto* own = left->gameObject().GetComponent<engine::MeshFilter>();
    // Compares the mesh pointers, so the shell has to share the bubble's own deformed mesh and not
    // merely one that looks alike.
    EXPECT_EQ(left->transfer->GetComponent<engine::MeshFilter>()->sharedMesh, own->sharedMesh);
    EXPECT_FALSE(right->startmoving);
    EXPECT_EQ(PearlOf(right)->parent(), &right->transform()) << "the other pearl stays put";
}

// The press lands off the toy, so no bubble pops, but it still counts as a held finger. The toy is
// tilted by 20 degrees, about 0.35 radians, so an angle above 0.3 means it has hardly moved back.
TEST_F(PoppingTest, TheToyReturnsToRestOnlyAFifthOfASecondAndMoreAfterTheFingerLifts) {
    // Taken before the tilt, since later angles are measured as the rotation left between the toy
    // and this one.
    const engine::Quat rest = toy->transform().localRotation();
    const engine::Quat knocked = engine::Euler(Vec3(0.0f, 20.0f, 0.0f));
    Press(Screen(Vec3(4.0f, 3.0f, 0.0f)));
    Step();
    toy->transform().setLocalRotation(knocked);
    StepSeconds(1.0f);
    EXPECT_TRUE(wobble->mouseDown);
    EXPECT_GT(glm::angle(toy->transform().localRotation() * glm::inverse(rest)), 0.3f)
        << "held, it stays tilted";
    Release(Screen(Vec3(4.0f, 3.0f, 0.0f)));
    StepSeconds(0.25f);
    EXPECT_GT(glm::angle(toy->transform().localRotation() * glm::inverse(rest)), 0.3f)
        << "still tilted a quarter of a second after the lift";
    StepSeconds(0.5f);
    EXPECT_LT(glm::angle(toy->transform().localRotation() * glm::inverse(rest)), 0.01f);
}

TEST_F(PoppingTest, APearlInTheBoxTurnsSolidAndOtherThingsStayAsTheyAre) {
    GameObject* trigger = GameObject::Create("Box trigger");
    trigger->transform().setPosition(Vec3(0.0f, -3.0f, 0.0f));
    auto* volume = trigger->AddComponent<engine::BoxCollider>();
    // Centred at y -3 and 1 high, the volume reaches from -3.5 to -2.5, below both the pearl and
    // the stray ball at the start, so they can only get into it by falling.
    volume->setSize(Vec3(6.0f, 1.0f, 6.0f));
    volume->setIsTrigger(true);
    trigger->AddComponent<EnablePearlCollider>();
    GameObject* stray = GameObject::Create("Stray ball");
    stray->transform().setPosition(Vec3(1.0f, -1.0f, 0.0f));
    // The ball has a body and a trigger collider like a pearl's but no pearl tag, and the tag is
    // what decides whether its collider turns solid.
    stray->AddComponent<engine::Rigidbody>();
    auto* strayBall = stray->AddComponent<engine::SphereCollider>();
    strayBall->setIsTrigger(true);
    Tap(On(left));
    StepSeconds(1.5f);
    EXPECT_FALSE(PearlOf(left)->gameObject().GetComponent<engine::SphereCollider>()->isTrigger());
    EXPECT_TRUE(strayBall->isTrigger()) << "only pearls turn solid";
}

TEST_F(PoppingTest, RestartClicksThenLoadsAFreshPopItSceneASecondLater) {
    int loads = 0;
    // The registered scene only counts its loads, so the test sees when the restart asks for it
    // without building a real one. The counter is captured by reference and has to outlive the
    // steps below.
    engine().RegisterScene(scenes::kPopit, "Popit", [&] { ++loads; });
    auto* restart = GameObject::Create("Restart")->AddComponent<UIPop>();
    Step();
    // The haptic comes at once while the load waits: none after 0.9 s, exactly one after 1.2 s.
    restart->Restart();
    EXPECT_EQ(haptics().Records().back().type, platform::HapticType::Selection);
    StepSeconds(0.9f);
    EXPECT_EQ(loads, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(loads, 1);
}

}  // namespace
