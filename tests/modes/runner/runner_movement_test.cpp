// The runner's motion: the track pieces, the steered collector, the pearls' pick-up and flight
// into the jar, and the two small helpers the scene uses.
#include "content/primitive_meshes.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/sphere_collider.h"
#include "flow/saved_keys.h"
#include "modes/runner/chunk_movement.h"
#include "modes/runner/collector_movment.h"
#include "modes/runner/combine_mesh.h"
#include "modes/runner/finish_line.h"
#include "modes/runner/mini_game_ui_manager.h"
#include "modes/runner/pearl_move_up.h"
#include "modes/runner/platform_pearl_material.h"
#include "modes/runner/self_destroy.h"
#include "runner_scene.h"
#include "support/game_fixture.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using testing_support::GameFixture;

namespace {

// The track's director pieces: the style choice and the finish, as the movers read them.
class RunnerMotionTest : public GameFixture {
  protected:
    // Call this before building a piece, collector or pearl, because those look for the style
    // choice, the finish and the count. Later BuildScene calls add to these objects, so the
    // pointers stay usable.
    void BuildDirectors() {
        BuildScene([&] {
            looks = GameObject::Create("Pearls")->AddComponent<PlatformPearlMaterial>();
            finish = GameObject::Create("Finish")->AddComponent<FinishLine>();
            ui = GameObject::Create("MiniGameUIManager")->AddComponent<MiniGameUIManager>();
        });
    }
    PlatformPearlMaterial* looks = nullptr;
    FinishLine* finish = nullptr;
    MiniGameUIManager* ui = nullptr;
};

// --- track ---

TEST_F(RunnerMotionTest, APieceWaitsForTheStyleSlidesAlongItsOwnXPerTickAndStopsAtTheFinish) {
    BuildDirectors();
    ChunkMovement* piece = nullptr;
    BuildScene([&] {
        GameObject* o = GameObject::Create("Piece");
        o->transform().setPosition(Vec3(0, 0, 50));
        o->transform().setEulerAngles(Vec3(0, 90, 0));  // its x points back at the player
        piece = o->AddComponent<ChunkMovement>();
        piece->speed = 0.5f;
    });
    // No style has been chosen yet, so ten ticks must leave the piece where it is.
    Step(10);
    EXPECT_EQ(piece->transform().position(), Vec3(0, 0, 50));
    looks->isSelectionDone = true;
    // Two long and two short ticks move it 4 × 0.5 = 2 units, from 50 to 48. Scaling by time would
    // give a different distance.
    Step(2, 1.0f / 30.0f);
    Step(2, 1.0f / 120.0f);  // a fixed amount each tick, however long the tick
    EXPECT_NEAR(piece->transform().position().z, 48.0f, 1e-4f);
    EXPECT_NEAR(piece->transform().position().x, 0.0f, 1e-4f);
    finish->reachedEnd = true;
    Step();  // the tick that sees the finish still moves, then never again
    const Vec3 stopped = piece->transform().position();
    EXPECT_NEAR(stopped.z, 47.5f, 1e-4f);
    EXPECT_EQ(piece->speed, 0.0f);
    // Lowering the flag does not restart the piece, because its speed was set to zero when it saw
    // the finish.
    finish->reachedEnd = false;
    Step(5);
    EXPECT_EQ(piece->transform().position(), stopped);
}

// --- collector ---

class CollectorTest : public RunnerMotionTest {
  protected:
    // Adds a tilted camera and a collector whose height is off its resting value, so the easing in
    // height can be measured. The last tick lets the steering start before a test begins.
    CollectorTest() {
        BuildDirectors();
        BuildScene([&] {
            GameObject* lens = GameObject::Create("Main Camera");
            lens->tag = "MainCamera";
            lens->transform().setPosition(Vec3(3.5f, 14.0f, 6.0f));
            lens->transform().setEulerAngles(Vec3(20, 0, 0));
            cam = lens->AddComponent<engine::Camera>();
            body = runner_test::Collector(Vec3(3.0f, 9.0f, 18.4f));
            anim = body->AddComponent<engine::Animator>();
            // Starts the animation running, so a speed of 0 after the first tick must come from
            // the steering code.
            anim->speed = 1.0f;
            steer = GameObject::Create("CollectorMovment")->AddComponent<CollectorMovment>();
            steer->collector = &body->transform();
            steer->cam = cam;
            steer->anim = anim;
        });
        Step();
    }
    Vec2 Screen() const { return Vec2(cam->WorldToScreenPoint(body->transform().position())); }
    float X() const { return body->transform().position().x; }
    // World x spanned by one pixel at the collector's depth.
    float WorldPerPixel() const {
        // A screen point carries its depth in z. Moving one pixel sideways while keeping that
        // depth, and converting both points back, gives the width of a pixel there. The result
        // depends on depth, so it changes when the collector moves nearer or farther.
        const Vec3 at = cam->WorldToScreenPoint(body->transform().position());
        return cam->ScreenToWorldPoint(at + Vec3(1, 0, 0)).x - cam->ScreenToWorldPoint(at).x;
    }
    engine::Camera* cam = nullptr;
    GameObject* body = nullptr;
    engine::Animator* anim = nullptr;
    CollectorMovment* steer = nullptr;
};

TEST_F(CollectorTest, TheCollectorTravelsOnePointSevenTimesTheFingerEasingAFifthEachTick) {
    EXPECT_EQ(anim->speed, 0.0f) << "paused until the finger drags";
    const Vec2 press(200.0f, 300.0f);
    // Must be taken before the press. The height begins to settle on the next tick, which changes
    // the depth and with it the size of a pixel.
    const float perPixel = WorldPerPixel();  // at the depth the press takes
    Press(press);
    Step();
    EXPECT_TRUE(steer->isPlacing);
    EXPECT_NEAR(X(), 3.0f, 1e-4f) << "no jump at the press";
    // Height and depth settle on their fixed values a fifth of the way each tick.
    const float y1 = 9.0f + 0.2f * (9.892f - 9.0f);
    // The first tick gives 9.0 + 0.2 × 0.892 = 9.1784. The next one starts from that value, so the
    // steps get smaller and do not add up linearly.
    EXPECT_NEAR(body->transform().position().y, y1, 1e-4f);
    MoveTo(press + Vec2(40.0f, 0.0f));
    Step();
    EXPECT_EQ(anim->speed, 1.0f);
    // A drag of 40 pixels counts as 68 pixels' worth of world distance, measured from the
    // collector's x at the press.
    const float target = 3.0f + 40.0f * 1.7f * perPixel;
    EXPECT_NEAR(X(), 3.0f + 0.2f * (target - 3.0f), 1e-3f);
    EXPECT_NEAR(body->transform().position().y, y1 + 0.2f * (9.892f - y1), 1e-4f);
    // After 60 ticks 0.8^60 of the gap is left, about 1.5 millionths, far inside the tolerance.
    Step(60);
    EXPECT_NEAR(X(), target, 1e-3f);
    EXPECT_NEAR(body->transform().position().y, 9.892f, 1e-3f);
    EXPECT_NEAR(body->transform().position().z, 18.4f, 1e-3f);
    Release(press + Vec2(40.0f, 0.0f));
    Step();
    EXPECT_FALSE(steer->isPlacing);
    EXPECT_EQ(anim->speed, 0.0f);
    // The finger position changes without a press, which must not steer or go on easing to a new
    // target.
    MoveTo(press);
    Step(10);
    EXPECT_NEAR(X(), target, 1e-3f) << "a released collector stays put";
}

TEST_F(CollectorTest, DragsFarOutOfTheWindowStopAtTheLanesEdges) {
    // Both targets lie far outside the window, so the unclamped x would be well past the lane. The
    // second drag starts from the left edge where the first one ended.
    for (const auto& [to, edge] :
         {std::pair{Vec2(-4000.0f, 300.0f), -0.47f}, {Vec2(9000.0f, 300.0f), 7.58f}}) {
        Press(Vec2(270.0f, 300.0f));
        Step();
        MoveTo(to);
        Step(80);
        EXPECT_NEAR(X(), edge, 1e-3f);
        // collectorTemp is the clamped target itself and does not ease, which is why its tolerance
        // is tighter than the collector's.
        EXPECT_NEAR(steer->collectorTemp.x, edge, 1e-5f);
        Release(to);
        Step();
    }
}

TEST_F(CollectorTest, ASecondFingerDoesNotSteer) {
    // The last field is the pointer's number, and 1 is a second finger. It is sent while no first
    // finger is down, so nothing else could account for a movement.
    engine::Input::Queue({engine::PointerEvent::Type::Down, Vec2(100.0f, 300.0f), 1});
    Step();
    engine::Input::Queue({engine::PointerEvent::Type::Move, Vec2(500.0f, 300.0f), 1});
    Step(20);
    EXPECT_FALSE(steer->isPlacing);
    EXPECT_NEAR(X(), 3.0f, 1e-4f);
}

TEST_F(CollectorTest, TheFinishFreezesTheCollectorButItCanBeDraggedBeforeTheStyleIsChosen) {
    // Unlike the track pieces, the collector does not wait for the style. This assertion keeps
    // that condition true for the drag below.
    ASSERT_FALSE(looks->isSelectionDone);
    Press(Vec2(270.0f, 300.0f));
    Step();
    MoveTo(Vec2(330.0f, 300.0f));
    Step(5);
    const float before = X();
    EXPECT_GT(before, 3.0f);
    finish->reachedEnd = true;
    // The finger now pulls to the left while still held down, so a collector that was not frozen
    // would visibly turn back.
    MoveTo(Vec2(100.0f, 300.0f));
    Step(10);
    EXPECT_FLOAT_EQ(X(), before);
    EXPECT_TRUE(steer->reachedEnd);
}

// --- pearls ---

class PearlTest : public RunnerMotionTest {
  protected:
    // The collector waits at z = -10, clear of the pearl that is built at the origin. The path
    // climbs to heights 2 and 4 and then goes 2 units sideways to its last point, the jar.
    PearlTest() {
        BuildDirectors();
        BuildScene([&] {
            collector = runner_test::Collector(Vec3(0, 0, -10));
            for (const Vec3 at : {Vec3(0, 2, 0), Vec3(0, 4, 0), Vec3(0, 4, 2)}) {
                path.push_back(GameObject::Create("Waypoint"));
                path.back()->transform().setPosition(at);
            }
        });
    }
    // Builds a pearl at the origin with the given path. An empty path is allowed. The tick at the
    // end lets it start before the caller touches it.
    PearlMoveUp* Pearl(std::vector<GameObject*> waypoints) {
        PearlMoveUp* p = nullptr;
        BuildScene([&] {
            GameObject* o = GameObject::Create("Pearl");
            o->transform().setLocalScale(Vec3(0.5f));
            // Trigger and kinematic are the states of a pearl still to be picked. Landing reverses
            // both, which the flight test checks.
            o->AddComponent<engine::SphereCollider>()->setIsTrigger(true);
            o->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
            p = o->AddComponent<PearlMoveUp>();
            for (GameObject* w : waypoints) p->waypoints.push_back(&w->transform());
            p->speed = 10.0f;
            p->whoosh = GameObject::Create("Whoosh")->AddComponent<engine::AudioSource>();
            p->particle.name = "Burst";
            // Builds the burst inactive and counts the calls. A burst that can be found afterwards
            // was therefore switched on by the pearl.
            p->particle.build = [this] {
                ++bursts;
                GameObject* burst = GameObject::Create("Burst");
                burst->SetActive(false);
                return burst;
            };
            for (auto* effect : {&p->particleCool, &p->particleSmile, &p->particleStar,
                                 &p->particleBless, &p->particleLoveEye}) {
                auto* system = GameObject::Create("Effect")->AddComponent<engine::ParticleSystem>();
                // Without this an effect could play by itself, and isPlaying would no longer show
                // which one the pearl picked.
                system->playOnAwake = false;
                *effect = system;
            }
        });
        Step();
        return p;
    }
    // Moves the collector onto the pearl's starting place and leaves it there for one tick.
    void Touch() {
        collector->transform().setPosition(Vec3(0, 0, 0));
        Step();
    }
    GameObject* collector = nullptr;
    std::vector<GameObject*> path;
    int bursts = 0;
};

TEST_F(PearlTest, ATouchCountsThePearlOnceAndSendsItUpThePathIntoTheJar) {
    PearlMoveUp* pearl = Pearl(path);
    Step(3);
    EXPECT_FALSE(pearl->startMovement) << "nothing but the collector picks a pearl";
    EXPECT_EQ(ui->pearlCollected, 0);
    Touch();
    EXPECT_TRUE(pearl->collected());
    EXPECT_EQ(ui->pearlCollected, 1);
    // The pearl is attached to the last waypoint as soon as it is picked, not when it arrives.
    EXPECT_EQ(pearl->transform().parent(), &path[2]->transform());
    EXPECT_EQ(bursts, 1);
    EXPECT_TRUE(GameObject::Find("Burst")) << "the burst is shown";
    EXPECT_EQ(haptics().PlayCount(platform::HapticType::MediumImpact), 1);
    // Up to the second waypoint at 10 units a second: it keeps its size until it passes it.
    ASSERT_TRUE(StepUntil([&] { return pearl->i == 1; }, 1.0f));
    // This reads the world size because the pearl now has a parent. It must still be the original
    // 0.5 on the first part of the climb.
    EXPECT_NEAR(pearl->transform().lossyScale().x, 0.5f, 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return pearl->i == 2; }, 1.0f));
    EXPECT_NEAR(pearl->transform().localScale().x, 0.08f, 1e-6f);
    // The landing ends the flight, makes the collider solid and hands the pearl over to physics.
    ASSERT_TRUE(StepUntil([&] { return !pearl->startMovement; }, 2.0f));
    EXPECT_FALSE(pearl->gameObject().GetComponent<engine::SphereCollider>()->isTrigger());
    auto* body = pearl->gameObject().GetComponent<engine::Rigidbody>();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity()) << "a short landing tick leaves gravity on to drop it";
    EXPECT_EQ(pearl->transform().parent(), &path[2]->transform());
    // Lying in the jar it brushes the collector again, and again counts nothing.
    collector->transform().setPosition(Vec3(0, 0, -10));
    Step();
    // Moving away first makes this a new contact. The pearl must remember that it was collected,
    // or the count and the burst would repeat.
    collector->transform().setPosition(pearl->transform().position());
    Step(3);
    EXPECT_EQ(ui->pearlCollected, 1);
    EXPECT_EQ(bursts, 1);
}

TEST_F(PearlTest, TheFlightSpeedIsPerSecond) {
    PearlMoveUp* pearl = Pearl(path);
    Touch();
    // Taken after the touch, since the pearl may already have moved in that tick. At 10 units a
    // second, 0.05 s covers 0.5 units.
    const Vec3 from = pearl->transform().position();
    Step(1, 0.05f);
    EXPECT_NEAR(glm::distance(from, pearl->transform().position()), 0.5f, 1e-4f);
}

TEST_F(PearlTest, APathOfOneWaypointGoesStraightToTheJarAtFullSize) {
    // The waypoint is both the first and the last, about 4.5 units from the pearl, so the flight
    // takes under half a second. No intermediate point is passed, so the shrinking to 0.08 does
    // not happen.
    PearlMoveUp* pearl = Pearl({path[2]});
    Touch();
    ASSERT_TRUE(StepUntil([&] { return !pearl->startMovement; }, 2.0f));
    EXPECT_NEAR(glm::distance(pearl->transform().position(), path[2]->transform().position()), 0.0f,
                0.1f);
    EXPECT_NEAR(pearl->transform().localScale().x, 0.5f, 1e-5f);
    EXPECT_FALSE(pearl->gameObject().GetComponent<engine::Rigidbody>()->isKinematic());
}

TEST_F(PearlTest, APearlWithoutAPathIsCountedAndStaysWhereItWas) {
    // With no waypoints there is neither a target nor a jar to attach to. The pick-up still
    // counts, but the flight must not begin.
    PearlMoveUp* pearl = Pearl({});
    Touch();
    Step(5);
    EXPECT_EQ(ui->pearlCollected, 1);
    EXPECT_FALSE(pearl->startMovement);
    EXPECT_EQ(pearl->transform().position(), Vec3(0.0f));
}

// Links a draw to the effect it should play. The effect is a pointer to member, so one case can be
// compared with each of the five fields.
struct EffectCase {
    const char* name;
    int draw;
    engine::Ref<engine::ParticleSystem> PearlMoveUp::*effect;
};

class PearlEffectTest : public PearlTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(PearlEffectTest, EachDrawPlaysItsOwnEffectAndCountsOne) {
    // Queued before the pearl is built, so the value is ready whenever the pearl makes its draw.
    doubles().random->QueueInt(GetParam().draw);
    PearlMoveUp* pearl = Pearl(path);
    Touch();
    EXPECT_EQ(pearl->random, GetParam().draw);
    for (auto effect :
         {&PearlMoveUp::particleCool, &PearlMoveUp::particleSmile, &PearlMoveUp::particleStar,
          &PearlMoveUp::particleBless, &PearlMoveUp::particleLoveEye})
        EXPECT_EQ((pearl->*effect)->isPlaying(), effect == GetParam().effect);
    EXPECT_EQ(ui->pearlCollected, 1);
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(doubles().random->IntCalls().empty());
    EXPECT_EQ(doubles().random->IntCalls().back().min, 0);
    EXPECT_EQ(doubles().random->IntCalls().back().maxExclusive, 5);
}

// Draw 1 is the star and draw 2 the smile, which differs from the order in which the test lists
// the fields.
INSTANTIATE_TEST_SUITE_P(Draws, PearlEffectTest,
                         ::testing::Values(EffectCase{"Cool", 0, &PearlMoveUp::particleCool},
                                           EffectCase{"Star", 1, &PearlMoveUp::particleStar},
                                           EffectCase{"Smile", 2, &PearlMoveUp::particleSmile},
                                           EffectCase{"Bless", 3, &PearlMoveUp::particleBless},
                                           EffectCase{"LoveEye", 4, &PearlMoveUp::particleLoveEye}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PearlTest, ANoHapticsPlayerFeelsNoPickUp) {
    // A stored 1 turns haptics off. It is written before the pearl exists, and the pick-up itself
    // must still count.
    SetPref(keys::Vibrations, 1);
    Pearl(path);
    Touch();
    EXPECT_EQ(ui->pearlCollected, 1);
    EXPECT_TRUE(haptics().Records().empty());
}

// --- helpers ---

TEST_F(RunnerMotionTest, SelfDestroyRemovesItsObjectOnlyAfterItsDelay) {
    // The Ref turns false when its object is destroyed, so it can be checked safely after the
    // object is gone.
    engine::Ref<GameObject> burst;
    BuildScene([&] {
        burst = GameObject::Create("Burst");
        burst->AddComponent<SelfDestroy>()->delay = 1.5f;
    });
    // The two steps reach 1.4 s and 1.6 s, on either side of the delay of 1.5 s.
    StepSeconds(1.4f);
    EXPECT_TRUE(burst);
    StepSeconds(0.2f);
    EXPECT_FALSE(burst);
}

TEST_F(RunnerMotionTest, CombineMeshMergesItsPartsPerMaterialAndKeepsTheirObjects) {
    GameObject* piece = nullptr;
    std::vector<GameObject*> parts;
    BuildScene([&] {
        piece = GameObject::Create("Platform");
        // Each part gets its own material object, even the two called "wood". Two submeshes from
        // three parts therefore means that parts are grouped by something other than the
        // material's address.
        for (const char* material : {"wood", "moss", "wood"}) {
            GameObject* part = GameObject::Create("Part", &piece->transform());
            part->AddComponent<engine::MeshFilter>()->sharedMesh = content::MakeBox();
            part->AddComponent<engine::MeshRenderer>()->setSharedMaterial(
                std::make_shared<engine::Material>(material));
            parts.push_back(part);
        }
        // Added last, when the parts are already children with their meshes and materials in
        // place.
        piece->AddComponent<CombineMesh>();
    });
    Step();
    auto* filter = piece->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(filter && filter->sharedMesh);
    EXPECT_EQ(filter->sharedMesh->subMeshCount(), 2);
    EXPECT_EQ(piece->transform().childCount(), 3);
    // The parts lose their renderers but stay as children. If the renderers remained, the geometry
    // would be drawn twice, once in the part and once in the merged mesh.
    for (GameObject* part : parts) EXPECT_FALSE(part->GetComponent<engine::MeshRenderer>());
}

}  // namespace
